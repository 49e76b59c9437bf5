/*
 * Polls the crosshair size and colour options each frame and, when either changes, applies them to
 * the rects under this object, starting from the sizes and colours that Start recorded from the
 * scene.
 */
#include "menu/options/CrosshairOptions.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/prefs/PlayerOptions.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {
const TypeRegistration<CrosshairOptions> registration(
    "CrosshairOptions", [](TypeBuilder<CrosshairOptions>&) {});
}  // namespace

void CrosshairOptions::Start()
{
    for (RectTransform* rect : gameObject()->GetComponentsInChildren<RectTransform>(true)) {
        Part part {rect, rect->sizeDelta, rect->gameObject()->GetComponent<Image>(), {}};
        if (part.image) part.sceneColor = part.image->color;
        parts.push_back(part);
    }
    Update();
}

void CrosshairOptions::Update()
{
    const float size = PlayerOptions::GetFloat(PlayerOptions::CrosshairSize);
    const std::string color = PlayerOptions::GetString(PlayerOptions::CrosshairColor);
    if (size != appliedSize || color != appliedColor) Apply(size, color);
}

void CrosshairOptions::Apply(float size, const std::string& color)
{
    appliedSize = size;
    appliedColor = color;
    // A colour the store holds that is no colour leaves the HUD's own.
    const std::optional<Color> chosen = Color::FromHex(color);
    for (Part& part : parts) {
        // The size is worked out from the recorded scene size, so changes do not pile up: a width
        // of 20 set to 1.5 and then 2 becomes 30 and then 40, not 60.
        part.rect->sizeDelta = part.sceneSize * size;
        if (part.image) part.image->color = chosen ? *chosen : part.sceneColor;
    }
}
