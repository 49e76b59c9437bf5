// Colours as scene files and rich-text tags write them.
#include "platform/core/Color.h"

#include <gtest/gtest.h>

TEST(Color, FromHexReadsSixOrEightDigits)
{
    EXPECT_EQ(Color::FromHex("#FF0000"), Color::red());
    EXPECT_EQ(Color::FromHex("#000000"), Color::black());
    EXPECT_EQ(Color::FromHex("#ffffff00"), Color(1, 1, 1, 0));
    // Digits may mix upper and lower case. The last pair is alpha: 0x80 is 128, hence 128 / 255
    // and not exactly one half.
    EXPECT_EQ(Color::FromHex("#00Ff0080"), Color(0, 1, 0, 128.0f / 255.0f));
    Color mid = Color::FromHex("#336699").value();
    EXPECT_NEAR(mid.r, 0.2f, 1e-6f);
    EXPECT_NEAR(mid.g, 0.4f, 1e-6f);
    EXPECT_NEAR(mid.b, 0.6f, 1e-6f);
    // With six digits there is no alpha pair, and the colour comes out opaque.
    EXPECT_EQ(mid.a, 1.0f);
    // "#12 456" has the right length and prefix, so just the check on each digit can reject it.
    for (const char* bad :
        {"", "#", "FF0000", "FF0000FF", "#FF000", "#FF00000", "#FF0000FF0", "#GG0000", "#12 456", "red"}) {
        EXPECT_FALSE(Color::FromHex(bad).has_value()) << '"' << bad << '"';
    }
}

TEST(Color, LerpClampsAndProductsTint)
{
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
    EXPECT_EQ(Color::Lerp(Color::clear(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Unclamped, a factor of 2 doubles the step from black to gray: 0 + 2 * 0.5 = 1. Alpha stays
    // at 1 because both ends have it.
    EXPECT_EQ(Color::LerpUnclamped(Color::black(), Color::gray(), 2.0f), Color::white());
    EXPECT_EQ(Color(1, 0.5f, 0.2f, 1) * Color(0.5f, 0.5f, 1, 0.5f), Color(0.5f, 0.25f, 0.2f, 0.5f));
    EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
}
