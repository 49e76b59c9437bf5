// Kills a child that writes preferences (tests/platform/prefs/child) with SIGKILL at random moments
// and checks after each kill that the file is sound, that no batch is half applied, and that
// everything the child had reported as saved is there.
#include "PrefsTestSupport.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#ifndef HW_PREFS_CRASH_CHILD
#error "HW_PREFS_CRASH_CHILD must name the crash child executable"
#endif

extern char** environ;

namespace {

struct ChildRun {
    int lastFlushed = -1;  // the last counter the child reported as saved, -1 if none
    int reports = 0;
};

// Starts the child, kills it after `life`, and returns what it reported.
ChildRun RunAndKill(const std::filesystem::path& folder, std::chrono::microseconds life)
{
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    std::string program = HW_PREFS_CRASH_CHILD, folderArg = folder.string();
    char* argv[] = {program.data(), folderArg.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        throw std::runtime_error("posix_spawn " + program + ": " + std::strerror(spawned));
    }

    std::this_thread::sleep_for(life);
    kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child ended by itself before the kill (status " << status << ")";

    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        output.append(buffer, static_cast<size_t>(n));
    }
    close(pipeFds[0]);

    ChildRun run;
    for (size_t at = output.find("flushed "); at != std::string::npos; at = output.find("flushed ", at + 1)) {
        const size_t end = output.find('\n', at);
        if (end == std::string::npos) break;  // a line cut short by the kill
        run.lastFlushed = std::stoi(output.substr(at + 8, end - at - 8));
        ++run.reports;
    }
    return run;
}

// Reads the batch keys through a connection of the test's own. Returns the batch counter
// (0 when no batch was ever committed) after checking the batch is whole.
int CheckFile(const std::filesystem::path& file)
{
    if (!std::filesystem::exists(file)) return 0;  // killed before Open created it
    SqliteDb db(file);
    EXPECT_EQ(db.QueryText("PRAGMA integrity_check"), "ok");
    if (db.QueryText("SELECT count(*) FROM sqlite_schema WHERE name = 'prefs'") == "0")
        return 0;  // killed in Open
    std::map<std::string, std::string> rows;
    SqliteStatement select(db, "SELECT key, kind || ':' || value FROM prefs");
    while (select.Step()) rows[std::string(select.ColumnText(0))] = std::string(select.ColumnText(1));
    if (rows.empty()) return 0;

    EXPECT_EQ(rows.size(), 11u);
    const std::string first = rows["b0"];
    if (!first.starts_with("int:")) {
        ADD_FAILURE() << "b0 is \"" << first << "\"";
        return 0;
    }
    for (const char* key : {"b0", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9"})
        EXPECT_EQ(rows[key], first) << "half-applied batch";
    const int counter = std::stoi(first.substr(4));
    EXPECT_EQ(rows["label"], "string:" + std::to_string(counter) + std::string(3000, '.'))
        << "half-applied batch";
    return counter;
}

}  // namespace

TEST(PrefsCrash, AWriterKilledAtRandomMomentsLeavesWholeBatchesAndKeepsWhatItSaved)
{
    TempFolder folder;
    const unsigned seed = std::random_device {}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> lifeMicros(0, 60000);

    constexpr int kills = 60;
    int counter = 0, runsWithReports = 0;
    for (int run = 0; run < kills && !testing::Test::HasFailure(); ++run) {
        const ChildRun child = RunAndKill(folder.Path(), std::chrono::microseconds(lifeMicros(random)));
        if (child.reports > 0) ++runsWithReports;

        const int stored = CheckFile(folder.File());
        EXPECT_GE(stored, child.lastFlushed) << "run " << run << ": a saved value was lost";
        EXPECT_GE(stored, counter) << "run " << run << ": the file went back in time";
        counter = stored;

        // The store itself opens it as a sound store: nothing is moved aside, nothing logged.
        LogCapture log;
        PlayerPrefs::Open(folder.Path());
        EXPECT_EQ(PlayerPrefs::GetInt("b9"), counter);
        PlayerPrefs::Close();
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    }
    EXPECT_TRUE(DamagedFiles(folder.Path()).empty());
    EXPECT_GT(runsWithReports, kills / 4) << "the child rarely got to save before it was killed";
    EXPECT_GT(counter, 0);
}
