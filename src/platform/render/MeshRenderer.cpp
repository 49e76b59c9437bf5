/*
 * Turns a renderer's shape fields into a mesh that equal renderers share, and remembers which
 * field values it was made from. SharedMesh is the centre: it returns the current mesh while
 * ShapeIsBuilt agrees, and otherwise makes a text key and asks Shared for a living mesh or a new
 * one. Terrain first passes through TerrainField, which repairs bad input and can report it. The
 * shared table holds weak pointers, so the renderers' own pointers keep the meshes alive.
 */
#include "platform/render/MeshRenderer.h"

#include <cstring>
#include <functional>
#include <map>
#include <string_view>

#include "platform/core/Debug.h"
#include "platform/core/EnabledList.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/render/TerrainMesh.h"

namespace {

const TypeRegistration<MeshRenderer> registration("MeshRenderer", [](TypeBuilder<MeshRenderer>& t) {
    t.Field("mesh", &MeshRenderer::mesh,
        {"Box", "Sphere", "Capsule", "Cylinder", "Cone", "Plane", "Quad", "Terrain"});
    t.Field("size", &MeshRenderer::size);
    t.Field("segments", &MeshRenderer::segments);
    t.Field("terrainResolution", &MeshRenderer::terrainResolution);
    t.Field("terrainSize", &MeshRenderer::terrainSize);
    t.Field("terrainHeights", &MeshRenderer::terrainHeights);
    t.Field("terrainSeed", &MeshRenderer::terrainSeed);
    t.Field("terrainFrequency", &MeshRenderer::terrainFrequency);
    t.Field("baseColor", &MeshRenderer::baseColor);
    t.Field("emissive", &MeshRenderer::emissive);
    // Listed in the order of SurfacePattern's values; keep the two in step.
    t.Field("pattern", &MeshRenderer::pattern,
        {"None", "Wood", "Stone", "Grass", "Water", "Cloth", "Metal", "Thatch"});
    t.Field("patternScale", &MeshRenderer::patternScale);
    t.Field("castShadows", &MeshRenderer::castShadows);
    t.Field("receiveShadows", &MeshRenderer::receiveShadows);
});

// Meshes already built, by a text that says what they are: renderers with the same shape get
// the same mesh, which is what lets the renderer instance them. A mesh no renderer uses any
// more is freed; its entry is replaced the next time that shape is asked for.
std::map<std::string, std::weak_ptr<const Mesh>>& SharedMeshes()
{
    // Constructed on first use, so it does not depend on the order in which globals of other
    // source files are initialised.
    static std::map<std::string, std::weak_ptr<const Mesh>> meshes;
    return meshes;
}

std::string ShapeKey(PrimitiveKind kind, Vector3 size, int segments)
{
    return std::to_string(static_cast<int>(kind)) + " " + std::to_string(size.x) + " "
        + std::to_string(size.y) + " " + std::to_string(size.z) + " " + std::to_string(segments);
}

std::string TerrainKey(const HeightField& field)
{
    // Hashes the raw bytes of the heights so the key stays short even for 1025 x 1025 values. The
    // leading word keeps it apart from shape keys, which start with a number.
    std::string_view bytes(
        reinterpret_cast<const char*>(field.heights.data()), field.heights.size() * sizeof(float));
    return "terrain " + std::to_string(field.resolution) + " " + std::to_string(field.size.x) + " "
        + std::to_string(field.size.y) + " " + std::to_string(field.size.z) + " "
        + std::to_string(std::hash<std::string_view> {}(bytes));
}

template <class Make> std::shared_ptr<const Mesh> Shared(const std::string& key, Make make)
{
    auto& meshes = SharedMeshes();
    // Looking up a missing key adds an empty weak pointer, whose lock gives null just as a freed
    // mesh's does, so both cases go on to build.
    if (auto found = meshes[key].lock()) return found;
    auto made = std::make_shared<const Mesh>(make());
    meshes[key] = made;
    return made;
}

}  // namespace

MeshRenderer::~MeshRenderer() { EnabledList<MeshRenderer>::Remove(this); }

void MeshRenderer::Awake()
{
    // A broken terrain is reported when the scene starts, naming the object, not when first drawn.
    if (mesh != PrimitiveKind::Terrain) return;
    std::string problem;
    TerrainField(&problem);
    if (!problem.empty()) Debug::LogError("MeshRenderer on '" + gameObject()->name + "': " + problem);
}

void MeshRenderer::OnEnable() { EnabledList<MeshRenderer>::Add(this); }

void MeshRenderer::OnDisable() { EnabledList<MeshRenderer>::Remove(this); }

const std::vector<MeshRenderer*>& MeshRenderer::AllEnabled() { return EnabledList<MeshRenderer>::All(); }

Material MeshRenderer::material() const
{
    // Filled by position in Material's member order; swapping the two shadow flags would still
    // compile.
    return {baseColor, emissive, pattern, patternScale, castShadows, receiveShadows};
}

MeshRenderer::Shape MeshRenderer::CurrentShape() const
{
    // Only the fields that matter to the kind are copied, the same ones ShapeIsBuilt compares. A
    // new shape field belongs in both, and in the text key if it changes the mesh.
    Shape shape;
    shape.mesh = mesh;
    if (mesh != PrimitiveKind::Terrain) {
        shape.size = size;
        shape.segments = segments;
        return shape;
    }
    shape.terrainResolution = terrainResolution;
    shape.terrainSize = terrainSize;
    shape.terrainHeights = terrainHeights;
    shape.terrainSeed = terrainSeed;
    shape.terrainFrequency = terrainFrequency;
    return shape;
}

bool MeshRenderer::ShapeIsBuilt() const
{
    if (!hasBuilt || mesh != builtFrom.mesh) return false;
    if (mesh != PrimitiveKind::Terrain) return size == builtFrom.size && segments == builtFrom.segments;
    // The heights come last so that a change in a cheap field is found before the long comparison.
    return terrainResolution == builtFrom.terrainResolution && terrainSize == builtFrom.terrainSize
        && terrainSeed == builtFrom.terrainSeed && terrainFrequency == builtFrom.terrainFrequency
        && terrainHeights == builtFrom.terrainHeights;
}

const std::shared_ptr<const Mesh>& MeshRenderer::SharedMesh()
{
    // A mesh from SetSharedMesh wins for good: later changes to the shape fields no longer cause a
    // rebuild.
    if (custom || ShapeIsBuilt()) return built;
    Shape shape = CurrentShape();
    if (mesh == PrimitiveKind::Terrain) {
        HeightField field = TerrainField();
        built = field.IsValid() ? Shared(TerrainKey(field), [&] { return TerrainMesh::Build(field); })
                                : nullptr;
    } else {
        built = Shared(
            ShapeKey(mesh, size, segments), [&] { return PrimitiveMesh::Build(mesh, size, segments); });
    }
    // Recorded even when the result is null, so an unusable terrain is not tried again until one
    // of its fields changes.
    builtFrom = std::move(shape);
    hasBuilt = true;
    return built;
}

void MeshRenderer::SetSharedMesh(std::shared_ptr<const Mesh> customMesh)
{
    built = std::move(customMesh);
    custom = true;
}

HeightField MeshRenderer::TerrainField(std::string* problem) const
{
    auto report = [problem](std::string text) {
        // Keeps only the first problem, so a bad resolution is not hidden by a count mismatch it
        // causes: resolution 1 falls back to 65, which then needs 65 * 65 = 4225 heights.
        if (problem && problem->empty()) *problem = std::move(text);
    };
    int resolution = terrainResolution;
    if (resolution < 2 || resolution > MaxTerrainResolution) {
        report("terrainResolution " + std::to_string(resolution) + " is outside 2 to "
            + std::to_string(MaxTerrainResolution) + "; using 65");
        resolution = 65;
    }
    if (terrainHeights.empty())
        return HeightField::Generate(resolution, terrainSize, terrainSeed, terrainFrequency);

    HeightField field;
    field.resolution = resolution;
    field.size = terrainSize;
    field.heights = terrainHeights;
    if (!field.IsValid()) {
        report("terrainHeights has " + std::to_string(terrainHeights.size())
            + " values but terrainResolution " + std::to_string(resolution) + " needs "
            + std::to_string(resolution * resolution) + "; the terrain is drawn flat");
        field.heights.assign(static_cast<size_t>(resolution) * resolution, 0.0f);
    }
    return field;
}
