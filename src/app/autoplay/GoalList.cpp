/*
 * Turns goal lines into Goal values through one table that ties each goal word to its spelling and
 * to the kind of arguments it takes. ReadGoalList trims a line, splits it at the first blank,
 * looks the first part up in the table and lets ReadArguments fill the goal from the rest. Faults
 * travel back as strings, an empty one meaning success, and the first fault ends the reading.
 * SplitGoalLine cuts a one-line list into such lines and judges none of them.
 */
#include "app/autoplay/GoalList.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

// What follows each word: nothing, an object name, an optional or required number, or both.
enum class Takes { Nothing, Name, NameWithin, OptionalMetres, Seconds, NameAndCount };

struct WordInfo {
    GoalWord word;
    std::string_view name;
    Takes takes;
};

// The names must be in lower case, since FindWord lowers what was written before it compares. The
// stated size has to match the rows: with one row too few the list still compiles and ends in an
// entry with an empty name.
constexpr std::array<WordInfo, 14> words = {{
    {GoalWord::Practice, "practice", Takes::Nothing},
    {GoalWord::Walk, "walk", Takes::Name},
    {GoalWord::Ride, "ride", Takes::Name},
    {GoalWord::Clear, "clear", Takes::OptionalMetres},
    {GoalWord::Kill, "kill", Takes::Name},
    {GoalWord::Hunt, "hunt", Takes::Nothing},
    {GoalWord::Use, "use", Takes::NameWithin},
    {GoalWord::Zone, "zone", Takes::Nothing},
    {GoalWord::Strike, "strike", Takes::NameAndCount},
    {GoalWord::Press, "press", Takes::Name},
    {GoalWord::Wait, "wait", Takes::Seconds},
    {GoalWord::WaitFor, "waitfor", Takes::Name},
    {GoalWord::Follow, "follow", Takes::Name},
    {GoalWord::Guard, "guard", Takes::Name},
}};

// The result is a view into the caller's text and must not outlive it. The casts matter because
// std::isspace is undefined for negative values, which a plain char can hold for bytes beyond
// ASCII.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The pointer leads into the constant table, so it stays valid; null means there is no such word.
const WordInfo* FindWord(std::string_view written)
{
    // Words are read in any case; the names after them are exact, as the scene has them.
    const std::string lower = Lower(written);
    for (const WordInfo& info : words)
        if (info.name == lower) return &info;
    return nullptr;
}

std::string KnownWords()
{
    std::string list;
    for (const WordInfo& info : words) list += (list.empty() ? "" : ", ") + std::string(info.name);
    return list;
}

// from_chars stops at the first character it cannot use, so the test on end is what refuses "6m".
// It does read "inf" and "nan" as numbers, hence the isfinite test.
std::optional<float> PositiveNumber(std::string_view text)
{
    float value = 0.0f;
    auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (fault != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0.0f)
        return std::nullopt;
    return value;
}

// A number too large for an int comes back as a fault, and "3.5" stops at the point, short of the
// end; both are refused, as are 0 and negative counts.
std::optional<int> PositiveCount(std::string_view text)
{
    int value = 0;
    auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (fault != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

std::string Quoted(std::string_view text)
{
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(1, '"').append(text).append(1, '"');
    return quoted;
}

// Reads what follows the word into the goal; returns the fault, or nothing.
std::string ReadArguments(const WordInfo& info, std::string_view rest, Goal& goal)
{
    const std::string word = Quoted(info.name);
    switch (info.takes) {
    case Takes::Nothing:
        if (!rest.empty()) return word + " takes nothing after it, but " + Quoted(rest) + " follows";
        return {};
    case Takes::Name:
        if (rest.empty()) return word + " needs the name of an object after it";
        goal.name = rest;
        return {};
    case Takes::NameWithin: {
        if (rest.empty()) return word + " needs the name of an object after it";
        // "use Level Complete Pickup within 6": only those that near when the goal begins.
        const size_t within = rest.rfind(" within ");
        // The last " within " is the one that splits, so a name may hold the word too: "Light
        // within Gate within 6" gives "Light within Gate" and 6 metres. Without a number at the
        // end, "Light within Gate" is refused, as "Gate" is no distance.
        if (within == std::string_view::npos) {
            goal.name = rest;
            return {};
        }
        // 8 is the length of " within " with both its blanks.
        const std::string_view metres = Trim(rest.substr(within + 8));
        goal.name = Trim(rest.substr(0, within));
        if (goal.name.empty()) return word + " needs the name of an object before \"within\"";
        if (auto distance = PositiveNumber(metres)) {
            goal.amount = *distance;
            return {};
        }
        return Quoted(metres) + " is not a distance in metres";
    }
    case Takes::OptionalMetres:
        // The amount stays at 0 here, which means everywhere. A written 0 is refused below, so
        // leaving the number out is the one way to ask for that.
        if (rest.empty()) return {};
        if (auto metres = PositiveNumber(rest)) {
            goal.amount = *metres;
            return {};
        }
        return Quoted(rest) + " is not a distance in metres";
    case Takes::Seconds:
        if (rest.empty()) return word + " needs a number of seconds after it";
        if (auto seconds = PositiveNumber(rest)) {
            goal.amount = *seconds;
            return {};
        }
        return Quoted(rest) + " is not a number of seconds";
    case Takes::NameAndCount: {
        // Split at the last blank, so the name may hold blanks: "Gate Lock 3" gives "Gate Lock"
        // and 3. A lone "3" has no blank, which leaves the name empty and the line refused.
        const size_t split = rest.find_last_of(" \t");
        const std::string_view last = split == std::string_view::npos ? rest : rest.substr(split + 1);
        const std::string_view name = split == std::string_view::npos ? "" : Trim(rest.substr(0, split));
        if (rest.empty() || name.empty())
            return word + " needs an object name and a count of blows, as in \"strike Gate Lock 3\"";
        auto count = PositiveCount(last);
        if (!count) return Quoted(last) + " is not a count of blows (a whole number from 1)";
        goal.name = name;
        goal.count = *count;
        return {};
    }
    }
    return {};
}

}  // namespace

std::string_view GoalWordName(GoalWord word)
{
    for (const WordInfo& info : words)
        if (info.word == word) return info.name;
    return "?";
}

std::vector<std::string> SplitGoalLine(std::string_view text)
{
    std::vector<std::string> lines;
    if (Trim(text).empty()) return lines;
    for (size_t from = 0;;) {
        const size_t semicolon = text.find(';', from);
        lines.emplace_back(
            Trim(text.substr(from, semicolon == std::string_view::npos ? text.npos : semicolon - from)));
        if (semicolon == std::string_view::npos) return lines;
        // After a closing semicolon this equals the text's size, which substr accepts and answers
        // with an empty piece. So "hunt;" gives "hunt" and an empty line, which ReadGoalList
        // refuses as goal 2.
        from = semicolon + 1;
    }
}

// On a fault the goals read before it are still in the result, so a caller has to look at error
// before using them.
GoalListReading ReadGoalList(const std::vector<std::string>& lines)
{
    GoalListReading reading;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string where = "goal " + std::to_string(i + 1);
        const std::string_view line = Trim(lines[i]);
        if (line.empty()) {
            reading.error = where + " is empty";
            return reading;
        }
        const size_t gap = line.find_first_of(" \t");
        // With no blank in the line gap is npos, and substr then takes the whole line as the word.
        const std::string_view written = line.substr(0, gap);
        const std::string_view rest = gap == std::string_view::npos ? "" : Trim(line.substr(gap));
        const WordInfo* info = FindWord(written);
        const std::string quotedLine = where + " " + Quoted(line) + ": ";
        if (!info) {
            reading.error = quotedLine + Quoted(written) + " is not a goal word (" + KnownWords() + ")";
            return reading;
        }
        Goal goal;
        goal.word = info->word;
        goal.text = line;
        if (std::string fault = ReadArguments(*info, rest, goal); !fault.empty()) {
            reading.error = quotedLine + fault;
            return reading;
        }
        reading.goals.push_back(std::move(goal));
    }
    return reading;
}
