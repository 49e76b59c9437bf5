// Briefing texts: tags to styled runs, broken tags shown as typed, and typing out a prefix.
#include <gtest/gtest.h>

#include "platform/ui/RichText.h"
#include "platform/ui/RichTextParser.h"

// Failures print the runs, not their bytes; found by argument lookup, so outside the local namespace.
static std::ostream& operator<<(std::ostream& out, const TextRun& run)
{
    return out << "{\"" << run.text << "\" " << run.color.r << "," << run.color.g << "," << run.color.b << ","
               << run.color.a << (run.bold ? " bold" : "") << " " << run.size << "}";
}

namespace {

const Color white = Color::white();
const Color red {1, 0, 0};

// The defaults are the base style handed to the parser below, so a row spells out only what its
// tags change. Size 14 is also what the prefix test expects of a label whose fontSize it leaves
// alone.
TextRun Styled(std::string text, Color color = white, bool bold = false, int size = 14)
{
    return {std::move(text), color, bold, size};
}

using Runs = std::vector<TextRun>;

TEST(RichTextTest, TagsBecomeRunsAndBrokenTagsStayText)
{
    const struct {
        // Hex 80 is 128, hence an alpha of 128/255. A tag pair around nothing gives no run at all,
        // not an empty one. A tag with a bad value stays in the text together with its closer, and
        // the text around them remains one run. A lone < is plain text and does not stop a later
        // tag from working.
        const char* source;
        Runs runs;
    } cases[] = {
        {"plain", {Styled("plain")}},
        {"a<b>b</b>c", {Styled("a"), Styled("b", white, true), Styled("c")}},
        {"<color=#FF000080>x</color>", {Styled("x", {1, 0, 0, 128.0f / 255.0f})}},
        {"<color=\"blue\">x</color>", {Styled("x", Color::blue())}},
        {"<color=orange>x</color>", {Styled("x", {1, 165.0f / 255.0f, 0})}},
        {"<color=red>r<b>rb<size=30>big</size></b></color>n",
            {Styled("r", red), Styled("rb", red, true), Styled("big", red, true, 30), Styled("n")}},
        {"<b></b>", {}},
        {"<b>never closed", {Styled("<b>never closed")}},
        {"x</b>", {Styled("x</b>")}},
        {"<color=#GG0000>x</color>", {Styled("<color=#GG0000>x</color>")}},
        {"<size=0>x</size><size=big>y</size>", {Styled("<size=0>x</size><size=big>y</size>")}},
        {"<i>it</i>", {Styled("<i>it</i>")}},
        {"a < b > c", {Styled("a < b > c")}},
        {"1 <2 <b>3</b>", {Styled("1 <2 "), Styled("3", white, true)}},
        // Crossed tags: the closer that meets the wrong tag first shows, as does the opener left open.
        {"<b><color=red>x</b></color>", {Styled("<b>"), Styled("x</b>", red)}},
        {"<b>x</b></b>", {Styled("x", white, true), Styled("</b>")}},
    };
    // The base run's text is empty because only its style matters here; the text of the results
    // comes from the source.
    for (const auto& c : cases) EXPECT_EQ(RichTextParser::Parse(c.source, Styled("")), c.runs) << c.source;
}

TEST(RichTextTest, LabelStyleIsTheBaseOfEveryRun)
{
    RichText label;
    label.color = Color::black();
    label.fontSize = 40;
    label.text = "Go <b>now</b>";
    EXPECT_EQ(label.Runs(),
        (Runs {Styled("Go ", Color::black(), false, 40), Styled("now", Color::black(), true, 40)}));
    // Runs() has already been called for the old text, so this fails if the label hands back the
    // earlier result after its text changes.
    label.text = "<color=red>Run</color>";
    EXPECT_EQ(label.Runs(), (Runs {Styled("Run", red, false, 40)})) << "a new text is parsed again";
}

TEST(RichTextTest, PrefixTypesVisibleCharactersWithTheirTagsApplied)
{
    RichText label;
    label.color = white;
    label.text = "Go <color=red>north</color> now";
    EXPECT_EQ(label.VisibleText(), "Go north now");
    // Go, north and now make 2 + 5 + 3 letters, and the two spaces bring it to 12. The tags count
    // for nothing.
    EXPECT_EQ(label.VisibleLength(), 12);
    EXPECT_EQ(label.RunsForPrefix(0), Runs {});
    EXPECT_EQ(label.RunsForPrefix(3), (Runs {Styled("Go ")}));
    // The first run uses up 3 of the 5 characters, and the 2 left over cut the red run to its
    // first two letters, still red.
    EXPECT_EQ(label.RunsForPrefix(5), (Runs {Styled("Go "), Styled("no", red)}));
    // A count past the end gives the whole text, so a caller may overshoot the length.
    EXPECT_EQ(label.RunsForPrefix(100), label.Runs());

    // Characters, not bytes: a prefix never cuts a letter in half.
    label.text = "\xC3\xA9<b>\xC3\xBC!</b>";
    // The text is five bytes long, two for each accented letter and one for the exclamation mark,
    // but three characters.
    EXPECT_EQ(label.VisibleLength(), 3);
    // Two characters are four bytes here. Counting bytes would stop after the first letter and
    // lose the bold run.
    EXPECT_EQ(label.RunsForPrefix(2), (Runs {Styled("\xC3\xA9"), Styled("\xC3\xBC", white, true)}));
}

}  // namespace
