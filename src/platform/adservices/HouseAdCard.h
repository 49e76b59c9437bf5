// A full-screen house ad on screen: it counts down in real time (the game may be paused under
// it) and closes itself at the end, or earlier when the player presses its close or skip button.
#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Text;

class HouseAdCard final : public Component {
public:
    float secondsLeft = 5.0f;
    Ref<Text> countdown;
    // Runs once, when the card goes, with whether it was watched to its end.
    std::function<void(bool watched)> onEnd;

    void Update() override;
    void OnDestroy() override;

    // The close or skip button: the card goes at once, not watched to its end.
    void Close() { End(false); }
    bool ended() const { return finished; }
    // Whole seconds left, rounded up, on the countdown label.
    void ShowCountdown();

private:
    void End(bool watched);
    void Report(bool watched);

    bool finished = false;
};
