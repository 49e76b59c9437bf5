// The on-screen touch controls: a move stick at the lower left, a look area on the right, and
// buttons (fire, zoom, jump, use...). Fingers drive the same named controls that keys and pads
// drive on desktops. A finger that lands on a control owns it until lifted, so the thumbs can
// move and look at once. The UI renderer draws the layout while touch is the device in use.
// Points are screen pixels with the origin at the bottom-left, as in the UI.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/input/TouchLayoutData.h"
#include "platform/input/TouchLayoutFit.h"

class TouchLayout {
public:
    // A control as drawn and hit: pixels on the current screen.
    struct Place {
        bool isStick = false;
        std::string label;
        Vector2 center;
        float radius = 0.0f;
        bool held = false;
        Vector2 knob;  // the stick's knob; the centre for a button
    };

    // Replaces the layout with the file's, the shipped one; a bad file is logged (file, entry,
    // fault) and leaves no layout, so no control is half set up.
    static bool Load(const std::filesystem::path& file);
    // The player's own layout (the data folder's touch_layout.json, which the layout editor
    // writes) over the shipped one. No file is no fault (false, quietly); a bad one is logged with
    // its fault and left as it is, and the shipped layout stays.
    static bool LoadPlayerFile(const std::filesystem::path& file);
    static void SetLayout(TouchLayoutData layout);
    // Back to the layout Load read.
    static void ResetToShipped() { SetLayout(state().shipped); }
    static const TouchLayoutData& Layout() { return state().layout; }
    static const TouchLayoutData& Shipped() { return state().shipped; }

    // The part of the screen the controls live in (its safe area), in pixels.
    static void SetScreen(TouchArea area);
    // The display's density: pixels per dp, its dots per inch over 160.
    static void SetPixelsPerDp(float pixelsPerDp);
    static float PixelsPerDp() { return state().view.pixelsPerDp; }
    static TouchArea Screen() { return state().view.area; }

    // The player's options: the whole layout grows or shrinks from its anchors, and left-handed
    // mirrors it (stick on the right, look area on the left). A scale that would leave a target
    // under 48 dp or two closer than 8 dp on this screen is held at the nearest one that does not.
    static void SetScale(float scale);
    static void SetMirrored(bool mirrored);
    static float Scale() { return state().view.scale; }
    static bool Mirrored() { return state().view.mirrored; }

    // Off where the player has nothing to steer (the menu): fingers then go to the UI alone.
    static void SetEnabled(bool on) { state().enabled = on; }
    // Touch is the device in use until keys, the mouse or a pad are; the layout shows only then.
    static void SetTouchInUse(bool inUse) { state().touchInUse = inUse; }
    static bool Visible() { return state().editing || (state().enabled && state().touchInUse); }

    // Edit mode (the options' touch page): the controls show whatever the device, fingers no
    // longer press them, and the selected one is drawn as held.
    static void SetEditing(bool on);
    static bool Editing() { return state().editing; }
    // The targets in Places() order, the stick first: the one under a point (-1 for none),
    // moving one (towards a centre in pixels) and resizing one (radius in dp before the scale).
    // Both keep the layout's rules (TouchLayoutFit) and say whether anything changed.
    static int TargetAt(Vector2 point);
    static bool MoveTarget(int target, Vector2 center);
    static bool ResizeTarget(int target, float radiusDp);
    static float TargetRadiusDp(int target);
    static void SelectTarget(int target) { state().selected = target; }

    // A finger lands: on the stick or a button, which it then owns (true), or not.
    static bool PressControl(int finger, Vector2 point);
    // A finger lands in the look area (true), which it then owns.
    static bool StartLook(int finger, Vector2 point);
    static bool Owns(int finger);
    static void MoveFinger(int finger, Vector2 point);
    static void LiftFinger(int finger);
    // Every finger lets go (the window lost focus, the app went to the background).
    static void ReleaseAll();

    // The frame's input step: the look finger's movement since the last frame becomes the look axes.
    static void BeginFrame();
    static void InstallFrameHook();

    static std::vector<Place> Places();
    static TouchArea LookArea();
    static float LabelSize()
    {
        return state().layout.labelSize * state().view.pixelsPerDp * state().view.scale;
    }

    static void Reset() { state() = State(); }

private:
    enum class Role { None, Stick, Button, Look };
    struct Finger {
        int id = 0;
        Role role = Role::None;
        size_t button = 0;
        Vector2 last;
    };
    struct State {
        TouchLayoutData layout;
        TouchLayoutData shipped;
        TouchView view;  // the screen, its density and the scale as fitted
        float wantedScale = 1.0f;
        bool enabled = true;
        bool touchInUse = false;
        bool editing = false;
        int selected = -1;
        std::vector<Finger> fingers;
        Vector2 lookMoved;  // dp since the last frame
        bool lookWasMoving = false;
        TouchArea warnedFor;  // the screen whose overlapping controls were already warned about
    };

    static State& state();
    static Vector2 CenterOf(const TouchPlacement& place) { return state().view.CenterOf(place); }
    static float RadiusOf(const TouchPlacement& place) { return state().view.RadiusOf(place); }
    static void Refit();
    static Finger* FindFinger(int finger);
    static bool ButtonHeldByOther(size_t button, int finger);
    static void MoveStick(Vector2 point);
    static void WarnOverlaps();
};
