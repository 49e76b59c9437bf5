// Writes preferences until it is killed: usage `hw_prefs_crash_child <data folder>`.
// Every frame is one batch that sets b0..b9 to the same counter and "label" to a padded text of it;
// every few frames it Saves and then prints "flushed N" (N is then in the file). PrefsCrashTest
// kills it with SIGKILL and checks the file.
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data folder>\n", argv[0]);
        return 2;
    }
    Debug::SetConsoleLevel(LogLevel::Warning);
    PlayerPrefs::Open(argv[1]);

    const std::string keys[] = {"b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9"};
    const std::string padding(3000, '.');  // large enough that the WAL grows and is checkpointed
    int counter = PlayerPrefs::GetInt("b0");
    const auto deadline
        = std::chrono::steady_clock::now() + std::chrono::seconds(20);  // never outlive the test
    for (int frame = 1; std::chrono::steady_clock::now() < deadline; ++frame) {
        ++counter;
        for (const std::string& key : keys) PlayerPrefs::SetInt(key, counter);
        PlayerPrefs::SetString("label", std::to_string(counter) + padding);
        PlayerPrefs::EndFrame();
        if (frame % 8 == 0) {
            PlayerPrefs::Save();
            const std::string line = "flushed " + std::to_string(counter) + "\n";
            if (write(STDOUT_FILENO, line.data(), line.size()) < 0) return 1;  // the test has gone
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    PlayerPrefs::Close();
    return 0;
}
