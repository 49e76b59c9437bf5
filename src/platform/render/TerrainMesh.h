// The mission ground: a grid mesh with smooth normals built from a height field, so hills catch
// the sun on one side and fall into shade on the other.
#pragma once
#include "platform/core/HeightField.h"
#include "platform/render/Mesh.h"

class TerrainMesh {
public:
    // An invalid field gives an empty mesh; the caller reports where the field came from.
    static Mesh Build(const HeightField& field);
};
