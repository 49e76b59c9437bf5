/*
 * Turns finger presses, drags and lifts into the named buttons and axes of TouchControls.
 * PressControl or StartLook records a finger with its role, MoveFinger and LiftFinger act on that
 * record, and BeginFrame turns the look movement gathered since the last frame into axis values.
 * The layout, the view and the held fingers sit in one shared State, and the view's fitted scale
 * serves hit testing, drawing and editing alike. Fingers name their button by index, so SetLayout
 * lets them all go before it swaps the layout.
 */
#include "platform/input/TouchLayout.h"

#include <algorithm>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/World.h"
#include "platform/input/TouchControls.h"
#include "platform/input/TouchLayoutReader.h"

TouchLayout::State& TouchLayout::state()
{
    // Built on the first call, so code that runs during static initialisation can use it too.
    static State all;
    return all;
}

bool TouchLayout::Load(const std::filesystem::path& file)
{
    std::string error;
    auto layout = TouchLayoutReader::Load(file, error);
    if (!layout) {
        Debug::LogError("Touch layout: " + error);
        // The shipped copy is emptied as well, so ResetToShipped cannot bring back the layout of
        // an earlier load.
        state().shipped = {};
        SetLayout({});
        return false;
    }
    // Copied before the move on the next line, which empties the result.
    state().shipped = *layout;
    SetLayout(std::move(*layout));
    return true;
}

bool TouchLayout::LoadPlayerFile(const std::filesystem::path& file)
{
    // With an error code the check does not throw; a path that cannot be queried counts as no
    // file.
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) return false;
    std::string error;
    auto layout = TouchLayoutReader::Load(file, error);
    if (!layout) {
        Debug::LogError("Touch layout: ignoring the player's layout, " + error
            + "; the file is left as it is and the shipped layout is used");
        return false;
    }
    // The shipped copy is not touched, so ResetToShipped can still undo the player's layout.
    SetLayout(std::move(*layout));
    return true;
}

void TouchLayout::SetLayout(TouchLayoutData layout)
{
    // Must come before the swap: lifting a finger looks up its button by index in the layout it
    // was pressed on.
    ReleaseAll();
    state().layout = std::move(layout);
    state().selected = -1;
    Refit();
}

void TouchLayout::SetScreen(TouchArea area)
{
    if (area != state().view.area) {
        state().view.area = area;
        Refit();
    }
    // Refit clears warnedFor, so this also runs again on an unchanged screen after a new layout,
    // scale or density.
    if (area != state().warnedFor) WarnOverlaps();
}

void TouchLayout::SetPixelsPerDp(float pixelsPerDp)
{
    // Zero, negative and NaN all become 1, since look movement is divided by this value.
    state().view.pixelsPerDp = pixelsPerDp > 0.0f ? pixelsPerDp : 1.0f;
    Refit();
}

void TouchLayout::SetScale(float scale)
{
    // Compared with the wish, not the fitted scale: a wish of 1.5 held at 1.3 stays 1.5 and is
    // tried again at the next Refit.
    if (scale == state().wantedScale) return;
    state().wantedScale = scale > 0.0f ? scale : 1.0f;
    Refit();
}

void TouchLayout::SetMirrored(bool mirrored)
{
    if (mirrored == state().view.mirrored) return;
    // The controls jump to the other side: a thumb on one no longer holds it.
    ReleaseAll();
    state().view.mirrored = mirrored;
    Refit();
}

// The scale follows the screen, the density, the layout and the player's choice alike.
void TouchLayout::Refit()
{
    State& s = state();
    s.view.scale = TouchLayoutFit::FitScale(s.layout, s.view, s.wantedScale);
    // The next screen set says again whether anything crowds.
    s.warnedFor = {};
}

void TouchLayout::SetEditing(bool on)
{
    // Needed on the way in, or a button held at that moment would stay pressed while its finger
    // edits.
    ReleaseAll();
    state().editing = on;
    state().selected = -1;
}

// The rim counts as inside, and where circles overlap the lowest index wins, so the stick comes
// before any button.
int TouchLayout::TargetAt(Vector2 point)
{
    const std::vector<TouchCircle> circles = TouchLayoutFit::Circles(state().layout, state().view);
    for (size_t i = 0; i < circles.size(); ++i)
        if (Vector2::Distance(point, circles[i].center) <= circles[i].radius) return static_cast<int>(i);
    return -1;
}

bool TouchLayout::MoveTarget(int target, Vector2 center)
{
    if (target < 0) return false;
    auto moved = TouchLayoutFit::Moved(state().layout, state().view, static_cast<size_t>(target), center);
    if (!moved) return false;
    // Moved has already refused an index past the end, so this lookup is in range.
    const Vector2 before
        = TouchLayoutFit::Targets(std::as_const(state().layout))[static_cast<size_t>(target)]->offset;
    state().layout = std::move(*moved);
    // A control held back by an edge or a neighbour can end up where it was, which counts as no
    // change.
    return TouchLayoutFit::Targets(std::as_const(state().layout))[static_cast<size_t>(target)]->offset
        != before;
}

bool TouchLayout::ResizeTarget(int target, float radiusDp)
{
    if (target < 0) return false;
    auto resized
        = TouchLayoutFit::Resized(state().layout, state().view, static_cast<size_t>(target), radiusDp);
    if (!resized) return false;
    const float before = TargetRadiusDp(target);
    state().layout = std::move(*resized);
    return TargetRadiusDp(target) != before;
}

// Gives 0 for an index outside the layout, including the -1 of no selection.
float TouchLayout::TargetRadiusDp(int target)
{
    const auto targets = TouchLayoutFit::Targets(std::as_const(state().layout));
    return target >= 0 && static_cast<size_t>(target) < targets.size()
        ? targets[static_cast<size_t>(target)]->radius
        : 0.0f;
}

namespace {
std::string NameOf(const TouchLayout::Place& place) { return place.isStick ? "stick" : place.label; }
}  // namespace

// Controls on different anchors meet only on some screens; one line per screen shape says so.
void TouchLayout::WarnOverlaps()
{
    // Set before the search, so a screen counts as checked whether or not a crowded pair turns up.
    state().warnedFor = state().view.area;
    const std::vector<Place> places = Places();
    // The gap is not scaled, and half a pixel is forgiven for rounding: 8 dp at 2 pixels per dp is
    // 16 pixels, so the warning starts below 15.5.
    const float gap = TouchLayoutReader::MinGapDp * state().view.pixelsPerDp;
    for (size_t i = 0; i < places.size(); ++i)
        for (size_t j = i + 1; j < places.size(); ++j)
            if (Vector2::Distance(places[i].center, places[j].center) - places[i].radius - places[j].radius
                < gap - 0.5f) {
                Debug::LogWarning("Touch layout: '" + NameOf(places[i]) + "' and '" + NameOf(places[j])
                    + "' crowd each other on this screen");
                return;
            }
}

// The pointer goes into the fingers vector and is good only until a finger is added or erased.
TouchLayout::Finger* TouchLayout::FindFinger(int finger)
{
    for (Finger& held : state().fingers)
        if (held.id == finger) return &held;
    return nullptr;
}

bool TouchLayout::Owns(int finger) { return FindFinger(finger) != nullptr; }

bool TouchLayout::PressControl(int finger, Vector2 point)
{
    State& s = state();
    // A finger that already has a role is refused, which keeps one record per id.
    if (!s.enabled || s.editing || FindFinger(finger)) return false;
    const auto& buttons = s.layout.buttons;
    // Buttons are tried before the stick, so a button that overlaps it gets the press.
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (Vector2::Distance(point, CenterOf(buttons[i].place)) > RadiusOf(buttons[i].place)) continue;
        s.fingers.push_back({finger, Role::Button, i, point});
        TouchControls::SetButton(buttons[i].control, true);
        return true;
    }
    if (const auto& stick = s.layout.stick) {
        // One finger at a time steers the stick; a second one landing there is not taken.
        const bool taken = std::any_of(
            s.fingers.begin(), s.fingers.end(), [](const Finger& f) { return f.role == Role::Stick; });
        if (!taken && Vector2::Distance(point, CenterOf(stick->place)) <= RadiusOf(stick->place)) {
            s.fingers.push_back({finger, Role::Stick, 0, point});
            // The axes follow from the landing point at once, without waiting for the first move.
            MoveStick(point);
            return true;
        }
    }
    return false;
}

// Does not look for a control under the point, so PressControl has to be tried first where
// controls lie in the look area.
bool TouchLayout::StartLook(int finger, Vector2 point)
{
    State& s = state();
    if (!s.enabled || s.editing || !s.layout.look || FindFinger(finger) || !LookArea().Contains(point))
        return false;
    s.fingers.push_back({finger, Role::Look, 0, point});
    return true;
}

void TouchLayout::MoveFinger(int finger, Vector2 point)
{
    Finger* held = FindFinger(finger);
    if (!held) return;
    if (held->role == Role::Stick) MoveStick(point);
    // Adds up, as several moves can arrive in one frame; 30 pixels at 3 pixels per dp add 10.
    if (held->role == Role::Look) state().lookMoved += (point - held->last) / state().view.pixelsPerDp;
    held->last = point;
}

void TouchLayout::MoveStick(Vector2 point)
{
    // Needs a stick in the layout, which holds because a finger gets the Stick role only when
    // there is one.
    const TouchStickSpec& stick = *state().layout.stick;
    Vector2 push = (point - CenterOf(stick.place)) / RadiusOf(stick.place);
    const float length = push.magnitude();
    // The knob stops at the rim however far the thumb slides; inside the dead zone it rests.
    if (length > 1.0f) push /= length;
    // The range outside the dead zone is stretched to 0..1, so the push grows from 0 at its edge
    // without a jump. With a dead zone of 0.15, a length of 0.575 gives 0.425 / 0.85 = 0.5.
    if (length <= stick.deadZone)
        push = Vector2::zero();
    else
        push = push.normalized() * ((std::min(length, 1.0f) - stick.deadZone) / (1.0f - stick.deadZone));
    TouchControls::SetAxis(stick.axisX, push.x);
    TouchControls::SetAxis(stick.axisY, push.y);
}

// Two fingers may hold one button; the first to lift must not release it under the second.
bool TouchLayout::ButtonHeldByOther(size_t button, int finger)
{
    return std::any_of(state().fingers.begin(), state().fingers.end(),
        [&](const Finger& f) { return f.role == Role::Button && f.button == button && f.id != finger; });
}

void TouchLayout::LiftFinger(int finger)
{
    State& s = state();
    Finger* held = FindFinger(finger);
    if (!held) return;
    if (held->role == Role::Button && !ButtonHeldByOther(held->button, finger))
        TouchControls::SetButton(s.layout.buttons[held->button].control, false);
    if (held->role == Role::Stick) {
        // Lifting the thumb recentres the stick: the player stops.
        TouchControls::SetAxis(s.layout.stick->axisX, 0.0f);
        TouchControls::SetAxis(s.layout.stick->axisY, 0.0f);
    }
    // Comes last, because held points into this vector.
    std::erase_if(s.fingers, [&](const Finger& f) { return f.id == finger; });
}

void TouchLayout::ReleaseAll()
{
    // The ids are copied first, since LiftFinger erases from the vector this would otherwise be
    // walking.
    std::vector<int> ids;
    for (const Finger& held : state().fingers) ids.push_back(held.id);
    for (int id : ids) LiftFinger(id);
    // lookWasMoving is kept, so while the layout has a look area the next BeginFrame still puts
    // its axes back to 0.
    state().lookMoved = Vector2::zero();
}

void TouchLayout::BeginFrame()
{
    State& s = state();
    if (!s.layout.look) return;
    const bool moving = s.lookMoved != Vector2::zero();
    // The axes carry one frame's movement; once the finger rests they go back to 0, once.
    if (moving || s.lookWasMoving) {
        // With a scale of 0.1, 10 dp in a frame give an axis value of 1.
        TouchControls::SetAxis(s.layout.look->axisX, s.lookMoved.x * s.layout.look->scale);
        TouchControls::SetAxis(s.layout.look->axisY, s.lookMoved.y * s.layout.look->scale);
    }
    s.lookWasMoving = moving;
    s.lookMoved = Vector2::zero();
}

void TouchLayout::InstallFrameHook()
{
    // A second hook would run BeginFrame twice a frame, and the second run, finding no movement
    // left, would overwrite the look axes with 0.
    static bool installed = false;
    if (installed) return;
    installed = true;
    World::Get().hooks.beforeFrame.push_back([] { TouchLayout::BeginFrame(); });
}

// Keeps the order of TouchLayoutFit::Targets, stick first, so one index means the same control in
// both.
std::vector<TouchLayout::Place> TouchLayout::Places()
{
    const State& s = state();
    std::vector<Place> places;
    if (const auto& stick = s.layout.stick) {
        const Vector2 center = CenterOf(stick->place);
        const float radius = RadiusOf(stick->place);
        bool held = std::any_of(
            s.fingers.begin(), s.fingers.end(), [](const Finger& f) { return f.role == Role::Stick; });
        // The knob follows the finger but stops at the rim: 90 pixels out on a stick of radius 60
        // draws it at 60. The dead zone does not affect it.
        Vector2 knob = center;
        for (const Finger& f : s.fingers)
            if (f.role == Role::Stick)
                knob = center
                    + (f.last - center).normalized() * std::min(radius, Vector2::Distance(f.last, center));
        if (s.editing) held = s.selected == 0;
        places.push_back({true, "", center, radius, held, knob});
    }
    for (size_t i = 0; i < s.layout.buttons.size(); ++i) {
        const TouchButtonSpec& button = s.layout.buttons[i];
        const Vector2 center = CenterOf(button.place);
        bool held = std::any_of(s.fingers.begin(), s.fingers.end(),
            [&](const Finger& f) { return f.role == Role::Button && f.button == i; });
        // A stick takes index 0 and shifts the buttons by one, so button 2 is then target 3.
        if (s.editing) held = s.selected == static_cast<int>(i + (s.layout.stick ? 1 : 0));
        places.push_back({false, button.label, center, RadiusOf(button.place), held, center});
    }
    return places;
}

TouchArea TouchLayout::LookArea()
{
    const State& s = state();
    if (!s.layout.look) return {};
    return s.view.LookArea(*s.layout.look);
}
