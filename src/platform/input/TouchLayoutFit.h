// Where the on-screen controls land on a screen, and the rules every placement keeps: each target
// at least 48 dp across, 8 dp clear of the others and wholly on the screen. The player's options
// (a scale that grows or shrinks the whole layout from its anchors, a left-handed mirror) and the
// layout editor go through here, so no option or drag can make a control too small to hit or one
// that a thumb meant for its neighbour presses.
#pragma once
#include <optional>
#include <vector>

#include "platform/input/TouchLayoutData.h"

struct TouchCircle {
    Vector2 center;  // screen pixels
    float radius = 0.0f;
};

// A screen, its density and the player's options: how dp placements become pixels.
struct TouchView {
    TouchArea area {{0.0f, 0.0f}, {1920.0f, 1080.0f}};
    float pixelsPerDp = 1.0f;
    float scale = 1.0f;
    bool mirrored = false;  // left-handed: the stick goes right, the look area left

    Vector2 CenterOf(const TouchPlacement& place) const;
    float RadiusOf(const TouchPlacement& place) const { return place.radius * pixelsPerDp * scale; }
    // The offset (dp, as the file keeps it) that puts this placement's centre at `center`.
    Vector2 OffsetFor(const TouchPlacement& place, Vector2 center) const;
    TouchArea LookArea(const TouchLookSpec& look) const;
};

class TouchLayoutFit {
public:
    // The targets a finger can land on, in the order the layout draws them: the stick, then the buttons.
    static std::vector<TouchPlacement*> Targets(TouchLayoutData& layout);
    static std::vector<const TouchPlacement*> Targets(const TouchLayoutData& layout);
    static std::vector<TouchCircle> Circles(const TouchLayoutData& layout, const TouchView& view);

    // Every target keeps the rules on this screen, and the layout as stored still reads back.
    static bool Fits(const TouchLayoutData& layout, const TouchView& view);
    // The scale nearest `wanted` between it and 1 at which the layout fits (1 when even that
    // crowds this screen).
    static float FitScale(const TouchLayoutData& layout, TouchView view, float wanted);

    // The layout with one target moved towards `center` (pixels): kept on the screen, and pushed
    // back out to the gap from any neighbour it ran into. Nothing when no such place keeps the rules.
    static std::optional<TouchLayoutData> Moved(
        const TouchLayoutData& layout, const TouchView& view, size_t target, Vector2 center);
    // The layout with one target's radius (dp, before the scale) set, held to the smallest size
    // allowed and stopped where it would meet a neighbour or the screen's edge.
    static std::optional<TouchLayoutData> Resized(
        const TouchLayoutData& layout, const TouchView& view, size_t target, float radiusDp);

    // The smallest radius (dp, before the scale) a target may have under this scale.
    static float MinimumRadius(float scale);
    // The pixels two targets keep between them: the gap in dp, grown with the scale so that the
    // layout as stored keeps it too.
    static float GapPixels(const TouchView& view);
};
