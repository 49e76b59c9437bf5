// Rebinding in the game: a row's press asks for a key, the next press is bound at once, written
// to the player's bindings.json and read back at the next start; Escape cancels, a key another
// control had is swapped onto it and said so, a damaged player file is reported and kept aside
// when a new one replaces it, and "Reset all" brings back the shipped table.
#include <gtest/gtest.h>

#include <fstream>

#include "../../platform/prefs/PrefsTestSupport.h"
#include "EngineFixture.h"
#include "menu/options/BindingRow.h"
#include "menu/options/ControlsPage.h"
#include "menu/options/OptionsMenu.h"
#include "platform/input/BindingEditor.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCapture.h"
#include "platform/input/TouchControls.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace fs = std::filesystem;

namespace {

// Jump and Crouch have a key and a pad button each, so a rebinding can be seen to change the one
// and keep the other. Fire has a mouse button alone.
const char* const shipped = R"({"buttons": {"Jump": ["Space", "Gamepad A"], "Crouch": ["C", "Gamepad B"],
                                            "Fire": ["Mouse0"]}})";

// Each test gets its own folder, holding the shipped table, the player's bindings and the
// preferences. Tests call Start themselves, so one can put a player file in the folder first.
class ControlsPageTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Input::Reset();
        TouchControls::Reset();
        Input::InstallFrameHook();
        PlayerPrefs::Open(data.Path());
        std::ofstream(data.Path() / "shipped.json") << shipped;
    }
    void TearDown() override
    {
        // The scene goes down before the input state and the preferences its components work with.
        // Disarming the capture keeps a prompt left open by one test from taking the first key of
        // the next.
        EngineFixture::TearDown();
        KeyCapture::Disarm();
        PlayerPrefs::Close();
        TouchControls::Reset();
        Input::Reset();
    }

    // The game's start: the shipped table and the player's file over it.
    void Start()
    {
        // Forgets the bindings in memory, so a second Start in the same test can only get them
        // from the files.
        TouchControls::Reset();
        // Loading has to succeed without a player file and with a damaged one too: both happen in
        // these tests, and the shipped table then stands alone.
        ASSERT_TRUE(TouchControls::LoadBindings(data.Path() / "shipped.json", PlayerFile()));
        // The whole tree is wired inside one construction bracket and the first Step comes after
        // it, so no frame runs with half the fields set.
        World::Get().BeginConstruction();
        GameObject* root = GameObject::Create("Options");
        menu = root->AddComponent<OptionsMenu>();
        menu->Panel = GameObject::Create("OptionsPanel", root);
        menu->Panel->SetActive(false);
        GameObject* controls = GameObject::Create("Controls", menu->Panel);
        page = controls->AddComponent<ControlsPage>();
        page->Order = {"Jump", "Crouch", "Fire"};
        page->Message = Label("Message", controls);
        page->Prompt = GameObject::Create("Key Prompt", controls);
        page->PromptText = Label("Prompt Text", page->Prompt);
        // One row for each entry of Order, in the same order: row 0 is Jump, row 1 Crouch and row
        // 2 Fire. The tests pick rows by these numbers.
        for (int i = 0; i < 3; ++i) {
            GameObject* object = GameObject::Create("Row", controls);
            BindingRow* row = object->AddComponent<BindingRow>();
            row->Name = Label("Name", object);
            row->Keys = GameObject::Create("Keys", object)->AddComponent<Button>();
            row->KeysCaption = Label("Caption", row->Keys->gameObject());
            row->Pad = GameObject::Create("Pad", object)->AddComponent<Button>();
            row->PadCaption = Label("Caption", row->Pad->gameObject());
            page->Rows.push_back(row);
        }
        menu->Controls = page;
        menu->Pages = {controls};
        World::Get().EndConstruction();
        // One frame passes with the panel closed and one after it opens, so a test can read the
        // captions as soon as Start returns.
        Step();
        menu->Open();
        Step();
    }

    static Text* Label(const char* name, GameObject* parent)
    {
        return GameObject::Create(name, parent)->AddComponent<Text>();
    }
    fs::path PlayerFile() const { return data.Path() / "bindings.json"; }

    // A key pressed and let go, one frame each.
    static void Tap(KeyCode key)
    {
        // The release gets a frame of its own, so the key is up again when Tap returns and a later
        // Tap of the same key counts as a new press.
        Input::SetKey(key, true);
        Step();
        Input::SetKey(key, false);
        Step();
    }
    // The prompt for a row, past the frame of the click that asked for it.
    void Ask(int row)
    {
        page->Rebind(row);
        Step();
    }
    static std::string Sources(const InputBindings& table, const char* control)
    {
        // Keeps the order of SourcesOf, and the expected strings depend on it: the shipped Jump
        // reads "Space, Gamepad A".
        std::string text;
        for (const InputSource& s : BindingEditor::SourcesOf(table, control))
            text += (text.empty() ? "" : ", ") + s.name();
        return text;
    }
    std::string Said() const { return page->Message->text; }

    // Removed only with the fixture, after TearDown has closed the preferences kept inside it.
    TempFolder data;
    OptionsMenu* menu = nullptr;
    ControlsPage* page = nullptr;
};

TEST_F(ControlsPageTest, TheNextKeyPressedIsBoundSavedAndReadBackAtTheNextStart)
{
    Start();
    EXPECT_EQ(page->Rows[0]->Name->text, "Jump");
    EXPECT_EQ(page->Rows[0]->KeysCaption->text, "Space");
    // The caption leaves out the device: "Gamepad A" is shown as "A" in the pad column.
    EXPECT_EQ(page->Rows[0]->PadCaption->text, "A");
    Ask(0);
    EXPECT_TRUE(page->Prompt->activeSelf());
    Tap(KeyCode::F);
    EXPECT_FALSE(page->Prompt->activeSelf());
    EXPECT_EQ(page->Rows[0]->KeysCaption->text, "F");
    // Tap would not do here: GetButtonDown holds for the frame of the press alone, so it is read
    // before the release.
    Input::SetKey(KeyCode::F, true);
    Step();
    EXPECT_TRUE(TouchControls::GetButtonDown("Jump")) << "the new key works at once";
    Input::SetKey(KeyCode::F, false);

    // The player's file names Jump alone, and the next start reads it over the shipped table.
    std::string error;
    // Read without the shipped table beneath it, so the count shows what was really written: one
    // control, not three.
    auto saved = InputBindings::Load(PlayerFile(), error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->buttons().size(), 1u);
    // F takes the place of Space, while the pad button stays. The new key goes to the end of the
    // list.
    EXPECT_EQ(Sources(*saved, "Jump"), "Gamepad A, F");
    // Drops the first scene; Start then builds a new one and points menu and page at it.
    World::Get().Reset();
    Start();
    EXPECT_EQ(Sources(TouchControls::CurrentBindings(), "Jump"), "Gamepad A, F");
    EXPECT_EQ(Sources(TouchControls::CurrentBindings(), "Crouch"), "C, Gamepad B");
}

TEST_F(ControlsPageTest, EscapeCancelsAndAKeyAnotherControlHadIsSwappedOntoIt)
{
    Start();
    Ask(0);
    Tap(KeyCode::Escape);
    EXPECT_NE(Said().find("unchanged"), std::string::npos) << Said();
    EXPECT_TRUE(menu->IsOpen()) << "the back key was the prompt's, not the panel's";
    // A cancelled prompt saves nothing, so there is still no player file.
    EXPECT_FALSE(fs::exists(PlayerFile()));

    // Jump gives up Space for C, and Crouch, which had C, receives Space in return. Both keep
    // their pad buttons, so neither control is left without a key.
    Ask(0);
    Tap(KeyCode::C);
    EXPECT_EQ(Sources(TouchControls::CurrentBindings(), "Jump"), "Gamepad A, C");
    EXPECT_EQ(Sources(TouchControls::CurrentBindings(), "Crouch"), "Gamepad B, Space");
    EXPECT_NE(Said().find("\"Crouch\", which now has Space"), std::string::npos) << Said();

    Tap(KeyCode::Escape);
    EXPECT_FALSE(menu->IsOpen()) << "with no prompt up, the back key closes the panel";
}

TEST_F(ControlsPageTest, ADamagedPlayersFileIsReportedAndKeptAsideWhenANewOneReplacesIt)
{
    // JSON that breaks off after the colon, written before Start so that the load meets it.
    std::ofstream(PlayerFile()) << "{ \"buttons\": ";
    Start();
    EXPECT_EQ(Sources(TouchControls::CurrentBindings(), "Jump"), "Space, Gamepad A") << "the shipped table";
    EXPECT_NE(Said().find("could not be read"), std::string::npos) << Said();
    // Any successful rebinding would do: the save it causes is what moves the damaged file out of
    // the way.
    Ask(1);
    Tap(KeyCode::V);
    std::string error;
    EXPECT_TRUE(InputBindings::Load(PlayerFile(), error)) << error;
    // The name is known only up to "damaged-", so the folder is searched. Exactly one copy must be
    // there, with its bytes unchanged.
    size_t kept = 0;
    for (const auto& entry : fs::directory_iterator(data.Path()))
        if (entry.path().filename().string().starts_with("bindings.json.damaged-")) {
            ++kept;
            EXPECT_EQ(ReadBytes(entry.path()), "{ \"buttons\": ");
        }
    EXPECT_EQ(kept, 1u);
}

TEST_F(ControlsPageTest, ResetAllBringsBackTheShippedTableAndRemovesThePlayersFile)
{
    Start();
    Ask(2);
    Tap(KeyCode::G);
    // Without this check the later one, that the file is gone, would also pass if it had never
    // been written.
    ASSERT_TRUE(fs::exists(PlayerFile()));
    page->ResetAll();
    EXPECT_EQ(Sources(TouchControls::CurrentBindings(), "Fire"), "Mouse0");
    EXPECT_FALSE(fs::exists(PlayerFile()));
    // No frame is stepped after ResetAll, so the call itself has to refresh the rows.
    EXPECT_EQ(page->Rows[2]->KeysCaption->text, "Mouse0");
}

}  // namespace
