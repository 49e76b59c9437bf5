// The look of a mission's world: the sky gradient, the ambient light, fog, how far shadows
// reach, and the day or night preset that night missions set so they read as night (a dark blue
// sky with stars, pale moonlight, torches that glow against the dark).
#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"

enum class FogMode { Linear, Exponential, ExponentialSquared };
// Custom keeps the colours as the scene set them; Day and Night replace them at start.
enum class LookPreset { Custom, Day, Night };

class RenderSettings final : public Component {
public:
    LookPreset preset = LookPreset::Custom;

    Color ambientColor {0.38f, 0.40f, 0.45f, 1.0f};
    Color topColor {0.22f, 0.45f, 0.85f, 1.0f};  // the sky straight up
    Color horizonColor {0.72f, 0.82f, 0.93f, 1.0f};
    Color groundColor {0.33f, 0.31f, 0.28f, 1.0f};  // the sky below the horizon
    // Multiplies the sun's own colour: white by day, a dim blue that turns the sun into moonlight
    // by night, so one light serves both looks.
    Color sunTint = Color::white();
    float starBrightness = 0.0f;  // 0 by day

    bool fog = false;
    Color fogColor {0.70f, 0.78f, 0.85f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;        // Exponential and ExponentialSquared, per metre
    float fogStartDistance = 20.0f;  // Linear: clear up to here
    float fogEndDistance = 300.0f;   // Linear: fully fogged from here

    float shadowDistance = 60.0f;  // metres around the camera that the sun's shadows cover

    ~RenderSettings() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Replaces the colours with the built-in day or night look (Custom changes nothing).
    void ApplyPreset(LookPreset look);
    // For scene scripts and buttons: 1 turns the world to night, 0 to day.
    void SetNight(int night);
    bool IsNight() const { return preset == LookPreset::Night; }

    // The enabled settings of the scene, or the default day look when it has none.
    static const RenderSettings& Current();
};
