// Reads and checks a touch layout file. A layout that names a control the player cannot read,
// makes a target smaller than 48 dp across, or puts two targets closer than 8 dp is refused
// with the entry named, so a bad layout is found when the game starts rather than by a player.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/input/TouchLayoutData.h"

class TouchLayoutReader {
public:
    static constexpr float MinTargetDp = 48.0f;
    static constexpr float MinGapDp = 8.0f;

    // nullopt on a problem, with `error` naming the entry and the fault.
    static std::optional<TouchLayoutData> Parse(std::string_view text, std::string& error);
    // As Parse, from a file; `error` then starts with the file's path.
    static std::optional<TouchLayoutData> Load(const std::filesystem::path& file, std::string& error);

    // Where two placements that share an anchor are too close: a message naming both, or "".
    // Placements on different anchors move apart or together with the screen's shape; the layout
    // checks those once it knows the screen.
    static std::string SpacingFault(const TouchLayoutData& layout);
};
