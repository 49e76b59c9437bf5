/*
 * Fills a progress bar step by step and heals the player when it reaches 100. Update idles until
 * StartTransaction is set, then counts delay down and calls SliderValues, which moves the bar,
 * refreshes the text and at 100 finishes the refill. Clearing StartTransaction halts it with the
 * bar where it stands.
 */
#include "mission/HealthRefill.h"

#include "mission/PlayMode.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/FPSPlayer.h"

namespace {
const TypeRegistration<HealthRefill> registration("HealthRefill", [](TypeBuilder<HealthRefill>& t) {
    t.Field("PlayModeInstance", &HealthRefill::PlayModeInstance);
    t.Field("FPSPlayerInstance", &HealthRefill::FPSPlayerInstance);
    t.Field("TransactionalSlider", &HealthRefill::TransactionalSlider);
    t.Field("SliderValueText", &HealthRefill::SliderValueText);
    t.Field("StartTransaction", &HealthRefill::StartTransaction);
    t.Field("ContinueButton", &HealthRefill::ContinueButton);
    t.Field("ExchangeWealthStr", &HealthRefill::ExchangeWealthStr);
    t.Field("delay", &HealthRefill::delay);
    t.Method("SliderValues", &HealthRefill::SliderValues);
});
}  // namespace

void HealthRefill::Start()
{
    // Replaces whatever was assigned to the field beforehand.
    PlayModeInstance = GetComponent<PlayMode>();
    if (TransactionalSlider) TransactionalSlider->SetValue(0.0f);
    ShowValue();
}

void HealthRefill::Update()
{
    if (!StartTransaction) return;
    // At most one step a frame, so a slow frame stretches the refill rather than skipping it.
    delay -= Time::deltaTime;
    if (delay <= 0.0f) {
        SliderValues();
        // The overshoot is dropped, not carried over: at 0.02 s a frame a step comes every second
        // frame, so 100 steps take about 4 s instead of 3.
        delay = StepSeconds;
    }
}

// Does not check StartTransaction, so a call by its registered name also moves the bar.
void HealthRefill::SliderValues()
{
    if (!TransactionalSlider) return;
    TransactionalSlider->SetValue(TransactionalSlider->value + 1.0f);
    ShowValue();
    if (TransactionalSlider->value < 100.0f) return;
    if (ContinueButton) ContinueButton->SetActive(true);
    if (FPSPlayerInstance) {
        FPSPlayerInstance->hitPoints = 100.0f;
        // The health bar is set here as well, so it matches the new hit points at once.
        if (FPSPlayerInstance->PlayerHealthSlider)
            FPSPlayerInstance->PlayerHealthSlider->SetValue(FPSPlayerInstance->hitPoints);
    }
    delay = StepSeconds;
    // Once full, the refill is spent for this mission.
    SetEnabled(false);
}

void HealthRefill::ShowValue()
{
    if (!SliderValueText || !TransactionalSlider) return;
    SliderValueText->SetText(std::to_string(Mathf::RoundToInt(TransactionalSlider->value)) + " % ");
}
