// Sets a label's text in its rect: styled runs broken into lines at spaces (and at line breaks)
// to fit the width, each line aligned left, centred or right, the block placed at the top,
// middle or bottom. The result is glyph quads in screen pixels, ready for the batch.
#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextRun.h"

class GlyphAtlas;

struct UiGlyphQuad {
    Rect rect;
    Vector2 uvMin;  // at the quad's top-left corner
    Vector2 uvMax;  // at its bottom-right
    Color color;
};

struct UiTextBlock {
    std::vector<UiGlyphQuad> quads;
    int lines = 0;
    float width = 0.0f;  // of the widest line
    float height = 0.0f;
};

class UiTextLayout {
public:
    // Run sizes are screen pixels here. Text wider than the rect wraps; a word wider than the
    // whole rect is broken where it meets the edge. Lines that do not fit below spill out of the
    // rect, as the labels of the game expect (a briefing is sized to its text).
    static UiTextBlock Layout(GlyphAtlas& atlas, const std::vector<TextRun>& runs, const Rect& rect,
        TextAnchor alignment, bool wrap = true);

    // The codepoints of UTF-8 text; a broken sequence reads as U+FFFD and the text goes on.
    static std::vector<char32_t> Decode(std::string_view utf8);
};
