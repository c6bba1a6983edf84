#include "ui/twips.h"

#include <gtest/gtest.h>

#include <utility>

namespace pennant {
namespace {

// Both secondary windows convert by one rule: the nearest pixel. Cutting
// instead would make the 700-twip STAKE column 46 pixels, not 47.
TEST(Twips, NearestPixelAtFifteenToThePixel) {
    const std::pair<int, int> cases[] = {{0, 0},      {7, 0},      {8, 1},      {15, 1},    {22, 1},
                                         {23, 2},     {200, 13},   {700, 47},   {800, 53},  {1100, 73},
                                         {2450, 163}, {3855, 257}, {4965, 331}, {9480, 632}};
    for (auto [twips, pixels] : cases) EXPECT_EQ(toPixels(twips), pixels) << twips;
    EXPECT_EQ(twipsRect(720, 4080, 1695, 370), QRect(48, 272, 113, 25));
}

}  // namespace
}  // namespace pennant
