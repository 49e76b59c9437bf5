// One on/off control (a key, a pad button, a touch button) as the game reads it in a frame:
// held, pressed this frame, released this frame.
#pragma once

struct DigitalInput {
    bool held = false;  // the frame's view, fixed at the frame's input step
    bool down = false;
    bool up = false;

    // A device or the bot changes the control between frames.
    void Set(bool isDown)
    {
        // A tap that goes down and up between two frames must still be seen for one frame.
        if (isDown && !raw) tapped = true;
        raw = isDown;
    }

    // The frame's input step: also holds the control while `extra` is true (a bound key).
    void Step(bool extra = false)
    {
        const bool now = raw || tapped || extra;
        down = now && !held;
        up = !now && held;
        held = now;
        tapped = false;
    }

private:
    bool raw = false;
    bool tapped = false;
};
