// The desktop entry and the AppStream metainfo: both pass the validators desktops use, and the
// metainfo announces the version being built.
#include "ProcessRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

const std::filesystem::path Packaging = HARTWOOD_PACKAGING_SOURCE;
const std::filesystem::path Metainfo = Packaging / "io.github.hartwood.Hartwood.metainfo.xml";

// /usr/bin/env finds the tool on PATH and answers 127 when there is none.
constexpr int ToolMissing = 127;

std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(DesktopIntegration, DesktopEntryPassesDesktopFileValidate)
{
    const ProcessResult run
        = RunProcess({"/usr/bin/env", "desktop-file-validate", (Packaging / "hartwood.desktop").string()});
    if (run.exitCode == ToolMissing)
        GTEST_SKIP() << "desktop-file-validate is not installed (desktop-file-utils)";
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
}

// Offline, so the check never waits on the network; pedantic hints are allowed, warnings are not.
TEST(DesktopIntegration, MetainfoPassesAppstreamValidation)
{
    const ProcessResult run
        = RunProcess({"/usr/bin/env", "appstreamcli", "validate", "--no-net", Metainfo.string()});
    if (run.exitCode == ToolMissing) GTEST_SKIP() << "appstreamcli is not installed (appstream)";
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
}

// Software centres show the newest release first; a version bump without it ships stale notes.
TEST(DesktopIntegration, MetainfoNewestReleaseIsTheGameVersion)
{
    const std::string text = ReadText(Metainfo);
    std::smatch release;
    ASSERT_TRUE(std::regex_search(text, release, std::regex(R"re(<release\s[^>]*version="([^"]+)")re")))
        << "no release in " << Metainfo.string();
    EXPECT_EQ(release[1].str(), HARTWOOD_VERSION);
}
