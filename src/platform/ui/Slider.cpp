/*
 * Holds a value in range and moves the slider's parts to match. Each change goes through
 * SetValueWithoutNotify, which clamps, stores and updates the parts; SetValue adds the bound call
 * and then the listeners. A drag arrives as a 0..1 fraction through SetNormalizedValue and takes
 * the same path.
 */
#include "platform/ui/Slider.h"

#include "platform/core/Mathf.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/BoundMethodCall.h"

namespace {
const TypeRegistration<Slider> registration("Slider", [](TypeBuilder<Slider>& t) {
    t.Inherits<Selectable>();
    t.Field("minValue", &Slider::minValue);
    t.Field("maxValue", &Slider::maxValue);
    t.Field("wholeNumbers", &Slider::wholeNumbers);
    t.Field("value", &Slider::value);
    t.Field("target", &Slider::target);
    t.Field("method", &Slider::method);
    t.Field("fillRect", &Slider::fillRect);
    t.Field("handleRect", &Slider::handleRect);
    t.Field("fillColor", &Slider::fillColor);
    t.Method("SetValue", &Slider::SetValue);
});
}  // namespace

float Slider::Clamped(float v) const
{
    const float inRange = Mathf::Clamp(v, minValue, maxValue);
    // Whole numbers round as every read-out of the game does: halves to even.
    return wholeNumbers ? Mathf::Round(inRange) : inRange;
}

void Slider::SetValue(float v)
{
    const float previous = value;
    SetValueWithoutNotify(v);
    // Compares the stored values, not the requested ones: with wholeNumbers, going from 2.2 to 2.4
    // stores 2 both times and tells nobody.
    if (value == previous) return;
    if (!method.empty()) BoundMethodCall::Invoke(*this, target.get(), method, value, warnedFor);
    onValueChangedExtra.Invoke(value);
}

void Slider::SetValueWithoutNotify(float v)
{
    value = Clamped(v);
    UpdateParts();
}

float Slider::normalizedValue() const { return Mathf::InverseLerp(minValue, maxValue, value); }

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue, maxValue, t)); }

void Slider::UpdateParts()
{
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) fill->anchorMax.x = t;
    // Moving both anchors together keeps the handle's width, while the fill above moves only its
    // right anchor and so stretches.
    if (RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = t;
}
