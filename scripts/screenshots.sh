#!/usr/bin/env bash
# Renews the README's screenshots in docs/ from the screenshot tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
QT_QPA_PLATFORM=offscreen build/tests/ui/test_ui --gtest_filter='Screenshot*:*Screenshot*' >/dev/null
cp build/screenshots/main_lucky15@1x.png docs/main-window.png
cp build/screenshots/main_each_way@1x.png docs/main-each-way.png
cp build/screenshots/log_viewer@1x.png docs/log-viewer.png
cp build/screenshots/statistics@1x.png docs/log-statistics.png
echo "docs/main-window.png, docs/main-each-way.png, docs/log-viewer.png and docs/log-statistics.png renewed"
