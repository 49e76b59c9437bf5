// The live settings panel: every frame three float prefs change (SetFloat x3 + EndFrame).
// Reports the main thread's mean cost per frame as the time (target: under 5 us; manual timing, so
// only the four calls are counted) and, as counters, the worst frame of the 10,000 and percentiles.
//   BM_SettingsPanelFrame           frames back to back (far faster than any game runs)
//   BM_SettingsPanelFrameUnchanged  the same values every frame: nothing to write (noise floor)
//   BM_SettingsPanelFramePaced      one frame every 0.8 ms, as a game loop would run (takes ~8 s)
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <stdlib.h>
#include <string>
#include <thread>
#include <vector>

namespace {

class BenchFolder {
public:
    BenchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "hw-prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~BenchFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

constexpr int frames = 10000;

void SettingsPanelFrames(benchmark::State& state, bool valuesChange, std::chrono::microseconds framePeriod)
{
    using Clock = std::chrono::steady_clock;
    Debug::SetConsoleLevel(LogLevel::Warning);
    BenchFolder folder;
    PlayerPrefs::Open(folder.path);
    PlayerPrefs::SetFloat("audio.master", 0.0f);
    PlayerPrefs::SetFloat("audio.music", 0.0f);
    PlayerPrefs::SetFloat("video.fov", 60.0f);
    PlayerPrefs::Save();

    std::vector<Clock::duration> times;
    times.reserve(frames);
    float slider = 0.0f;
    Clock::time_point nextFrame = Clock::now();
    for (auto _ : state) {
        if (framePeriod.count() > 0) {
            nextFrame += framePeriod;
            std::this_thread::sleep_until(nextFrame);
        }
        if (valuesChange) slider += 1.0f / 1024.0f;
        const Clock::time_point start = Clock::now();
        PlayerPrefs::SetFloat("audio.master", slider);
        PlayerPrefs::SetFloat("audio.music", slider * 0.5f);
        PlayerPrefs::SetFloat("video.fov", 60.0f + slider);
        PlayerPrefs::EndFrame();
        times.push_back(Clock::now() - start);
        state.SetIterationTime(std::chrono::duration<double>(times.back()).count());
    }
    PlayerPrefs::Close();  // after the timed loop: not counted

    std::sort(times.begin(), times.end());
    const auto micros = [&](double quantile) {
        const size_t index = std::min(times.size() - 1, static_cast<size_t>(quantile * times.size()));
        return std::chrono::duration<double, std::micro>(times[index]).count();
    };
    state.counters["worst_frame_us"] = micros(1.0);
    state.counters["p999_frame_us"] = micros(0.999);
    state.counters["p99_frame_us"] = micros(0.99);
    state.counters["p50_frame_us"] = micros(0.5);
}

void BM_SettingsPanelFrame(benchmark::State& state) { SettingsPanelFrames(state, true, {}); }
void BM_SettingsPanelFrameUnchanged(benchmark::State& state) { SettingsPanelFrames(state, false, {}); }
void BM_SettingsPanelFramePaced(benchmark::State& state)
{
    SettingsPanelFrames(state, true, std::chrono::microseconds(800));
}

}  // namespace

BENCHMARK(BM_SettingsPanelFrame)->Iterations(frames)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SettingsPanelFrameUnchanged)->Iterations(frames)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SettingsPanelFramePaced)->Iterations(frames)->UseManualTime()->Unit(benchmark::kMicrosecond);
