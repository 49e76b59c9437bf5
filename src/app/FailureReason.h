// Why a mission was lost, read off the world the moment its failure panel shows: for the run's
// summary line, so a script or a test can tell the player's death from the clock or a lost
// villager without reading the log.
#pragma once
#include <string>

class PlayMode;

// "time up", "prisoner died", "practice failed", "player died" or "villager died": the first of
// these the world shows (those that fail at once come first), or "" when it shows none.
std::string FailureReason(const PlayMode& mission);
