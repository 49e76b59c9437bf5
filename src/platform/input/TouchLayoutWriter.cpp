/*
 * Builds a JSON tree from the layout and prints it with four-space indents, using the key names
 * TouchLayoutReader accepts, since the reader refuses a key it does not know.
 */
#include "platform/input/TouchLayoutWriter.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

json Pair(Vector2 v) { return json::array({v.x, v.y}); }

void WritePlace(json& entry, const TouchPlacement& place)
{
    // Each float is stored as a double, so 0.1 prints with extra digits but reads back as the same
    // float.
    entry["anchor"] = Pair(place.anchor);
    entry["offset"] = Pair(place.offset);
    entry["radius"] = place.radius;
}

}  // namespace

std::string TouchLayoutWriter::ToText(const TouchLayoutData& layout)
{
    json root = json::object();
    root["labelSize"] = layout.labelSize;
    // A missing stick or look is left out rather than written as null, which the reader would
    // refuse.
    if (const auto& stick = layout.stick) {
        json& entry = root["stick"] = {{"axisX", stick->axisX}, {"axisY", stick->axisY}};
        WritePlace(entry, stick->place);
        entry["deadZone"] = stick->deadZone;
    }
    if (const auto& look = layout.look)
        root["look"] = {{"axisX", look->axisX}, {"axisY", look->axisY}, {"areaMin", Pair(look->areaMin)},
            {"areaMax", Pair(look->areaMax)}, {"scale", look->scale}};
    json& buttons = root["buttons"] = json::array();
    for (const TouchButtonSpec& button : layout.buttons) {
        json entry = {{"control", button.control}, {"label", button.label}};
        WritePlace(entry, button.place);
        buttons.push_back(entry);
    }
    return root.dump(4) + "\n";
}
