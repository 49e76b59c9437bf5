// The ad settings: the identifiers the game hands to the ad services, and how the built-in house
// ads behave (how fast they load, how often they fill, which failures to play out). Shipped in
// assets/ads/adservices.json; a player or developer may override keys in the data folder.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

struct AdServicesSettings {
    // Ad unit identifiers of the ad SDK.
    std::string bannerId = "hartwood-house-banner";
    std::string interstitialId = "hartwood-house-interstitial";
    std::string networkRewardedVideoId = "hartwood-house-rewarded";
    // The video-ad service: game identifier, test mode, and the placements of the two kinds of video.
    std::string androidGameId = "hartwood-house-video";
    bool videoTestAds = false;
    std::string rewardedVideoPlacementId;  // empty: the service's default placement
    std::string placementId = "rewardedVideo";

    // The house ads. A load takes loadSeconds of real time and fills with the chance fillRate; a
    // non-empty loadError or showError makes every load or show fail with that message.
    bool videoSupported = true;
    float loadSeconds = 0.5f;
    float fillRate = 1.0f;
    std::string loadError;
    std::string showError;
    float cardSeconds = 5.0f;  // how long a full-screen card counts down before it closes itself
    double rewardAmount = 200.0;
    std::string rewardType = "coins";

    bool operator==(const AdServicesSettings&) const = default;

    // The shipped file, then the keys of the override file (if there is one) over it. A file that
    // cannot be read or holds a fault is one log line naming the file and the fault; the settings
    // it would have changed keep their earlier values, and the file is left as it is.
    static AdServicesSettings Load(
        const std::filesystem::path& shippedFile, const std::filesystem::path& overrideFile);

    // Reads the keys of one JSON object over `settings`. Returns the fault ("" when there is
    // none); on a fault `settings` is left unchanged.
    static std::string Apply(std::string_view text, AdServicesSettings& settings);
};
