/*
 * Turns characters into rectangles of one shared bitmap and uploads that bitmap to GL on demand.
 * Get looks a glyph up by character, weight and size; on a miss Rasterise measures it, Reserve
 * finds it a place and the rows it touches are marked dirty. Texture sends just those rows, so it
 * has to run after the Get calls whose glyphs are to show. BeginFrame empties a full atlas, which
 * ends the life of references handed out by Get.
 */
#include "platform/render/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint64_t KeyOf(char32_t codepoint, bool bold, int pixelSize)
{
    // Bit 0 holds the weight, the other bits below 16 the size and the rest the character. Get
    // clamps the size first, so at most 256 << 1 = 512 is stored and cannot reach the character.
    // Bold 'A' (65) at size 20 gives 65 << 16 | 40 | 1.
    return (static_cast<std::uint64_t>(codepoint) << 16) | (static_cast<std::uint64_t>(pixelSize) << 1)
        | (bold ? 1u : 0u);
}

int Clamped(int pixelSize) { return std::clamp(pixelSize, 1, GlyphAtlas::MaxPixelSize); }

}  // namespace

GlyphAtlas::GlyphAtlas(const std::filesystem::path& fontFolder)
    : regularFace(std::make_unique<UiFont>(fontFolder / UiFont::RegularFile)),
      boldFace(std::make_unique<UiFont>(fontFolder / UiFont::BoldFile)),
      pixels(static_cast<size_t>(Size) * Size, 0)
{
}

GlyphAtlas::~GlyphAtlas() = default;

const Glyph& GlyphAtlas::Get(char32_t codepoint, bool bold, int pixelSize)
{
    pixelSize = Clamped(pixelSize);
    const std::uint64_t key = KeyOf(codepoint, bold, pixelSize);
    auto found = glyphs.find(key);
    if (found != glyphs.end()) return found->second;
    return glyphs.emplace(key, Rasterise(codepoint, bold, pixelSize)).first->second;
}

Glyph GlyphAtlas::Rasterise(char32_t codepoint, bool bold, int pixelSize)
{
    const UiFont& face = Face(bold);
    const float scale = face.ScaleFor(static_cast<float>(pixelSize));
    Glyph glyph;
    glyph.index = face.GlyphIndex(codepoint);
    glyph.advance = face.Advance(glyph.index) * scale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    face.Box(glyph.index, scale, x0, y0, x1, y1);
    const int w = x1 - x0;
    const int h = y1 - y0;
    glyph.left = static_cast<float>(x0);
    glyph.top = static_cast<float>(-y0);
    glyph.width = static_cast<float>(w);
    glyph.height = static_cast<float>(h);
    int x = 0, y = 0;
    // An empty box or a failed reservation still returns the metrics, with inked false. Get caches
    // that result, so a glyph that found no room stays blank until Clear.
    if (w <= 0 || h <= 0 || !Reserve(w, h, x, y)) return glyph;
    face.Rasterise(glyph.index, scale, &pixels[static_cast<size_t>(y) * Size + x], w, h, Size);
    dirtyTop = std::min(dirtyTop, y);
    dirtyBottom = std::max(dirtyBottom, y + h);
    constexpr float texel = 1.0f / Size;
    glyph.uvMin = {x * texel, y * texel};
    glyph.uvMax = {(x + w) * texel, (y + h) * texel};
    glyph.inked = true;
    return glyph;
}

bool GlyphAtlas::Reserve(int w, int h, int& x, int& y)
{
    // One texel of space round every glyph, so filtering never bleeds a neighbour in.
    if (w + 2 > Size || h + 2 > Size) return false;
    // A glyph that would cross the right edge starts a new shelf: at shelfX 1015 a width of 10
    // needs 1026 > 1024, so it goes to x = 1 below the tallest glyph.
    if (shelfX + w + 1 > Size) {
        shelfY += shelfHeight + 1;
        shelfX = 1;
        shelfHeight = 0;
    }
    if (shelfY + h + 1 > Size) {
        full = true;
        return false;
    }
    x = shelfX;
    y = shelfY;
    shelfX += w + 1;
    shelfHeight = std::max(shelfHeight, h);
    return true;
}

float GlyphAtlas::Kerning(const Glyph& left, const Glyph& right, bool bold, int pixelSize) const
{
    const UiFont& face = Face(bold);
    return face.Kerning(left.index, right.index) * face.ScaleFor(static_cast<float>(Clamped(pixelSize)));
}

float GlyphAtlas::Ascent(bool bold, int pixelSize) const
{
    const UiFont& face = Face(bold);
    return face.Ascent() * face.ScaleFor(static_cast<float>(Clamped(pixelSize)));
}

float GlyphAtlas::Descent(bool bold, int pixelSize) const
{
    const UiFont& face = Face(bold);
    return -face.Descent() * face.ScaleFor(static_cast<float>(Clamped(pixelSize)));
}

float GlyphAtlas::LineHeight(bool bold, int pixelSize) const
{
    const UiFont& face = Face(bold);
    const float units = face.Ascent() - face.Descent() + face.LineGap();
    return std::ceil(units * face.ScaleFor(static_cast<float>(Clamped(pixelSize))));
}

void GlyphAtlas::Clear()
{
    glyphs.clear();
    std::fill(pixels.begin(), pixels.end(), std::uint8_t {0});
    shelfX = shelfY = 1;
    shelfHeight = 0;
    full = false;
    // Marks all rows dirty so that the next Texture call also wipes the old glyphs from the GPU
    // copy.
    dirtyTop = 0;
    dirtyBottom = Size;
}

void GlyphAtlas::BeginFrame()
{
    if (full) Clear();
}

GLuint GlyphAtlas::Texture()
{
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (texture == 0) {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Size, Size, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
        // Only level 0 exists, and GL's default minifying filter expects mipmaps, without which
        // the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        dirtyTop = Size;
        dirtyBottom = 0;
        return texture;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    if (dirtyTop < dirtyBottom) {
        // Whole rows: the changed band is one contiguous run of the bitmap.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirtyTop, Size, dirtyBottom - dirtyTop, GL_RED, GL_UNSIGNED_BYTE,
            &pixels[static_cast<size_t>(dirtyTop) * Size]);
        dirtyTop = Size;
        dirtyBottom = 0;
    }
    return texture;
}

void GlyphAtlas::Release()
{
    if (texture != 0) glDeleteTextures(1, &texture);
    // The bitmap and the glyph table stay, so a later Texture call rebuilds the whole texture from
    // pixels.
    texture = 0;
}
