/*
 * The slider is polled rather than listened to: OnEnable loads the stored number into it, and
 * Update writes to the store only when the slider's value has left the last one seen. That shared
 * last value is what keeps an idle slider from writing every frame.
 */
#include "menu/options/OptionSlider.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/TypeInfo.h"
#include "platform/prefs/PlayerOptions.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/BoundMethodCall.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {
const TypeRegistration<OptionSlider> registration("OptionSlider", [](TypeBuilder<OptionSlider>& t) {
    t.Field("key", &OptionSlider::key);
    t.Field("valueText", &OptionSlider::valueText);
    t.Field("shownScale", &OptionSlider::shownScale);
    t.Field("suffix", &OptionSlider::suffix);
});
}  // namespace

void OptionSlider::Start()
{
    if (!PlayerOptions::Find(key))
        Debug::LogError(
            "OptionSlider '" + BoundMethodCall::PathOf(*gameObject()) + "': '" + key + "' is no option");
}

void OptionSlider::OnEnable()
{
    slider = GetComponent<Slider>();
    if (!slider) return;
    stored = PlayerOptions::GetFloat(key);
    slider->SetValueWithoutNotify(stored);
    ShowValue(slider->value);
}

void OptionSlider::Update()
{
    if (!slider || slider->value == stored) return;
    stored = slider->value;
    const PlayerOptions::Option* option = PlayerOptions::Find(key);
    // A whole-number option stores 72.6 as 73, while stored keeps 72.6, so the next frame sees no
    // new move.
    if (option && option->kind == PlayerOptions::Kind::Int)
        PlayerPrefs::SetInt(key, Mathf::RoundToInt(stored));
    else
        PlayerPrefs::SetFloat(key, stored);
    ShowValue(stored);
}

void OptionSlider::ShowValue(float value)
{
    // Rounded after scaling: 1.25 with a shownScale of 100 and the suffix "%" reads "125%".
    if (valueText) valueText->SetText(std::to_string(Mathf::RoundToInt(value * shownScale)) + suffix);
}
