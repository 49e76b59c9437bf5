// Draws its object as a shape (a box, sphere, capsule, cylinder, cone, plane, quad or a terrain
// from a height field) in a material. Identical renderers share one mesh, so a hundred fence
// posts are one instanced draw.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/HeightField.h"
#include "platform/core/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/PrimitiveMesh.h"

class MeshRenderer final : public Component {
public:
    PrimitiveKind mesh = PrimitiveKind::Box;
    Vector3 size = Vector3::one();  // the shape's extent, see PrimitiveMesh::Build
    int segments = 16;              // slices of round shapes

    // Terrain: resolution x resolution heights (0..1, rows from -z to +z) over terrainSize, or,
    // when terrainHeights is empty, hills generated from terrainSeed.
    int terrainResolution = 65;
    Vector3 terrainSize {100.0f, 10.0f, 100.0f};
    std::vector<float> terrainHeights;
    int terrainSeed = 1;
    float terrainFrequency = 2.0f;  // hills per 100 m

    Color baseColor = Color::white();
    Color emissive = Color::black();
    SurfacePattern pattern = SurfacePattern::None;
    float patternScale = 1.0f;
    bool castShadows = true;
    bool receiveShadows = true;

    static constexpr int MaxTerrainResolution = 1025;

    ~MeshRenderer() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Material material() const;
    // The mesh to draw: built on first use and again when the shape fields change; shared
    // between renderers with the same shape. Empty for a terrain whose field is unusable.
    const std::shared_ptr<const Mesh>& SharedMesh();
    // A mesh made by code (a merged static batch, say) replaces the shape fields.
    void SetSharedMesh(std::shared_ptr<const Mesh> custom);

    // The terrain's heights as drawn, for physics to match. A field that does not fit its
    // resolution is drawn flat; problem, when given, says why.
    HeightField TerrainField(std::string* problem = nullptr) const;

    // Merged into a StaticBatch: the batch draws it, so the renderer skips it.
    bool isBatched() const { return batched; }
    void MarkBatched() { batched = true; }

    static const std::vector<MeshRenderer*>& AllEnabled();

private:
    struct Shape {
        PrimitiveKind mesh = PrimitiveKind::Box;
        Vector3 size;
        int segments = 0;
        int terrainResolution = 0;
        Vector3 terrainSize;
        std::vector<float> terrainHeights;
        int terrainSeed = 0;
        float terrainFrequency = 0.0f;
        bool operator==(const Shape&) const = default;
    };
    Shape CurrentShape() const;
    // Compared field by field: the renderer asks every frame, and a terrain's heights are too
    // many to copy that often.
    bool ShapeIsBuilt() const;

    std::shared_ptr<const Mesh> built;
    Shape builtFrom;
    bool hasBuilt = false;
    bool custom = false;
    bool batched = false;
};
