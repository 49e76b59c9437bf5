/*
 * Keeps one font file in memory and answers questions about it through stb_truetype. The
 * constructor loads the file and stores the line metrics; the other methods look up their answer
 * at each call. Advances and kerning come back unscaled, to be multiplied by ScaleFor, while Box
 * and Rasterise take that scale and need the same one for the bitmap to fit its box.
 */
#include "platform/render/UiFont.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>

UiFont::UiFont(const std::filesystem::path& file) : path(file), info(std::make_unique<stbtt_fontinfo>())
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw UiFontError("UI font " + file.string() + " is missing; install the fonts-dejavu-core package");
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty file gets the same negative offset that the library returns for data it does not
    // recognise, so one test rejects both.
    const int offset = bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(info.get(), bytes.data(), offset))
        throw UiFontError("UI font " + file.string() + " is not a TrueType font");
    int a = 0, d = 0, g = 0;
    stbtt_GetFontVMetrics(info.get(), &a, &d, &g);
    ascent = static_cast<float>(a);
    descent = static_cast<float>(d);
    lineGap = static_cast<float>(g);
}

// Defined here because deleting the stbtt_fontinfo needs its full type, which the header only
// declares.
UiFont::~UiFont() = default;

float UiFont::ScaleFor(float pixelSize) const
{
    return stbtt_ScaleForMappingEmToPixels(info.get(), pixelSize);
}

int UiFont::GlyphIndex(char32_t codepoint) const
{
    // Gives 0, the font's missing-glyph entry, for a codepoint the face lacks.
    return stbtt_FindGlyphIndex(info.get(), static_cast<int>(codepoint));
}

float UiFont::Advance(int glyph) const
{
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(info.get(), glyph, &advance, &bearing);
    return static_cast<float>(advance);
}

float UiFont::Kerning(int left, int right) const
{
    return static_cast<float>(stbtt_GetGlyphKernAdvance(info.get(), left, right));
}

void UiFont::Box(int glyph, float scale, int& x0, int& y0, int& x1, int& y1) const
{
    stbtt_GetGlyphBitmapBox(info.get(), glyph, scale, scale, &x0, &y0, &x1, &y1);
}

void UiFont::Rasterise(int glyph, float scale, unsigned char* into, int w, int h, int stride) const
{
    stbtt_MakeGlyphBitmap(info.get(), into, w, h, stride, scale, scale, glyph);
}
