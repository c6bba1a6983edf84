#include "base/text.h"

#include <gtest/gtest.h>

namespace pennant {
namespace {

// Every byte that starts no valid UTF-8 sequence (a stray continuation
// byte, a cut or overlong sequence, a surrogate, 0xF8..0xFF) is one
// character of its own; counting only lead bytes would count fewer.
TEST(Utf8, CharactersOfValidAndBrokenText) {
    const struct {
        const char* text;
        std::size_t chars;
        std::size_t firstLength;  // utf8SequenceLength at byte 0
    } cases[] = {
        {"abc", 3, 1},
        {"Caf\xC3\xA9", 4, 1},
        {"\xE2\x82\xAC 5", 3, 3},     // euro sign
        {"\xF0\x9F\x98\x80!", 2, 4},  // outside the basic plane
        {"\x80", 1, 1},               // stray continuation byte
        {"a\xA9z", 3, 1},
        {"\xC3", 1, 1},                  // cut at the end
        {"\xE2\x82", 2, 1},              // cut three-byte sequence
        {"\xC3Z", 2, 1},                 // lead byte without its continuation
        {"\xC0\x80", 2, 1},              // overlong
        {"\xED\xA0\x80", 3, 1},          // surrogate
        {"\xF8\x88\x80\x80\x80", 5, 1},  // no such lead byte
    };
    for (const auto& c : cases) {
        std::string_view s = c.text;
        EXPECT_EQ(utf8Length(s), c.chars) << c.text;
        EXPECT_EQ(utf8SequenceLength(s, 0), c.firstLength) << c.text;
        // The characters midChars takes one by one are the ones counted.
        std::string joined;
        for (std::size_t k = 1; k <= c.chars; ++k) {
            std::string ch = charAt(s, k);
            EXPECT_FALSE(ch.empty()) << c.text << " character " << k;
            joined += ch;
        }
        EXPECT_EQ(joined, s);
        EXPECT_EQ(charAt(s, c.chars + 1), "") << c.text;
    }
    EXPECT_EQ(utf8Length(""), 0u);
}

}  // namespace
}  // namespace pennant

#include "base/json.h"

namespace pennant {
namespace {

TEST(Json, StringsAreEscapedForAnyText) {
    EXPECT_EQ(jsonString("Say \"x\"\\\t\r\n\x01"), "\"Say \\\"x\\\"\\\\\\t\\r\\n\\u0001\"");
    EXPECT_EQ(jsonString("Beaut\xC3\xA9"), "\"Beaut\xC3\xA9\"") << "UTF-8 passes as it is";
}

}  // namespace
}  // namespace pennant
