// A touch layout as the layout file's text: what the layout editor saves in the player's data
// folder. TouchLayoutReader reads it back as the same layout.
#pragma once
#include <string>

#include "platform/input/TouchLayoutData.h"

class TouchLayoutWriter {
public:
    static std::string ToText(const TouchLayoutData& layout);
};
