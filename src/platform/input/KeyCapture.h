// The controls page's "press a key" prompt, and panels that answer the back key themselves: at
// the frame's input step, before any game code reads the devices, the armed listener is offered
// each key, mouse button and pad button that went down. A press it takes reads as never pressed
// to everything else, bound controls included, until that key or button is let go.
#pragma once
#include <functional>

#include "platform/input/InputSource.h"

class KeyCapture {
public:
    // Returns true when it took the press.
    using Listener = std::function<bool(const InputSource& press)>;

    // Replaces any armed listener. The first input step after arming offers nothing: the click or
    // tap that armed it may still show as pressed there, and is no answer to the prompt.
    static void Arm(Listener listener);
    static void Disarm();
    static bool Armed() { return static_cast<bool>(listener()); }

    // The frame's input step, after the devices and before the named controls (Input::BeginFrame).
    static void Step();

private:
    static Listener& listener();
    static inline bool settling = false;
};
