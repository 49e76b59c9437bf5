// A character who has fallen out of the world (through a gap, or off its edge) dies of it, the way
// every death comes to him: through his health, so the coins, the counts and the missions that
// must keep him alive all hear of it. The player's walker knows where the world ends.
#pragma once

class CharacterDamage;
class Transform;

class FallOutOfWorld {
public:
    // True when the fall ended him now.
    static bool Claim(CharacterDamage* health, const Transform& feet);
};
