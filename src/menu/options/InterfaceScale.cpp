#include "menu/options/InterfaceScale.h"

#include <algorithm>

#include "platform/core/TypeInfo.h"
#include "platform/prefs/PlayerOptions.h"
#include "platform/ui/Canvas.h"

namespace {
const TypeRegistration<InterfaceScale> registration("InterfaceScale", [](TypeBuilder<InterfaceScale>& t) {
    t.Field("minScale", &InterfaceScale::minScale);
    t.Field("maxScale", &InterfaceScale::maxScale);
});
}  // namespace

void InterfaceScale::Start()
{
    canvas = GetComponent<Canvas>();
    if (canvas) sceneResolution = canvas->referenceResolution;
    Update();
}

void InterfaceScale::Update()
{
    if (!canvas) return;
    applied = std::clamp(
        PlayerOptions::GetFloat(PlayerOptions::InterfaceScale), minScale, std::max(minScale, maxScale));
    // A smaller reference resolution scales everything on the canvas up by the same factor, for
    // drawing and for taps alike.
    canvas->referenceResolution = sceneResolution / applied;
}
