// What each mission tells the player: the briefing that types itself out when a level starts,
// and the text shown when it is completed, by level number.
#pragma once
#include <string>
#include <vector>

class MissionTexts {
public:
    static constexpr int Count = 21;  // levels 1 to 20, and the unused element 0

    static const std::vector<std::string>& Briefings();
    static const std::vector<std::string>& CompletionTexts();
};
