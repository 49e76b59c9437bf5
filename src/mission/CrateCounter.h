// Shows on the HUD how many of the supply crates a search mission needs the player has taken, so
// a player working through the houses against the clock knows how many are still to find.
#pragma once
#include "mission/PlayMode.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class CrateCounter final : public Component {
public:
    Ref<GameObject> Chip;  // the HUD read-out, off on the missions that have no crates to find
    Ref<Text> Label;       // its value, "3 / 8"
    Ref<PlayMode> Mission;
    int Needed = 8;  // crates that finish the search

    void Start() override;
    void Update() override;

private:
    void Show();

    int shown = -1;  // the count on the label
};
