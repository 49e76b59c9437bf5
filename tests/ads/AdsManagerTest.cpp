// The ads manager stand-in: one live manager for the whole run, whose requests are kept in order.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "ads/AdsManager.h"

namespace {

class AdsManagerTest : public EngineFixture {
protected:
    void TearDown() override
    {
        World::Get().sceneLoader = nullptr;
        EngineFixture::TearDown();
    }
    static AdsManager* MakeManager() { return GameObject::Create("AdsManager")->AddComponent<AdsManager>(); }
    static int LiveManagers()
    {
        int count = 0;
        for (const auto& object : World::Get().Objects())
            if (object->GetComponent<AdsManager>() && !object->IsDestroying() && object->Slot()->object)
                ++count;
        return count;
    }
};

TEST_F(AdsManagerTest, LoadingTheMenuAgainLeavesTheFirstManagerInCharge)
{
    World::Get().sceneLoader = [](int) { MakeManager(); };
    AdsManager* first = MakeManager();
    for (int load = 0; load < 2; ++load) {
        SceneManager::LoadScene(0);
        Step();
    }
    EXPECT_EQ(AdsManager::Instance(), first);
    EXPECT_EQ(LiveManagers(), 1);
}

TEST_F(AdsManagerTest, RequestsAreKeptInOrderAndDroppedWhenNoSceneHasAManager)
{
    ASSERT_EQ(AdsManager::Instance(), nullptr);
    AdsManager* ads = MakeManager();
    AdsManager::Instance()->ShowVideoOrInterstitialAd();
    AdsManager::Instance()->ShowBannerAtBottom();
    AdsManager::Instance()->HideBanner();
    AdsManager::Instance()->ShowInterstitialOrVideoAd();
    EXPECT_EQ(ads->Requests(),
        (std::vector<std::string> {
            "ShowVideoOrInterstitialAd", "ShowBannerAtBottom", "HideBanner", "ShowInterstitialOrVideoAd"}));
    Object::Destroy(ads->gameObject());
    Step();
    EXPECT_EQ(AdsManager::Instance(), nullptr);
}

}  // namespace
