// F12 in the window: the frame just drawn goes to a PNG in the data folder's "screenshots"
// folder, named by the local time to the millisecond so quick presses never overwrite each other.
#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

class ScreenshotKey {
public:
    // `save` writes the last drawn frame to the given file and says whether it could.
    ScreenshotKey(std::filesystem::path dataFolder, std::function<bool(const std::filesystem::path&)> save);

    // Called once a frame after drawing: takes the picture on the frame F12 went down. Returns the
    // file written, or an empty path when nothing was taken (a failure is logged, never fatal).
    std::filesystem::path Poll(std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

    // "hartwood-2026-12-23_18-04-05.123.png" for that moment in local time.
    static std::string FileName(std::chrono::system_clock::time_point moment);

private:
    std::filesystem::path folder;
    std::function<bool(const std::filesystem::path&)> save;
};
