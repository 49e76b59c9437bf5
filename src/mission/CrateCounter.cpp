#include "mission/CrateCounter.h"

#include <string>

#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<CrateCounter> registration("CrateCounter", [](TypeBuilder<CrateCounter>& t) {
    t.Field("Chip", &CrateCounter::Chip);
    t.Field("Label", &CrateCounter::Label);
    t.Field("Mission", &CrateCounter::Mission);
    t.Field("Needed", &CrateCounter::Needed);
});
}  // namespace

void CrateCounter::Start()
{
    if (Chip) Chip->SetActive(true);
    Show();
}

// The crates are counted where the use action takes them; the label follows the count and is
// written only when it changes.
void CrateCounter::Update()
{
    if (Mission && Mission->pickupcounter != shown) Show();
}

void CrateCounter::Show()
{
    if (!Mission || !Label) return;
    shown = Mission->pickupcounter;
    Label->SetText(std::to_string(shown) + " / " + std::to_string(Needed));
}
