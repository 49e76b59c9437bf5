#include "characters/SwordAim.h"

#include <cmath>

#include "characters/OpponentController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"
#include "platform/nav/WaypointPath.h"
#include "platform/physics/BoxCollider.h"

namespace {
const TypeRegistration<SwordAim> registration("SwordAim", [](TypeBuilder<SwordAim>& t) {
    t.Field("Arm", &SwordAim::Arm);
    t.Field("Blade", &SwordAim::Blade);
    t.Field("MaxElevation", &SwordAim::MaxElevation);
});

// Below this the player stands on the sword man's own ground, as the swing is made for.
constexpr float LevelGround = 0.05f;

float Elevation(Vector3 direction)
{
    return std::atan2(direction.y, std::hypot(direction.x, direction.z)) * Mathf::Rad2Deg;
}
}  // namespace

void SwordAim::Start() { soldier = GetComponent<OpponentController>(); }

void SwordAim::LateUpdate()
{
    if (!Arm || !Blade || !soldier) return;
    // A paused game or a held animation leaves the arm as this lifted it: lifting it again would
    // add up frame after frame.
    if (Time::deltaTime <= 0.0f || Arm->transform()->localRotation() == written) return;
    if (soldier->ArcherAction == OpponentController::ArcherActions::SwordFighting) Lift(RaiseTowardPlayer());
    written = Arm->transform()->localRotation();
}

// How much higher the player's body is seen from the shoulder than it would be on the sword man's
// own ground, in degrees of elevation.
float SwordAim::RaiseTowardPlayer() const
{
    if (soldier->WaypointsContainer.empty() || !soldier->WaypointsContainer[0]) return 0.0f;
    const WaypointPath& pursuit = *soldier->WaypointsContainer[0];
    if (pursuit.Count() == 0) return 0.0f;
    const float rise = pursuit.WaypointPosition(0).y - transform()->position().y;
    if (rise < LevelGround) return 0.0f;
    const Vector3 toBody = pursuit.transform()->position() - Arm->transform()->position();
    return Elevation(toBody) - Elevation(toBody - Vector3 {0.0f, rise, 0.0f});
}

// Turns the arm up about the level line across its reach, so each moment of the sweep keeps its
// heading and only climbs: the cut crosses the player at one height, not slantwise from his legs
// to his head.
void SwordAim::Lift(float degrees)
{
    if (degrees <= 0.0f) return;
    Transform* arm = Arm->transform();
    const BoxCollider* edge = Blade->GetComponent<BoxCollider>();
    const Vector3 tip
        = edge ? Blade->transform()->TransformPoint(edge->center) : Blade->transform()->position();
    const Vector3 reach = tip - arm->position();
    const Vector3 across = Vector3::Cross(reach, Vector3::up());
    if (across.sqrMagnitude() < 1e-6f) return;
    const float from = Elevation(reach);
    const float by = Mathf::Min(degrees, Mathf::Max(MaxElevation - from, 0.0f));
    Quaternion lift = Quaternion::AngleAxis(by, across.normalized());
    if ((lift * reach).y < reach.y) lift = Quaternion::AngleAxis(-by, across.normalized());
    arm->SetRotation(lift * arm->rotation());
}
