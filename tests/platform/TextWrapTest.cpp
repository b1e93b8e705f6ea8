// Wrapped text that types itself out: the lines are found on the whole text, so every prefix
// shown keeps each word on the line where it ends up, and a word never breaks mid-way unless
// it is wider than a line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/TextWrap.h"

using Engine::TextWrap;

namespace {

// Every byte one unit wide (a UTF-8 sequence counts once), like a fixed-width font.
float Units(std::string_view s) {
    float n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::vector<std::string> Lines(const std::string& s) {
    std::vector<std::string> out(1);
    for (char c : s) {
        if (c == '\n')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

}  // namespace

TEST(TextWrapTest, LinesBreakBetweenWordsAndFitTheWidth) {
    struct Case {
        std::string text;
        float width;
        std::string laidOut;
    };
    const std::vector<Case> cases = {
        {"Patients come by car. Let's watch the first one arrive.", 24,
         "Patients come by car.\nLet's watch the first\none arrive."},
        {"short", 24, "short"},
        {"two  spaces here", 6, "two\nspaces\nhere"},
        {"a word wider than a line: Supercalifragilistic!", 10,
         "a word\nwider than\na line:\nSupercalif\nragilistic\n!"},
        {"kept\nnewline and more", 40, "kept\nnewline and more"},
        {"blank\n\nline", 40, "blank\n\nline"},
        {"Café au lait, s'il vous plaît", 12, "Café au\nlait, s'il\nvous plaît"},
        {"", 10, ""},
    };
    for (const Case& c : cases) {
        const auto starts = TextWrap::LineStarts(c.text, c.width, Units);
        const std::string all = TextWrap::Reveal(c.text, starts, c.text.size());
        EXPECT_EQ(all, c.laidOut) << c.text;
        for (const std::string& line : Lines(all)) EXPECT_LE(Units(line), c.width) << c.text;
    }
}

TEST(TextWrapTest, ATypedPrefixKeepsEveryWordOnTheLineOfTheWholeText) {
    const std::string text = "Patients come by car. Let's watch the first one arrive.";
    for (float width : {8.f, 14.f, 21.f, 24.f, 30.f}) {
        const auto starts = TextWrap::LineStarts(text, width, Units);
        const auto whole = Lines(TextWrap::Reveal(text, starts, text.size()));
        for (size_t shown = 0; shown <= text.size(); ++shown) {
            const auto part = Lines(TextWrap::Reveal(text, starts, shown));
            ASSERT_LE(part.size(), whole.size());
            // Each shown line is the start of its line in the whole text, and only the last one
            // may be unfinished: "Let's watch t" never sits where "the" does not.
            for (size_t i = 0; i < part.size(); ++i) {
                const std::string& full = whole[i];
                EXPECT_EQ(full.compare(0, part[i].size(), part[i]), 0)
                    << "width " << width << ", " << shown << " bytes: '" << part[i] << "' vs '"
                    << full << "'";
                if (i + 1 < part.size()) {
                    EXPECT_EQ(part[i], full);
                }
            }
        }
    }
}

TEST(TextWrapTest, CharactersCountUtf8SequencesOnce) {
    const std::string text = "Ça va? ✓";
    EXPECT_EQ(TextWrap::BytesOfCharacters(text, 0), 0u);
    EXPECT_EQ(TextWrap::BytesOfCharacters(text, 1), 2u);  // "Ç"
    EXPECT_EQ(TextWrap::BytesOfCharacters(text, 7), 8u);  // up to the last space
    EXPECT_EQ(TextWrap::BytesOfCharacters(text, 8), text.size());
    EXPECT_EQ(TextWrap::BytesOfCharacters(text, 99), text.size());
}
