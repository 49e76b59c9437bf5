/*
 * Keeps one video loaded ahead and answers each show with a result. Initialize starts the first
 * load, and the end of each card answers the caller and starts the next.
 */
#include "platform/adservices/HouseVideoAdService.h"

void HouseVideoAdService::Initialize(const std::string&, bool testModeOn)
{
    if (!IsSupported() || isInitialized) return;
    isInitialized = true;
    inTestMode = testModeOn;
    LoadNext();
}

void HouseVideoAdService::LoadNext()
{
    loaded = false;
    unsigned load = ++loads;
    bool fills = backend->LoadOutcome().empty();
    std::weak_ptr<HouseVideoAdService> self = weak_from_this();
    backend->After(backend->settings().loadSeconds, [self, load, fills] {
        // The fill was decided when the load began; it counts only if no newer load has started
        // since.
        if (auto service = self.lock(); service && service->loads == load) service->loaded = fills;
    });
}

void HouseVideoAdService::Show(const std::string&, std::function<void(ShowResult)> onResult)
{
    // Failing here leaves the loaded flag as it was, so the video is not used up.
    if (!IsReady() || !backend->settings().showError.empty()) {
        Answer(std::move(onResult), ShowResult::Failed);
        return;
    }
    auto self = shared_from_this();
    HouseAdCardLook look {"Video", "Skip", backend->settings().cardSeconds, inTestMode};
    // Copies onResult instead of moving it, because the Failed answer below still needs it if the
    // backend refuses the card.
    auto onEnd = [self, onResult](bool watched) {
        self->Answer(onResult, watched ? ShowResult::Finished : ShowResult::Skipped);
        self->LoadNext();
    };
    if (!backend->ShowCard(look, std::move(onEnd))) Answer(std::move(onResult), ShowResult::Failed);
}

// The result is handed to the backend's Post, not called directly; an empty callback is dropped.
void HouseVideoAdService::Answer(std::function<void(ShowResult)> onResult, ShowResult result)
{
    if (!onResult) return;
    backend->Post([onResult = std::move(onResult), result] { onResult(result); });
}
