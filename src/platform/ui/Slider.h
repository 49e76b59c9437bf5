// A slider: the settings' sensitivity, music and sound, the health bar and the refill progress.
// Its value always lies within [minValue, maxValue] (whole when wholeNumbers), however it is set.
#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/ListenerList.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

class Slider final : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    // Set from data before the slider wakes; brought into range then. In code, use SetValue.
    float value = 0.0f;

    // The call bound in the scene, made with the new value whenever it changes.
    Ref<GameObject> target;
    std::string method;
    ListenerList<float> onValueChangedExtra;

    // Optional parts the slider keeps in step with its value: the fill stretches to it, the
    // handle sits on it (both along the x of their parent).
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    // The drawn fill, when there is no fillRect of the scene's own: a warm gold unless a health
    // bar's colour scale says otherwise.
    Color fillColor {0.93f, 0.74f, 0.29f, 1.0f};

    void Awake() override { SetValueWithoutNotify(value); }
    void OnEnable() override { SetValueWithoutNotify(value); }

    // Brings v into range and, if that changes the value, tells the bound call and listeners.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // 0..1 between minValue and maxValue (0 when they are equal).
    float normalizedValue() const;
    void SetNormalizedValue(float t);

private:
    float Clamped(float v) const;
    void UpdateParts();

    std::string warnedFor;  // the bound method already warned about, if any
};
