// The built-in video-ad service: a house video is a full-screen card with a skip button. Watched
// to its end it is Finished, skipped it is Skipped, and one that cannot show is Failed. A video
// loads when the service starts and again after each show.
#pragma once
#include <memory>

#include "platform/adservices/HouseAdBackend.h"
#include "platform/adservices/VideoAdService.h"

class HouseVideoAdService final : public VideoAdService,
                                  public std::enable_shared_from_this<HouseVideoAdService> {
public:
    explicit HouseVideoAdService(std::shared_ptr<HouseAdBackend> backend) : backend(std::move(backend)) { }

    bool IsSupported() const override { return backend->settings().videoSupported; }
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady() const override { return isInitialized && loaded && !backend->CardShowing(); }
    void Show(const std::string& placementId, std::function<void(ShowResult)> onResult) override;
    bool IsShowingFullScreenAd() const override { return backend->CardShowing(); }

    bool initialized() const { return isInitialized; }
    bool testMode() const { return inTestMode; }
    HouseAdBackend& house() const { return *backend; }

private:
    void LoadNext();
    void Answer(std::function<void(ShowResult)> onResult, ShowResult result);

    std::shared_ptr<HouseAdBackend> backend;
    bool isInitialized = false;
    bool inTestMode = false;
    bool loaded = false;
    unsigned loads = 0;
};
