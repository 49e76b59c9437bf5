/*
 * Keeps the parsed runs of the label between calls and answers from them what is visible. The
 * other methods go through Runs(), which compares text and style with those last parsed, so the
 * public fields can be changed without telling the label.
 */
#include "platform/ui/RichText.h"

#include "platform/core/TypeInfo.h"
#include "platform/ui/RichTextParser.h"

namespace {
const TypeRegistration<RichText> registration(
    "RichText", [](TypeBuilder<RichText>& t) { t.Inherits<Text>(); });
}  // namespace

// The reference is to the cache itself, whose contents are replaced when a later call parses
// again.
const std::vector<TextRun>& RichText::Runs() const
{
    const TextRun base {"", color, bold, fontSize};
    if (!parsed || parsedText != text || !parsedBase.SameStyle(base)) {
        runs = RichTextParser::Parse(text, base);
        parsedText = text;
        parsedBase = base;
        parsed = true;
    }
    return runs;
}

std::string RichText::VisibleText() const
{
    std::string visible;
    for (const TextRun& run : Runs()) visible += run.text;
    return visible;
}

int RichText::VisibleLength() const
{
    int length = 0;
    for (const TextRun& run : Runs()) length += RichTextParser::CharacterCount(run.text);
    return length;
}

std::vector<TextRun> RichText::RunsForPrefix(int n) const
{
    std::vector<TextRun> prefix;
    int left = n;
    for (const TextRun& run : Runs()) {
        if (left <= 0) break;
        TextRun part = run;
        // A run shorter than what is left stays whole: runs "Hi " and "Bob" with n = 4 give "Hi "
        // and "B".
        part.text.resize(RichTextParser::BytesOfCharacters(run.text, left));
        left -= RichTextParser::CharacterCount(part.text);
        prefix.push_back(std::move(part));
    }
    return prefix;
}
