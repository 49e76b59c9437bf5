/*
 * Checks the preference store both through its own reads and by looking at the rows in its file.
 * Each test opens the store on a temporary folder and closes it again, since the store is static
 * and one folder is open at a time. Values are read from memory while open, and they reach the
 * file through Save, Close, opening another folder, or a delayed write after EndFrame.
 */
#include "platform/prefs/PlayerPrefs.h"
#include "PrefsTestSupport.h"
#include "platform/core/Debug.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

// The defaults differ from every stored value in the table, so a read that fell back to its
// default cannot pass for a stored one.
struct TypeCase {
    const char* name;
    std::function<void()> store;  // what the game did to key "k"
    bool has;
    int intRead;  // reads with the defaults -7, -7.5f and "none"
    float floatRead;
    std::string stringRead;
};

// Kinds are never converted. After the string "3" replaces the int 3, GetInt gives the default -7,
// and an int 42 read as a float gives -7.5.
const TypeCase typeCases[] = {
    {"missing key", [] {}, false, -7, -7.5f, "none"},
    {"int", [] { PlayerPrefs::SetInt("k", 42); }, true, 42, -7.5f, "none"},
    {"int extremes", [] { PlayerPrefs::SetInt("k", INT_MIN); }, true, INT_MIN, -7.5f, "none"},
    {"float", [] { PlayerPrefs::SetFloat("k", 0.1f); }, true, -7, 0.1f, "none"},
    {"string", [] { PlayerPrefs::SetString("k", "Ærø – 日本 'quoted'"); }, true, -7, -7.5f,
        "Ærø – 日本 'quoted'"},
    {"empty string", [] { PlayerPrefs::SetString("k", ""); }, true, -7, -7.5f, ""},
    {"int replaced by string",
        [] {
            PlayerPrefs::SetInt("k", 3);
            PlayerPrefs::SetString("k", "3");
        },
        true, -7, -7.5f, "3"},
    {"float replaced by int in a later frame",
        [] {
            PlayerPrefs::SetFloat("k", 2.5f);
            // Saving first puts the float in the file, so the int has to replace an existing row
            // and not just a pending change.
            PlayerPrefs::Save();
            PlayerPrefs::SetInt("k", 2);
        },
        true, 2, -7.5f, "none"},
    {"deleted after saving",
        [] {
            PlayerPrefs::SetInt("k", 1);
            PlayerPrefs::Save();
            // The row is already in the file, so the deletion must reach it too, or the key would
            // come back on reopening.
            PlayerPrefs::DeleteKey("k");
        },
        false, -7, -7.5f, "none"},
    {"DeleteAll after saving",
        [] {
            PlayerPrefs::SetString("k", "x");
            PlayerPrefs::Save();
            PlayerPrefs::DeleteAll();
        },
        false, -7, -7.5f, "none"},
};

void ExpectReads(const TypeCase& c)
{
    EXPECT_EQ(PlayerPrefs::HasKey("k"), c.has);
    EXPECT_EQ(PlayerPrefs::GetInt("k", -7), c.intRead);
    // The comparison is exact, so 0.1f must survive the trip through the file without losing a
    // bit.
    EXPECT_EQ(PlayerPrefs::GetFloat("k", -7.5f), c.floatRead);
    EXPECT_EQ(PlayerPrefs::GetString("k", "none"), c.stringRead);
}

}  // namespace

TEST(PlayerPrefs, ReadsGiveTheStoredValueOfTheRightKindOrTheDefaultBeforeAndAfterReopening)
{
    for (const TypeCase& c : typeCases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        PlayerPrefs::Open(folder.Path());
        c.store();
        ExpectReads(c);  // from memory
        PlayerPrefs::Close();
        EXPECT_FALSE(PlayerPrefs::HasKey("k")) << "Close forgets the values";
        PlayerPrefs::Open(folder.Path());
        ExpectReads(c);  // from the file
        PlayerPrefs::Close();
    }
}

TEST(PlayerPrefs, DefaultParametersAreZeroAndEmpty)
{
    TempFolder folder;
    PlayerPrefs::Open(folder.Path());
    EXPECT_EQ(PlayerPrefs::GetInt("absent"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("absent"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("absent"), "");
    EXPECT_EQ(PlayerPrefs::FilePath(), folder.File());
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::FilePath(), std::filesystem::path());
}

TEST(PlayerPrefs, OpeningAnotherFolderClosesTheFirstAndSavesIt)
{
    TempFolder first, second;
    PlayerPrefs::Open(first.Path());
    PlayerPrefs::SetInt("level", 4);
    // Nothing has called EndFrame or Save, so the level reaches the first file only if this Open
    // flushes the old store.
    PlayerPrefs::Open(second.Path());
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    PlayerPrefs::Close();
    EXPECT_EQ(StoredRow(first.File(), "level"), "int:4");
}

TEST(PlayerPrefs, AChangeReachesTheFileWithinOneSecondWithoutSave)
{
    TempFolder folder;
    PlayerPrefs::Open(folder.Path());
    PlayerPrefs::SetFloat("audio.master", 0.75f);
    PlayerPrefs::EndFrame();
    const auto start = std::chrono::steady_clock::now();
    std::optional<std::string> row;
    // The loop only sleeps and looks, so the write must happen without further calls from this
    // thread. It waits up to 3 s, beyond the 1 s limit, so a late write shows up as slow and not
    // as missing.
    while (!row && std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        row = StoredRow(folder.File(), "audio.master");
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(row, "float:0.75");
    EXPECT_LT(elapsed, std::chrono::seconds(1));
    PlayerPrefs::Close();
}

TEST(PlayerPrefs, SaveAndCloseWriteEvenChangesOfAnUnfinishedFrame)
{
    TempFolder folder;
    PlayerPrefs::Open(folder.Path());
    PlayerPrefs::SetInt("saved", 1);  // no EndFrame
    PlayerPrefs::Save();
    EXPECT_EQ(StoredRow(folder.File(), "saved"), "int:1");

    // The earlier Save cannot cover this change, so only Close can bring it to the file.
    PlayerPrefs::SetString("closed", "yes");  // no EndFrame, no Save
    PlayerPrefs::Close();
    EXPECT_EQ(StoredRow(folder.File(), "closed"), "string:yes");
}

TEST(PlayerPrefs, NaNIsRefusedWithAWarningAndTheOldValueKept)
{
    TempFolder folder;
    PlayerPrefs::Open(folder.Path());
    PlayerPrefs::SetFloat("fov", 70.0f);
    // Capturing starts after the valid store, so the single line counted belongs to the NaN.
    LogCapture log;
    PlayerPrefs::SetFloat("fov", std::nanf(""));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(PlayerPrefs::GetFloat("fov"), 70.0f);
    PlayerPrefs::Close();
    // The file is checked as well, since a refused value must not reach it even when memory still
    // holds 70.
    EXPECT_EQ(StoredRow(folder.File(), "fov"), "float:70.0");
}
