// One TrueType face of the UI's type, DejaVu Sans or DejaVu Sans Bold, read from the system's
// font folder when the UI starts. Measures and rasterises glyphs for the glyph atlas.
#pragma once
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct stbtt_fontinfo;

// A font the UI needs is missing or unreadable; the message names the file and the package.
class UiFontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class UiFont {
public:
    // Where Debian's fonts-dejavu-core puts the faces.
    static std::filesystem::path DefaultFolder() { return "/usr/share/fonts/truetype/dejavu"; }
    static constexpr const char* RegularFile = "DejaVuSans.ttf";
    static constexpr const char* BoldFile = "DejaVuSans-Bold.ttf";

    // Throws UiFontError naming the file when it is missing or not a font.
    explicit UiFont(const std::filesystem::path& file);
    ~UiFont();
    UiFont(const UiFont&) = delete;
    UiFont& operator=(const UiFont&) = delete;

    // Font units to pixels for a font size in pixels (the em square's height).
    float ScaleFor(float pixelSize) const;
    // Line metrics in font units: ascent above the baseline (positive), descent below (negative).
    float Ascent() const { return ascent; }
    float Descent() const { return descent; }
    float LineGap() const { return lineGap; }

    int GlyphIndex(char32_t codepoint) const;
    // Font units.
    float Advance(int glyph) const;
    float Kerning(int left, int right) const;

    // The glyph's box in pixels at this scale, y down from the baseline (stb_truetype's frame).
    void Box(int glyph, float scale, int& x0, int& y0, int& x1, int& y1) const;
    // Rasterises into a w x h window of a larger bitmap whose rows are `stride` bytes apart.
    void Rasterise(int glyph, float scale, unsigned char* into, int w, int h, int stride) const;

    const std::filesystem::path& file() const { return path; }

private:
    std::filesystem::path path;
    std::vector<unsigned char> bytes;  // stb_truetype reads the face in place
    std::unique_ptr<stbtt_fontinfo> info;
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineGap = 0.0f;
};
