/*
 * Sends each log line to two places: the newest living capture, if there is one, and a coloured
 * console logger on stderr. Captures form a stack through their previous pointers, so a nested one
 * hides the outer one until it is destroyed. They must therefore end in the reverse order of their
 * creation. The console level does not affect what a capture receives.
 */
#include "platform/core/Debug.h"

#include <mutex>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace {

// Lines may come from worker threads (the preference writer, ad services), so the
// capture chain is guarded.
std::mutex captureMutex;
LogCapture* activeCapture = nullptr;

spdlog::logger& Console()
{
    // Made on first use and only once, since spdlog refuses a second logger registered under the
    // same name.
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto created = spdlog::stderr_color_mt("hartwood");
        created->set_pattern("[%l] %v");
        return created;
    }();
    return *logger;
}

void Write(LogLevel level, std::string_view message)
{
    {
        // The lock covers only the capture; it is released before the console write, which relies
        // on the logger's own locking.
        std::lock_guard lock(captureMutex);
        if (activeCapture) activeCapture->Append({level, std::string(message)});
    }
    switch (level) {
    case LogLevel::Info:
        // The message is passed as an argument, not as the format, so braces in it are printed as
        // they are.
        Console().info("{}", message);
        break;
    case LogLevel::Warning:
        Console().warn("{}", message);
        break;
    case LogLevel::Error:
        Console().error("{}", message);
        break;
    }
}

}  // namespace

void Debug::Log(std::string_view message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, message); }

void Debug::SetConsoleLevel(LogLevel minimum)
{
    switch (minimum) {
    case LogLevel::Info:
        Console().set_level(spdlog::level::info);
        break;
    case LogLevel::Warning:
        Console().set_level(spdlog::level::warn);
        break;
    case LogLevel::Error:
        Console().set_level(spdlog::level::err);
        break;
    }
}

LogCapture::LogCapture()
{
    std::lock_guard lock(captureMutex);
    // Remembers the capture that was active, which the destructor puts back.
    previous = activeCapture;
    activeCapture = this;
}

LogCapture::~LogCapture()
{
    std::lock_guard lock(captureMutex);
    activeCapture = previous;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts lines whose whole text is equal: "saved" does not count "saved 3 items", while
// CountMentions does.
size_t LogCapture::Count(std::string_view text) const
{
    size_t count = 0;
    for (const LogLine& line : lines)
        if (line.text == text) ++count;
    return count;
}

// Counts lines, not occurrences, so a line holding the fragment twice adds one.
size_t LogCapture::CountMentions(std::string_view fragment) const
{
    size_t count = 0;
    for (const LogLine& line : lines)
        if (line.text.find(fragment) != std::string::npos) ++count;
    return count;
}
