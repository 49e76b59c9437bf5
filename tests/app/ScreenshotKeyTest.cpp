// The screenshot key: one picture per press, in the data folder's screenshots folder, named by time.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

#include "app/ScreenshotKey.h"
#include "platform/core/Debug.h"
#include "platform/input/Input.h"

namespace {

namespace fs = std::filesystem;

class ScreenshotKeyTest : public ::testing::Test {
protected:
    // The key state belongs to the whole process and the folder outlives a test, so both are
    // cleared before and after each one.
    void SetUp() override
    {
        Input::Reset();
        fs::remove_all(data);
    }
    void TearDown() override
    {
        Input::Reset();
        fs::remove_all(data);
    }
    // One frame's input step with F12 held or not.
    static void Frame(bool f12)
    {
        // The key is set before the frame begins, so that the Poll after it sees the new state.
        Input::SetKey(KeyCode::F12, f12);
        Input::BeginFrame();
    }

    // Declared before the key, whose constructor takes this path; members are initialised in the
    // order they are declared.
    fs::path data = fs::temp_directory_path() / ("hartwood-shots-" + std::to_string(getpid()));
    std::vector<fs::path> saved;
    // Stands in for the real picture writer: it notes the path, leaves a small file there and
    // reports success.
    ScreenshotKey key {data, [this](const fs::path& file) {
                           saved.push_back(file);
                           std::ofstream(file) << "png";
                           return true;
                       }};
};

TEST_F(ScreenshotKeyTest, OnePicturePerPressInTheScreenshotsFolder)
{
    Frame(false);
    EXPECT_TRUE(key.Poll().empty());
    Frame(true);
    fs::path first = key.Poll();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.parent_path(), data / "screenshots");
    EXPECT_TRUE(fs::exists(first));
    Frame(true);
    EXPECT_TRUE(key.Poll().empty()) << "holding the key takes no more pictures";
    // The key has to come up for a frame before holding it counts as a second press.
    Frame(false);
    Frame(true);
    // Names go down to the millisecond, so a time 5 ms ahead keeps the two pictures from sharing
    // one.
    EXPECT_FALSE(key.Poll(std::chrono::system_clock::now() + std::chrono::milliseconds(5)).empty());
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_NE(saved[0], saved[1]);
}

TEST_F(ScreenshotKeyTest, NamesSortByTimeToTheMillisecond)
{
    auto moment = std::chrono::system_clock::now();
    std::string a = ScreenshotKey::FileName(moment);
    std::string b = ScreenshotKey::FileName(moment + std::chrono::milliseconds(1));
    EXPECT_LT(a, b);
    EXPECT_EQ(a.rfind("hartwood-", 0), 0u);
    // Only the length of the sample counts: 36 characters, whatever the moment, which needs every
    // field padded to a fixed width.
    EXPECT_EQ(a.size(), std::string("hartwood-2026-12-23_18-04-05.123.png").size());
}

TEST_F(ScreenshotKeyTest, AFolderThatCannotBeMadeIsLoggedAndNothingIsSaved)
{
    // A plain file at the data folder's path makes it impossible to create a screenshots folder
    // beneath it.
    std::ofstream(data) << "a file where the folder should be";
    LogCapture log;
    Frame(true);
    EXPECT_TRUE(key.Poll().empty());
    EXPECT_TRUE(saved.empty());
    EXPECT_GT(log.CountMentions("screenshot not taken"), 0u);
}

}  // namespace
