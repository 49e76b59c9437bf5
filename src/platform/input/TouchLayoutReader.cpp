/*
 * Turns layout text into a TouchLayoutData, or into one message saying where it went wrong. Load
 * reads a file and hands its text to Parse, which builds the layout through LayoutFrom and then
 * checks the spacing of the finished whole. The functions for the stick, the look area and the
 * buttons refuse unknown keys first, then read values over the defaults and check them. A
 * LayoutError thrown at any depth ends the reading, so only the first fault found is reported.
 * SpacingFault returns its message instead of throwing.
 */
#include "platform/input/TouchLayoutReader.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/input/TouchControls.h"

using nlohmann::json;

namespace {

// Thrown inside the reader only, to unwind to Parse with the entry's place and fault.
struct LayoutError {
    // Reaches the caller's error string unchanged, so it must already name the entry, as in
    // "buttons[2].radius: ...".
    std::string text;
};

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

// A size in dp as a layout author writes it: "20", "20.5".
std::string Dp(float value)
{
    // A stream drops trailing zeros, giving "20 dp" where std::to_string would give "20.000000".
    std::ostringstream text;
    text << value << " dp";
    return text.str();
}

// Refuses a key outside the list, so a misspelt "raduis" is reported instead of quietly leaving
// the default radius in force. It runs before the entry's other reads, which rely on having an
// object.
void OnlyKeys(const json& entry, const std::string& where, std::initializer_list<std::string_view> keys)
{
    if (!entry.is_object()) throw LayoutError {where + ": expected an object"};
    for (const auto& [key, _] : entry.items())
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            throw LayoutError {where + ": unknown key " + Quoted(key)};
}

float Number(const json& entry, const char* key, float fallback, const std::string& where)
{
    // The key is tested first because operator[] on a const json must not be given a missing key.
    // A key set to null counts as present and fails the number test.
    if (!entry.contains(key)) return fallback;
    if (!entry[key].is_number()) throw LayoutError {where + "." + key + ": expected a number"};
    return entry[key].get<float>();
}

Vector2 Pair(const json& entry, const char* key, Vector2 fallback, const std::string& where)
{
    if (!entry.contains(key)) return fallback;
    const json& value = entry[key];
    // The size is tested before the elements, so neither index can run past the end of a short
    // list.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        throw LayoutError {where + "." + key + ": expected [x, y]"};
    return {value[0].get<float>(), value[1].get<float>()};
}

std::string Control(
    const json& entry, const char* key, const std::string& fallback, bool axis, const std::string& where)
{
    std::string name = fallback;
    if (entry.contains(key)) {
        if (!entry[key].is_string()) throw LayoutError {where + "." + key + ": expected a control name"};
        name = entry[key].get<std::string>();
    }
    // The fallback is looked up too, so a layout that leaves out axisX is still refused when the
    // default axis does not exist.
    const bool known = axis ? TouchControls::HasAxis(name) : TouchControls::HasButton(name);
    if (!known)
        throw LayoutError {
            where + "." + key + ": no " + (axis ? "axis" : "button") + " named " + Quoted(name)};
    return name;
}

void CheckFraction(Vector2 v, const std::string& where)
{
    if (v.x < 0.0f || v.x > 1.0f || v.y < 0.0f || v.y > 1.0f)
        throw LayoutError {where + ": expected fractions of the screen, 0 to 1"};
}

TouchPlacement PlacementFrom(const json& entry, float radius, const std::string& where)
{
    TouchPlacement place {Pair(entry, "anchor", {}, where), Pair(entry, "offset", {}, where),
        Number(entry, "radius", radius, where)};
    CheckFraction(place.anchor, where + ".anchor");
    // The radius is doubled because the limit is a width: 24 gives 48 and passes, 23.5 gives 47
    // and is refused.
    if (place.radius * 2.0f < TouchLayoutReader::MinTargetDp)
        throw LayoutError {where + ".radius: " + Dp(place.radius) + " makes a target under "
            + Dp(TouchLayoutReader::MinTargetDp) + " across"};
    return place;
}

TouchStickSpec StickFrom(const json& entry, const std::string& where)
{
    OnlyKeys(entry, where, {"axisX", "axisY", "anchor", "offset", "radius", "deadZone"});
    TouchStickSpec stick;
    stick.axisX = Control(entry, "axisX", stick.axisX, true, where);
    stick.axisY = Control(entry, "axisY", stick.axisY, true, where);
    stick.place = PlacementFrom(entry, 64.0f, where);
    stick.deadZone = Number(entry, "deadZone", stick.deadZone, where);
    // 0 is accepted and 1 is not, so some of the radius is left outside the dead zone.
    if (stick.deadZone < 0.0f || stick.deadZone >= 1.0f)
        throw LayoutError {where + ".deadZone: expected a fraction of the radius, 0 up to 1"};
    return stick;
}

TouchLookSpec LookFrom(const json& entry, const std::string& where)
{
    OnlyKeys(entry, where, {"axisX", "axisY", "areaMin", "areaMax", "scale"});
    TouchLookSpec look;
    look.axisX = Control(entry, "axisX", look.axisX, true, where);
    look.axisY = Control(entry, "axisY", look.axisY, true, where);
    // A corner left out keeps its default, so a lone areaMin is compared with the default areaMax
    // and can be refused for it.
    look.areaMin = Pair(entry, "areaMin", look.areaMin, where);
    look.areaMax = Pair(entry, "areaMax", look.areaMax, where);
    CheckFraction(look.areaMin, where + ".areaMin");
    CheckFraction(look.areaMax, where + ".areaMax");
    if (look.areaMin.x >= look.areaMax.x || look.areaMin.y >= look.areaMax.y)
        throw LayoutError {where + ": areaMin must lie below and left of areaMax"};
    look.scale = Number(entry, "scale", look.scale, where);
    return look;
}

TouchButtonSpec ButtonFrom(const json& entry, const std::string& where)
{
    OnlyKeys(entry, where, {"control", "label", "anchor", "offset", "radius"});
    // A button has no default control, so this comes before Control, whose empty fallback then
    // goes unused.
    if (!entry.contains("control")) throw LayoutError {where + ": needs \"control\""};
    TouchButtonSpec button;
    button.control = Control(entry, "control", "", false, where);
    button.label = button.control;
    if (entry.contains("label")) {
        if (!entry["label"].is_string()) throw LayoutError {where + ".label: expected a string"};
        button.label = entry["label"].get<std::string>();
    }
    button.place = PlacementFrom(entry, 32.0f, where);
    return button;
}

TouchLayoutData LayoutFrom(const json& root)
{
    OnlyKeys(root, "layout", {"labelSize", "stick", "look", "buttons"});
    TouchLayoutData layout;
    layout.labelSize = Number(root, "labelSize", layout.labelSize, "layout");
    // An absent stick or look stays empty in the layout, while "stick": null is present and is
    // refused as not an object.
    if (root.contains("stick")) layout.stick = StickFrom(root["stick"], "stick");
    if (root.contains("look")) layout.look = LookFrom(root["look"], "look");
    if (root.contains("buttons")) {
        if (!root["buttons"].is_array()) throw LayoutError {"buttons: expected a list"};
        for (size_t i = 0; i < root["buttons"].size(); ++i)
            layout.buttons.push_back(ButtonFrom(root["buttons"][i], "buttons[" + std::to_string(i) + "]"));
    }
    return layout;
}

}  // namespace

std::optional<TouchLayoutData> TouchLayoutReader::Parse(std::string_view text, std::string& error)
{
    try {
        TouchLayoutData layout = LayoutFrom(json::parse(text));
        // Needs the whole layout, as no single entry can show a gap. A layout that passes leaves
        // error empty, clearing whatever the caller had in it.
        error = SpacingFault(layout);
        if (!error.empty()) return std::nullopt;
        return layout;
    } catch (const json::parse_error& e) {
        error = e.what();
    } catch (const LayoutError& e) {
        error = e.text;
    }
    return std::nullopt;
}

std::optional<TouchLayoutData> TouchLayoutReader::Load(const std::filesystem::path& file, std::string& error)
{
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto layout = Parse(text.str(), error);
    if (!layout) error = file.string() + ": " + error;
    return layout;
}

std::string TouchLayoutReader::SpacingFault(const TouchLayoutData& layout)
{
    struct Target {
        std::string name;
        const TouchPlacement* place;
    };
    std::vector<Target> targets;
    if (layout.stick) targets.push_back({"stick", &layout.stick->place});
    for (size_t i = 0; i < layout.buttons.size(); ++i)
        targets.push_back({"buttons[" + std::to_string(i) + "] (" + layout.buttons[i].control + ")",
            &layout.buttons[i].place});
    // Starting j after i compares each pair once and no target with itself.
    for (size_t i = 0; i < targets.size(); ++i)
        for (size_t j = i + 1; j < targets.size(); ++j) {
            const TouchPlacement& a = *targets[i].place;
            const TouchPlacement& b = *targets[j].place;
            if (a.anchor != b.anchor) continue;
            // Measured edge to edge: centres 100 dp apart with radii 64 and 32 leave 4 and are
            // refused, 104 apart leave 8 and pass. Overlapping targets give a negative gap, which
            // the same test catches.
            const float gap = Vector2::Distance(a.offset, b.offset) - a.radius - b.radius;
            if (gap < MinGapDp)
                return targets[i].name + " and " + targets[j].name + " are " + Dp(gap)
                    + " apart; targets need " + Dp(MinGapDp) + " between them";
        }
    return {};
}
