#include "mission/HealthRefill.h"

#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<HealthRefill> registration("HealthRefill",
    [](TypeBuilder<HealthRefill>& t) { t.Field("StartTransaction", &HealthRefill::StartTransaction); });
}  // namespace
