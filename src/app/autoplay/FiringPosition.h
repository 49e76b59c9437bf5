// Where to stand for a shot at a target the bot cannot see from where it is (an archer on a
// roof behind its parapet, a soldier round a corner): a spot on a ring round the target, on the
// same ground as the bot and in plain reach of it, from which the eyes see one of the target's
// parts; the nearest such spot to the bot. Failing that (indoors, where a look down from the sky
// finds the roof), the ground is looked for under the roof, and for an opponent also on a ring just
// beyond the distance he takes notice of a player at, so an archer seen only from afar (through a
// doorway) is shot from there. The bot walks there and shoots.
#pragma once
#include <optional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class BotView;
class GameObject;

class FiringPosition {
public:
    static constexpr float ThinkAgain = 3.0f;  // seconds a chosen spot is kept before looking again

    // The spot for this target, worked out again now and then; nothing when none is found.
    std::optional<Vector3> For(const BotView& view, const GameObject& target);

private:
    static std::optional<Vector3> Search(const BotView& view, const GameObject& target);
    static std::optional<Vector3> SearchRings(const BotView& view, const GameObject& target, bool indoors);
    static std::vector<float> RingsAround(const GameObject& target);

    Ref<GameObject> chosenFor;
    std::optional<Vector3> chosen;
    float chosenAt = -1000.0f;
};
