// Setting text in a label's rect: lines break at spaces to fit, align as asked, and UTF-8 text
// is read character by character. A missing font names its file.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/GlyphAtlas.h"
#include "platform/render/UiTextLayout.h"

namespace {

class UiTextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { atlas = new GlyphAtlas(); }
    static void TearDownTestSuite()
    {
        delete atlas;
        atlas = nullptr;
    }

    static UiTextBlock Set(const std::string& text, Rect rect, TextAnchor alignment = TextAnchor::UpperLeft)
    {
        return UiTextLayout::Layout(*atlas, {{text, Color::white(), false, 20}}, rect, alignment);
    }
    static Rect Ink(const UiTextBlock& block)
    {
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (const UiGlyphQuad& q : block.quads) {
            left = std::min(left, q.rect.x);
            right = std::max(right, q.rect.xMax());
            bottom = std::min(bottom, q.rect.y);
            top = std::max(top, q.rect.yMax());
        }
        return {left, bottom, right - left, top - bottom};
    }

    static inline GlyphAtlas* atlas = nullptr;
};

TEST_F(UiTextLayoutTest, LinesBreakAtSpacesToFitTheWidth)
{
    const Rect wide {0, 0, 2000, 100};
    const float oneLine = Set("Hunt three deer", wide).width;
    const UiTextBlock wrapped = Set("Hunt three deer", {0, 0, oneLine * 0.7f, 100});
    EXPECT_EQ(wrapped.lines, 2);
    EXPECT_LE(wrapped.width, oneLine * 0.7f);
    EXPECT_EQ(Set("Hunt\nthree deer", wide).lines, 2) << "a line break always breaks";
    // A word wider than the rect breaks where it meets the edge rather than spilling sideways.
    const UiTextBlock longWord = Set("Mazloom", {0, 0, 40, 100});
    EXPECT_GT(longWord.lines, 1);
    EXPECT_LE(Ink(longWord).xMax(), 42.0f);
}

TEST_F(UiTextLayoutTest, AlignmentPlacesTheBlockInItsRect)
{
    const Rect rect {100, 200, 600, 300};
    const struct {
        TextAnchor alignment;
        float x;  // where the ink's centre should be, as a fraction across the rect
        float y;  // and up it
    } cases[] = {
        {TextAnchor::MiddleCenter, 0.5f, 0.5f},
        {TextAnchor::UpperRight, 1.0f, 1.0f},
        {TextAnchor::LowerLeft, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        const Rect ink = Ink(Set("Level 7", rect, c.alignment));
        const float across = c.x == 0.5f ? ink.center().x : c.x == 1.0f ? ink.xMax() : ink.x;
        EXPECT_NEAR(across, rect.x + rect.width * c.x, 4.0f) << static_cast<int>(c.alignment);
        const float up = c.y == 0.5f ? ink.center().y : c.y == 1.0f ? ink.yMax() : ink.y;
        // The line's own room above the capitals and below the baseline is part of the block.
        EXPECT_NEAR(up, rect.y + rect.height * c.y, 8.0f) << static_cast<int>(c.alignment);
    }
}

TEST_F(UiTextLayoutTest, RunsKeepTheirColourAndSize)
{
    const UiTextBlock block
        = UiTextLayout::Layout(*atlas, {{"A", Color::red(), false, 20}, {"A", Color::yellow(), true, 40}},
            {0, 0, 500, 100}, TextAnchor::UpperLeft);
    ASSERT_EQ(block.quads.size(), 2u);
    EXPECT_EQ(block.quads[0].color, Color::red());
    EXPECT_EQ(block.quads[1].color, Color::yellow());
    EXPECT_GT(block.quads[1].rect.height, block.quads[0].rect.height * 1.8f);
}

TEST_F(UiTextLayoutTest, Utf8IsReadByCharacter)
{
    EXPECT_EQ(UiTextLayout::Decode("d\xC3\xA9j\xC3\xA0"),
        (std::vector<char32_t> {U'd', U'\u00E9', U'j', U'\u00E0'}));
    EXPECT_EQ(UiTextLayout::Decode("\xE2\x82\xAC"
                                   "5"),
        (std::vector<char32_t> {U'\u20AC', U'5'}));
    EXPECT_EQ(UiTextLayout::Decode("a\xC3"), (std::vector<char32_t> {U'a', U'\uFFFD'})) << "cut short";
    EXPECT_EQ(Set("\xC3\xA9t\xC3\xA9", {0, 0, 500, 100}).quads.size(), 3u);
}

TEST(UiFontTest, MissingFontNamesItsFileAndPackage)
{
    try {
        GlyphAtlas missing("/nonexistent/fonts");
        FAIL() << "no error";
    } catch (const UiFontError& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/fonts/DejaVuSans.ttf"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("fonts-dejavu-core"), std::string::npos);
    }
}

}  // namespace
