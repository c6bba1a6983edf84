#!/usr/bin/env bash
# Refuses an include that runs up the layers or sideways between siblings:
#   ui, cli  ->  app  ->  settings, log, slips, print  ->  engine  ->  base
# A folder may include its own headers and those of the layers below it;
# of the file layers, only print may include log.
set -euo pipefail
cd "$(dirname "$0")/.."

rank() {
    case $1 in
        base) echo 0 ;;
        engine) echo 1 ;;
        settings | log | slips | print) echo 2 ;;
        app) echo 3 ;;
        ui | cli) echo 4 ;;
        *) echo -1 ;;
    esac
}

allowed() {  # allowed FROM TO
    local from=$1 to=$2
    [ "$from" = "$to" ] && return 0
    [ "$from" = print ] && [ "$to" = log ] && return 0
    [ "$(rank "$to")" -ge 0 ] && [ "$(rank "$to")" -lt "$(rank "$from")" ]
}

bad=0
files=0
while IFS= read -r file; do
    files=$((files + 1))
    from=$(echo "$file" | cut -d/ -f2)
    if [ "$(rank "$from")" -lt 0 ]; then
        echo "$file: src/$from is no layer" >&2
        bad=$((bad + 1))
        continue
    fi
    while IFS= read -r header; do
        to=${header%%/*}
        if [ "$to" = "$header" ] || ! allowed "$from" "$to"; then
            echo "$file: includes \"$header\" ($from may not know $to)" >&2
            bad=$((bad + 1))
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
    # Below ui nothing may use Qt.
    if [ "$from" != ui ] && grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file"; then
        echo "$file: includes a Qt header below ui" >&2
        bad=$((bad + 1))
    fi
done < <(find src -name '*.h' -o -name '*.cpp' | sort)

if [ "$bad" -gt 0 ]; then
    echo "layers: $bad include(s) break the layering" >&2
    exit 1
fi
echo "layers: $files files checked, every include runs downward"
