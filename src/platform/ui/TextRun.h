// A stretch of a rich-text label drawn in one style: what the renderer draws piece by piece.
#pragma once
#include <string>

#include "platform/core/Color.h"

struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    int size = 14;  // reference pixels

    bool SameStyle(const TextRun& other) const
    {
        return color == other.color && bold == other.bold && size == other.size;
    }
    bool operator==(const TextRun&) const = default;
};
