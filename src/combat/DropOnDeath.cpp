/*
 * Leaves one copy of a prefab behind when the character on the same object dies. Awake hooks
 * DropNow to the onDie list of CharacterDamage, which Death invokes before anything is destroyed,
 * so the place of the fall can still be read.
 */
#include "combat/DropOnDeath.h"

#include "combat/CharacterDamage.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<DropOnDeath> registration("DropOnDeath", [](TypeBuilder<DropOnDeath>& t) {
    t.Field("Drop", &DropOnDeath::Drop);
    t.Field("Offset", &DropOnDeath::Offset);
});

}  // namespace

void DropOnDeath::Awake()
{
    const std::string where = "DropOnDeath on '" + gameObject()->name + "': ";
    // Only a warning: the listener is still added, and a Drop set later works, because DropNow
    // tests it again.
    if (!Drop) Debug::LogWarning(where + "Drop is not set; the character leaves nothing");
    CharacterDamage* health = GetComponent<CharacterDamage>();
    if (!health) {
        Debug::LogWarning(where + "no CharacterDamage on the same object; there is no death to drop at");
        return;
    }
    // The character's object may outlive this component (or the other way round): the listener
    // holds it weakly.
    Ref<DropOnDeath> self(this);
    health->onDie.AddListener([self] {
        if (self) self->DropNow();
    });
}

void DropOnDeath::DropNow()
{
    if (done || !enabled() || !Drop) return;
    done = true;
    // Offset is added along the world's axes, however the character is turned: (4, 0, 7) plus (0,
    // 1, 0) gives (4, 1, 7).
    copy = Object::Instantiate(Drop.get(), transform()->position() + Offset, Drop->transform()->rotation());
}
