#include "platform/kit/ArrowPool.h"

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"
#include "platform/kit/WeaponBehavior.h"
#include "platform/physics/Rigidbody.h"

namespace {
const TypeRegistration<ArrowPool> registration("ArrowPool", [](TypeBuilder<ArrowPool>& t) {
    t.Field("arrowTemplate", &ArrowPool::arrowTemplate);
    t.Field("poolSize", &ArrowPool::poolSize);
    t.Field("launchSpeed", &ArrowPool::launchSpeed);
    t.Field("damageAdd", &ArrowPool::damageAdd);
    t.Field("drawMultiplier", &ArrowPool::drawMultiplier);
    t.Field("bow", &ArrowPool::bow);
    t.Field("launchPoint", &ArrowPool::launchPoint);
});
}  // namespace

void ArrowPool::Start()
{
    if (!bow) bow = GetComponent<WeaponBehavior>();
    if (bow) lastShot = bow->shootStartTime;
    Fill();
}

void ArrowPool::Fill()
{
    if (!arrowTemplate) return;
    for (int i = static_cast<int>(pool.size()); i < poolSize; ++i) {
        GameObject* arrow = Object::Instantiate(arrowTemplate.get());
        arrow->SetActive(false);
        pool.emplace_back(arrow);
    }
}

// The bow's fire control starts a shot by stamping its start time; the arrow leaves after the
// bow's own update, the same frame.
void ArrowPool::LateUpdate()
{
    if (!bow || bow->shootStartTime == lastShot) return;
    lastShot = bow->shootStartTime;
    if (bow->meleeSwingDelay > 0.0f) return;
    // A drawn bow looses with the draw its string reached.
    if (bow->drawn()) drawMultiplier = bow->releasedDraw;
    Launch();
}

GameObject* ArrowPool::NextArrow()
{
    for (const Ref<GameObject>& arrow : pool)
        if (arrow && !arrow->activeSelf()) return arrow.get();
    // Every arrow is out: the oldest is taken back, so the bow never runs dry of arrows to loose.
    for (size_t tried = 0; tried < pool.size(); ++tried) {
        GameObject* oldest = pool[next].get();
        next = (next + 1) % pool.size();
        if (oldest) return oldest;
    }
    return nullptr;
}

GameObject* ArrowPool::Launch()
{
    Fill();
    GameObject* arrow = NextArrow();
    if (!arrow) return nullptr;
    Transform* from = launchPoint ? launchPoint->transform() : bow ? bow->mainCamTransform() : transform();
    arrow->transform()->SetParent(nullptr, false);
    arrow->transform()->SetPositionAndRotation(from->position(), from->rotation());
    arrow->tag = "Untagged";
    arrow->SetActive(true);
    if (auto* body = arrow->GetComponent<Rigidbody>()) {
        body->isKinematic = false;
        body->velocity = from->forward() * (launchSpeed * drawMultiplier);
    }
    // The arrow resets itself and learns its extra damage from the draw.
    arrow->SendMessage("ReleaseArrow", damageAdd * drawMultiplier);
    return arrow;
}

bool ArrowPool::Collect(GameObject* arrow)
{
    if (!arrow) return false;
    bool ours = false;
    for (const Ref<GameObject>& pooled : pool) ours = ours || pooled.get() == arrow;
    if (!ours) return false;
    arrow->transform()->SetParent(nullptr, true);
    arrow->SetActive(false);
    if (bow) bow->AddAmmo();
    return true;
}
