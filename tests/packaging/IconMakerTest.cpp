// The drawn application icons: real PNGs of each hicolor size, with the shield on a clear ground.
#include "IconSizes.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t BigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return std::uint32_t(bytes[at]) << 24 | std::uint32_t(bytes[at + 1]) << 16
        | std::uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
}

std::filesystem::path IconFile(int size)
{
    const std::string edge = std::to_string(size);
    return std::filesystem::path(HARTWOOD_ICON_FOLDER) / (edge + "x" + edge) / "apps" / "hartwood.png";
}

}  // namespace

// Desktops read the header to pick a size, so it has to say what the folder name says.
TEST(IconMaker, EachHicolorIconIsAnRgbaPngOfItsSize)
{
    constexpr std::array<std::uint8_t, 16> Start
        = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (int size : HicolorIconSizes) {
        const std::filesystem::path file = IconFile(size);
        SCOPED_TRACE(file.string());
        const std::vector<std::uint8_t> bytes = ReadBytes(file);
        ASSERT_GE(bytes.size(), 33u) << "missing or cut short";
        EXPECT_TRUE(std::equal(Start.begin(), Start.end(), bytes.begin()))
            << "no PNG signature and header chunk";
        EXPECT_EQ(BigEndian(bytes, 16), std::uint32_t(size)) << "width";
        EXPECT_EQ(BigEndian(bytes, 20), std::uint32_t(size)) << "height";
        EXPECT_EQ(bytes[24], 8) << "bit depth";
        EXPECT_EQ(bytes[25], 6) << "colour type (RGBA)";
    }
}

// An icon drawn wrong is still a valid PNG: look at the pixels too.
TEST(IconMaker, ShieldFillsTheMiddleAndLeavesTheCornersClear)
{
    for (int size : HicolorIconSizes) {
        const std::filesystem::path file = IconFile(size);
        SCOPED_TRACE(file.string());
        int width = 0;
        int height = 0;
        int channels = 0;
        stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
        ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
        const auto alphaAt = [&](int x, int y) { return pixels[(y * width + x) * 4 + 3]; };
        EXPECT_EQ(alphaAt(0, 0), 0);
        EXPECT_EQ(alphaAt(width - 1, 0), 0);
        EXPECT_EQ(alphaAt(0, height - 1), 0);
        EXPECT_EQ(alphaAt(width - 1, height - 1), 0);
        EXPECT_EQ(alphaAt(width / 2, height / 2), 255);
        stbi_image_free(pixels);
    }
}
