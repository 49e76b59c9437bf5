/*
 * The bar's own fill colour is remembered at start, and each frame the fill is set afresh from the
 * option and the slider's value, so switching the option shows at once.
 */
#include "menu/options/HealthBarColours.h"

#include <algorithm>

#include "platform/core/Mathf.h"
#include "platform/core/TypeInfo.h"
#include "platform/prefs/PlayerOptions.h"
#include "platform/ui/Slider.h"

namespace {
const TypeRegistration<HealthBarColours> registration(
    "HealthBarColours", [](TypeBuilder<HealthBarColours>& t) { t.Field("Scale", &HealthBarColours::Scale); });
}  // namespace

void HealthBarColours::Start()
{
    slider = GetComponent<Slider>();
    if (slider) sceneFill = slider->fillColor;
    Update();
}

Color HealthBarColours::ColorAt(float health) const
{
    if (Scale.empty()) return sceneFill;
    if (Scale.size() == 1) return Scale.front();
    const float along = Mathf::Clamp01(health) * static_cast<float>(Scale.size() - 1);
    // Keeps low + 1 inside the scale. With three colours, 0.75 gives along 1.5, halfway from the
    // second to the third; 1.0 gives 2, held to low 1, the last colour.
    const size_t low = std::min(static_cast<size_t>(along), Scale.size() - 2);
    return Color::Lerp(Scale[low], Scale[low + 1], along - static_cast<float>(low));
}

void HealthBarColours::Update()
{
    if (!slider) return;
    slider->fillColor = PlayerOptions::GetFlag(PlayerOptions::ColorBlindHealth)
        ? ColorAt(slider->normalizedValue())
        : sceneFill;
}
