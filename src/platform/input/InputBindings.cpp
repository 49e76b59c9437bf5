/*
 * Reads binding tables from JSON, lays one over another and writes them back as text. Parse checks
 * the root, then ReadSection walks each section and passes the list entries to SourceNamed for
 * buttons or AxisFrom for axes, along with a place string that grows with the depth. The first
 * fault throws out of all of them to Parse, so a caller gets a whole table or none. ToText writes
 * forms that these same readers accept.
 */
#include "platform/input/InputBindings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

using nlohmann::json;

namespace {

// Thrown inside the parser only, to unwind to Parse with the entry's place and fault.
struct BindingError {
    std::string text;
};

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

InputSource SourceNamed(const json& value, const std::string& where)
{
    if (!value.is_string()) throw BindingError {where + ": expected an input name (a string)"};
    const std::string name = value.get<std::string>();
    if (auto source = InputSource::FromName(name)) return *source;
    throw BindingError {where + ": unknown input " + Quoted(name)
        + " (expected a key such as \"W\" or \"Mouse0\", \"Gamepad A\", \"Gamepad LeftX\", \"Mouse DeltaX\", "
          "\"Mouse DeltaY\" or \"Mouse Wheel\")"};
}

const json& ListOf(const json& value, const std::string& where)
{
    // Returns its own argument, so ReadSection can check a list and loop over it in one
    // expression.
    if (!value.is_array()) throw BindingError {where + ": expected a list of bindings"};
    return value;
}

AxisBinding AxisFrom(const json& entry, const std::string& where)
{
    // A bare name leaves scale at its default of 1, which is why ToText can shorten such an axis
    // to a string.
    if (entry.is_string()) return {SourceNamed(entry, where), std::nullopt};
    if (!entry.is_object())
        throw BindingError {where + ": expected an input name or {\"source\", \"negative\", \"scale\"}"};
    // Both spellings mean the same input; "source" wins when an entry has both.
    const char* positiveKey = entry.contains("source") ? "source" : "positive";
    if (!entry.contains(positiveKey)) throw BindingError {where + ": needs \"source\" or \"positive\""};
    // A misspelt "scale" would otherwise be skipped silently and leave the axis at scale 1.
    for (const auto& [key, _] : entry.items())
        if (key != "source" && key != "positive" && key != "negative" && key != "scale")
            throw BindingError {where + ": unknown key " + Quoted(key)};
    AxisBinding binding {SourceNamed(entry[positiveKey], where + "." + positiveKey), std::nullopt};
    if (entry.contains("negative")) binding.negative = SourceNamed(entry["negative"], where + ".negative");
    if (entry.contains("scale")) {
        if (!entry["scale"].is_number()) throw BindingError {where + ".scale: expected a number"};
        binding.scale = entry["scale"].get<float>();
    }
    return binding;
}

template <class Entry, class Read>
void ReadSection(const json& root, const char* section,
    std::map<std::string, std::vector<Entry>, std::less<>>& table, Read read)
{
    // A file may hold just one section; the other table then stays empty, and Overlay changes
    // nothing there.
    if (!root.contains(section)) return;
    const json& controls = root[section];
    if (!controls.is_object()) throw BindingError {std::string(section) + ": expected an object of controls"};
    for (const auto& [control, list] : controls.items()) {
        const std::string where = std::string(section) + "." + Quoted(control);
        std::vector<Entry> entries;
        size_t index = 0;
        // The index counts from 0, so a fault in the second source of Fire is reported at
        // buttons.'Fire'[1].
        for (const json& entry : ListOf(list, where))
            entries.push_back(read(entry, where + "[" + std::to_string(index++) + "]"));
        // An empty list is stored too: Overlay needs that entry to unbind the control, while a
        // control not named at all keeps its bindings.
        table[control] = std::move(entries);
    }
}

}  // namespace

std::optional<InputBindings> InputBindings::Parse(std::string_view text, std::string& error)
{
    InputBindings bindings;
    try {
        // Malformed text throws a json::exception here, which has its own handler below because it
        // is unrelated to BindingError.
        const json root = json::parse(text);
        if (!root.is_object()) throw BindingError {"expected an object with \"buttons\" and \"axes\""};
        for (const auto& [key, _] : root.items())
            if (key != "buttons" && key != "axes")
                throw BindingError {"unknown section " + Quoted(key) + " (expected \"buttons\" or \"axes\")"};
        ReadSection(root, "buttons", bindings.buttonTable, SourceNamed);
        ReadSection(root, "axes", bindings.axisTable, AxisFrom);
    } catch (const BindingError& problem) {
        error = problem.text;
        return std::nullopt;
    } catch (const json::exception& problem) {
        // The parser's own text gives the line and column.
        error = problem.what();
        return std::nullopt;
    }
    return bindings;
}

std::optional<InputBindings> InputBindings::Load(const std::filesystem::path& file, std::string& error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto bindings = Parse(text.str(), error);
    // Parse has already filled in the fault, so the path goes in front of it.
    if (!bindings) error = file.string() + ": " + error;
    return bindings;
}

void InputBindings::Overlay(const InputBindings& over)
{
    // Lists are replaced, not merged: Fire on Mouse0 and Gamepad RightShoulder, overlaid with just
    // W, ends up on W alone.
    for (const auto& [control, sources] : over.buttonTable) buttonTable[control] = sources;
    for (const auto& [control, bindings] : over.axisTable) axisTable[control] = bindings;
}

std::string InputBindings::ToText() const
{
    json root = json::object();
    json& buttons = root["buttons"] = json::object();
    for (const auto& [control, sources] : buttonTable) {
        // Made an array before any source is added; an unbound control would otherwise be written
        // as null, which ListOf rejects.
        json& list = buttons[control] = json::array();
        for (const InputSource& source : sources) list.push_back(source.name());
    }
    json& axes = root["axes"] = json::object();
    for (const auto& [control, bindings] : axisTable) {
        json& list = axes[control] = json::array();
        for (const AxisBinding& binding : bindings) {
            // The exact comparison is enough, since a scale left at its default is exactly 1.
            if (!binding.negative && binding.scale == 1.0f) {
                list.push_back(binding.positive.name());
                continue;
            }
            // The positive side goes out as "source" even for a pair, so a d-pad axis becomes
            // "source": "Gamepad DpadRight" with "negative": "Gamepad DpadLeft".
            json entry = {{"source", binding.positive.name()}};
            if (binding.negative) entry["negative"] = binding.negative->name();
            if (binding.scale != 1.0f) entry["scale"] = binding.scale;
            list.push_back(entry);
        }
    }
    return root.dump(4) + "\n";
}
