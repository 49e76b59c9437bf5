// Rebinding a control: the press replaces the control's keys or its pad buttons, a press another
// control had is swapped onto it, a d-pad direction that steers an axis is refused, and the
// player's file names only what the player changed and reads back as it was written.
#include <gtest/gtest.h>

#include <string>

#include "platform/input/BindingEditor.h"
#include "platform/input/TouchControls.h"

namespace {

// The cases below rest on this mix: Jump and Crouch have a key and a pad button, Forward only a
// key, Fire only a mouse button, and the two d-pad directions steer an axis.
const char* const table = R"({
    "buttons": {"Jump": ["Space", "Gamepad A"], "Crouch": ["C", "Gamepad B"], "Forward": ["W"],
                "Fire": ["Mouse0"]},
    "axes": {"Xbox Dpad X": [{"negative": "Gamepad DpadLeft", "positive": "Gamepad DpadRight"}],
             "Mouse X": [{"source": "Mouse DeltaX", "scale": 0.1}]}})";

// A parse error is reported without ending the test, since a fatal assertion cannot be used in a
// function that returns a value; the caller then goes on with an empty table.
InputBindings Parsed(const std::string& text)
{
    std::string error;
    auto parsed = InputBindings::Parse(text, error);
    EXPECT_TRUE(parsed) << error;
    return parsed.value_or(InputBindings());
}

// The result is dereferenced unchecked, so pass only names that FromName knows.
InputSource Source(const char* name) { return *InputSource::FromName(name); }

// "Space, Gamepad A" for a control's sources.
std::string Sources(const InputBindings& bindings, const char* control)
{
    std::string text;
    // Sources are joined in stored order, so the comparisons below check order as well as content.
    for (const InputSource& s : BindingEditor::SourcesOf(bindings, control))
        text += (text.empty() ? "" : ", ") + s.name();
    return text;
}

TEST(BindingEditorTest, APressReplacesItsColumnAndIsSwappedOffTheControlThatHadIt)
{
    // A new press goes to the end of the list: Jump starts as "Space, Gamepad A", loses Space to F
    // and reads "Gamepad A, F". The displaced source goes to the control that lost the press, so
    // Crouch gets Space when Jump takes C. Forward has no pad button to give back, so Jump just
    // loses Gamepad A.
    const struct {
        const char* what;
        const char* control;
        const char* press;
        const char* other;    // the control it was taken from
        const char* jump;     // Jump afterwards
        const char* crouch;   // Crouch afterwards
        const char* forward;  // Forward afterwards
    } cases[] = {
        {"a free key", "Jump", "F", "", "Gamepad A, F", "C, Gamepad B", "W"},
        {"a mouse button another control had", "Jump", "Mouse0", "Fire", "Gamepad A, Mouse0", "C, Gamepad B",
            "W"},
        {"a key another control had: swapped", "Jump", "C", "Crouch", "Gamepad A, C", "Gamepad B, Space",
            "W"},
        {"a pad button another had: swapped", "Crouch", "Gamepad A", "Jump", "Space, Gamepad B",
            "C, Gamepad A", "W"},
        {"onto a control with no pad button", "Forward", "Gamepad A", "Jump", "Space", "C, Gamepad B",
            "W, Gamepad A"},
        {"the control's own key", "Jump", "Space", "", "Gamepad A, Space", "C, Gamepad B", "W"},
    };
    for (const auto& c : cases) {
        // Bind edits the table in place, so each case parses a fresh one.
        InputBindings bindings = Parsed(table);
        const RebindOutcome outcome = BindingEditor::Bind(bindings, c.control, Source(c.press));
        EXPECT_TRUE(outcome.bound) << c.what;
        // An empty name means nothing was taken from another control, which also holds when a
        // control is given its own key again.
        EXPECT_EQ(outcome.otherControl, c.other) << c.what;
        EXPECT_EQ(Sources(bindings, "Jump"), c.jump) << c.what;
        EXPECT_EQ(Sources(bindings, "Crouch"), c.crouch) << c.what;
        EXPECT_EQ(Sources(bindings, "Forward"), c.forward) << c.what;
    }
    // The cases have no column for Fire, so its side of the mouse button swap is checked here.
    // Mouse buttons share the column of the keys, which is why a key can replace one.
    InputBindings bindings = Parsed(table);
    EXPECT_EQ(Sources(bindings, "Fire"), "Mouse0");
    BindingEditor::Bind(bindings, "Jump", Source("Mouse0"));
    EXPECT_EQ(Sources(bindings, "Fire"), "Space") << "Fire takes the key Jump gave up";
}

TEST(BindingEditorTest, ADpadDirectionThatSteersAnAxisIsRefused)
{
    InputBindings bindings = Parsed(table);
    const RebindOutcome outcome = BindingEditor::Bind(bindings, "Jump", Source("Gamepad DpadLeft"));
    EXPECT_FALSE(outcome.bound);
    EXPECT_EQ(outcome.refusedBy, "Xbox Dpad X");
    // A refusal must leave the control's sources and their order untouched.
    EXPECT_EQ(Sources(bindings, "Jump"), "Space, Gamepad A");
}

TEST(BindingEditorTest, ThePlayersFileNamesOnlyWhatChangedKeepsTheirAxesAndReadsBack)
{
    const InputBindings shipped = Parsed(table);
    InputBindings effective = shipped;
    BindingEditor::Bind(effective, "Jump", Source("C"));
    // Stands for what the player's file held before; its axis is not in the shipped table, so it
    // can reach the result only from here.
    const InputBindings kept
        = Parsed(R"({"axes": {"Mouse Y": [{"source": "Mouse DeltaY", "scale": -0.2}]}})");
    const InputBindings over = BindingEditor::Overrides(effective, shipped, kept);
    // One press changed two controls, because C was swapped off Crouch; both must be written or
    // the swap would be half lost on reading back.
    EXPECT_EQ(over.buttons().size(), 2u) << "Jump and Crouch, nothing else";
    EXPECT_EQ(Sources(over, "Jump"), "Gamepad A, C");
    EXPECT_EQ(Sources(over, "Crouch"), "Gamepad B, Space");
    ASSERT_EQ(over.axes().size(), 1u);
    EXPECT_EQ(over.axes().at("Mouse Y").front().scale, -0.2f);

    // The file's text is the same table again, axis pairs and scales included.
    const InputBindings again = Parsed(shipped.ToText());
    EXPECT_EQ(again.ToText(), shipped.ToText());
    // Equal texts alone would not show something that ToText drops both times, so the parsed
    // fields are read as well.
    const AxisBinding& dpad = again.axes().at("Xbox Dpad X").front();
    EXPECT_EQ(dpad.positive.name(), "Gamepad DpadRight");
    // Fatal, because the next line dereferences it.
    ASSERT_TRUE(dpad.negative);
    EXPECT_EQ(dpad.negative->name(), "Gamepad DpadLeft");
    EXPECT_EQ(again.axes().at("Mouse X").front().scale, 0.1f);
}

}  // namespace
