/*
 * Reads the ad settings from JSON. A table pairs each key with a setter that checks the value
 * before storing it and returns a fault text, empty on success. Apply runs these setters on a copy
 * of the settings and hands the copy back only if nothing failed. Load puts the shipped file and
 * then the override file through it, logging a fault instead of passing it on.
 */
#include "platform/adservices/AdServicesSettings.h"

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "platform/core/Debug.h"

namespace {

using Json = nlohmann::json;
using Setter = std::function<std::string(const Json&, AdServicesSettings&)>;

std::string Quoted(std::string_view key)
{
    std::string quoted(1, '"');
    quoted.append(key);
    quoted.push_back('"');
    return quoted;
}

// The setter holds a pointer to a member, not to an object, so one table entry can write into
// whichever settings object Apply passes it.
Setter Text(std::string AdServicesSettings::*member)
{
    return [member](const Json& value, AdServicesSettings& settings) -> std::string {
        if (!value.is_string()) return "must be a string";
        settings.*member = value.get<std::string>();
        return "";
    };
}

Setter Flag(bool AdServicesSettings::*member)
{
    return [member](const Json& value, AdServicesSettings& settings) -> std::string {
        if (!value.is_boolean()) return "must be true or false";
        settings.*member = value.get<bool>();
        return "";
    };
}

template <class T> Setter Number(T AdServicesSettings::*member, double min, double max, std::string range)
{
    return [=](const Json& value, AdServicesSettings& settings) -> std::string {
        if (!value.is_number()) return "must be a number " + range;
        double number = value.get<double>();
        // Both ends are allowed: for fillRate 1 passes, while 1.5 is turned down. The negated form
        // also rejects NaN, for which both comparisons are false.
        if (!(number >= min && number <= max)) return "must be a number " + range;
        settings.*member = static_cast<T>(number);
        return "";
    };
}

const std::vector<std::pair<std::string, Setter>>& Keys()
{
    constexpr double Huge = 1e9;
    // Built on the first call and kept, so the setter pointers SetterFor returns stay valid. Apply
    // treats a key missing here as a fault, so a new setting needs its own entry.
    static const std::vector<std::pair<std::string, Setter>> keys = {
        {"bannerId", Text(&AdServicesSettings::bannerId)},
        {"interstitialId", Text(&AdServicesSettings::interstitialId)},
        {"networkRewardedVideoId", Text(&AdServicesSettings::networkRewardedVideoId)},
        {"androidGameId", Text(&AdServicesSettings::androidGameId)},
        {"videoTestAds", Flag(&AdServicesSettings::videoTestAds)},
        {"rewardedVideoPlacementId", Text(&AdServicesSettings::rewardedVideoPlacementId)},
        {"placementId", Text(&AdServicesSettings::placementId)},
        {"videoSupported", Flag(&AdServicesSettings::videoSupported)},
        {"loadSeconds", Number(&AdServicesSettings::loadSeconds, 0.0, 3600.0, "of seconds from 0 to 3600")},
        {"fillRate", Number(&AdServicesSettings::fillRate, 0.0, 1.0, "from 0 to 1")},
        {"loadError", Text(&AdServicesSettings::loadError)},
        {"showError", Text(&AdServicesSettings::showError)},
        {"cardSeconds", Number(&AdServicesSettings::cardSeconds, 0.0, 3600.0, "of seconds from 0 to 3600")},
        {"rewardAmount", Number(&AdServicesSettings::rewardAmount, -Huge, Huge, "(the reward's amount)")},
        {"rewardType", Text(&AdServicesSettings::rewardType)},
    };
    return keys;
}

const Setter* SetterFor(const std::string& key)
{
    for (const auto& [name, setter] : Keys())
        if (name == key) return &setter;
    return nullptr;
}

// "" when the file was read; otherwise why not.
std::string ReadFile(const std::filesystem::path& file, std::string& text)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot be opened";
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return "cannot be read";
    text = content.str();
    return "";
}

// One file over `settings`; false (after its one log line) when it could not be used.
bool ApplyFile(const std::filesystem::path& file, AdServicesSettings& settings, std::string_view fallback)
{
    std::string text;
    std::string fault = ReadFile(file, text);
    // Parsing is tried only when the read succeeded, so a read fault is not replaced by a JSON
    // one.
    if (fault.empty()) fault = AdServicesSettings::Apply(text, settings);
    if (fault.empty()) return true;
    Debug::LogError("Ad settings " + file.string() + ": " + fault + "; the file is left as it is and "
        + std::string(fallback) + " are used");
    return false;
}

}  // namespace

std::string AdServicesSettings::Apply(std::string_view text, AdServicesSettings& settings)
{
    Json root;
    try {
        // The last two arguments make the parser throw on bad input, which is caught below, and
        // skip comments in the file.
        root = Json::parse(text, nullptr, true, true);
    } catch (const Json::exception& error) {
        return std::string("is not valid JSON: ") + error.what();
    }
    if (!root.is_object()) return "must hold one JSON object of settings";
    // Given fillRate 0.5 and loadSeconds -1, the copy takes the 0.5, then loadSeconds fails and
    // the copy is dropped, so the caller's fillRate stays as it was.
    AdServicesSettings changed = settings;
    for (const auto& [key, value] : root.items()) {
        const Setter* setter = SetterFor(key);
        if (!setter) return "has an unknown key " + Quoted(key);
        if (std::string fault = (*setter)(value, changed); !fault.empty()) return Quoted(key) + " " + fault;
    }
    settings = std::move(changed);
    return "";
}

AdServicesSettings AdServicesSettings::Load(
    const std::filesystem::path& shippedFile, const std::filesystem::path& overrideFile)
{
    AdServicesSettings settings;
    // The result can be ignored: after a fault the settings still hold the built-in values, and
    // the override is tried all the same.
    ApplyFile(shippedFile, settings, "the built-in ad settings");
    std::error_code missing;
    // With an error code passed in, a path that cannot be checked counts as absent instead of
    // throwing.
    if (!overrideFile.empty() && std::filesystem::exists(overrideFile, missing))
        ApplyFile(overrideFile, settings, "the shipped ad settings");
    return settings;
}
