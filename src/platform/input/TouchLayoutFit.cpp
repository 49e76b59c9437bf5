/*
 * Converts placements between dp and screen pixels and holds layouts to the rules on target size,
 * spacing and screen edges. Fits is the judge: FitScale searches for a scale it accepts, while
 * Moved and Resized work out the nearest likely place or radius and return the new layout only if
 * Fits passes it. They work on copies, so a refused change leaves the caller's layout as it was.
 */
#include "platform/input/TouchLayoutFit.h"

#include <algorithm>

#include "platform/input/TouchLayoutReader.h"

namespace {

// Pixel rounding on the way to the screen must not fail a layout that keeps the rules in dp.
constexpr float Slack = 0.5f;

// An anchor is a fraction and flips about the middle, 0.2 to 0.8; an offset is a distance and
// changes sign, 30 to -30. Applying it twice gives the value back, which OffsetFor relies on.
Vector2 Shown(Vector2 anchorOrOffset, bool mirrored, bool isAnchor)
{
    if (!mirrored) return anchorOrOffset;
    return {isAnchor ? 1.0f - anchorOrOffset.x : -anchorOrOffset.x, anchorOrOffset.y};
}

Vector2 ClampInside(Vector2 center, float radius, const TouchArea& area)
{
    const Vector2 low = area.min + Vector2(radius, radius);
    const Vector2 high = area.max - Vector2(radius, radius);
    // In an area narrower than the circle high falls below low, which std::clamp does not allow;
    // the inner max then settles on low.
    return {std::clamp(center.x, low.x, std::max(low.x, high.x)),
        std::clamp(center.y, low.y, std::max(low.y, high.y))};
}

}  // namespace

Vector2 TouchView::CenterOf(const TouchPlacement& place) const
{
    const Vector2 anchor = Shown(place.anchor, mirrored, true);
    const Vector2 offset = Shown(place.offset, mirrored, false);
    // On an area from 0 to 1000 pixels, anchor 1 and offset -80 dp at 2 pixels per dp and scale 1
    // give 1000 - 160 = 840; mirrored, the same control sits at 160.
    return area.min + area.size() * anchor + offset * pixelsPerDp * scale;
}

// The inverse of CenterOf for the same anchor. The result is in the unmirrored form the layout
// stores; density and scale must not be 0.
Vector2 TouchView::OffsetFor(const TouchPlacement& place, Vector2 center) const
{
    const Vector2 anchor = Shown(place.anchor, mirrored, true);
    const Vector2 shown = (center - area.min - area.size() * anchor) / (pixelsPerDp * scale);
    return Shown(shown, mirrored, false);
}

TouchArea TouchView::LookArea(const TouchLookSpec& look) const
{
    Vector2 low = look.areaMin, high = look.areaMax;
    if (mirrored) {
        // Each edge comes from the opposite one, which keeps low below high: 0.6..1 becomes
        // 0..0.4.
        low.x = 1.0f - look.areaMax.x;
        high.x = 1.0f - look.areaMin.x;
    }
    const Vector2 size = area.size();
    return {area.min + size * low, area.min + size * high};
}

// The order, stick first and then the buttons, defines the target index used elsewhere. The
// pointers go into the layout and end when its buttons are added to or removed.
std::vector<TouchPlacement*> TouchLayoutFit::Targets(TouchLayoutData& layout)
{
    std::vector<TouchPlacement*> targets;
    if (layout.stick) targets.push_back(&layout.stick->place);
    for (TouchButtonSpec& button : layout.buttons) targets.push_back(&button.place);
    return targets;
}

std::vector<const TouchPlacement*> TouchLayoutFit::Targets(const TouchLayoutData& layout)
{
    std::vector<const TouchPlacement*> targets;
    if (layout.stick) targets.push_back(&layout.stick->place);
    for (const TouchButtonSpec& button : layout.buttons) targets.push_back(&button.place);
    return targets;
}

std::vector<TouchCircle> TouchLayoutFit::Circles(const TouchLayoutData& layout, const TouchView& view)
{
    std::vector<TouchCircle> circles;
    for (const TouchPlacement* place : Targets(layout))
        circles.push_back({view.CenterOf(*place), view.RadiusOf(*place)});
    return circles;
}

// With a smallest target of 48 dp, scale 0.8 needs 24 / 0.8 = 30 dp, while scale 1.5 still needs
// 24.
float TouchLayoutFit::MinimumRadius(float scale)
{
    // Kept in the file at least half the smallest target, and on the screen too when it shrinks.
    return TouchLayoutReader::MinTargetDp * 0.5f / std::min(scale, 1.0f);
}

float TouchLayoutFit::GapPixels(const TouchView& view)
{
    // Above scale 1 the gap grows too; otherwise 8 dp on the screen at scale 2 would be only 4 dp
    // in the layout.
    return TouchLayoutReader::MinGapDp * view.pixelsPerDp * std::max(view.scale, 1.0f);
}

bool TouchLayoutFit::Fits(const TouchLayoutData& layout, const TouchView& view)
{
    const std::vector<TouchCircle> circles = Circles(layout, view);
    // The scale is left out on purpose: the circles already include it, and these limits hold for
    // the size on the screen.
    const float smallest = TouchLayoutReader::MinTargetDp * 0.5f * view.pixelsPerDp;
    const float gap = TouchLayoutReader::MinGapDp * view.pixelsPerDp;
    for (size_t i = 0; i < circles.size(); ++i) {
        const TouchCircle& a = circles[i];
        if (a.radius < smallest - 0.01f) return false;
        if (a.center.x - a.radius < view.area.min.x - Slack || a.center.x + a.radius > view.area.max.x + Slack
            || a.center.y - a.radius < view.area.min.y - Slack
            || a.center.y + a.radius > view.area.max.y + Slack)
            return false;
        for (size_t j = i + 1; j < circles.size(); ++j)
            if (Vector2::Distance(a.center, circles[j].center) - a.radius - circles[j].radius < gap - Slack)
                return false;
    }
    // Checked again before the scale, so a large scale cannot excuse a target that is too small in
    // the layout itself.
    for (const TouchPlacement* place : Targets(layout))
        if (place->radius * 2.0f < TouchLayoutReader::MinTargetDp) return false;
    return TouchLayoutReader::SpacingFault(layout).empty();
}

float TouchLayoutFit::FitScale(const TouchLayoutData& layout, TouchView view, float wanted)
{
    view.scale = wanted;
    if (Fits(layout, view)) return wanted;
    view.scale = 1.0f;
    // A layout that breaks the rules even at 1 is shown at 1, so the result is not a promise that
    // it fits.
    if (!Fits(layout, view)) return 1.0f;
    // Halving between a scale that fits (1) and the one wanted that does not.
    float fits = 1.0f, fails = wanted;
    // Works for a wish above or below 1, and sixteen halvings leave 1/65536 of the distance.
    // Between 1 and 2 it tries 1.5, then 1.75 if that fits or 1.25 if not.
    for (int step = 0; step < 16; ++step) {
        view.scale = (fits + fails) * 0.5f;
        (Fits(layout, view) ? fits : fails) = view.scale;
    }
    return fits;
}

std::optional<TouchLayoutData> TouchLayoutFit::Moved(
    const TouchLayoutData& layout, const TouchView& view, size_t target, Vector2 center)
{
    const std::vector<TouchCircle> circles = Circles(layout, view);
    if (target >= circles.size()) return std::nullopt;
    const float radius = circles[target].radius;
    const float gap = GapPixels(view);
    Vector2 at = ClampInside(center, radius, view.area);
    // A push off one neighbour can land on another; a few rounds settle any real layout.
    for (int round = 0; round < 3; ++round)
        for (size_t j = 0; j < circles.size(); ++j) {
            if (j == target) continue;
            // The extra hundredth of a pixel keeps rounding from leaving the pair just short of
            // the gap.
            const float need = radius + circles[j].radius + gap + 0.01f;
            const float distance = Vector2::Distance(at, circles[j].center);
            if (distance >= need) continue;
            // Centres that coincide give no direction, so the control is pushed to the right.
            const Vector2 away
                = distance > 0.001f ? (at - circles[j].center) / distance : Vector2(1.0f, 0.0f);
            // Clamping can push it back towards the neighbour; if the rounds do not settle that,
            // the Fits check below refuses the move.
            at = ClampInside(circles[j].center + away * need, radius, view.area);
        }
    TouchLayoutData moved = layout;
    TouchPlacement& place = *Targets(moved)[target];
    // Only the offset changes; the control keeps its anchor.
    place.offset = view.OffsetFor(place, at);
    if (!Fits(moved, view)) return std::nullopt;
    return moved;
}

std::optional<TouchLayoutData> TouchLayoutFit::Resized(
    const TouchLayoutData& layout, const TouchView& view, size_t target, float radiusDp)
{
    const std::vector<TouchCircle> circles = Circles(layout, view);
    if (target >= circles.size()) return std::nullopt;
    const Vector2 center = circles[target].center;
    const float perDp = view.pixelsPerDp * view.scale;
    // The largest radius in pixels that the edges and neighbours leave around a fixed centre. A
    // neighbour 200 pixels away with radius 60 and a gap of 16 leaves 124, or 62 dp at 2 pixels
    // per dp.
    float room = std::min({center.x - view.area.min.x, view.area.max.x - center.x, center.y - view.area.min.y,
        view.area.max.y - center.y});
    for (size_t j = 0; j < circles.size(); ++j)
        if (j != target)
            room = std::min(
                room, Vector2::Distance(center, circles[j].center) - circles[j].radius - GapPixels(view));
    const float minimum = MinimumRadius(view.scale);
    // The room is applied last and wins over the minimum, so a control without space for the
    // smallest radius is refused on the next line.
    const float radius = std::min(std::max(radiusDp, minimum), room / perDp);
    if (radius < minimum - 0.001f) return std::nullopt;
    TouchLayoutData resized = layout;
    Targets(resized)[target]->radius = radius;
    if (!Fits(resized, view)) return std::nullopt;
    return resized;
}
