// Shared checks of a loaded scene's buttons: each reaches a method its target has, and each
// string id is one the scene's controller knows.
#pragma once
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/ui/Button.h"

// Every button under a top-level object of the running scene, inactive ones included.
inline std::vector<Button*> AllSceneButtons()
{
    std::vector<Button*> buttons;
    for (const auto& object : World::Get().Objects()) {
        if (object->transform()->parent()) continue;
        for (Button* button : object->GetComponentsInChildren<Button>(true)) buttons.push_back(button);
    }
    return buttons;
}

// Expects the button's method on its target and its string argument among the known ids.
inline void ExpectButtonReachesKnownMethod(const Button& button, const std::set<std::string>& ids)
{
    const std::string where = button.gameObject()->name + " calling " + button.method;
    ASSERT_TRUE(button.target) << where;
    bool found = false;
    for (const auto& component : button.target->Components())
        found = found || component->Type().FindMethod(button.method);
    EXPECT_TRUE(found) << where;
    if (button.argumentKind == ButtonArgument::String) {
        EXPECT_TRUE(ids.count(button.stringArgument)) << where << " \"" << button.stringArgument << "\"";
    }
}
