// Where the game finds its ad services: the ad SDK and the video-ad service in use, and the ad
// settings. Unless the app or a test installs others, these are the built-in house ads.
#pragma once
#include <filesystem>
#include <memory>

#include "platform/adservices/AdSdk.h"
#include "platform/adservices/AdServicesSettings.h"
#include "platform/adservices/VideoAdService.h"

class AdServices {
public:
    static constexpr const char* SettingsFileName = "adservices.json";

    // Start-up: reads <assets>/ads/adservices.json and the player's <data folder>/adservices.json
    // over it, and puts house ads with those settings in service.
    static void Configure(const std::filesystem::path& assetsFolder, const std::filesystem::path& dataFolder);
    // House ads with these settings.
    static void UseSettings(const AdServicesSettings& settings);
    // Other services (a port's real SDK, a test's fakes); the settings stay.
    static void Install(std::shared_ptr<AdSdk> sdk, std::shared_ptr<VideoAdService> video);

    static const AdServicesSettings& Settings();
    static AdSdk& Sdk();
    static VideoAdService& Video();
    // A full-screen ad covers the game.
    static bool FullScreenAdShowing();

    // Drops the services and returns to the built-in settings; the next use starts house ads
    // afresh. For quitting and for tests.
    static void Shutdown();
};
