/*
 * Moves its object from its starting place to origin + travel and back, once per period, by
 * turning a phase from 0 to 1 into an eased share of the way.
 */
#include "platform/kit/MovingPlatform.h"

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<MovingPlatform> registration("MovingPlatform", [](TypeBuilder<MovingPlatform>& t) {
    t.Field("travel", &MovingPlatform::travel);
    t.Field("period", &MovingPlatform::period);
    t.Field("moving", &MovingPlatform::moving);
});
}  // namespace

void MovingPlatform::Start() { origin = transform()->position(); }

void MovingPlatform::Update()
{
    // A period of zero or less would break the division below. While moving is false the phase is
    // kept, so the platform goes on from where it stopped.
    if (!moving || period <= 0.0f || travel == Vector3::zero()) return;
    phase = Mathf::Repeat(phase + Time::deltaTime / period, 1.0f);
    // Eased at both ends, so riders are not jolted at the turns.
    float along = 0.5f - 0.5f * Mathf::Cos(phase * 2.0f * Mathf::PI);
    // Phase 0.25 gives 0.5 of the way, 0.5 the far end and 0.75 half again. Working from origin
    // each time keeps rounding errors from adding up.
    transform()->SetPosition(origin + travel * along);
}
