/*
 * Holds the colours, fog and shadow reach that the renderer reads each frame, and swaps the
 * colours between a day and a night look. A component is in the list of enabled settings while it
 * is enabled; drawing code takes the first one in that list, or defaults when it is empty. A
 * preset other than Custom is applied on waking and overwrites the scene's colours.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/EnabledList.h"
#include "platform/core/TypeInfo.h"

namespace {

const TypeRegistration<RenderSettings> registration("RenderSettings", [](TypeBuilder<RenderSettings>& t) {
    t.Field("preset", &RenderSettings::preset, {"Custom", "Day", "Night"});
    t.Field("ambientColor", &RenderSettings::ambientColor);
    t.Field("topColor", &RenderSettings::topColor);
    t.Field("horizonColor", &RenderSettings::horizonColor);
    t.Field("groundColor", &RenderSettings::groundColor);
    t.Field("sunTint", &RenderSettings::sunTint);
    t.Field("starBrightness", &RenderSettings::starBrightness);
    t.Field("fog", &RenderSettings::fog);
    t.Field("fogColor", &RenderSettings::fogColor);
    t.Field("fogMode", &RenderSettings::fogMode, {"Linear", "Exponential", "ExponentialSquared"});
    t.Field("fogDensity", &RenderSettings::fogDensity);
    t.Field("fogStartDistance", &RenderSettings::fogStartDistance);
    t.Field("fogEndDistance", &RenderSettings::fogEndDistance);
    t.Field("shadowDistance", &RenderSettings::shadowDistance);
    t.Method("SetNight", &RenderSettings::SetNight);
});

}  // namespace

// Also runs for objects that were never enabled, such as the local one in ApplyPreset, so Remove
// gets called for objects that were not added.
RenderSettings::~RenderSettings() { EnabledList<RenderSettings>::Remove(this); }

void RenderSettings::Awake() { ApplyPreset(preset); }

void RenderSettings::OnEnable() { EnabledList<RenderSettings>::Add(this); }

void RenderSettings::OnDisable() { EnabledList<RenderSettings>::Remove(this); }

void RenderSettings::ApplyPreset(LookPreset look)
{
    // Leaves preset alone too: after Night, IsNight stays true.
    if (look == LookPreset::Custom) return;
    preset = look;
    // The day colours are read from a fresh object, so the defaults in the header are their one
    // source. The fog switch, mode, density and distances and shadowDistance stay as they were in
    // both looks.
    RenderSettings day;
    if (look == LookPreset::Day) {
        ambientColor = day.ambientColor;
        topColor = day.topColor;
        horizonColor = day.horizonColor;
        groundColor = day.groundColor;
        sunTint = day.sunTint;
        starBrightness = 0.0f;
        fogColor = day.fogColor;
        return;
    }
    // Night: little ambient light, so torches and campfires stand out, and a moon that lights
    // the shapes of things without showing their colours much.
    ambientColor = {0.06f, 0.08f, 0.15f, 1.0f};
    topColor = {0.01f, 0.02f, 0.07f, 1.0f};
    horizonColor = {0.05f, 0.08f, 0.17f, 1.0f};
    groundColor = {0.02f, 0.02f, 0.04f, 1.0f};
    sunTint = {0.16f, 0.20f, 0.34f, 1.0f};
    starBrightness = 0.8f;
    fogColor = {0.03f, 0.05f, 0.11f, 1.0f};
}

void RenderSettings::SetNight(int night) { ApplyPreset(night != 0 ? LookPreset::Night : LookPreset::Day); }

const RenderSettings& RenderSettings::Current()
{
    // The result may refer to a live component, so fetch it anew each frame and do not keep it.
    const auto& all = EnabledList<RenderSettings>::All();
    if (!all.empty()) return *all.front();
    static const RenderSettings defaults;
    return defaults;
}
