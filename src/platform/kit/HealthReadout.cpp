/*
 * Writes a health value into a text label as a whole number; Awake finds the label and takes over
 * its colour.
 */
#include "platform/kit/HealthReadout.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<HealthReadout> registration("HealthReadout", [](TypeBuilder<HealthReadout>& t) {
    t.Field("healthGui", &HealthReadout::healthGui);
    t.Field("textColor", &HealthReadout::textColor);
    t.Field("label", &HealthReadout::label);
});
}  // namespace

void HealthReadout::Awake()
{
    if (!label) label = GetComponent<Text>();
    if (label) textColor = label->color;
}

// healthGui keeps the value as given and only the text is rounded: 42.6 stays 42.6 in the field
// and shows as 43.
void HealthReadout::SetValue(float value)
{
    healthGui = value;
    if (label) label->SetText(std::to_string(Mathf::RoundToInt(value)));
}
