#include "platform/adservices/HouseAdCard.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Text.h"

namespace {
const TypeRegistration<HouseAdCard> registration("HouseAdCard", [](TypeBuilder<HouseAdCard>& t) {
    t.Field("secondsLeft", &HouseAdCard::secondsLeft);
    t.Field("countdown", &HouseAdCard::countdown);
    t.Method("Close", &HouseAdCard::Close);
});
}  // namespace

void HouseAdCard::Update()
{
    if (finished) return;
    // Real time: completion and pause stop the game clock while an ad plays.
    secondsLeft -= Time::unscaledDeltaTime;
    if (secondsLeft <= 0.0f) {
        End(true);
        return;
    }
    ShowCountdown();
}

void HouseAdCard::OnDestroy()
{
    // Taken away from outside (the whole world going): it counts as closed early.
    Report(false);
}

void HouseAdCard::End(bool watched)
{
    if (finished) return;
    Report(watched);
    Object::Destroy(gameObject());
}

void HouseAdCard::Report(bool watched)
{
    if (finished) return;
    finished = true;
    auto report = std::move(onEnd);
    onEnd = nullptr;
    if (report) report(watched);
}

void HouseAdCard::ShowCountdown()
{
    if (countdown) countdown->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft))));
}
