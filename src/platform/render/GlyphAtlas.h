// Every glyph the UI has drawn, rasterised once per face and pixel size into one texture, so a
// whole screen of panels and text draws from a single texture in a single call. When the
// texture fills up (many sizes after window resizes) it is cleared and refilled the next frame.
#pragma once
#include <epoxy/gl.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/render/UiFont.h"

struct Glyph {
    float advance = 0.0f;  // pixels to the next pen position
    // The bitmap's place from the pen on the baseline: left edge and top edge (+y up), pixels.
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    Vector2 uvMin;  // texture coordinates of the bitmap's top-left and bottom-right
    Vector2 uvMax;
    int index = 0;       // the face's glyph index, for kerning
    bool inked = false;  // false for spaces, and for glyphs the full atlas had no room for
};

class GlyphAtlas {
public:
    static constexpr int Size = 1024;         // texels on a side, one byte each
    static constexpr int MaxPixelSize = 256;  // larger text is drawn at this size

    // Reads DejaVu Sans and DejaVu Sans Bold from the folder; throws UiFontError naming the file.
    explicit GlyphAtlas(const std::filesystem::path& fontFolder = UiFont::DefaultFolder());
    ~GlyphAtlas();

    const Glyph& Get(char32_t codepoint, bool bold, int pixelSize);
    float Kerning(const Glyph& left, const Glyph& right, bool bold, int pixelSize) const;
    // Line metrics in pixels for a size: ascent above the baseline, descent below (both positive),
    // and the distance from one baseline to the next.
    float Ascent(bool bold, int pixelSize) const;
    float Descent(bool bold, int pixelSize) const;
    float LineHeight(bool bold, int pixelSize) const;

    // At the start of a frame: a full atlas is emptied so the frame refills it.
    void BeginFrame();
    bool overflowed() const { return full; }
    // The texture with every glyph added so far; made and updated here (needs a GL context).
    GLuint Texture();
    void Release();

    const std::vector<std::uint8_t>& Pixels() const { return pixels; }

private:
    const UiFont& Face(bool bold) const { return bold ? *boldFace : *regularFace; }
    Glyph Rasterise(char32_t codepoint, bool bold, int pixelSize);
    bool Reserve(int w, int h, int& x, int& y);
    void Clear();

    std::unique_ptr<UiFont> regularFace;
    std::unique_ptr<UiFont> boldFace;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::vector<std::uint8_t> pixels;
    // Shelf packing: glyphs fill a row left to right; a new row starts under the tallest one.
    int shelfX = 1;
    int shelfY = 1;
    int shelfHeight = 0;
    bool full = false;
    int dirtyTop = Size;  // rows [dirtyTop, dirtyBottom) changed since the last upload
    int dirtyBottom = 0;
    GLuint texture = 0;
};
