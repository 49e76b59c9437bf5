// Walls, houses and fences that never move: the meshes under this object are merged, one mesh
// per material, when the scene starts, so a village is a few draws instead of hundreds.
#pragma once
#include "platform/core/Component.h"

class StaticBatch final : public Component {
public:
    void Start() override;

    // Merges every enabled MeshRenderer at or under this object that is not merged yet. The
    // parts must not move afterwards: the merged mesh keeps them where they were. A copy of an
    // object that has been merged already is not merged again.
    void Combine();

    int BatchCount() const { return batches; }

private:
    bool combined = false;
    int batches = 0;
};
