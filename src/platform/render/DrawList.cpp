/*
 * Collects items through Add, then Finish sorts them and cuts the sorted run into batches that
 * index one shared matrix array. Finish appends to the batches and matrices, so Clear has to come
 * before a list is filled again.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <numeric>

void DrawList::Clear()
{
    items.clear();
    batches.clear();
    matrices.clear();
}

void DrawList::Add(const std::shared_ptr<const Mesh>& mesh, const Material& material, const Matrix4x4& model,
    Vector3 centre, float radius)
{
    items.push_back({mesh, material, model, centre, radius});
}

void DrawList::Finish()
{
    order.resize(items.size());
    std::iota(order.begin(), order.end(), size_t {0});
    // The items are sorted through their indices, so the matrices are moved only once. Surfaces
    // drawn by the same shader variant come together, so the pass switches shaders seldom.
    std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
        const Item& x = items[a];
        const Item& y = items[b];
        // The first difference decides. Surfaces that receive no shadows precede those that do,
        // meshes go by address, and full ties keep the order they were added in.
        if (x.material.pattern != y.material.pattern) return x.material.pattern < y.material.pattern;
        if (x.material.receiveShadows != y.material.receiveShadows) return y.material.receiveShadows;
        if (x.mesh != y.mesh) return x.mesh.get() < y.mesh.get();
        return x.material < y.material;
    });
    matrices.reserve(items.size());
    for (size_t index : order) {
        const Item& item = items[index];
        // Only the last batch is compared, which suffices because sorting made equal items
        // neighbours. Items A, B, A with A sorting first become A (first 0, count 2) and B (first
        // 2, count 1).
        bool sameRun = !batches.empty() && batches.back().mesh == item.mesh
            && batches.back().material == item.material;
        const Vector3 reach(item.radius, item.radius, item.radius);
        if (!sameRun)
            batches.push_back(
                {item.mesh, item.material, matrices.size(), 0, item.centre - reach, item.centre + reach});
        Batch& batch = batches.back();
        matrices.push_back(item.model);
        ++batch.count;
        batch.boundsMin = Vector3::Min(batch.boundsMin, item.centre - reach);
        batch.boundsMax = Vector3::Max(batch.boundsMax, item.centre + reach);
    }
}
