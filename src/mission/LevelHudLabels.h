// Hides the HUD and panel labels a mission has no use for, such as the kill counter of a mission
// that is not won by hunting. Placed in a level's environment; the labels go off as the level is
// switched on, and the next mission's scene load brings them back.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class LevelHudLabels final : public Component {
public:
    std::vector<Ref<GameObject>> Hide;  // the labels' objects (a stat chip: its root)

    void Start() override;
};
