// One pass's worth of things to draw, grouped so that every run of the same mesh in the same
// material becomes a single instanced draw: a forest of identical trees costs one call.
#pragma once
#include <memory>
#include <vector>

#include "platform/core/Matrix4x4.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

class DrawList {
public:
    struct Batch {
        std::shared_ptr<const Mesh> mesh;
        Material material;
        size_t first = 0;  // index of its first matrix in Matrices()
        int count = 0;
    };

    void Clear();
    void Add(const std::shared_ptr<const Mesh>& mesh, const Material& material, const Matrix4x4& model);
    // Groups what was added into batches, each with its matrices side by side, in a stable order
    // (by mesh, then material) so frames do not flicker between orders.
    void Finish();

    const std::vector<Batch>& Batches() const { return batches; }
    const std::vector<Matrix4x4>& Matrices() const { return matrices; }
    size_t ItemCount() const { return items.size(); }

private:
    struct Item {
        std::shared_ptr<const Mesh> mesh;
        Material material;
        Matrix4x4 model;
    };
    std::vector<Item> items;
    std::vector<size_t> order;
    std::vector<Batch> batches;
    std::vector<Matrix4x4> matrices;
};
