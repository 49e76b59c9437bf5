/*
 * Turns styled UTF-8 runs into positioned glyph quads. Layout builds a Setter, which decodes all
 * runs into one flat list of characters with their glyphs and kerning; Break cuts that list into
 * index ranges, and Width, LineStyle and Emit read those ranges to measure, size and place each
 * line. Layout goes over the lines twice because the block's total height must be known before the
 * first baseline can be set. The characters point into the caller's runs and at the atlas's
 * glyphs, so both must stay in place until Layout returns.
 */
#include "platform/render/UiTextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/render/GlyphAtlas.h"

namespace {

struct Char {
    char32_t code = 0;
    const TextRun* run = nullptr;
    const Glyph* glyph = nullptr;
    float kern = 0.0f;  // the pair adjustment after the character before, when both share a line
};

// A half-open range of indices into chars. The space or newline at which a line breaks lies
// outside it and is not drawn.
struct Line {
    size_t begin = 0;
    size_t end = 0;
};

class Setter {
public:
    Setter(GlyphAtlas& atlas, const std::vector<TextRun>& runs)
    {
        for (const TextRun& run : runs)
            for (char32_t code : UiTextLayout::Decode(run.text)) {
                Char next {code, &run, &atlas.Get(code, run.bold, run.size)};
                // Looked up once here: the font's pair table is slow to search, and lines are
                // measured several times while they are broken.
                if (!chars.empty()) next.kern = PairKerning(atlas, chars.back(), next);
                chars.push_back(next);
            }
    }

    // The pair adjustment before character i on a line that starts at `start`.
    float Kern(size_t i, size_t start) const { return i > start ? chars[i].kern : 0.0f; }

    // The pen's move for character i, kerning included.
    float Step(size_t i, size_t start) const { return Kern(i, start) + chars[i].glyph->advance; }

    // Trailing spaces are left out so that they do not shift centred or right-aligned lines.
    // Kerning starts afresh at `begin`, as it does in Emit, so the width agrees with the pen
    // positions used there.
    float Width(size_t begin, size_t end) const
    {
        while (end > begin && chars[end - 1].code == U' ') --end;
        float pen = 0.0f;
        for (size_t i = begin; i < end; ++i) pen += Step(i, begin);
        return pen;
    }

    std::vector<Line> Break(float maxWidth, bool wrap) const
    {
        std::vector<Line> lines;
        size_t start = 0;
        size_t space = SIZE_MAX;  // the last space on the line: where it breaks when it must
        float pen = 0.0f;
        for (size_t i = 0; i < chars.size(); ++i) {
            if (chars[i].code == U'\n') {
                lines.push_back({start, i});
                start = i + 1;
                pen = 0.0f;
                space = SIZE_MAX;
                continue;
            }
            float step = Step(i, start);
            // A space never forces a break; it may hang over the edge. The test i > start keeps a
            // glyph wider than the rect from leaving an empty line before it, and the half pixel
            // keeps text that fits up to rounding on one line.
            if (wrap && chars[i].code != U' ' && i > start && pen + step > maxWidth + 0.5f) {
                // With advances of 10, no kerning and maxWidth 40, "ab cd" reaches 50 at the d.
                // The line {0, 2} is stored, the next starts at 3, and the pen is measured again
                // as 10 for the c before the d is added.
                const size_t end = space != SIZE_MAX ? space : i;
                lines.push_back({start, end});
                start = space != SIZE_MAX ? space + 1 : i;
                space = SIZE_MAX;
                pen = 0.0f;
                for (size_t j = start; j < i; ++j) pen += Step(j, start);
                // The step is taken again because the character may now be first on its line,
                // where it has no kerning.
                step = Step(i, start);
            }
            if (chars[i].code == U' ') space = i;
            pen += step;
        }
        // The last line has no break to end it. Text ending in a newline gets an empty line here:
        // "a\n" gives {0, 1} and {2, 2}.
        lines.push_back({start, chars.size()});
        return lines;
    }

    // The style that sizes a line: its largest run, or the nearest run for an empty line.
    const TextRun& LineStyle(const Line& line, const std::vector<TextRun>& runs) const
    {
        const TextRun* style = nullptr;
        // On equal sizes the earlier run wins.
        for (size_t i = line.begin; i < line.end; ++i)
            if (!style || chars[i].run->size > style->size) style = chars[i].run;
        if (style) return *style;
        // The character before an empty line is the one that broke the previous line: for "a\n"
        // the line {2, 2} takes the newline's run. An empty first line falls through to
        // runs.front(), so runs must not be empty.
        if (line.begin > 0 && line.begin <= chars.size()) return *chars[line.begin - 1].run;
        return runs.front();
    }

    void Emit(const Line& line, float left, float baseline, UiTextBlock& block) const
    {
        // The pen keeps its fractions and only the placed x is rounded, so rounding errors do not
        // add up along the line.
        float pen = 0.0f;
        for (size_t i = line.begin; i < line.end; ++i) {
            pen += Kern(i, line.begin);
            const Glyph& glyph = *chars[i].glyph;
            if (glyph.inked) {
                // Whole pixels: glyphs rasterised on the pixel grid stay sharp.
                const float x = std::round(left + pen) + glyph.left;
                // y grows upwards and is the quad's bottom edge: baseline 100, top 12 and height
                // 15 give 97, three pixels below the baseline.
                const float y = baseline + glyph.top - glyph.height;
                block.quads.push_back(
                    {{x, y, glyph.width, glyph.height}, glyph.uvMin, glyph.uvMax, chars[i].run->color});
            }
            pen += glyph.advance;
        }
    }

    std::vector<Char> chars;

private:
    static float PairKerning(const GlyphAtlas& atlas, const Char& before, const Char& next)
    {
        // Kerning pairs belong to one face at one size; a style change between them has none.
        if (before.run->bold != next.run->bold || before.run->size != next.run->size) return 0.0f;
        return atlas.Kerning(*before.glyph, *next.glyph, next.run->bold, next.run->size);
    }
};

float LineLeft(const Rect& rect, float width, TextAnchor alignment)
{
    switch (alignment) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
        // A line wider than the rect sticks out equally on both sides: x 10, width 100 and a line
        // of 140 start at -10.
        return rect.x + (rect.width - width) * 0.5f;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
        return rect.xMax() - width;
    default:
        return rect.x;
    }
}

float BlockTop(const Rect& rect, float height, TextAnchor alignment)
{
    switch (alignment) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
        // This is the rect's middle plus half the block: y 0, height 100 and a block of 40 give
        // 70, so the block spans 30 to 70.
        return rect.y + (rect.height + height) * 0.5f;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
        return rect.y + height;
    default:
        return rect.yMax();
    }
}

}  // namespace

UiTextBlock UiTextLayout::Layout(
    GlyphAtlas& atlas, const std::vector<TextRun>& runs, const Rect& rect, TextAnchor alignment, bool wrap)
{
    UiTextBlock block;
    if (runs.empty()) return block;
    const Setter setter(atlas, runs);
    // A label with no width of its own (sized to nothing in the scene) runs on in one line.
    const std::vector<Line> lines = setter.Break(rect.width, wrap && rect.width > 0.0f);
    block.lines = static_cast<int>(lines.size());
    for (const Line& line : lines) {
        const TextRun& style = setter.LineStyle(line, runs);
        block.height += atlas.LineHeight(style.bold, style.size);
        block.width = std::max(block.width, setter.Width(line.begin, line.end));
    }
    float top = std::round(BlockTop(rect, block.height, alignment));
    for (const Line& line : lines) {
        const TextRun& style = setter.LineStyle(line, runs);
        // Each baseline is rounded on its own while `top` keeps the exact sum. From top 100 with
        // ascent 16 and line height 20.4, the baselines are 84, 64 and 43.
        const float baseline = std::round(top - atlas.Ascent(style.bold, style.size));
        setter.Emit(line, LineLeft(rect, setter.Width(line.begin, line.end), alignment), baseline, block);
        top -= atlas.LineHeight(style.bold, style.size);
    }
    return block;
}

std::vector<char32_t> UiTextLayout::Decode(std::string_view utf8)
{
    std::vector<char32_t> codes;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one, such as a stray continuation byte.
        const int length = lead < 0x80 ? 1
            : (lead >> 5) == 0x6       ? 2
            : (lead >> 4) == 0xE       ? 3
            : (lead >> 3) == 0x1E      ? 4
                                       : 0;
        char32_t code = length == 1 ? lead
            : length == 2           ? lead & 0x1F
            : length == 3           ? lead & 0x0F
                                    : lead & 0x07;
        // The length is checked against the text first, so a sequence cut off at the end is never
        // read past it.
        bool valid = length > 0 && i + length <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            valid = (next & 0xC0) == 0x80;
            // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 41 = 233, which
            // is U+00E9.
            code = (code << 6) | (next & 0x3F);
        }
        codes.push_back(valid ? code : U'\uFFFD');
        // A broken sequence skips one byte only, so what follows is still read: C3 41 gives U+FFFD
        // and then "A".
        i += valid ? length : 1;
    }
    return codes;
}
