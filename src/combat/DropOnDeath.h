// What a character leaves where it falls: the captain drops the king's map, the king his seal.
// Goes on the character's root, next to its CharacterDamage; at the death one copy of Drop appears
// at the character's place raised by Offset. A copy is named after its prefab's root plus
// "(Clone)", so a root named "Map_Pickup" gives the "Map_Pickup(Clone)" the use action takes.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class DropOnDeath final : public Component {
public:
    Ref<GameObject> Drop;  // the stored original copied (a prefab reference)
    Vector3 Offset;        // from the character's origin to where the copy appears

    // Listens for the death from the moment the character wakes, so the fatal blow of its very
    // first frame is heard too.
    void Awake() override;

    // The copy made at the death; null before it, or once the copy has gone.
    GameObject* dropped() const { return copy.get(); }

private:
    void DropNow();

    bool done = false;
    Ref<GameObject> copy;
};
