/*
 * Registers the image's fields by name, with the fill method names in the order of the FillMethod
 * enumerators.
 */
#include "platform/ui/Image.h"

#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<Image> registration("Image", [](TypeBuilder<Image>& t) {
    t.Inherits<Graphic>();
    t.Field("sprite", &Image::sprite);
    t.Field("fillAmount", &Image::fillAmount);
    t.Field(
        "fillMethod", &Image::fillMethod, {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"});
});
}  // namespace
