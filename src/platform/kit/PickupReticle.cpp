#include "platform/kit/PickupReticle.h"

#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<PickupReticle> registration(
    "PickupReticle", [](TypeBuilder<PickupReticle>& t) { t.Field("reticle", &PickupReticle::reticle); });
}  // namespace

void PickupReticle::Awake()
{
    if (!reticle) reticle = GetComponent<Image>();
    Hide();
}

void PickupReticle::Show(const std::string& sprite)
{
    if (!reticle) return;
    reticle->sprite = sprite;
    reticle->color.a = 1.0f;
}

void PickupReticle::Hide()
{
    // Hidden by its alpha rather than switched off, so the crosshair's layout keeps its place.
    if (reticle) reticle->color.a = 0.0f;
}

const std::string& PickupReticle::sprite() const
{
    static const std::string none;
    return reticle ? reticle->sprite : none;
}
