/*
 * Keeps the current settings and the two ad services in one process-wide record. Configure and
 * UseSettings replace both services with house ads, Install puts in others, and Sdk and Video
 * start house ads on demand when their slot is empty.
 */
#include "platform/adservices/AdServices.h"

#include "platform/adservices/HouseAdSdk.h"
#include "platform/adservices/HouseVideoAdService.h"

namespace {

struct Services {
    AdServicesSettings settings;
    std::shared_ptr<AdSdk> sdk;
    std::shared_ptr<VideoAdService> video;
};

Services& S()
{
    static Services services;
    return services;
}

// Fills in whichever service is missing with house ads of the current settings.
void StartHouseAds()
{
    // When both slots are empty they get the same backend, and so share its clock, worker and
    // single full-screen card.
    auto backend = std::make_shared<HouseAdBackend>(S().settings);
    if (!S().sdk) S().sdk = std::make_shared<HouseAdSdk>(backend);
    if (!S().video) S().video = std::make_shared<HouseVideoAdService>(backend);
}

}  // namespace

void AdServices::Configure(const std::filesystem::path& assetsFolder, const std::filesystem::path& dataFolder)
{
    // An empty data folder stays an empty path, which Load takes as no override; joining the file
    // name would point into the working directory.
    UseSettings(AdServicesSettings::Load(assetsFolder / "ads" / SettingsFileName,
        dataFolder.empty() ? dataFolder : dataFolder / SettingsFileName));
}

void AdServices::UseSettings(const AdServicesSettings& settings)
{
    S().settings = settings;
    // StartHouseAds leaves a filled slot alone, so without these resets the old services would
    // stay, with the old settings.
    S().sdk.reset();
    S().video.reset();
    StartHouseAds();
}

void AdServices::Install(std::shared_ptr<AdSdk> sdk, std::shared_ptr<VideoAdService> video)
{
    S().sdk = std::move(sdk);
    S().video = std::move(video);
}

const AdServicesSettings& AdServices::Settings() { return S().settings; }

AdSdk& AdServices::Sdk()
{
    if (!S().sdk) StartHouseAds();
    return *S().sdk;
}

VideoAdService& AdServices::Video()
{
    if (!S().video) StartHouseAds();
    return *S().video;
}

bool AdServices::FullScreenAdShowing()
{
    return (S().sdk && S().sdk->IsShowingFullScreenAd()) || (S().video && S().video->IsShowingFullScreenAd());
}

void AdServices::Shutdown()
{
    S().sdk.reset();
    S().video.reset();
    S().settings = AdServicesSettings();
}
