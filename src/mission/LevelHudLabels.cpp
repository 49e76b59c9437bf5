/*
 * Switches off the objects listed in Hide once, at start, skipping unset entries; nothing here
 * switches them back on.
 */
#include "mission/LevelHudLabels.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<LevelHudLabels> registration(
    "LevelHudLabels", [](TypeBuilder<LevelHudLabels>& t) { t.Field("Hide", &LevelHudLabels::Hide); });
}  // namespace

void LevelHudLabels::Start()
{
    for (const Ref<GameObject>& label : Hide)
        if (label) label->SetActive(false);
}
