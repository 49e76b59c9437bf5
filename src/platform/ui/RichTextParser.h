// Reads the few style tags the briefing texts use: <b>, <color=#RRGGBB>, <color=#RRGGBBAA> or a
// colour name (red, green, yellow, white, black, orange, blue), and <size=N>, each closed by its
// </b>, </color>, </size>. Tags nest. A tag that is unknown, malformed, or left without its
// partner is shown as the plain text it is, so a typing mistake in a briefing is visible, never fatal.
#pragma once
#include <string_view>
#include <vector>

#include "platform/ui/TextRun.h"

class RichTextParser {
public:
    // The runs of `source`, styled from `base` (its text is ignored); neighbouring runs of the same
    // style are merged and empty runs are dropped.
    static std::vector<TextRun> Parse(std::string_view source, const TextRun& base);

    // Characters (not bytes: UTF-8 sequences count once) in a piece of visible text.
    static int CharacterCount(std::string_view text);
    // The byte length of the first `characters` characters of text.
    static size_t BytesOfCharacters(std::string_view text, int characters);
};
