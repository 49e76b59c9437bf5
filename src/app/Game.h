// One run of hartwood: start-up (data folder, save, assets), the frame loop, and the
// orderly end that flushes the save and reports the result.
#pragma once
#include <filesystem>
#include <memory>

#include "app/AppOptions.h"
#include "app/RunSummary.h"

class AutoplayBot;

class Game {
public:
    Game(AppOptions options, std::filesystem::path assets);
    ~Game();

    // Returns the process exit code.
    int Run();

    static constexpr float HeadlessFrame = 1.0f / 60.0f;
    // A headless run with no limit of its own stops here, so a script never hangs.
    static constexpr double HeadlessDefaultSeconds = 600.0;

private:
    int CheckData();
    bool StartUp();
    void RunHeadless();
    bool ShouldStop(long frames) const;
    RunSummary Summarise(long frames, double wall) const;
    void ShutDown();

    AppOptions options;
    std::filesystem::path assets;
    std::shared_ptr<AutoplayBot> bot;  // with --autoplay
};
