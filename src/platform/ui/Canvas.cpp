#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/EnabledList.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<Canvas> registration("Canvas", [](TypeBuilder<Canvas>& t) {
    t.Field("referenceResolution", &Canvas::referenceResolution);
    t.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    t.Field("sortingOrder", &Canvas::sortingOrder);
});
}  // namespace

Canvas::~Canvas() { EnabledList<Canvas>::Remove(this); }

void Canvas::OnEnable() { EnabledList<Canvas>::Add(this); }

void Canvas::OnDisable() { EnabledList<Canvas>::Remove(this); }

float Canvas::ScaleFactor(float screenWidth, float screenHeight) const
{
    // A minimised window reports no size; nothing is drawn then, but layouts must stay finite.
    if (screenWidth <= 0.0f || screenHeight <= 0.0f) return 1.0f;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    const float logWidth = std::log2(screenWidth / referenceResolution.x);
    const float logHeight = std::log2(screenHeight / referenceResolution.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

std::vector<const Canvas*> Canvas::RootCanvases()
{
    std::vector<const Canvas*> roots;
    for (const Canvas* canvas : EnabledList<Canvas>::All()) {
        const GameObject* object = canvas->gameObject();
        // An object's first canvas speaks for it, switched on or not.
        if (object->GetComponent<Canvas>() != canvas) continue;
        const Transform* parent = object->transform()->parent();
        if (parent && parent->gameObject()->GetComponentInParent<Canvas>()) continue;
        roots.push_back(canvas);
    }
    // Equal orders keep the order the objects were made in, whenever each was switched on.
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->gameObject()->GetInstanceID() < b->gameObject()->GetInstanceID();
    });
    return roots;
}
