/*
 * Converts a bet slip between SlipRecord and its file text. formatSlip writes the values in a
 * fixed order through ValueWriter, adds the long-form values only when usesLongForm finds one in
 * use, and ends in Windows-1252. parseSlip reads the bytes as Windows-1252 and takes the first 35
 * values by fixed position. It reports the first bad yes/no, deduction or dead heat with its line
 * number. The long form is read only when values 36 to 43 all read as yes/no.
 */
#include "slips/slip_file.h"

#include "engine/pricing.h"

#include "base/text.h"
#include "base/value_file.h"

namespace pennant {
namespace {

// The windows accept only characters a slip can hold; should another reach
// this far, it is written as '?' rather than lost with the whole slip. A
// broken sequence stands for one byte, so the text after it stays.
std::string toCp1252Lossy(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        // Converting each sequence on its own means a character with no Windows-1252 form costs
        // one '?', while the rest still converts.
        std::size_t len = utf8SequenceLength(utf8, i);
        std::optional<std::string> b = utf8ToCp1252(utf8.substr(i, len));
        out += b ? *b : "?";
        i += len;
    }
    return out;
}

// A value quoted in a message: a damaged file may hold a very long line.
std::string shortened(const std::string& text) {
    std::string head = midChars(text, 1, 40);
    // Sizes in bytes are compared: a head shorter than the text means something was cut, so "..."
    // marks it.
    return head.size() < text.size() ? head + "..." : head;
}

}  // namespace

std::string formatSlip(const SlipRecord& slip) {
    ValueWriter w;
    for (const std::string& name : slip.names) w.text(name);
    for (const std::string& odds : slip.odds) w.text(odds);
    for (bool set : slip.options) w.yesNo(set);
    w.value(slip.stake);
    for (bool set : slip.terms) w.yesNo(set);
    w.text(slip.betType);
    // With nothing long-form in use, the slip stays at its 35 lines.
    if (slip.usesLongForm()) {
        for (bool set : slip.eachWay) w.yesNo(set);
        for (bool set : slip.placed) w.yesNo(set);
        for (const std::string& d : slip.deductions) w.text(d);
        for (const std::string& d : slip.deadHeats) w.text(d);
    }
    return toCp1252Lossy(w.str());
}

bool SlipRecord::usesLongForm() const {
    auto any = [](const auto& values, auto used) {
        for (const auto& v : values)
            if (used(v)) return true;
        return false;
    };
    auto set = [](bool b) { return b; };
    auto filled = [](const std::string& t) { return !t.empty(); };
    // The long form is needed when any each-way or Placed box is set, or any deduction or dead
    // heat text is not empty.
    return any(eachWay, set) || any(placed, set) || any(deductions, filled) || any(deadHeats, filled);
}

ParsedSlip parseSlip(std::string_view bytes) {
    std::vector<Field> f = readFields(cp1252ToUtf8(bytes));
    if (f.size() < kSlipValues)
        return {std::nullopt, "it holds " + std::to_string(f.size()) + " of the 35 lines of a betting slip"};
    SlipRecord s;
    // Value v (from 1) as a yes/no into `target`; false when it is not one.
    std::string problem;
    // v counts from 1 like the record's lines, so the field is f[v - 1]; the message names the
    // line the reader recorded for that field.
    auto yesNo = [&](int v, bool& target) {
        std::optional<bool> value = readYesNo(f[v - 1].text);
        if (!value) {
            problem = "line " + std::to_string(f[v - 1].line) + " holds \"" + shortened(f[v - 1].text) +
                      "\" where True or False belongs";
            return false;
        }
        target = *value;
        return true;
    };
    for (int i = 0; i < kRows; ++i) {
        s.names[i] = f[i].text;
        s.odds[i] = f[6 + i].text;
    }
    // n = 1 reads f[12], value 13, into options[0]; n = 18 reads value 30.
    for (int n = 1; n <= 18; ++n)
        if (!yesNo(12 + n, s.options[n - 1])) return {std::nullopt, problem};
    s.stake = generalValue(f[30]);
    for (int n = 0; n < 3; ++n)
        if (!yesNo(32 + n, s.terms[n])) return {std::nullopt, problem};
    s.betType = f[34].text;

    bool longForm = f.size() >= kLongSlipValues;
    // An unreadable flag among values 36 to 43 is no error: the slip falls back to its first 35
    // values.
    for (int v = 36; longForm && v <= 43; ++v) longForm = readYesNo(f[v - 1].text).has_value();
    if (!longForm) return {s, {}};
    // The loop above proved all eight of these values read as yes/no, so the optionals are
    // dereferenced unchecked.
    for (int n = 0; n < 2; ++n) s.eachWay[n] = *readYesNo(f[35 + n].text);
    for (int r = 0; r < kRows; ++r) s.placed[r] = *readYesNo(f[37 + r].text);
    // Unlike the flags, a deduction or dead heat that does not read rejects the whole slip; only
    // their text is kept.
    for (int r = 0; r < kRows; ++r) {
        const Field& d = f[43 + r];
        const Field& h = f[49 + r];
        std::optional<DeadHeat> deadHeat;
        if (!readDeduction(d.text))
            return {std::nullopt, "line " + std::to_string(d.line) + " holds \"" + shortened(d.text) +
                                      "\" where a Rule 4 deduction belongs"};
        if (!readDeadHeat(h.text, deadHeat))
            return {std::nullopt,
                    "line " + std::to_string(h.line) + " holds \"" + shortened(h.text) + "\" where a dead heat belongs"};
        s.deductions[r] = d.text;
        s.deadHeats[r] = h.text;
    }
    return {s, {}};
}

}  // namespace pennant
