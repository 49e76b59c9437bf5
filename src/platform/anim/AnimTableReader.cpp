/*
 * Builds an AnimTable from JSON text, checking each entry as it is read. Read creates a reader for
 * one table, ReadTable walks the sections, and the other Read methods fill in the reader's table.
 * Parameters and clips come before states, because states refer to both by index and look the
 * names up while being read. Parts have no section of their own and are collected as channels
 * mention them. The first mistake throws through Fail, so code after a check can rely on it, and
 * no half-filled table reaches the caller.
 */
#include "platform/anim/AnimTableReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/anim/AnimTableError.h"

namespace {

// Shorter clips would only come from a typing mistake, and they make events fire in floods.
constexpr float MinimumDuration = 0.01f;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

AnimTable AnimTableReader::Read(const std::string& text, const std::string& file)
{
    AnimTableReader reader(file);
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The library's message carries the line and column.
        std::string what = error.what();
        // The library starts its text with a tag such as "[json.exception.parse_error.101] ".
        // Skipping the two characters of "] " leaves the readable part; without a tag the whole
        // text is used.
        size_t detail = what.find("] ");
        throw AnimTableError(file + ": " + (detail == std::string::npos ? what : what.substr(detail + 2)));
    }
    reader.ReadTable(root);
    reader.table.file = file;
    // The table is a member, not a local, so without the move it would be copied on return.
    return std::move(reader.table);
}

void AnimTableReader::ReadTable(const Json& root)
{
    if (!root.is_object()) Fail("table", "must be an object");
    // "about" is accepted here, in clips and in states, but its value is not read, which leaves
    // room for notes.
    OnlyKeys(root, {"about", "parameters", "fade", "clips", "states", "default"}, "table");
    table.fade = Number(root, "fade", table.fade, "table");
    if (table.fade < 0.0f) Fail("table", "\"fade\" must not be negative");
    if (root.contains("parameters")) ReadParameters(root["parameters"]);

    // contains has to come first in such checks: on a const Json, operator[] with a missing key is
    // undefined behaviour.
    if (!root.contains("clips") || !root["clips"].is_object() || root["clips"].empty())
        Fail("table", "\"clips\" must be an object with at least one clip");
    // Json keeps object members sorted by key, so clip indices follow the names, not the order in
    // the file. Nothing here depends on that order, since states find their clip by name.
    for (const auto& [name, node] : root["clips"].items()) ReadClip(name, node);

    if (!root.contains("states") || !root["states"].is_array() || root["states"].empty())
        Fail("table", "\"states\" must be a list with at least one state");
    const Json& states = root["states"];
    // States are a list because their order carries meaning: PickState takes the first one that
    // holds. Messages count from 1, so the first entry is "state 1".
    for (size_t i = 0; i < states.size(); ++i) ReadState(states[i], "state " + std::to_string(i + 1));

    // This can only be resolved once the states are read. Without "default" the index stays 0, the
    // first state; if several states share the chosen name, the first of them is used.
    if (root.contains("default")) {
        const Json& chosen = root["default"];
        if (!chosen.is_string()) Fail("table", "\"default\" must name a state");
        auto found = std::find_if(table.states.begin(), table.states.end(),
            [&](const AnimState& state) { return state.name == chosen.get<std::string>(); });
        if (found == table.states.end()) Fail("table", "\"default\" names no state: " + chosen.dump());
        table.defaultState = static_cast<int>(found - table.states.begin());
    }
}

void AnimTableReader::ReadParameters(const Json& node)
{
    if (!node.is_object()) Fail("table", "\"parameters\" must be an object of name: kind");
    for (const auto& [name, kindNode] : node.items()) {
        std::string entry = "parameter " + Quoted(name);
        // A kind is written either as "int" or as {"type": "int", "default": 2}. An object without
        // "type" stands for itself here, matches no kind below, and is printed whole in the error.
        const Json& kindName
            = kindNode.is_object() && kindNode.contains("type") ? kindNode["type"] : kindNode;
        AnimParameter parameter;
        parameter.name = name;
        if (kindName == "int")
            parameter.kind = AnimParameterKind::Int;
        else if (kindName == "float")
            parameter.kind = AnimParameterKind::Float;
        else if (kindName == "bool")
            parameter.kind = AnimParameterKind::Bool;
        else if (kindName == "trigger")
            parameter.kind = AnimParameterKind::Trigger;
        else
            Fail(entry, "kind must be \"int\", \"float\", \"bool\" or \"trigger\", not " + kindName.dump());
        if (kindNode.is_object()) {
            OnlyKeys(kindNode, {"type", "default"}, entry);
            // A parameter without a "default" starts at 0, which reads as false for a bool and as
            // not set for a trigger. true is stored as 1, the same value SetBool and SetTrigger
            // write.
            const Json& value = kindNode.value("default", Json(0));
            if (value.is_boolean())
                parameter.value = value.get<bool>() ? 1.0f : 0.0f;
            else if (value.is_number())
                parameter.value = value.get<float>();
            else
                Fail(entry, "\"default\" must be a number or true/false");
        }
        // The position in this list is the index conditions store, and Declare gives the
        // animator's parameters the same order.
        table.parameters.push_back(std::move(parameter));
    }
}

void AnimTableReader::ReadClip(const std::string& name, const Json& node)
{
    std::string entry = "clip " + Quoted(name);
    if (!node.is_object()) Fail(entry, "must be an object");
    OnlyKeys(node, {"about", "duration", "loop", "channels", "events"}, entry);
    AnimClip clip;
    clip.name = name;
    // Duration and loop must be known before the channels and events below, whose times are
    // checked against this partly filled clip.
    clip.duration = Number(node, "duration", clip.duration, entry);
    // The negated >= also refuses NaN, which a plain < would let through.
    if (!(clip.duration >= MinimumDuration)) Fail(entry, "\"duration\" must be at least 0.01 seconds");
    if (node.contains("loop")) {
        if (!node["loop"].is_boolean()) Fail(entry, "\"loop\" must be true or false");
        clip.loop = node["loop"].get<bool>();
    }
    if (node.contains("channels")) {
        const Json& channels = node["channels"];
        if (!channels.is_array()) Fail(entry, "\"channels\" must be a list");
        for (size_t i = 0; i < channels.size(); ++i)
            clip.channels.push_back(
                ReadChannel(channels[i], clip, entry + ", channel " + std::to_string(i + 1)));
    }
    if (node.contains("events")) {
        const Json& events = node["events"];
        if (!events.is_array()) Fail(entry, "\"events\" must be a list");
        for (size_t i = 0; i < events.size(); ++i)
            clip.events.push_back(ReadEvent(events[i], clip, entry + ", event " + std::to_string(i + 1)));
        // Events may be listed in any order in the file, unlike keys. A stable sort keeps events
        // with equal times in their written order: 0.8, 0.2 (a), 0.2 (b) becomes a, b, 0.8. It has
        // to follow ReadEvent, which can move an event's time to 0.
        std::stable_sort(clip.events.begin(), clip.events.end(),
            [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
    }
    table.clips.push_back(std::move(clip));
}

AnimChannel AnimTableReader::ReadChannel(const Json& node, const AnimClip& clip, const std::string& entry)
{
    if (!node.is_object()) Fail(entry, "must be an object");
    OnlyKeys(node, {"part", "rotation", "position"}, entry);
    if (!node.contains("part") || !node["part"].is_string() || node["part"].get<std::string>().empty())
        Fail(entry, "\"part\" must name a part");
    bool rotation = node.contains("rotation");
    // The two flags are equal when both keys are present or both are missing, so one comparison
    // refuses both cases.
    if (rotation == node.contains("position"))
        Fail(entry, "needs exactly one of \"rotation\" and \"position\"");
    AnimChannel channel;
    channel.part = PartIndex(node["part"].get<std::string>());
    channel.target = rotation ? AnimTarget::Rotation : AnimTarget::Position;
    ReadShape(node[rotation ? "rotation" : "position"], channel, clip, entry);
    return channel;
}

// Reads either of two forms of motion: a formula with base, amplitude, cycles and phase, or a list
// of keys. Formula fields left out keep the channel's defaults. Each form has its own list of
// allowed keys, so mixing them fails: {"keys": [...], "phase": 0.5} is reported as unknown key
// "phase".
void AnimTableReader::ReadShape(
    const Json& node, AnimChannel& channel, const AnimClip& clip, const std::string& entry)
{
    if (!node.is_object()) Fail(entry, "a motion must be an object");
    if (!node.contains("keys")) {
        OnlyKeys(node, {"base", "amplitude", "cycles", "phase"}, entry);
        if (node.contains("base")) channel.base = Triple(node["base"], entry + ", \"base\"");
        if (node.contains("amplitude"))
            channel.amplitude = Triple(node["amplitude"], entry + ", \"amplitude\"");
        channel.cycles = Number(node, "cycles", channel.cycles, entry);
        channel.phase = Number(node, "phase", channel.phase, entry);
        return;
    }
    OnlyKeys(node, {"keys"}, entry);
    const Json& keys = node["keys"];
    if (!keys.is_array() || keys.empty()) Fail(entry, "\"keys\" must be a list of [time, [x, y, z]]");
    for (size_t i = 0; i < keys.size(); ++i) {
        std::string keyEntry = entry + ", key " + std::to_string(i + 1);
        const Json& key = keys[i];
        if (!key.is_array() || key.size() != 2 || !key[0].is_number())
            Fail(keyEntry, "must be [time, [x, y, z]]");
        AnimKey made {key[0].get<float>(), Triple(key[1], keyEntry)};
        // Both ends are allowed: in a clip of 1.2 seconds, keys at 0 and 1.2 pass and one at 1.3
        // fails.
        if (made.time < 0.0f || made.time > clip.duration) Fail(keyEntry, "time lies outside the clip");
        // Equal times are accepted, so 0, 0.5, 0.5 passes, while 0, 0.5, 0.4 fails at key 3.
        if (!channel.keys.empty() && made.time < channel.keys.back().time)
            Fail(keyEntry, "keys must be in time order");
        channel.keys.push_back(made);
    }
}

AnimEvent AnimTableReader::ReadEvent(const Json& node, const AnimClip& clip, const std::string& entry)
{
    if (!node.is_object()) Fail(entry, "must be an object");
    OnlyKeys(node, {"time", "method", "string", "float", "int"}, entry);
    if (!node.contains("time") || !node["time"].is_number()) Fail(entry, "\"time\" must be a number");
    if (!node.contains("method") || !node["method"].is_string()) Fail(entry, "\"method\" must name a method");
    AnimEvent event;
    event.time = node["time"].get<float>();
    event.method = node["method"].get<std::string>();
    if (event.time < 0.0f || event.time > clip.duration) Fail(entry, "time lies outside the clip");
    // In a looping clip the end is the next cycle's start.
    if (clip.loop && event.time >= clip.duration) event.time = 0.0f;
    // An event has a single argument slot, and each kind below writes to it. Counting them lets
    // the check at the end refuse an entry that gives two, where the later would overwrite the
    // earlier. With none, the slot keeps its default.
    int arguments = 0;
    if (node.contains("string")) {
        if (!node["string"].is_string()) Fail(entry, "\"string\" must be text");
        event.argument = node["string"].get<std::string>();
        ++arguments;
    }
    if (node.contains("float")) {
        if (!node["float"].is_number()) Fail(entry, "\"float\" must be a number");
        event.argument = node["float"].get<float>();
        ++arguments;
    }
    if (node.contains("int")) {
        // A number written as 2.0 is parsed as floating point and is refused here; 2 is accepted.
        if (!node["int"].is_number_integer()) Fail(entry, "\"int\" must be a whole number");
        event.argument = node["int"].get<int>();
        ++arguments;
    }
    if (arguments > 1) Fail(entry, "takes one argument at most");
    return event;
}

void AnimTableReader::ReadState(const Json& node, const std::string& entry)
{
    if (!node.is_object()) Fail(entry, "must be an object");
    OnlyKeys(node, {"about", "name", "clip", "when", "speed", "fade"}, entry);
    if (!node.contains("clip") || !node["clip"].is_string()) Fail(entry, "\"clip\" must name a clip");
    AnimState state;
    std::string clipName = node["clip"].get<std::string>();
    // An unnamed state takes its clip's name, which is then also the name "default" can refer to.
    state.name = clipName;
    if (node.contains("name")) {
        if (!node["name"].is_string()) Fail(entry, "\"name\" must be text");
        state.name = node["name"].get<std::string>();
    }
    // From here on messages carry the name as well, as in state 2 ("Walk").
    std::string named = entry + " (" + Quoted(state.name) + ")";
    auto clip = std::find_if(
        table.clips.begin(), table.clips.end(), [&](const AnimClip& c) { return c.name == clipName; });
    if (clip == table.clips.end()) Fail(named, "\"clip\" names no clip: " + Quoted(clipName));
    state.clip = static_cast<int>(clip - table.clips.begin());
    state.speed = Number(node, "speed", state.speed, named);
    if (state.speed < 0.0f) Fail(named, "\"speed\" must not be negative");
    // The fallback is -1, which FadeInto replaces with the table's own fade.
    state.fade = Number(node, "fade", state.fade, named);
    // Without "when" the state has no conditions and holds for any values, so it belongs at the
    // end of the list.
    if (node.contains("when")) {
        const Json& when = node["when"];
        if (!when.is_object()) Fail(named, "\"when\" must be an object of parameter: value");
        for (const auto& [parameter, value] : when.items()) {
            state.when.push_back(ReadCondition(parameter, value, named));
            // The index is valid because ReadCondition fails on an undeclared name. One trigger
            // among the conditions is enough to mark the state as entered on a trigger.
            AnimParameterKind kind = table.parameters[static_cast<size_t>(state.when.back().parameter)].kind;
            state.onTrigger = state.onTrigger || kind == AnimParameterKind::Trigger;
        }
    }
    table.states.push_back(std::move(state));
}

// Turns one "when" entry into a comparison. Switches take true or false. Numbers take a plain
// value for equality or a one-member object: 2 means equal to 2, {"above": 2} means greater than
// 2.
AnimCondition AnimTableReader::ReadCondition(
    const std::string& parameter, const Json& node, const std::string& entry)
{
    std::string named = entry + ", condition on " + Quoted(parameter);
    auto declared = std::find_if(table.parameters.begin(), table.parameters.end(),
        [&](const AnimParameter& p) { return p.name == parameter; });
    if (declared == table.parameters.end()) Fail(named, "no such parameter in \"parameters\"");
    AnimCondition condition;
    condition.parameter = static_cast<int>(declared - table.parameters.begin());
    bool isSwitch = declared->kind == AnimParameterKind::Bool || declared->kind == AnimParameterKind::Trigger;
    if (isSwitch) {
        if (!node.is_boolean()) Fail(named, "must be true or false");
        // A trigger rests at 0, so waiting for false would hold nearly all the time, and entering
        // the state would have nothing to use up.
        if (declared->kind == AnimParameterKind::Trigger && !node.get<bool>())
            Fail(named, "a trigger can only be waited for with true");
        // compare stays Equals, which is exact here because switches are stored as 1 or 0.
        condition.value = node.get<bool>() ? 1.0f : 0.0f;
        return condition;
    }
    if (node.is_number()) {
        condition.value = node.get<float>();
        return condition;
    }
    // With exactly one member, begin() below is that member. {"above": 1, "below": 3} is refused.
    if (!node.is_object() || node.size() != 1)
        Fail(named, "must be a number, or {\"above\"|\"below\"|\"not\": n}");
    const std::string compare = node.begin().key();
    const Json& value = node.begin().value();
    if (!value.is_number()) Fail(named, Quoted(compare) + " needs a number");
    condition.value = value.get<float>();
    if (compare == "above")
        condition.compare = AnimCompare::Above;
    else if (compare == "below")
        condition.compare = AnimCompare::Below;
    else if (compare == "not")
        condition.compare = AnimCompare::NotEquals;
    else
        Fail(named, "unknown comparison " + Quoted(compare) + " (above, below or not)");
    return condition;
}

// Returns the index of a part, adding it on first mention. Channels for "Arm", "Leg" and "Arm" get
// 0, 1 and 0, so one part can have several channels, such as a rotation and a position.
int AnimTableReader::PartIndex(const std::string& part)
{
    auto found = std::find(table.parts.begin(), table.parts.end(), part);
    if (found != table.parts.end()) return static_cast<int>(found - table.parts.begin());
    table.parts.push_back(part);
    return static_cast<int>(table.parts.size() - 1);
}

// Builds messages like: assets/anim/deer.json: clip "Walk": must be an object. It does not return,
// so callers need no return after it.
void AnimTableReader::Fail(const std::string& entry, const std::string& what) const
{
    throw AnimTableError(file + ": " + entry + ": " + what);
}

void AnimTableReader::OnlyKeys(
    const Json& node, std::initializer_list<const char*> keys, const std::string& entry) const
{
    // A misspelt key would otherwise be dropped without a word and its motion silently lost.
    for (const auto& [key, value] : node.items())
        if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; }))
            Fail(entry, "unknown key " + Quoted(key));
}

// Callers pass the field's current default as the fallback, which keeps the defaults in the
// structs alone. Only a missing key falls back; a key present with null or text is an error.
float AnimTableReader::Number(
    const Json& node, const char* key, float fallback, const std::string& entry) const
{
    if (!node.contains(key)) return fallback;
    if (!node[key].is_number()) Fail(entry, Quoted(key) + " must be a number");
    return node[key].get<float>();
}

Vector3 AnimTableReader::Triple(const Json& node, const std::string& entry) const
{
    if (!node.is_array() || node.size() != 3 || !node[0].is_number() || !node[1].is_number()
        || !node[2].is_number())
        Fail(entry, "must be [x, y, z] numbers");
    return {node[0].get<float>(), node[1].get<float>(), node[2].get<float>()};
}
