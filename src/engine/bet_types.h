// The bet types, the selection results and terms, and the preset lists of
// the odds and stake boxes.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace pennant {

enum class Result { Win, Lose, NR, Placed };  // Placed only under each-way terms
// Option19, Option20, Option21, and the each-way terms Option22, Option23.
enum class Terms { ToWin, Place4, Place5, EachWay4, EachWay5 };

inline bool isEachWay(Terms terms) { return terms == Terms::EachWay4 || terms == Terms::EachWay5; }

inline constexpr int kRows = 6;

enum class BetKind {
    Single, Double, Treble, FourFold, FiveFold, SixFold, Trixie,
    Yankee, Lucky15, Canadian, Lucky31, Heinz, Lucky63, Patent
};

// The bet types, in the order of the bet-type list: the thirteen classic
// ones, then the Patent.
struct BetType {
    BetKind kind;
    const char* name;
    int rows;                                // selections shown (and logged, printed)
    std::array<const char*, 6> composition;  // Label17 .. Label22
    const char* bets;                        // Label52
};
const std::vector<BetType>& betTypes();
// The bet type of that exact name, or nullptr.
const BetType* findBetType(const std::string& name);
// The bet type whose name equals `name` but for letter case, or nullptr.
const BetType* findBetTypeIgnoringCase(const std::string& name);

// The odds are paid in full to win, at a quarter or a fifth when placed
// (for each-way terms: the fraction of the place part).
inline double placeFraction(Terms terms) {
    switch (terms) {
        case Terms::ToWin: return 1;
        case Terms::Place4:
        case Terms::EachWay4: return 0.25;
        case Terms::Place5:
        case Terms::EachWay5: break;
    }
    return 0.2;
}

extern const std::array<const char*, 46> kOddsList;   // Combo1's list
extern const std::array<const char*, 25> kStakeList;  // Combo8's list

}  // namespace pennant
