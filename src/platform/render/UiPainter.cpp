/*
 * Translates UI elements into sprites and glyph quads for the batch, which does the GL work. The
 * calls belong between the batch's Begin and End, and their order is the order of drawing. A
 * control's tint is passed in and multiplied into its colours, while text becomes runs, is sized
 * for the screen, laid out against the atlas and added glyph by glyph. The only state kept between
 * calls is the set of sprite names already warned about.
 */
#include "platform/render/UiPainter.h"

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/UiBatch.h"
#include "platform/render/UiSprite.h"
#include "platform/render/UiTextLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"

namespace {

// Tints multiply the element's own colour, so white leaves it unchanged.
constexpr Color hoverTint {0.96f, 0.96f, 0.96f, 1.0f};
constexpr Color pressedTint {0.78f, 0.78f, 0.78f, 1.0f};
constexpr Color disabledTint {0.78f, 0.78f, 0.78f, 0.5f};

// A slider drawn whole: a dark track, a light fill up to the value, a round handle on it.
constexpr Color trackColor {0.12f, 0.12f, 0.14f, 0.85f};
constexpr Color handleColor {0.97f, 0.97f, 0.95f, 1.0f};

// The part of a rect an image's fill shows; radial fills are drawn whole.
Rect FilledPart(const Image& image, const Rect& rect)
{
    // Only the size shrinks, so a fill grows from the left or, with y pointing up, from the
    // bottom: an amount of 0.25 on a 200 pixel wide rect shows the first 50. The clamp keeps the
    // part within the rect.
    const float amount = Mathf::Clamp01(image.fillAmount);
    Rect shown = rect;
    if (image.fillMethod == FillMethod::Horizontal) shown.width *= amount;
    if (image.fillMethod == FillMethod::Vertical) shown.height *= amount;
    return shown;
}

}  // namespace

Color UiPainter::TintFor(const Selectable& control)
{
    // The order sets the priority: a control that takes no input looks disabled even while pressed
    // or hovered, and pressed wins over hovered.
    if (!control.IsInteractable()) return disabledTint;
    if (control.isPressed) return pressedTint;
    if (control.isHovered) return hoverTint;
    return Color::white();
}

void UiPainter::DrawSprite(const Rect& rect, Color color, const UiSprite& sprite, float scale)
{
    batch.AddSprite(rect, color, sprite, scale);
}

void UiPainter::DrawImage(const Image& image, const Rect& rect, float scale, Color tint)
{
    const UiSprite* sprite = UiSprite::Find(image.sprite);
    if (!sprite) {
        // Drawn plain so the screen still works; named once so the scene can be put right.
        if (warnedSprites.insert(image.sprite).second)
            Debug::LogWarning("UI: no sprite named '" + image.sprite + "' (on '" + image.gameObject()->name
                + "'); drawn as a plain rectangle");
        sprite = &UiSprite::Plain();
    }
    batch.AddSprite(rect, FilledPart(image, rect), image.color * tint, *sprite, scale);
}

void UiPainter::DrawText(const Text& text, const Rect& rect, float scale)
{
    std::vector<TextRun> runs;
    if (const auto* rich = dynamic_cast<const RichText*>(&text))
        runs = rich->Runs();
    else
        runs.push_back({text.text, text.color, text.bold, text.fontSize});
    // Sizes become whole pixels and never drop below 1: 14 at scale 1.5 gives 21, and 1 at scale
    // 0.3 would round to 0 but stays 1. DrawRuns does no scaling, so it has to happen before that
    // call.
    for (TextRun& run : runs) run.size = std::max(1, static_cast<int>(std::lround(run.size * scale)));
    DrawRuns(runs, rect, text.alignment);
}

void UiPainter::DrawRuns(const std::vector<TextRun>& runs, const Rect& rect, TextAnchor alignment, bool wrap)
{
    for (const UiGlyphQuad& quad : UiTextLayout::Layout(atlas, runs, rect, alignment, wrap).quads)
        batch.AddGlyph(quad.rect, quad.uvMin, quad.uvMax, quad.color);
}

void UiPainter::DrawSlider(const Slider& slider, const Rect& rect, float scale, Color tint)
{
    // One part of its own is enough for nothing to be drawn here.
    if (slider.fillRect || slider.handleRect) return;
    const float t = slider.normalizedValue();
    // The track is a third of the slider's height, centred; the handle spans the whole height.
    const float trackHeight = std::max(2.0f, rect.height / 3.0f);
    const Rect track {rect.x, rect.center().y - trackHeight * 0.5f, rect.width, trackHeight};
    const UiSprite& pill = UiSprite::Circle();
    // Only the tint's alpha is used, so the track fades when disabled but does not darken under
    // the pointer.
    batch.AddSprite(track, trackColor * Color(1, 1, 1, tint.a), pill, scale);
    // The whole track is given as the full shape, so the fill keeps the track's left end and is
    // cut straight at the value, where the handle covers the cut.
    batch.AddSprite(
        track, {track.x, track.y, track.width * t, track.height}, slider.fillColor * tint, pill, scale);
    const float handleSize = rect.height;
    // Centred on the value: on a slider 300 wide and 30 high, t = 0.5 puts the handle from 135 to
    // 165. At either end half of it reaches past the rect.
    const Rect handle {rect.x + rect.width * t - handleSize * 0.5f, rect.y, handleSize, handleSize};
    batch.AddSprite(handle, handleColor * tint, pill, scale);
}
