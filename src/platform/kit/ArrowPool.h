// The bow's quiver: a pool of arrow objects made once and launched again and again. Each shot of
// the bow takes a free arrow (or the oldest in flight), sets it on the string and looses it; the
// arrow's own component does the flight and the strike.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class WeaponBehavior;

class ArrowPool final : public Component {
public:
    Ref<GameObject> arrowTemplate;  // the pooled arrow, copied poolSize times
    int poolSize = 10;
    float launchSpeed = 60.0f;    // metres per second off a fully drawn string
    float damageAdd = 20.0f;      // extra damage of a full draw
    float drawMultiplier = 1.0f;  // how far the string is drawn, 0..1
    Ref<WeaponBehavior> bow;      // the weapon on this object when unset
    Ref<GameObject> launchPoint;  // where arrows leave from; the bow's eyes when unset

    void Start() override;
    void LateUpdate() override;

    // Looses one arrow now and returns it (null without a template).
    GameObject* Launch();
    // A spent arrow of this quiver was picked up: it is back in the pool and the bow has one more
    // to loose. False, changing nothing, for an arrow of another quiver.
    bool Collect(GameObject* arrow);
    const std::vector<Ref<GameObject>>& arrows() const { return pool; }

private:
    void Fill();
    GameObject* NextArrow();

    std::vector<Ref<GameObject>> pool;
    size_t next = 0;  // the oldest arrow, taken when none is free
    float lastShot = 0.0f;
};
