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
        // A taken press is over once it is let go; the next one counts again.
        if (!isDown) hidden = false;
        raw = isDown;
    }

    // Something took this press for itself (the key prompt of the controls page): the rest of
    // the game reads the control as up until it is let go, and sees no release either.
    void Hide()
    {
        held = down = up = false;
        hidden = raw;
        tapped = false;
    }

    // The frame's input step: also holds the control while `extra` is true (a bound key).
    void Step(bool extra = false)
    {
        if (hidden) {
            held = down = up = false;
            tapped = false;
            return;
        }
        const bool now = raw || tapped || extra;
        down = now && !held;
        up = !now && held;
        held = now;
        tapped = false;
    }

private:
    bool raw = false;
    bool tapped = false;
    bool hidden = false;
};
