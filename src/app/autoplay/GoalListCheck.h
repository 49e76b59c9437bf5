// Part of the data check (hartwood --check-data): every goal list the levels carry is read as the
// bot reads it, so a line it could not act on is found before anyone plays the mission.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

// One message per list with a fault, naming the scene file, the object and the line at fault.
std::vector<std::string> CheckGoalLists(const std::filesystem::path& assetsRoot);
