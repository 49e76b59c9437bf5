// One pass's worth of things to draw, grouped so that every run of the same mesh in the same
// material becomes a single instanced draw: a forest of identical trees costs one call.
#pragma once
#include <memory>
#include <vector>

#include "platform/core/Matrix4x4.h"
#include "platform/core/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

class DrawList {
public:
    struct Batch {
        std::shared_ptr<const Mesh> mesh;
        Material material;
        size_t first = 0;  // index of its first matrix in Matrices()
        int count = 0;
        // A box round every instance's bounding sphere: which torches can reach the batch.
        Vector3 boundsMin;
        Vector3 boundsMax;
    };

    void Clear();
    // centre and radius: the instance's bounding sphere in the world.
    void Add(const std::shared_ptr<const Mesh>& mesh, const Material& material, const Matrix4x4& model,
        Vector3 centre, float radius);
    // Groups what was added into batches, each with its matrices side by side, in a stable order
    // (by surface pattern and shadow receiving, then mesh, then material) so frames do not
    // flicker between orders and batches that share a shader variant are drawn together.
    void Finish();

    const std::vector<Batch>& Batches() const { return batches; }
    const std::vector<Matrix4x4>& Matrices() const { return matrices; }
    size_t ItemCount() const { return items.size(); }

private:
    struct Item {
        std::shared_ptr<const Mesh> mesh;
        Material material;
        Matrix4x4 model;
        Vector3 centre;
        float radius = 0.0f;
    };
    std::vector<Item> items;
    std::vector<size_t> order;
    std::vector<Batch> batches;
    std::vector<Matrix4x4> matrices;
};
