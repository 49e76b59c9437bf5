#include "platform/render/GpuMeshCache.h"

GpuMesh& GpuMeshCache::Get(const std::shared_ptr<const Mesh>& mesh)
{
    Entry& entry = entries[mesh.get()];
    // A freed mesh's address may come back for a new one: the weak handle tells them apart.
    if (!entry.gpu || entry.source.lock() != mesh) {
        entry.source = mesh;
        entry.gpu = std::make_unique<GpuMesh>();
        entry.gpu->Upload(*mesh);
    }
    return *entry.gpu;
}

void GpuMeshCache::DropUnused()
{
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.source.expired())
            it = entries.erase(it);
        else
            ++it;
    }
}
