// The goal lines of the autoplay bot: what each word reads, and what a line it cannot act on says.
#include <gtest/gtest.h>

#include "app/autoplay/GoalList.h"

namespace {

TEST(GoalList, ReadsEachWordWithWhatFollowsIt)
{
    // What a line must turn into. The amount is metres for clear and for use with within, and
    // seconds for wait; the count is the blows of strike. Whatever a line does not give stays
    // empty or zero.
    struct Case {
        const char* line;
        GoalWord word;
        const char* name;
        float amount;
        int count;
    };
    // Spaces around the name are dropped, those inside it stay, and the goal word may be
    // capitalised. A number at the end belongs to the name in "walk Bot Path 3", but strike splits
    // it off: "Gate Lock 3" is the object "Gate Lock" and 3 blows.
    const Case cases[] = {
        {"practice", GoalWord::Practice, "", 0.0f, 0},
        {"walk Bot Path 3", GoalWord::Walk, "Bot Path 3", 0.0f, 0},
        {"  ride   Boat Deck ", GoalWord::Ride, "Boat Deck", 0.0f, 0},
        {"clear", GoalWord::Clear, "", 0.0f, 0},
        {"clear 25.5", GoalWord::Clear, "", 25.5f, 0},
        {"kill Sword Man Zalim", GoalWord::Kill, "Sword Man Zalim", 0.0f, 0},
        {"Hunt", GoalWord::Hunt, "", 0.0f, 0},
        {"use Level Complete Pickup", GoalWord::Use, "Level Complete Pickup", 0.0f, 0},
        {"use Level Complete Pickup within 6", GoalWord::Use, "Level Complete Pickup", 6.0f, 0},
        {"zone", GoalWord::Zone, "", 0.0f, 0},
        {"strike Gate Lock 3", GoalWord::Strike, "Gate Lock", 0.0f, 3},
        {"press Continue", GoalWord::Press, "Continue", 0.0f, 0},
        {"wait 2.5", GoalWord::Wait, "", 2.5f, 0},
        {"waitfor Wave 2", GoalWord::WaitFor, "Wave 2", 0.0f, 0},
        {"follow Princess", GoalWord::Follow, "Princess", 0.0f, 0},
        {"guard Villager 1", GoalWord::Guard, "Villager 1", 0.0f, 0},
    };
    for (const Case& c : cases) {
        GoalListReading reading = ReadGoalList({c.line});
        // These two assertions stop the test before goals[0] is read from a list that may be
        // empty.
        ASSERT_EQ(reading.error, "") << c.line;
        ASSERT_EQ(reading.goals.size(), 1u) << c.line;
        const Goal& goal = reading.goals[0];
        EXPECT_EQ(goal.word, c.word) << c.line;
        EXPECT_EQ(goal.name, c.name) << c.line;
        EXPECT_FLOAT_EQ(goal.amount, c.amount) << c.line;
        EXPECT_EQ(goal.count, c.count) << c.line;
    }
}

TEST(GoalList, ALineItCannotReadIsNamedWithItsNumberAndTheWordAtFault)
{
    struct Case {
        const char* line;
        const char* named;
    };
    // Strike takes its last word as the count, so "strike Gate Lock" is faulted at "Lock", while
    // "strike 3" has a count but no name left. A number can also be refused for its value: a
    // distance may not be negative, nor a count of blows a fraction.
    const Case cases[] = {
        {"shoot Deer", "\"shoot\" is not a goal word"},
        {"walk", "\"walk\" needs the name of an object"},
        {"practice hard", "\"practice\" takes nothing after it, but \"hard\" follows"},
        {"clear ten", "\"ten\" is not a distance in metres"},
        {"clear -5", "\"-5\" is not a distance in metres"},
        {"use Crate within near", "\"near\" is not a distance in metres"},
        {"wait", "\"wait\" needs a number of seconds"},
        {"wait soon", "\"soon\" is not a number of seconds"},
        {"strike Gate Lock", "\"Lock\" is not a count of blows"},
        {"strike 3", "\"strike\" needs an object name and a count of blows"},
        {"strike Gate Lock 2.5", "\"2.5\" is not a count of blows"},
        {"   ", "goal 2 is empty"},
    };
    for (const Case& c : cases) {
        // The bad line stands between two good ones, so the message must pick out the second,
        // counting from one.
        GoalListReading reading = ReadGoalList({"practice", c.line, "zone"});
        EXPECT_NE(reading.error.find(c.named), std::string::npos) << reading.error;
        // A line of spaces has no text to quote, so only the other lines must appear in quotes
        // after their number.
        if (std::string(c.line).find_first_not_of(' ') != std::string::npos) {
            EXPECT_NE(reading.error.find("goal 2 \""), std::string::npos) << reading.error;
        }
    }
}

}  // namespace
