// Which canvases draw and take taps, and in what order, as UIs are switched on and off.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EngineFixture.h"
#include "UiTestScene.h"

namespace {

class CanvasTest : public EngineFixture {
protected:
    static std::string Roots()
    {
        std::string names;
        for (const Canvas* canvas : Canvas::RootCanvases())
            names += (names.empty() ? "" : " ") + canvas->gameObject()->name;
        return names;
    }
};

TEST_F(CanvasTest, RootsGoBackToFrontBySortingOrderThenByTheOrderTheyWereMade)
{
    GameObject* pause = MakeCanvas("Pause", 2);
    GameObject* hud = MakeCanvas("Hud", 0);
    GameObject* hints = MakeCanvas("Hints", 0);
    // A canvas inside another panel's canvas draws with it, not on its own.
    GameObject* inner = MakeBox("Inner", hud, 0, 0, 10, 10);
    inner->AddComponent<Canvas>()->sortingOrder = 5;
    EXPECT_EQ(Roots(), "Hud Hints Pause");

    // Switched off and on again, a canvas keeps its place among equals.
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* roots;
    };
    const Step steps[] = {
        {"hud hidden", [&] { hud->SetActive(false); }, "Hints Pause"},
        {"hud shown", [&] { hud->SetActive(true); }, "Hud Hints Pause"},
        // Its inner canvas still belongs to it and stays hidden with it.
        {"hud canvas off", [&] { hud->GetComponent<Canvas>()->SetEnabled(false); }, "Hints Pause"},
        {"hud canvas on", [&] { hud->GetComponent<Canvas>()->SetEnabled(true); }, "Hud Hints Pause"},
        {"pause under all", [&] { pause->GetComponent<Canvas>()->sortingOrder = -1; }, "Pause Hud Hints"},
        {"hints destroyed", [&] { Object::DestroyImmediate(hints); }, "Pause Hud"},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(Roots(), step.roots) << step.what;
    }
}

TEST_F(CanvasTest, CopiesAndTemplatesDrawOnlyOnceAwake)
{
    GameObject* original = MakeCanvas("Popup", 1);
    original->MarkAsTemplate();
    MakeCanvas("Hud", 1);
    EXPECT_EQ(Roots(), "Hud");
    Object::Instantiate(original);
    EXPECT_EQ(Roots(), "Hud Popup(Clone)");
}

}  // namespace
