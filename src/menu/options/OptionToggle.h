// An on/off row of the options panel (view bob, full screen, vsync, invert look, colour-blind
// health bar, pause in the background, left-handed touch): a button whose caption says the state
// and whose press flips the stored option.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Text;

class OptionToggle final : public Component {
public:
    std::string key;  // a PlayerOptions key of an on/off option
    Ref<Text> caption;
    std::string onText = "On";
    std::string offText = "Off";

    void Start() override;
    void OnEnable() override { Show(); }

    // The button's press.
    void Flip();

private:
    void Show();
};
