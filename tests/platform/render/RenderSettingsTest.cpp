// A scene turns night on by its preset or by a by-name call, and the look changes with it.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderSettings.h"

namespace {

using RenderSettingsTest = EngineFixture;

TEST_F(RenderSettingsTest, NightPresetDarkensTheLookAtStartAndSetNightSwitchesBack)
{
    GameObject* object = GameObject::Create("Look");
    object->SetActive(false);
    auto* look = object->AddComponent<RenderSettings>();
    look->preset = LookPreset::Night;
    look->topColor = Color::white();  // a preset wins over colours set beside it
    object->SetActive(true);
    EXPECT_EQ(&RenderSettings::Current(), look);
    EXPECT_TRUE(look->IsNight());
    EXPECT_LT(look->topColor.r + look->topColor.g + look->topColor.b, 0.3f);
    EXPECT_GT(look->starBrightness, 0.0f);

    object->SendMessage("SetNight", 0);
    EXPECT_FALSE(look->IsNight());
    EXPECT_EQ(look->starBrightness, 0.0f);
    EXPECT_GT(look->topColor.b, 0.5f);

    Object::Destroy(object);
    Step();
    EXPECT_NE(&RenderSettings::Current(), look);  // back to the default day look
    EXPECT_FALSE(RenderSettings::Current().fog);
}

}  // namespace
