// The bet types, the selection results and terms, and the preset lists of
// the odds and stake boxes.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace pennant {

enum class Result { Win, Lose, NR };
enum class Terms { ToWin, Place4, Place5 };  // Option19, Option20, Option21

inline constexpr int kRows = 6;

enum class BetKind {
    Single, Double, Treble, FourFold, FiveFold, SixFold, Trixie,
    Yankee, Lucky15, Canadian, Lucky31, Heinz, Lucky63
};

// The thirteen bet types, in the order of the bet-type list.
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

// The odds are paid in full to win, at a quarter or a fifth when placed.
inline double placeFraction(Terms terms) { return terms == Terms::ToWin ? 1 : terms == Terms::Place4 ? 0.25 : 0.2; }

extern const std::array<const char*, 46> kOddsList;   // Combo1's list
extern const std::array<const char*, 25> kStakeList;  // Combo8's list

}  // namespace pennant
