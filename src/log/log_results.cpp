/*
 * Maps between result and terms values and the texts stored in the SelResult and BetTerms fields.
 * resultField writes a plain word when there is no deduction or dead heat, and otherwise a short
 * code. readResultField accepts either form, with readCode parsing the codes. appendResultWords
 * expands a code into words for display. wordFor is shared by writing, reading and display, so the
 * words stay in step.
 */
#include "log/log_results.h"

namespace pennant {
namespace {

const char* wordFor(char letter) {
    switch (letter) {
        case 'W': return "WON";
        case 'P': return "PLACED";
        case 'N': return "NON RAN";
        // Any other letter, L included, reads as LOST.
        default: return "LOST";
    }
}

bool digit(char c) { return c >= '0' && c <= '9'; }

// A code: the letter, an optional R and two digits, an optional D and two
// digits, at least one of the two.
std::optional<LoggedResult> readCode(std::string_view text) {
    // A code has at least a letter and one three-character part (4 characters) and at most both
    // parts (7 characters).
    if (text.size() < 4 || text.size() > 7) return std::nullopt;
    LoggedResult r;
    r.letter = text[0];
    if (r.letter != 'W' && r.letter != 'P' && r.letter != 'L' && r.letter != 'N') return std::nullopt;
    std::size_t at = 1;
    if (text[at] == 'R') {
        if (at + 3 > text.size() || !digit(text[at + 1]) || !digit(text[at + 2])) return std::nullopt;
        int pence = (text[at + 1] - '0') * 10 + (text[at + 2] - '0');
        // Only deductions of 5 to 90 in steps of 5 are accepted, so "WR07" and "WR95" are
        // rejected.
        if (pence < 5 || pence > 90 || pence % 5 != 0) return std::nullopt;
        r.deduction = pence;
        at += 3;
    }
    if (at < text.size() && text[at] == 'D') {
        // The dead-heat part must end the text exactly.
        if (at + 3 != text.size()) return std::nullopt;
        // The two digits are rebuilt as "m/n" so that readDeadHeat parses them; a result that
        // leaves deadHeat empty is rejected.
        char dh[] = {text[at + 1], '/', text[at + 2]};
        if (!readDeadHeat(std::string_view(dh, 3), r.deadHeat) || !r.deadHeat) return std::nullopt;
        at += 3;
    }
    // Any characters left over, or a letter with no R or D part, make the text not a code.
    if (at != text.size() || at == 1) return std::nullopt;
    return r;
}

}  // namespace

const char* betTermsText(Terms terms) {
    switch (terms) {
        case Terms::ToWin: return "WIN";
        case Terms::Place4: return "Place 1/4";
        case Terms::Place5: return "Place 1/5";
        case Terms::EachWay4: return "E/W 1/4";
        // EachWay5, and any value outside the listed cases, falls through to "E/W 1/5".
        case Terms::EachWay5: break;
    }
    return "E/W 1/5";
}

std::optional<Terms> readBetTerms(std::string_view text) {
    // The match is exact, so callers must trim the stored field first.
    for (Terms t : {Terms::ToWin, Terms::Place4, Terms::Place5, Terms::EachWay4, Terms::EachWay5})
        if (text == betTermsText(t)) return t;
    return std::nullopt;
}

std::string resultField(Result result, Terms terms, int deduction, const std::optional<DeadHeat>& deadHeat) {
    char letter = 'L';
    switch (result) {
        // A win on place-only terms is logged as P, since such a bet pays only as placed.
        case Result::Win: letter = terms == Terms::Place4 || terms == Terms::Place5 ? 'P' : 'W'; break;
        case Result::Placed: letter = 'P'; break;
        case Result::NR: letter = 'N'; break;
        case Result::Lose: break;
    }
    if (!deduction && !deadHeat) return wordFor(letter);
    std::string code(1, letter);
    // The deduction is padded to two digits: 5 becomes "R05" and 25 becomes "R25".
    if (deduction) code += "R" + std::string(deduction < 10 ? "0" : "") + std::to_string(deduction);
    // The dead heat's parts are appended without a separator: 1/2 becomes "D12".
    if (deadHeat) code += "D" + std::to_string(deadHeat->m) + std::to_string(deadHeat->n);
    return code;
}

std::optional<LoggedResult> readResultField(std::string_view text) {
    // The plain words are tried first; only text that matches none of them is parsed as a code.
    for (char letter : {'W', 'P', 'L', 'N'})
        if (text == wordFor(letter)) return LoggedResult{letter, 0, std::nullopt};
    return readCode(text);
}

void appendResultWords(std::string& out, std::string_view field) {
    std::optional<LoggedResult> code = field.size() <= 7 ? readCode(field) : std::nullopt;
    if (!code) {
        out += field;
        return;
    }
    out += wordFor(code->letter);
    // "WR25D12" is displayed as "WON R4 25p DH 1/2".
    if (code->deduction) out += " R4 " + std::to_string(code->deduction) + "p";
    if (code->deadHeat) out += " DH " + std::to_string(code->deadHeat->m) + "/" + std::to_string(code->deadHeat->n);
}

}  // namespace pennant
