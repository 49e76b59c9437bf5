#include "platform/adservices/HouseAdSdk.h"

#include "platform/adservices/HouseBannerView.h"
#include "platform/adservices/HouseInterstitialAd.h"
#include "platform/adservices/HouseRewardedAd.h"

// House ads serve every ad unit alike; the identifiers matter to a real ad network only.
std::shared_ptr<BannerView> HouseAdSdk::CreateBanner(const std::string&, AdSize size, AdPosition position)
{
    return std::make_shared<HouseBannerView>(backend, size, position);
}

std::shared_ptr<InterstitialAd> HouseAdSdk::CreateInterstitial(const std::string&)
{
    return std::make_shared<HouseInterstitialAd>(backend);
}

std::shared_ptr<RewardedAd> HouseAdSdk::CreateRewardedAd(const std::string&)
{
    return std::make_shared<HouseRewardedAd>(backend);
}
