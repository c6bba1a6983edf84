// Drives the main window's model with a random sequence of a user's changes:
// bet type, stake, odds picked or typed, results, terms, the tax box, Rule 4
// and dead heats. Besides never crashing, the labels must always be what a
// fresh recalculation of the window's inputs shows.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/frm_main.h"
#include "app/null_platform.h"

namespace {

using namespace pennant;

void require(bool condition) {
    if (!condition) std::abort();
}

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool more() const { return at_ < size_; }
    unsigned next() { return at_ < size_ ? data_[at_++] : 0; }
    // A short text of the characters odds and stakes are made of.
    std::string text() {
        static const char kChars[] = "0123456789/. -EVNSRa";
        std::string s;
        for (unsigned n = next() % 7; n > 0; --n) s += kChars[next() % (sizeof kChars - 1)];
        return s;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

void step(FrmMain& m, Bytes& b) {
    int row = static_cast<int>(b.next() % kRows);
    switch (b.next() % 10) {
        case 0: {
            unsigned k = b.next() % (betTypes().size() + 1);
            m.setCombo7(k < betTypes().size() ? betTypes()[k].name : "Select Bet");
            break;
        }
        case 1: m.pickOdds(row, kOddsList[b.next() % kOddsList.size()]); break;
        case 2: m.typeOdds(row, b.text()); break;
        case 3: m.pressKeyInOdds(row, 13); break;
        case 4: m.setCombo8(b.next() % 2 ? kStakeList[b.next() % kStakeList.size()] : b.text()); break;
        case 5: m.clickOption(1 + static_cast<int>(b.next() % 29)); break;
        case 6: m.setCheck1(b.next() % 2); break;
        case 7: m.setDeduction(row, b.next() % 2 ? std::to_string(5 * (b.next() % 20)) : b.text()); break;
        case 8: m.setDeadHeat(row, b.next() % 2 ? "1/2" : b.text()); break;
        default: m.leaveOdds(row); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Project project;
    NullPlatform platform;
    FrmMain m(project, platform);
    m.loadDefaults();
    Bytes bytes(data, size);
    for (int n = 0; n < 64 && bytes.more(); ++n) step(m, bytes);

    // Confirm whatever was typed; the input error keeps the last good
    // amounts on show, a state no fresh entry reproduces.
    int errors = m.inputErrorsShown;
    m.Main();
    if (m.inputErrorsShown != errors || !findBetType(m.Combo7)) return 0;

    // The same inputs entered afresh, in the order a user would enter them.
    Project freshProject;
    NullPlatform freshPlatform;
    FrmMain fresh(freshProject, freshPlatform);
    fresh.loadDefaults();
    fresh.setCheck1(m.Check1);
    fresh.setCombo7(m.Combo7);
    fresh.setCombo8(m.Combo8);
    fresh.clickOption(FrmMain::optionFor(m.terms));
    for (int r = 0; r < kRows; ++r) {
        fresh.typeOdds(r, m.row[r].odds);
        fresh.row[r].deduction = m.row[r].deduction;
        fresh.row[r].deadHeat = m.row[r].deadHeat;
    }
    for (int r = 0; r < kRows; ++r) fresh.clickOption(FrmMain::optionFor(r, m.row[r].result));
    if (fresh.inputErrorsShown) return 0;
    for (int n : {8, 17, 18, 19, 20, 21, 22, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 45, 47, 49, 52, 55,
                  61, 70, 71})
        require(fresh.Label[n] == m.Label[n]);
    // Untaxed, the stake's tax label keeps what it last showed.
    if (m.Check1) require(fresh.Label[59] == m.Label[59]);
    return 0;
}
