// A button bound in scene data calls its method by name with its argument; a bad binding warns once.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "UiTestScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

class ButtonTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        manager = GameObject::Create("ScriptManager");
        // The method is found on the first component that has it, past those that do not.
        manager->AddComponent<Text>();
        // The tests keep this pointer to read the recorded calls. The button itself is bound to
        // the manager object, so it has to search the components to reach it.
        receiver = manager->AddComponent<UiReceiver>();
        GameObject* panel = MakePanel("PausePanel", MakeCanvas("Canvas"), 0, 0, 400, 400);
        button = MakeBox("Resume", panel, 0, 0, 100, 50)->AddComponent<Button>();
    }

    // The fields as a scene file names them.
    void Bind(const char* method, const char* kind, const std::string& text = "", int number = 0)
    {
        SetReference(*button, "target", manager);
        // SetField takes its type from the argument and writes through a pointer of that type. The
        // text therefore has to be a std::string here: a plain const char* would write a pointer
        // over the string field.
        SetField(*button, "method", std::string(method));
        SetEnum(*button, "argumentKind", kind);
        SetField(*button, "stringArgument", text);
        SetField(*button, "intArgument", number);
    }

    GameObject* manager = nullptr;
    UiReceiver* receiver = nullptr;
    Button* button = nullptr;
};

TEST_F(ButtonTest, BoundCallRunsOnceWithItsArgument)
{
    const struct {
        const char* method;
        const char* kind;
        std::string text;
        int number;
        const char* call;
    } cases[] = {
        {"Take", "String", "Restart", 0, "Take Restart"},
        {"TakeNumber", "Int", "", 7, "TakeNumber 7"},
        {"Poke", "None", "", 0, "Poke"},
    };
    for (const auto& c : cases) {
        // The rows share one receiver, so it is emptied first and each row compares against its
        // own single call.
        receiver->calls.clear();
        Bind(c.method, c.kind, c.text, c.number);
        button->Click();
        EXPECT_EQ(receiver->calls, std::vector<std::string> {c.call}) << c.method;
    }
}

TEST_F(ButtonTest, MethodNoComponentHasWarnsOnceNamingButtonAndMethod)
{
    Bind("AllButtonFunc", "String", "Resume");
    LogCapture log;
    button->Click();
    button->Click();
    // Two clicks must leave one line in the log. This is an ASSERT because the next check indexes
    // the first line, which would be out of bounds on an empty log.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    // The path is the chain of parents built in SetUp, from the canvas down to the button.
    EXPECT_EQ(Mentions(log, "Canvas/PausePanel/Resume"), 1u);
    EXPECT_EQ(Mentions(log, "'AllButtonFunc'"), 1u);
    EXPECT_TRUE(receiver->calls.empty());
}

TEST_F(ButtonTest, CodeListenersFollowTheBoundCallAndNeedAnInteractableButton)
{
    Bind("Poke", "None");
    // The listener writes into the same list as the bound call, so that one list shows both that
    // each ran and which came first.
    button->onClickExtra.AddListener([&] { receiver->calls.push_back("listener"); });
    SetField(*button, "interactable", false);
    button->Click();
    EXPECT_TRUE(receiver->calls.empty());
    button->interactable = true;
    button->Click();
    EXPECT_EQ(receiver->calls, (std::vector<std::string> {"Poke", "listener"}));
}

}  // namespace
