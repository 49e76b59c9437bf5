// The Debian package as a player gets it: unpacked anywhere, the game runs from that folder with its
// own assets, keeps saves in the user's data folder, and the package names what it needs to run.
#include "IconSizes.h"
#include "ProcessRunner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// /usr/bin/env answers 127 when the program is not on PATH.
constexpr int ToolMissing = 127;

std::string ReadText(const fs::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first value of `key` in a desktop entry, or "" when it has none.
std::string DesktopValue(const std::string& entry, const std::string& key)
{
    std::smatch value;
    if (!std::regex_search(entry, value, std::regex("(^|\n)" + key + "=([^\n]*)"))) return {};
    return value[2].str();
}

std::set<std::string> FilesUnder(const fs::path& folder)
{
    std::set<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        files.insert(fs::relative(entry.path(), folder).string());
    return files;
}

}  // namespace

class DebPackage : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ProcessResult probe = RunProcess({"/usr/bin/env", "dpkg-deb", "--version"});
        if (probe.exitCode == ToolMissing)
            GTEST_SKIP() << "dpkg-deb is not installed: the Debian package is not checked";
        package
            = fs::path(HARTWOOD_DEB_FOLDER) / ("hartwood_" HARTWOOD_VERSION "_" + Architecture() + ".deb");
        ASSERT_TRUE(fs::is_regular_file(package))
            << package.string() << " was not built (see DebPackage.Build)";

        std::string pattern = (fs::temp_directory_path() / "hartwood-deb-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "cannot make a folder from " << pattern;
        // The game reports the folder it resolved from /proc/self/exe, which has no symlinks left.
        root = fs::canonical(pattern);
        const ProcessResult unpack
            = RunProcess({"/usr/bin/env", "dpkg-deb", "-x", package.string(), root.string()});
        ASSERT_EQ(unpack.exitCode, 0) << unpack.err;
    }

    void TearDown() override
    {
        std::error_code ignored;
        if (!root.empty()) fs::remove_all(root, ignored);
    }

    static std::string Architecture()
    {
        const ProcessResult run = RunProcess({"/usr/bin/env", "dpkg", "--print-architecture"});
        return run.LastLine();
    }

    // The unpacked game, started with the assets variable removed so only the package can serve
    // them, and with a data folder of its own.
    ProcessResult RunGame(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(),
            {"/usr/bin/env", "-u", "HARTWOOD_ASSETS", "XDG_DATA_HOME=" + DataHome().string(),
                (root / "usr/bin/hartwood").string()});
        return RunProcess(arguments);
    }

    fs::path DataHome() const { return root / "data-home"; }

    fs::path package;
    fs::path root;
};

TEST_F(DebPackage, UnpackedGameUsesTheAssetsBesideIt)
{
    const ProcessResult version = RunGame({"--version"});
    EXPECT_EQ(version.exitCode, 0) << version.err;
    EXPECT_EQ(version.LastLine(), "hartwood " HARTWOOD_VERSION);

    // The source tree is on this machine too: only the folder named proves which copy was read.
    const ProcessResult check = RunGame({"--check-data"});
    EXPECT_EQ(check.exitCode, 0) << check.err;
    EXPECT_EQ(check.LastLine(), "assets in " + (root / "usr/share/hartwood/assets").string() + " are valid");
}

TEST_F(DebPackage, UnpackedGamePlaysAndSavesUnderXdgDataHome)
{
    const std::set<std::string> installed = FilesUnder(root / "usr");

    const ProcessResult run = RunGame({"--headless", "--frames", "30", "--seed", "1"});

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::is_regular_file(DataHome() / "hartwood" / "prefs.sqlite"));
    EXPECT_EQ(FilesUnder(root / "usr"), installed) << "the game wrote beside its executable";
}

TEST_F(DebPackage, DependsOnItsLibrariesAndTheFont)
{
    const ProcessResult depends
        = RunProcess({"/usr/bin/env", "dpkg-deb", "--field", package.string(), "Depends"});
    ASSERT_EQ(depends.exitCode, 0) << depends.err;
    for (const char* needed : {"libsdl2", "libbullet", "libopenal", "libsqlite3", "fonts-dejavu-core"})
        EXPECT_NE(depends.out.find(needed), std::string::npos) << needed << " missing from: " << depends.out;
}

// The desktop finds the game and its icon by the names in these files, not by the files' own names.
TEST_F(DebPackage, DesktopEntryAndMetainfoNameInstalledFiles)
{
    const fs::path share = root / "usr/share";
    const std::string entry = ReadText(share / "applications/hartwood.desktop");
    ASSERT_FALSE(entry.empty()) << "no desktop entry in the package";
    const std::string exec = DesktopValue(entry, "Exec");
    EXPECT_TRUE(fs::is_regular_file(root / "usr/bin" / exec.substr(0, exec.find(' ')))) << "Exec=" << exec;
    const std::string icon = DesktopValue(entry, "Icon");
    for (int size : HicolorIconSizes) {
        const std::string edge = std::to_string(size);
        EXPECT_TRUE(
            fs::is_regular_file(share / "icons/hicolor" / (edge + "x" + edge) / "apps" / (icon + ".png")))
            << "Icon=" << icon << " at " << edge << " px";
    }

    const std::string metainfo = ReadText(share / "metainfo/io.github.hartwood.Hartwood.metainfo.xml");
    std::smatch launchable;
    ASSERT_TRUE(
        std::regex_search(metainfo, launchable, std::regex(R"(<launchable type="desktop-id">([^<]+)<)")))
        << "no launchable in the packaged metainfo";
    EXPECT_TRUE(fs::is_regular_file(share / "applications" / launchable[1].str())) << launchable[1].str();
}
