#include "platform/render/DrawList.h"

#include <algorithm>
#include <numeric>

void DrawList::Clear()
{
    items.clear();
    batches.clear();
    matrices.clear();
}

void DrawList::Add(const std::shared_ptr<const Mesh>& mesh, const Material& material, const Matrix4x4& model)
{
    items.push_back({mesh, material, model});
}

void DrawList::Finish()
{
    order.resize(items.size());
    std::iota(order.begin(), order.end(), size_t {0});
    // The items are sorted through their indices, so the matrices are moved only once.
    std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
        const Item& x = items[a];
        const Item& y = items[b];
        if (x.mesh != y.mesh) return x.mesh.get() < y.mesh.get();
        return x.material < y.material;
    });
    matrices.reserve(items.size());
    for (size_t index : order) {
        const Item& item = items[index];
        bool sameRun = !batches.empty() && batches.back().mesh == item.mesh
            && batches.back().material == item.material;
        if (!sameRun) batches.push_back({item.mesh, item.material, matrices.size(), 0});
        matrices.push_back(item.model);
        ++batches.back().count;
    }
}
