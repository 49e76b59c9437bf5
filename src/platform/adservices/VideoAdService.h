// The video-ad service: full-screen videos for named placements, each show answered with how it
// ended. Called on the main thread; the answer may come from any thread.
#pragma once
#include <functional>
#include <string>

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

class VideoAdService {
public:
    virtual ~VideoAdService() = default;

    // Whether this device can play the service's videos at all.
    virtual bool IsSupported() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    // Whether a video is ready for the service's placements.
    virtual bool IsReady() const = 0;
    // An empty placement is the service's default one.
    virtual void Show(const std::string& placementId, std::function<void(ShowResult)> onResult) = 0;

    virtual bool IsShowingFullScreenAd() const { return false; }
};
