/*
 * Holds a print job as lines of text and number items and places them on paper. The builders add
 * to an open line through current(), which starts a new line only when none is open; endLine
 * closes it, so the next item begins a fresh line. layOut turns item columns into x positions with
 * a caller's width measure, moving an item to a new paper line when earlier text overruns its
 * column. renderText runs layOut at one unit per character and fills the gaps with blanks.
 */
#include "print/print_document.h"

#include <cmath>

#include "base/numbers.h"
#include "base/text.h"

namespace pennant {

std::string PrintItem::printed() const {
    if (kind == Kind::Text) return text;
    // A zero worked out as a difference can be -0; it prints as 0.
    return printNumber(number == 0 ? 0.0 : number);
}

PrintLine& PrintDocument::current() {
    if (!open_) {
        lines.emplace_back();
        open_ = true;
    }
    return lines.back();
}

PrintDocument& PrintDocument::text(std::string text) { return at(0, std::move(text)); }

PrintDocument& PrintDocument::at(int column, std::string text) {
    current().items.push_back({PrintItem::Kind::Text, std::move(text), 0, column});
    return *this;
}

PrintDocument& PrintDocument::number(double value) { return numberAt(0, value); }

PrintDocument& PrintDocument::numberAt(int column, double value) {
    current().items.push_back({PrintItem::Kind::Number, {}, value, column});
    return *this;
}

PrintDocument& PrintDocument::endLine() {
    // Calling current() first means ending a line with no items still leaves an empty line.
    current();
    open_ = false;
    return *this;
}

PrintDocument& PrintDocument::line(std::string text) { return this->text(std::move(text)).endLine(); }

std::vector<PlacedLine> layOut(const PrintDocument& document, const TextWidth& width,
                               double averageCharWidth) {
    std::vector<PlacedLine> out;
    for (const PrintLine& line : document.lines) {
        out.emplace_back();
        double end = 0;  // where the text printed on the current line ends
        for (const PrintItem& item : line.items) {
            double x = end;
            // Items at column 0 follow straight on from the previous text.
            if (item.column >= 1) {
                x = (item.column - 1) * averageCharWidth;
                // The text already there covers column n: move to the next line.
                if (end > x) out.emplace_back();
            }
            std::string text = item.printed();
            end = x + width(text);
            out.back().push_back({x, std::move(text)});
        }
    }
    return out;
}

std::vector<std::string> renderText(const PrintDocument& document) {
    auto width = [](std::string_view s) { return static_cast<double>(utf8Length(s)); };
    std::vector<std::string> out;
    for (const PlacedLine& placed : layOut(document, width, 1.0)) {
        std::string text;
        std::size_t chars = 0;
        for (const PlacedItem& item : placed) {
            // A column at or before what is already written gets no padding; the text follows
            // directly.
            auto column = static_cast<std::size_t>(std::lround(item.x));
            if (column > chars) {
                text.append(column - chars, ' ');
                chars = column;
            }
            text += item.text;
            chars += utf8Length(item.text);
        }
        out.push_back(std::move(text));
    }
    return out;
}

}  // namespace pennant
