// The autoplay bot's goal lines read into goals: "walk Bot Path 3" is the word walk and the
// object name "Bot Path 3". A line the bot cannot act on is refused with the line and the word
// at fault, so a mission's author learns of it when the bot is started, not by a bot that idles.
#pragma once
#include <string>
#include <string_view>
#include <vector>

enum class GoalWord {
    Practice,
    Walk,
    Ride,
    Clear,
    Kill,
    Hunt,
    Use,
    Zone,
    Strike,
    Press,
    Wait,
    WaitFor,
    Follow,
    Guard
};

struct Goal {
    GoalWord word = GoalWord::Wait;
    std::string name;     // the object acted on, for the words that name one
    float amount = 0.0f;  // metres for clear and use ... within (0: everywhere), seconds for wait
    int count = 0;        // blows for strike
    std::string text;     // the line as written, for the log
};

struct GoalListReading {
    std::vector<Goal> goals;
    std::string error;  // empty when every line was understood
};

// Reads every line; the first line that cannot be read stops the reading with its error,
// which names the line's number (from 1), the line and the word at fault.
GoalListReading ReadGoalList(const std::vector<std::string>& lines);

// A list written on one line, its goals apart by semicolons ("walk Bot Path 1; clear 30"), into
// its lines, each trimmed. Nothing but blanks gives no lines; an empty goal between two
// semicolons is kept, so the reading names it.
std::vector<std::string> SplitGoalLine(std::string_view text);

// The word as written in goal lists ("waitfor").
std::string_view GoalWordName(GoalWord word);
