// A label whose text carries style tags (see RichTextParser): the mission briefings, which a
// panel types out one character at a time with the tags already applied.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "platform/ui/TextRun.h"

class RichText final : public Text {
public:
    // The styled runs of the whole text; the label's own colour, bold and size are the base.
    const std::vector<TextRun>& Runs() const;
    // The text as the player reads it, tags removed.
    std::string VisibleText() const;
    int VisibleLength() const;
    // The runs of the first n visible characters, styled as in the whole text: a colour opened
    // before character n shows at once, never as a half-typed tag.
    std::vector<TextRun> RunsForPrefix(int n) const;

private:
    // Parsed again only when the text or the base style changes.
    mutable std::vector<TextRun> runs;
    mutable std::string parsedText;
    mutable TextRun parsedBase;
    mutable bool parsed = false;
};
