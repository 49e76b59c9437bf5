// What happens when the file or the folder cannot be used: damaged files are kept aside and a
// fresh store started, an unusable folder is a clear error, and a failing disk never loses values
// held in memory.
#include "PrefsTestSupport.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsError.h"

#include <cctype>
#include <csignal>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

// The tests put a store folder into a bad state, drive the static PlayerPrefs through Open, Save
// and Close, and judge it by the files left behind, the captured log and the values read back.
// Each damageCases entry builds one bad prefs.sqlite, and the first test runs the same checks over
// the whole table. PlayerPrefs is shared by the process, so a test closes the store before opening
// it again.
constexpr const char* storeSchema = "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind "
                                    "IN ('int','float','string')), value)";

// The connection is local to this function, so callers read or overwrite the file's bytes only
// after it has gone out of scope.
void MakeDatabase(const fs::path& file, const std::vector<const char*>& statements)
{
    SqliteDb db(file);
    for (const char* sql : statements) db.Exec(sql);
}

// prefs.sqlite.damaged-YYYYMMDD-HHMMSS
bool IsKeptName(const std::string& name)
{
    // The 15 characters after the prefix are 8 digits, a dash and 6 digits. The length is checked
    // first, so the loop knows how many it will meet. Only the shape is tested: digits that form
    // no real date pass too.
    const std::string prefix = "prefs.sqlite.damaged-";
    if (name.size() != prefix.size() + 15 || !name.starts_with(prefix)) return false;
    for (size_t i = prefix.size(); i < name.size(); ++i)
        if (i - prefix.size() == 8 ? name[i] != '-' : !std::isdigit(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

// `make` gets the path of a store file that does not exist yet. `withWal` says that it also writes
// a "-wal" file, which must then be kept under the matching name.
struct DamageCase {
    const char* name;
    std::function<void(const fs::path& file)> make;
    bool withWal;
};

const DamageCase damageCases[] = {
    {"garbage bytes, with a -wal beside them",
        [](const fs::path& file) {
            WriteBytes(file, std::string(3000, 'x'));
            WriteBytes(file.string() + "-wal", "not a wal either");
        },
        true},
    {"SQLite with another schema",
        [](const fs::path& file) {
            MakeDatabase(file,
                {"CREATE TABLE settings(name TEXT, setting INTEGER)",
                    "INSERT INTO settings VALUES ('a', 1)"});
        },
        false},
    {"a prefs table with other columns",
        [](const fs::path& file) { MakeDatabase(file, {"CREATE TABLE prefs(key TEXT PRIMARY KEY, value)"}); },
        false},
    {"our schema plus another table",
        [](const fs::path& file) {
            // The prefs table itself is right here, so the extra table alone has to make the file
            // count as damaged.
            MakeDatabase(file, {storeSchema, "CREATE TABLE extra(x)"});
        },
        false},
    {"an unreadable value",
        [](const fs::path& file) {
            // The row passes the CHECK because its kind is 'int', and `value` has no declared
            // type, so SQLite stores the text as it is. The schema is right and only the value
            // does not fit its kind.
            MakeDatabase(file, {storeSchema, "INSERT INTO prefs VALUES ('volume', 'int', 'loud')"});
        },
        false},
    {"a damaged table page (quick_check fails)",
        [](const fs::path& file) {
            MakeDatabase(file, {storeSchema, "INSERT INTO prefs VALUES ('volume', 'int', 3)"});
            std::string bytes = ReadBytes(file);
            // Three pages are the schema, the table and the index SQLite makes for the text
            // primary key. The fill below relies on page 2 being there.
            ASSERT_GE(bytes.size(), 3u * 4096);
            // 104 bytes from offset 4096 are cleared, which takes in the page's b-tree header.
            // Page 1 is untouched, so the file still has a valid header and the expected schema.
            std::fill(bytes.begin() + 4096, bytes.begin() + 4200, '\0');  // page 2: the table's root
            WriteBytes(file, bytes);
        },
        false},
};

}  // namespace

TEST(PrefsDamage, ADamagedFileIsMovedAsideWithOneWarningAndAFreshStoreStarted)
{
    for (const DamageCase& c : damageCases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        c.make(folder.File());
        // The bytes are copied before Open, because afterwards a fresh store stands at this same
        // path.
        const std::string original = ReadBytes(folder.File());
        const std::string originalWal = c.withWal ? ReadBytes(folder.File().string() + "-wal") : "";

        LogCapture log;
        PlayerPrefs::Open(folder.Path());

        const std::vector<fs::path> kept = DamagedFiles(folder.Path());  // the file, and its -wal/-shm if any
        ASSERT_FALSE(kept.empty());
        // The list is sorted and a name sorts before the same name with "-wal" or "-shm" added, so
        // the first entry is the database itself.
        const fs::path& moved = kept[0];
        EXPECT_TRUE(IsKeptName(moved.filename().string())) << moved;
        EXPECT_EQ(ReadBytes(moved), original);
        for (size_t i = 1; i < kept.size(); ++i)
            EXPECT_TRUE(kept[i] == moved.string() + "-wal" || kept[i] == moved.string() + "-shm") << kept[i];
        if (c.withWal) {
            EXPECT_TRUE(fs::exists(moved.string() + "-wal"));
            EXPECT_EQ(ReadBytes(moved.string() + "-wal"), originalWal);
        }
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
        // The space after the path matters: the kept file's path begins with the same text, and
        // without the space it would satisfy this check on its own.
        EXPECT_THAT(log.Lines()[0].text, HasSubstr(folder.File().string() + " "));
        EXPECT_THAT(log.Lines()[0].text, HasSubstr(moved.string()));

        // The fresh store is empty and works.
        EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
        // Closing and opening again makes the 8 come from the file. The counts below also show
        // that the fresh store is accepted on that second Open, with no new warning and no further
        // kept file.
        PlayerPrefs::SetInt("volume", 8);
        PlayerPrefs::Close();
        PlayerPrefs::Open(folder.Path());
        EXPECT_EQ(PlayerPrefs::GetInt("volume"), 8);
        PlayerPrefs::Close();
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(DamagedFiles(folder.Path()).size(), kept.size());
    }
}

// Both Opens can fall within the same second, when a name made from the time alone would be the
// same twice.
TEST(PrefsDamage, ASecondDamagedFileGetsItsOwnNameAndBothAreKept)
{
    TempFolder folder;
    WriteBytes(folder.File(), "first garbage");
    PlayerPrefs::Open(folder.Path());
    PlayerPrefs::Close();
    WriteBytes(folder.File(), "second garbage");
    PlayerPrefs::Open(folder.Path());
    PlayerPrefs::Close();

    const std::vector<fs::path> kept = DamagedFiles(folder.Path());
    ASSERT_EQ(kept.size(), 2u);
    std::vector<std::string> contents = {ReadBytes(kept[0]), ReadBytes(kept[1])};
    // Sorted because the order of the kept names need not be the order in which the files were
    // damaged.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string> {"first garbage", "second garbage"}));
}

TEST(PrefsDamage, AFolderThatCannotBeCreatedIsAClearError)
{
    TempFolder temp;
    WriteBytes(temp.Path() / "blocker", "a regular file");
    // A path below a regular file fails with ENOTDIR for every user, root included, so the test
    // does not depend on permissions.
    const fs::path folder = temp.Path() / "blocker" / "hartwood";
    try {
        PlayerPrefs::Open(folder);
        FAIL() << "Open should have thrown";
    } catch (const PrefsError& error) {
        EXPECT_THAT(error.what(), HasSubstr(folder.string()));
        EXPECT_THAT(error.what(), HasSubstr("Not a directory"));
    }
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_EQ(PlayerPrefs::GetInt("anything", 5), 5);
}

// A full disk, made real with a file size limit: writes fail with EFBIG (SIGXFSZ is ignored).
TEST(PrefsDamage, AFailingDiskIsLoggedOnceAndTheValuesAreSavedWhenItWorksAgain)
{
    TempFolder folder;
    PlayerPrefs::Open(folder.Path());
    PlayerPrefs::SetInt("before", 1);
    PlayerPrefs::Save();

    rlimit original {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &original), 0);
    // The default action of SIGXFSZ ends the process. Once it is ignored, the write returns an
    // error that the store can handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = original;
    // Only the soft limit is lowered, so it can be raised again without privileges. One 200 KiB
    // value is already well past 64 KiB.
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    LogCapture log;
    const std::string big(200 * 1024, 'b');
    PlayerPrefs::SetString("big", big);
    PlayerPrefs::Save();
    PlayerPrefs::SetString("big2", big);
    PlayerPrefs::Save();
    EXPECT_EQ(log.Lines().size(), 1u);
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_THAT(log.Lines()[0].text, HasSubstr(folder.File().string()));
    EXPECT_EQ(PlayerPrefs::GetString("big"), big) << "the value is kept in memory";

    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &original), 0);
    std::signal(SIGXFSZ, previousHandler);
    PlayerPrefs::SetInt("after", 2);
    PlayerPrefs::Save();
    // Read through a second connection while the store is still open, so the row must come from
    // the file and not from PlayerPrefs' memory.
    EXPECT_EQ(StoredRow(folder.File(), "after"), "int:2");
    PlayerPrefs::Close();

    PlayerPrefs::Open(folder.Path());
    EXPECT_EQ(PlayerPrefs::GetInt("before"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("big"), big);
    EXPECT_EQ(PlayerPrefs::GetString("big2"), big);
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 2);
    PlayerPrefs::Close();
    // Only errors are counted, so lines of other levels after the recovery do not fail the test.
    const auto errors = std::count_if(log.Lines().begin(), log.Lines().end(),
        [](const LogLine& line) { return line.level == LogLevel::Error; });
    EXPECT_EQ(errors, 1) << "logged once, not once per failed batch";
}
