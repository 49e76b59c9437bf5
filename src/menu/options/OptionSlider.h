// A slider row of the options panel (field of view, interface scale, crosshair size, touch
// controls size): it shows the stored option when it comes on screen, and stores every move at
// once, so the option takes effect while the player drags.
#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Slider;
class Text;

class OptionSlider final : public Component {
public:
    std::string key;       // a PlayerOptions key of a number
    Ref<Text> valueText;   // the value as the player reads it, beside the slider
    float shownScale = 1;  // 100 shows a scale of 1 as "100"
    std::string suffix;    // "°", "%"

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowValue(float value);

    Slider* slider = nullptr;
    float stored = 0.0f;
};
