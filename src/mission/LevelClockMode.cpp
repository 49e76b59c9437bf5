#include "mission/LevelClockMode.h"

#include "mission/TimeScript.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<LevelClockMode> registration("LevelClockMode",
    [](TypeBuilder<LevelClockMode>& t) { t.Field("CountDown", &LevelClockMode::CountDown); });
}  // namespace

// The level wakes while the mission sets itself up, so this runs in that first frame, well before
// the clock takes its starting value from the mode 0.4 s in.
void LevelClockMode::Start()
{
    GameObject* manager = GameObject::FindWithTag("ScriptManager");
    TimeScript* clock = manager ? manager->GetComponent<TimeScript>() : nullptr;
    if (!clock) {
        Debug::LogWarning("LevelClockMode on '" + gameObject()->name
            + "': no TimeScript on the \"ScriptManager\" object; the clock keeps its own mode");
        return;
    }
    clock->TimeDecreaseMode = CountDown;
}
