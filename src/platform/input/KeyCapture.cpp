/*
 * Offers the frame's new presses, keys first and then pad buttons, to a single armed listener, and
 * hides from the game those it takes.
 */
#include "platform/input/KeyCapture.h"

#include <string>

#include "platform/input/Input.h"

KeyCapture::Listener& KeyCapture::listener()
{
    static Listener armed;
    return armed;
}

void KeyCapture::Arm(Listener newListener)
{
    listener() = std::move(newListener);
    settling = true;
}

void KeyCapture::Disarm()
{
    listener() = nullptr;
    settling = false;
}

namespace {

// Offers one press; the listener may disarm or re-arm itself while it answers.
bool Offer(const KeyCapture::Listener& armed, std::string_view name)
{
    const auto press = InputSource::FromName(name);
    // An input that has no bindable name is left to the game.
    if (!press) return false;
    // The listener may call Disarm or Arm while it runs, which would destroy the stored function
    // in mid-call; the copy outlives that.
    const KeyCapture::Listener copy = armed;
    return copy(*press);
}

}  // namespace

void KeyCapture::Step()
{
    if (!Armed()) return;
    if (settling) {
        settling = false;
        return;
    }
    // Armed is tested again on each turn, so a listener that disarms on its first press is not
    // offered a second one from the same frame.
    for (int i = 0; i < KeyCodeCount && Armed(); ++i) {
        const auto key = static_cast<KeyCode>(i);
        if (Input::GetKeyDown(key) && Offer(listener(), KeyCodeName(key))) Input::HideKey(key);
    }
    for (int i = 0; i < GamepadButtonCount && Armed(); ++i) {
        const auto button = static_cast<GamepadButton>(i);
        if (Input::GetGamepadButtonDown(button)
            && Offer(listener(), "Gamepad " + std::string(GamepadButtonName(button))))
            Input::HideGamepadButton(button);
    }
}
