/*
 * Answers three calls from the scene: two switch Adnotloaded on or off and do nothing while it is
 * unset, and the third loads a scene by index.
 */
#include "ads/testing.h"

#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace {
const TypeRegistration<ads::testing> registration("testing", [](TypeBuilder<ads::testing>& t) {
    t.Field("Adnotloaded", &ads::testing::Adnotloaded);
    t.Method("Adnotloadedfunc", &ads::testing::Adnotloadedfunc);
    t.Method("UnActiveAdnotloadedfunc", &ads::testing::UnActiveAdnotloadedfunc);
    t.Method("Mainmenuefunc", &ads::testing::Mainmenuefunc);
});

// Has to stay equal to GameplayScene in Game.cpp, which turns on the touch controls for that
// index.
constexpr int GameplayScene = 1;
}  // namespace

namespace ads {

void testing::Adnotloadedfunc()
{
    if (Adnotloaded) Adnotloaded->SetActive(true);
}

void testing::UnActiveAdnotloadedfunc()
{
    if (Adnotloaded) Adnotloaded->SetActive(false);
}

void testing::Mainmenuefunc() { SceneManager::LoadScene(GameplayScene); }

}  // namespace ads
