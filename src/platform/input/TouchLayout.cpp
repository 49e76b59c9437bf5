#include "platform/input/TouchLayout.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/World.h"
#include "platform/input/TouchControls.h"
#include "platform/input/TouchLayoutReader.h"

TouchLayout::State& TouchLayout::state()
{
    static State all;
    return all;
}

bool TouchLayout::Load(const std::filesystem::path& file)
{
    std::string error;
    auto layout = TouchLayoutReader::Load(file, error);
    if (!layout) {
        Debug::LogError("Touch layout: " + error);
        SetLayout({});
        return false;
    }
    SetLayout(std::move(*layout));
    return true;
}

void TouchLayout::SetLayout(TouchLayoutData layout)
{
    ReleaseAll();
    state().layout = std::move(layout);
    state().warnedFor = {};
}

void TouchLayout::SetScreen(TouchArea area)
{
    state().area = area;
    if (area != state().warnedFor) WarnOverlaps();
}

void TouchLayout::SetPixelsPerDp(float pixelsPerDp)
{
    state().pixelsPerDp = pixelsPerDp > 0.0f ? pixelsPerDp : 1.0f;
    state().warnedFor = {};
}

Vector2 TouchLayout::CenterOf(const TouchPlacement& place)
{
    const TouchArea& area = state().area;
    return area.min + area.size() * place.anchor + place.offset * state().pixelsPerDp;
}

namespace {
std::string NameOf(const TouchLayout::Place& place) { return place.isStick ? "stick" : place.label; }
}  // namespace

// Controls on different anchors meet only on some screens; one line per screen shape says so.
void TouchLayout::WarnOverlaps()
{
    state().warnedFor = state().area;
    const std::vector<Place> places = Places();
    const float gap = TouchLayoutReader::MinGapDp * state().pixelsPerDp;
    for (size_t i = 0; i < places.size(); ++i)
        for (size_t j = i + 1; j < places.size(); ++j)
            if (Vector2::Distance(places[i].center, places[j].center) - places[i].radius - places[j].radius
                < gap - 0.5f) {
                Debug::LogWarning("Touch layout: '" + NameOf(places[i]) + "' and '" + NameOf(places[j])
                    + "' crowd each other on this screen");
                return;
            }
}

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
    if (!s.enabled || FindFinger(finger)) return false;
    const auto& buttons = s.layout.buttons;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (Vector2::Distance(point, CenterOf(buttons[i].place)) > RadiusOf(buttons[i].place)) continue;
        s.fingers.push_back({finger, Role::Button, i, point});
        TouchControls::SetButton(buttons[i].control, true);
        return true;
    }
    if (const auto& stick = s.layout.stick) {
        const bool taken = std::any_of(
            s.fingers.begin(), s.fingers.end(), [](const Finger& f) { return f.role == Role::Stick; });
        if (!taken && Vector2::Distance(point, CenterOf(stick->place)) <= RadiusOf(stick->place)) {
            s.fingers.push_back({finger, Role::Stick, 0, point});
            MoveStick(point);
            return true;
        }
    }
    return false;
}

bool TouchLayout::StartLook(int finger, Vector2 point)
{
    State& s = state();
    if (!s.enabled || !s.layout.look || FindFinger(finger) || !LookArea().Contains(point)) return false;
    s.fingers.push_back({finger, Role::Look, 0, point});
    return true;
}

void TouchLayout::MoveFinger(int finger, Vector2 point)
{
    Finger* held = FindFinger(finger);
    if (!held) return;
    if (held->role == Role::Stick) MoveStick(point);
    if (held->role == Role::Look) state().lookMoved += (point - held->last) / state().pixelsPerDp;
    held->last = point;
}

void TouchLayout::MoveStick(Vector2 point)
{
    const TouchStickSpec& stick = *state().layout.stick;
    Vector2 push = (point - CenterOf(stick.place)) / RadiusOf(stick.place);
    const float length = push.magnitude();
    // The knob stops at the rim however far the thumb slides; inside the dead zone it rests.
    if (length > 1.0f) push /= length;
    if (length <= stick.deadZone)
        push = Vector2::zero();
    else
        push = push.normalized() * ((std::min(length, 1.0f) - stick.deadZone) / (1.0f - stick.deadZone));
    TouchControls::SetAxis(stick.axisX, push.x);
    TouchControls::SetAxis(stick.axisY, push.y);
}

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
    std::erase_if(s.fingers, [&](const Finger& f) { return f.id == finger; });
}

void TouchLayout::ReleaseAll()
{
    std::vector<int> ids;
    for (const Finger& held : state().fingers) ids.push_back(held.id);
    for (int id : ids) LiftFinger(id);
    state().lookMoved = Vector2::zero();
}

void TouchLayout::BeginFrame()
{
    State& s = state();
    if (!s.layout.look) return;
    const bool moving = s.lookMoved != Vector2::zero();
    // The axes carry one frame's movement; once the finger rests they go back to 0, once.
    if (moving || s.lookWasMoving) {
        TouchControls::SetAxis(s.layout.look->axisX, s.lookMoved.x * s.layout.look->scale);
        TouchControls::SetAxis(s.layout.look->axisY, s.lookMoved.y * s.layout.look->scale);
    }
    s.lookWasMoving = moving;
    s.lookMoved = Vector2::zero();
}

void TouchLayout::InstallFrameHook()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    World::Get().hooks.beforeFrame.push_back([] { TouchLayout::BeginFrame(); });
}

std::vector<TouchLayout::Place> TouchLayout::Places()
{
    const State& s = state();
    std::vector<Place> places;
    if (const auto& stick = s.layout.stick) {
        const Vector2 center = CenterOf(stick->place);
        const float radius = RadiusOf(stick->place);
        const bool held = std::any_of(
            s.fingers.begin(), s.fingers.end(), [](const Finger& f) { return f.role == Role::Stick; });
        Vector2 knob = center;
        for (const Finger& f : s.fingers)
            if (f.role == Role::Stick)
                knob = center
                    + (f.last - center).normalized() * std::min(radius, Vector2::Distance(f.last, center));
        places.push_back({true, "", center, radius, held, knob});
    }
    for (size_t i = 0; i < s.layout.buttons.size(); ++i) {
        const TouchButtonSpec& button = s.layout.buttons[i];
        const Vector2 center = CenterOf(button.place);
        const bool held = std::any_of(s.fingers.begin(), s.fingers.end(),
            [&](const Finger& f) { return f.role == Role::Button && f.button == i; });
        places.push_back({false, button.label, center, RadiusOf(button.place), held, center});
    }
    return places;
}

TouchArea TouchLayout::LookArea()
{
    const State& s = state();
    if (!s.layout.look) return {};
    const Vector2 size = s.area.size();
    return {s.area.min + size * s.layout.look->areaMin, s.area.min + size * s.layout.look->areaMax};
}
