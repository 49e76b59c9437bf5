// The engine log: game code writes plain lines here, and tests read them back.
#pragma once
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    // Silences the console (headless runs print only their summary line when asked to).
    static void SetConsoleLevel(LogLevel minimum);
};

// Collects every line logged while it lives; tests use it to read the game's log lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    bool Contains(std::string_view text) const;
    size_t Count(std::string_view text) const;
    // Lines that contain the fragment anywhere, for messages that carry names and values.
    size_t CountMentions(std::string_view fragment) const;
    void Clear() { lines.clear(); }

    // Called by the log for every line while this capture is the newest one.
    void Append(LogLine line) { lines.push_back(std::move(line)); }

private:
    std::vector<LogLine> lines;
    LogCapture* previous = nullptr;
};
