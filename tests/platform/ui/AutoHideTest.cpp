// The pop-up that hides itself: it stays up for its time, and showing it again restarts the time.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/ui/AutoHide.h"

namespace {

class AutoHideTest : public EngineFixture { };

TEST_F(AutoHideTest, HidesAfterItsTimeAndShowingAgainRestartsIt)
{
    GameObject* popup = GameObject::Create("Pointsbg");
    popup->AddComponent<AutoHide>()->Seconds = 1.0f;
    Step(50);  // 60 frames a second
    EXPECT_TRUE(popup->activeSelf());
    popup->SetActive(false);
    popup->SetActive(true);
    Step(50);
    EXPECT_TRUE(popup->activeSelf()) << "the second showing got its full second";
    Step(15);
    EXPECT_FALSE(popup->activeSelf());
}

}  // namespace
