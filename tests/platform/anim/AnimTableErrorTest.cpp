// A table file that cannot be used is reported once with its file and the entry at fault,
// and the characters that name it stand still instead of playing half a table.
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "platform/core/Debug.h"

namespace {

// Gives animators table files that can't be used and checks the single error each one causes.
// ErrorFor writes the table, creates characters that name it, runs a few frames and returns the
// logged message for the test to search. The message has to name the file, the faulty entry and
// the animator, while the character stays without a state. A separate test covers controller names
// that lead out of the anim folder.
class AnimTableErrorTest : public AnimFixture {
protected:
    // The one error line logged while the animators named the table and ran a frame.
    std::string ErrorFor(const std::string& json)
    {
        WriteTable("broken", json);
        LogCapture log;
        // Two characters share the table, so an error logged per character would show up as a
        // count of two.
        Animator* first = MakeCharacter("broken", {"ArmR"});
        MakeCharacter("broken", {"ArmR"});
        Step(3);
        EXPECT_EQ(first->currentState(), "");
        std::vector<std::string> errors;
        for (const LogLine& line : log.Lines())
            if (line.level == LogLevel::Error) errors.push_back(line.text);
        EXPECT_EQ(errors.size(), 1u) << "reported once, however many characters use it";
        // With no error logged this returns empty text, so the caller's searches fail with a
        // message instead of reading the front of an empty vector.
        return errors.empty() ? "" : errors.front();
    }
};

// A valid clip for the cases whose fault lies in the states or in the syntax after it.
const std::string Clip = R"("clips": { "Walk": { "duration": 1.0 } })";

TEST_F(AnimTableErrorTest, MessageNamesFileAndEntry)
{
    struct Case {
        std::string json;
        std::string entryAndFault;
    };
    // Entries are counted from 1 in the messages: the second state, "Run", is reported as state 2.
    // An event at 1.5 lies outside a clip that lasts 1 second.
    const Case cases[] = {
        {R"({ "clips": { "Walk": { "duration": 1, "channels": [ { "part": "ArmR", "rotation": { "amplitud": [1, 0, 0] } } ] } },
              "states": [ { "clip": "Walk" } ] })",
            R"(clip "Walk", channel 1: unknown key "amplitud")"},
        {"{ " + Clip + R"(, "states": [ { "clip": "Walk" }, { "clip": "Run" } ] })",
            R"(state 2 ("Run"): "clip" names no clip: "Run")"},
        {"{ " + Clip + R"(, "states": [ { "clip": "Walk", "when": { "Speed": 1 } } ] })",
            R"(state 1 ("Walk"), condition on "Speed": no such parameter in "parameters")"},
        {R"({ "clips": { "Fire": { "duration": 1, "events": [ { "time": 1.5, "method": "FireArrowFunc" } ] } },
              "states": [ { "clip": "Fire" } ] })",
            R"(clip "Fire", event 1: time lies outside the clip)"},
        {R"({ "clips": { "Walk": { "duration": 0 } }, "states": [ { "clip": "Walk" } ] })",
            R"(clip "Walk": "duration" must be at least 0.01 seconds)"},
        {"{ " + Clip + R"(, "states": [ { "clip": "Walk" } ], )", "parse error at line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entryAndFault);
        // Every case writes to the same table name, so the old characters and the loaded tables
        // are cleared first; a kept table would hide the new text.
        World::Get().Reset();
        AnimTableLibrary::Clear();
        std::string error = ErrorFor(c.json);
        EXPECT_NE(error.find((assets / "anim" / "broken.json").generic_string() + ": "), std::string::npos)
            << error;
        EXPECT_NE(error.find(c.entryAndFault), std::string::npos) << error;
        EXPECT_NE(error.find("Animator on \"Character\""), std::string::npos) << error;
    }
}

TEST_F(AnimTableErrorTest, ControllerMustNameATableInsideTheAnimFolder)
{
    // A real file waits where "../secret" leads from the anim folder, so the refusal can't be put
    // down to a missing file. "/etc/passwd" covers absolute paths, which replace the base folder
    // when joined with std::filesystem.
    std::ofstream(assets / "secret.json") << "{}";
    for (const char* controller : {"../secret", "/etc/passwd", "anim/../../secret"}) {
        SCOPED_TRACE(controller);
        LogCapture log;
        Animator* animator = MakeCharacter(controller, {});
        Step(1);
        EXPECT_EQ(animator->currentState(), "");
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].text.find(
                      std::string("controller \"") + controller + "\" must name a table inside"),
            std::string::npos)
            << log.Lines()[0].text;
    }
}

}  // namespace
