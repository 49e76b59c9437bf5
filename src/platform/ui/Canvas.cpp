#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<Canvas> registration("Canvas", [](TypeBuilder<Canvas>& t) {
    t.Field("referenceResolution", &Canvas::referenceResolution);
    t.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    t.Field("sortingOrder", &Canvas::sortingOrder);
});

// The canvases switched on (enabled, on an active object), kept in the order their objects were
// made, which is the order the world holds its objects in.
std::vector<const Canvas*>& Enabled()
{
    // Never freed: canvases destroyed during the process's exit still find it there.
    static auto* canvases = new std::vector<const Canvas*>();
    return *canvases;
}

bool MadeBefore(const Canvas* a, const Canvas* b)
{
    return a->gameObject()->GetInstanceID() < b->gameObject()->GetInstanceID();
}

void Forget(const Canvas* canvas)
{
    auto& canvases = Enabled();
    canvases.erase(std::remove(canvases.begin(), canvases.end(), canvas), canvases.end());
}

}  // namespace

Canvas::~Canvas() { Forget(this); }

void Canvas::OnEnable()
{
    auto& canvases = Enabled();
    if (std::find(canvases.begin(), canvases.end(), this) != canvases.end()) return;
    canvases.insert(std::upper_bound(canvases.begin(), canvases.end(), this, MadeBefore), this);
}

void Canvas::OnDisable() { Forget(this); }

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
    for (const Canvas* canvas : Enabled()) {
        const GameObject* object = canvas->gameObject();
        // An object's first canvas speaks for it, switched on or not.
        if (object->GetComponent<Canvas>() != canvas) continue;
        const Transform* parent = object->transform()->parent();
        if (parent && parent->gameObject()->GetComponentInParent<Canvas>()) continue;
        roots.push_back(canvas);
    }
    std::stable_sort(roots.begin(), roots.end(),
        [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}
