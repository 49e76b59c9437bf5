// The basic shapes that the game's buildings, props and characters are put together from:
// boxes, spheres, capsules, cylinders, cones, planes and quads, all centred on their object.
#pragma once
#include "platform/core/Vector3.h"
#include "platform/render/Mesh.h"

// The shapes a MeshRenderer can draw; Terrain is built from a height field instead.
enum class PrimitiveKind { Box, Sphere, Capsule, Cylinder, Cone, Plane, Quad, Terrain };

class PrimitiveMesh {
public:
    // size is the shape's extent in metres: a box's edges; a sphere's diameter (x); a capsule's,
    // cylinder's or cone's diameter (x) and height (y), standing on the Y axis; a plane's x and z
    // (facing +Y); a quad's x and y (facing -Z, towards a camera that looks along +Z).
    // segments is how many slices round shapes are cut into (at least 3).
    static Mesh Build(PrimitiveKind kind, Vector3 size, int segments);

    static Mesh Box(Vector3 size);
    static Mesh Sphere(float diameter, int segments);
    static Mesh Capsule(float diameter, float height, int segments);
    static Mesh Cylinder(float diameter, float height, int segments);
    static Mesh Cone(float diameter, float height, int segments);
    static Mesh Plane(float width, float depth);
    static Mesh Quad(float width, float height);
};
