#include "log/log_text.h"

#include "base/text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/json.h"
#include "log/log_file.h"
#include "log/log_grid.h"
#include "log/log_record.h"

namespace pennant {
namespace {

using Cells = std::array<std::string_view, kLogColumns>;
using Widths = std::array<std::size_t, kLogColumns>;

enum class Align { Left, Centre, Right };
// As the viewer aligns its cells.
constexpr std::array<Align, kLogColumns> kAlign = {Align::Left,  Align::Centre, Align::Centre,
                                                   Align::Right, Align::Right,  Align::Left,
                                                   Align::Right, Align::Right,  Align::Right};

// The text is handed on once it has grown past this.
constexpr std::size_t kPiece = std::size_t{64} * 1024;

class Output {
public:
    explicit Output(const std::function<void(std::string_view)>& write) : write_(write) {
        text.reserve(kPiece + kPiece / 4);
    }

    std::string text;

    void pieceMayEnd() {
        if (text.size() >= kPiece) flush();
    }
    void flush() {
        if (text.empty()) return;
        write_(text);
        text.clear();
    }

private:
    const std::function<void(std::string_view)>& write_;
};

// Characters of UTF-8 text; `ascii` says that there are as many as bytes.
std::size_t charCount(std::string_view utf8, bool ascii) {
    return ascii ? utf8.size() : utf8Length(utf8);
}

// The cell's next line (up to a LF); `rest` keeps what follows the LF, or
// becomes null after the last line. A null cell reads as one empty line.
std::string_view takeLine(std::string_view& rest) {
    std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return line;
}

// One line of the table, without trailing blanks: blanks are held back
// until text follows them.
void appendLine(std::string& out, const Cells& cells, const Widths& widths, bool heading, bool ascii) {
    std::size_t blanks = 0;
    for (int c = 0; c < kLogColumns; ++c) {
        if (c > 0) blanks += 2;
        std::string_view text = cells[c];
        if (text.empty()) {  // most cells of a results cell's later lines
            blanks += widths[c];
            continue;
        }
        std::size_t room = widths[c] - std::min(widths[c], charCount(text, ascii));
        Align align = heading ? Align::Centre : kAlign[c];
        std::size_t before = align == Align::Right ? room : align == Align::Centre ? room / 2 : 0;
        blanks += before;
        std::size_t last = text.find_last_not_of(' ');
        if (last == std::string_view::npos) {
            blanks += text.size();
        } else {
            out.append(blanks, ' ');
            out.append(text.data(), last + 1);
            blanks = text.size() - last - 1;
        }
        blanks += room - before;
    }
    out += '\n';
}

// The rows of the table's first pass, kept for its second: working them out
// again costs more. Packed in blocks, each row its nine cell lengths and
// then their texts, so that growing never copies what is kept.
class KeptRows {
public:
    // Keeps the row; true when its texts are plain ASCII.
    bool add(const Cells& cells) {
        Lengths lengths;
        std::size_t size = sizeof lengths;
        for (int c = 0; c < kLogColumns; ++c) {
            lengths[c] = static_cast<std::uint32_t>(cells[c].size());
            size += cells[c].size();
        }
        if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < size)
            blocks_.emplace_back().reserve(std::max(kBlock, size));
        std::string& block = blocks_.back();
        std::size_t start = block.size();
        block.append(reinterpret_cast<const char*>(lengths.data()), sizeof lengths);
        for (std::string_view cell : cells) block += cell;
        bool ascii = isAsciiBytes(std::string_view(block).substr(start + sizeof lengths));
        lengths[kLogColumns] = ascii;
        std::memcpy(block.data() + start, lengths.data(), sizeof lengths);
        return ascii;
    }

    // Calls f(cells, ascii) for every row, in order.
    template <class F>
    void forEach(F&& f) const {
        for (const std::string& block : blocks_)
            for (std::size_t at = 0; at < block.size();) {
                Lengths lengths;
                std::memcpy(lengths.data(), block.data() + at, sizeof lengths);
                at += sizeof lengths;
                Cells cells;
                for (int c = 0; c < kLogColumns; ++c) {
                    cells[c] = std::string_view(block.data() + at, lengths[c]);
                    at += lengths[c];
                }
                f(cells, lengths[kLogColumns] != 0);
            }
    }

private:
    // The nine lengths, then whether the row is ASCII.
    using Lengths = std::array<std::uint32_t, kLogColumns + 1>;
    static constexpr std::size_t kBlock = 1 << 20;
    std::vector<std::string> blocks_;
};

void writeTable(LogRecordReader& records, const Dyn& openingBalance, Output& out) {
    Cells headings;
    Widths widths;
    for (int c = 0; c < kLogColumns; ++c) {
        headings[c] = kLogHeadings[c];
        widths[c] = charCount(headings[c], true);
    }
    // The widths need every row first.
    KeptRows rows;
    std::string closing;
    LogRowMaker maker(openingBalance);
    for (std::size_t r = 0; r < records.count() && maker.next(records[r]); ++r) {
        bool ascii = rows.add(maker.cells());
        for (int c = 0; c < kLogColumns; ++c)
            for (std::string_view rest = maker.cells()[c]; rest.data() != nullptr;)
                widths[c] = std::max(widths[c], charCount(takeLine(rest), ascii));
        closing = maker.cells()[8];
    }

    appendLine(out.text, headings, widths, true, true);
    rows.forEach([&](Cells rest, bool ascii) {
        // As many lines as the tallest cell has.
        for (bool more = true; more;) {
            Cells line;
            more = false;
            for (int c = 0; c < kLogColumns; ++c) {
                line[c] = rest[c].data() != nullptr ? takeLine(rest[c]) : std::string_view();
                more = more || rest[c].data() != nullptr;
            }
            appendLine(out.text, line, widths, false, ascii);
        }
        out.pieceMayEnd();
    });
    out.text += "\nOpening Balance ";
    out.text += openingBalance.text();
    out.text += closing.empty() ? "\nClosing Balance" : "\nClosing Balance ";
    out.text += closing;
    out.text += '\n';
}

void writeJson(LogRecordReader& records, const Dyn& openingBalance, Output& out) {
    out.text += "{\"rows\": [";
    LogRowMaker maker(openingBalance);
    std::size_t rows = 0;
    for (; rows < records.count() && maker.next(records[rows]); ++rows) {
        out.text += rows == 0 ? "\n[" : ",\n[";
        for (int c = 0; c < kLogColumns; ++c) {
            if (c > 0) out.text += ", ";
            appendJsonString(out.text, maker.cells()[c]);
        }
        out.text += ']';
        out.pieceMayEnd();
    }
    out.text += rows == 0 ? "], \"opening\": " : "\n], \"opening\": ";
    appendJsonString(out.text, openingBalance.text());
    out.text += ", \"closing\": ";
    appendJsonString(out.text, rows == 0 ? std::string_view() : maker.cells()[8]);
    out.text += "}\n";
}

void appendCsvField(std::string& out, std::string_view s) {
    out += '"';
    for (std::size_t quote; (quote = s.find('"')) != std::string_view::npos; s.remove_prefix(quote + 1)) {
        out.append(s, 0, quote + 1);
        out += '"';
    }
    out += s;
    out += '"';
}

void appendCsvLine(std::string& out, const Cells& cells) {
    for (int c = 0; c < kLogColumns; ++c) {
        if (c > 0) out += ',';
        appendCsvField(out, cells[c]);
    }
    out += "\r\n";
}

void writeCsv(LogRecordReader& records, const Dyn& openingBalance, Output& out) {
    Cells headings;
    std::copy(kLogHeadings.begin(), kLogHeadings.end(), headings.begin());
    appendCsvLine(out.text, headings);
    LogRowMaker maker(openingBalance);
    for (std::size_t r = 0; r < records.count() && maker.next(records[r]); ++r) {
        appendCsvLine(out.text, maker.cells());
        out.pieceMayEnd();
    }
}

}  // namespace

void writeLogText(std::string_view fileBytes, const Dyn& openingBalance, LogTextForm form,
                  const std::function<void(std::string_view)>& write) {
    LogRecordReader records(fileBytes);
    Output out(write);
    switch (form) {
        case LogTextForm::Table:
            writeTable(records, openingBalance, out);
            break;
        case LogTextForm::Json:
            writeJson(records, openingBalance, out);
            break;
        case LogTextForm::Csv:
            writeCsv(records, openingBalance, out);
            break;
    }
    out.flush();
}

std::string logText(std::string_view fileBytes, const Dyn& openingBalance, LogTextForm form) {
    std::string text;
    writeLogText(fileBytes, openingBalance, form, [&](std::string_view piece) { text += piece; });
    return text;
}

}  // namespace pennant
