// The options panel's rows: a slider shows the stored option and stores every move, a toggle
// says "On" or "Off" and flips it, a list of choices steps round its values (showing a stored
// value that is none of them as it is), and a row naming no option says so in the log.
#include <gtest/gtest.h>

#include "OptionsFixture.h"
#include "menu/options/OptionChoice.h"
#include "menu/options/OptionSlider.h"
#include "menu/options/OptionToggle.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

class OptionWidgetsTest : public OptionsFixture {
protected:
    // The label gets no parent, so hiding a row does not hide its label.
    static Text* Label(const char* name) { return GameObject::Create(name)->AddComponent<Text>(); }
};

TEST_F(OptionWidgetsTest, ASliderShowsTheStoredOptionAndStoresEveryMove)
{
    // The key, the range and the label are all set before the bracket closes, so the first frame
    // finds the row complete.
    World::Get().BeginConstruction();
    GameObject* row = GameObject::Create("Field of view");
    Slider* slider = row->AddComponent<Slider>();
    slider->minValue = 60;
    slider->maxValue = 110;
    // Makes the slider round, which is why 92.4 below is stored as 92 and shown without decimals.
    slider->wholeNumbers = true;
    OptionSlider* option = row->AddComponent<OptionSlider>();
    option->key = "FieldOfView";
    option->valueText = Label("Value");
    option->suffix = "°";
    World::Get().EndConstruction();
    Step();
    // The fixture empties the store, so 65 is the option's own default and not the slider's lower
    // end of 60.
    EXPECT_FLOAT_EQ(slider->value, 65.0f) << "the default before any choice";
    EXPECT_EQ(option->valueText->text, "65°");
    slider->SetValue(92.4f);
    Step();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("FieldOfView"), 92.0f);
    EXPECT_EQ(option->valueText->text, "92°");
}

TEST_F(OptionWidgetsTest, AToggleSaysItsStateAndFlipsTheOption)
{
    World::Get().BeginConstruction();
    GameObject* row = GameObject::Create("Head bob");
    OptionToggle* toggle = row->AddComponent<OptionToggle>();
    toggle->key = "ViewBob";
    toggle->caption = Label("Caption");
    World::Get().EndConstruction();
    Step();
    EXPECT_EQ(toggle->caption->text, "On");
    toggle->Flip();
    // No frame is stepped after Flip, so the caption has to change within the call.
    EXPECT_EQ(toggle->caption->text, "Off");
    // The fallback of -1 tells a stored 0 from an option that was never stored.
    EXPECT_EQ(PlayerPrefs::GetInt("ViewBob", -1), 0);
    toggle->Flip();
    EXPECT_EQ(PlayerPrefs::GetInt("ViewBob", -1), 1);
}

TEST_F(OptionWidgetsTest, AListOfChoicesStepsRoundAndShowsAStrangeValueAsItIs)
{
    World::Get().BeginConstruction();
    GameObject* row = GameObject::Create("Frame-rate cap");
    OptionChoice* choice = row->AddComponent<OptionChoice>();
    choice->key = "FrameCap";
    choice->labels = {"Off", "30", "60"};
    choice->values = {"0", "30", "60"};
    choice->valueText = Label("Value");
    World::Get().EndConstruction();
    Step();
    const struct {
        int step;  // +1 Next, -1 Previous
        const char* shown;
        // With nothing stored the list stands at "Off". The third step goes past the end back to
        // "Off", and the last goes back from there to "60".
        int stored;
    } steps[] = {{+1, "30", 30}, {+1, "60", 60}, {+1, "Off", 0}, {-1, "60", 60}};
    for (const auto& s : steps) {
        s.step > 0 ? choice->Next() : choice->Previous();
        EXPECT_EQ(choice->valueText->text, s.shown);
        EXPECT_EQ(PlayerPrefs::GetInt("FrameCap", -1), s.stored);
    }
    // Written behind the widget's back, with a value its list lacks. Hiding and showing the row
    // makes it read the store again.
    PlayerPrefs::SetInt("FrameCap", 75);
    row->SetActive(false);
    row->SetActive(true);
    EXPECT_EQ(choice->valueText->text, "75") << "a hand-edited store is shown as it is";
    choice->Next();
    EXPECT_EQ(choice->valueText->text, "Off") << "and either arrow starts the list";
}

TEST_F(OptionWidgetsTest, ARowNamingNoOptionSaysSoInTheLog)
{
    // Set up before the row exists, so a message is caught whether it comes when the component is
    // added or on the first frame.
    LogCapture log;
    GameObject* row = GameObject::Create("Mystery");
    row->AddComponent<OptionToggle>()->key = "Fov";
    Step();
    EXPECT_EQ(log.CountMentions("'Fov' is no option"), 1u);
    // The log must also name the object, so that the faulty row can be found in a scene.
    EXPECT_EQ(log.CountMentions("Mystery"), 1u);
}

}  // namespace
