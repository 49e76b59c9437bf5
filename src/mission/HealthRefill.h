// The health refill offered on the mission controller's object: the pause menu starts it, the
// bar rises one step every 0.03 s of game time to 100, the player is healed and "Continue" shows.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class FPSPlayer;
class PlayMode;
class Slider;
class Text;

class HealthRefill final : public Component {
public:
    Ref<PlayMode> PlayModeInstance;  // found on the same object at start
    Ref<FPSPlayer> FPSPlayerInstance;
    Ref<Slider> TransactionalSlider;  // the progress bar; its range must reach 100
    Ref<Text> SliderValueText;
    bool StartTransaction = false;  // the refill is running
    Ref<GameObject> ContinueButton;
    std::string ExchangeWealthStr;
    float delay = 0.03f;  // seconds until the next step

    static constexpr float StepSeconds = 0.03f;

    void Start() override;
    void Update() override;

    // One step of the bar; at 100 the player is healed and the refill switches itself off.
    void SliderValues();

private:
    void ShowValue();
};
