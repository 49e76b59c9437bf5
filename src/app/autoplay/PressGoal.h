// "press <name>": clicks the named button of a panel ("Continue" on the health-refill panel)
// once it shows and takes clicks: the pointer goes to the middle of the button on the screen,
// presses, and lets go the next frame, through the UI's own hit test, so a panel lying over the
// button takes the click as it would from a player.
#pragma once
#include <string>

#include "app/autoplay/BotGoal.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIHitTest.h"

class Button;

class PressGoal final : public BotGoal {
public:
    // The screen the click is worked out on: the UI's reference size, as the headless game has it.
    static constexpr float ScreenWidth = 1920.0f, ScreenHeight = 1080.0f;
    static constexpr float RetrySeconds = 1.0f;
    static constexpr int MostClicks = 3;

    explicit PressGoal(std::string name) : name(std::move(name)) { }
    bool Tick(BotContext& bot) override;
    bool Defends() const override { return false; }

    // Where the button's middle is on a screen of that size, in pixels from the bottom-left.
    static Vector2 ScreenPoint(const Button& button, float width, float height);

private:
    Button* FindButton() const;

    std::string name;
    UIHitTest pointer {ScreenWidth, ScreenHeight};
    bool pressed = false;
    Vector2 at;
    int clicks = 0;
    float releasedAt = 0.0f;
};
