/*
 * Turns a press of F12 into a PNG on disk. Poll makes the folder, asks FileName for a name built
 * from the given moment, and hands the full path to the save callback; a step that fails is logged
 * and yields an empty path.
 */
#include "app/ScreenshotKey.h"

#include <ctime>
#include <iomanip>
#include <sstream>
#include <system_error>

#include "platform/core/Debug.h"
#include "platform/input/Input.h"

ScreenshotKey::ScreenshotKey(
    std::filesystem::path dataFolder, std::function<bool(const std::filesystem::path&)> save)
    : folder(std::move(dataFolder) / "screenshots"), save(std::move(save))
{
}

std::filesystem::path ScreenshotKey::Poll(std::chrono::system_clock::time_point now)
{
    if (!Input::GetKeyDown(KeyCode::F12)) return {};
    std::error_code error;
    // An existing folder is no error here, so this can run at every press, and the error code
    // keeps a full or read-only disk from throwing into the frame loop.
    std::filesystem::create_directories(folder, error);
    if (error) {
        Debug::LogWarning("screenshot not taken: cannot create " + folder.string() + ": " + error.message());
        return {};
    }
    std::filesystem::path file = folder / FileName(now);
    if (!save(file)) {
        Debug::LogWarning("screenshot not taken: cannot write " + file.string());
        return {};
    }
    Debug::Log("screenshot " + file.string());
    return file;
}

std::string ScreenshotKey::FileName(std::chrono::system_clock::time_point moment)
{
    std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local {};
    localtime_r(&seconds, &local);
    auto millis
        = std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count() % 1000;
    std::ostringstream name;
    // put_time stops at whole seconds, so the milliseconds are appended by hand; the zero fill
    // turns 7 into .007, which keeps names sorting by time.
    name << "hartwood-" << std::put_time(&local, "%Y-%m-%d_%H-%M-%S") << "." << std::setw(3)
         << std::setfill('0') << millis << ".png";
    return name.str();
}
