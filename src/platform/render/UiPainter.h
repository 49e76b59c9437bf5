// Draws one UI element into the batch: an image with its sprite, fill and tint, a label or a
// rich-text label, a slider's own track, fill and handle, and the touch controls' circles.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextRun.h"

class GlyphAtlas;
class Image;
class Selectable;
class Slider;
class UiBatch;
struct UiSprite;

class UiPainter {
public:
    UiPainter(UiBatch& batch, GlyphAtlas& atlas) : batch(batch), atlas(atlas) { }

    // How a button or slider shows its state: white (as authored) at rest, a little darker under
    // the pointer, darker while pressed, dimmed and half clear when it takes no input.
    static Color TintFor(const Selectable& control);

    // `scale` is the canvas's screen pixels per reference pixel.
    void DrawImage(const Image& image, const Rect& rect, float scale, Color tint);
    void DrawText(const Text& text, const Rect& rect, float scale);
    // A slider that has no fill and handle parts of its own in the scene is drawn whole here.
    void DrawSlider(const Slider& slider, const Rect& rect, float scale, Color tint);
    // Runs sized in screen pixels; without wrap a line runs on past the rect's sides.
    void DrawRuns(const std::vector<TextRun>& runs, const Rect& rect, TextAnchor alignment, bool wrap = true);
    void DrawSprite(const Rect& rect, Color color, const UiSprite& sprite, float scale);

private:
    UiBatch& batch;
    GlyphAtlas& atlas;
    std::set<std::string> warnedSprites;  // unknown sprite names already reported
};
