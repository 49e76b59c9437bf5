// The depth of the loaded level: the lowest point of its solid things. Whoever is far below it has
// fallen out of the world (through a gap, or off its edge) and will never land on anything.
#pragma once

class WorldBottom {
public:
    // The lowest point of every solid collider switched on, but those on the ignored layers (the
    // player, the characters, who stand on the world rather than make it) and loose bodies, which
    // fall with whoever falls. Infinity in a world without ground.
    static float Measure(int ignoredLayers);
};
