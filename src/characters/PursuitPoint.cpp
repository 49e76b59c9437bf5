#include "characters/PursuitPoint.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<PursuitPoint> registration(
    "PursuitPoint", [](TypeBuilder<PursuitPoint>& t) { t.Field("Player", &PursuitPoint::Player); });
}  // namespace

void PursuitPoint::Start()
{
    if (!Player) Player = GameObject::Find("FPS Player");
    LateUpdate();
}

// After the player's own move, so the soldiers measure and face where the player stands now.
void PursuitPoint::LateUpdate()
{
    if (Player) transform()->SetPosition(Player->transform()->position());
}
