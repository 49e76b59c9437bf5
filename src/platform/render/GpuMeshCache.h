// The meshes the GPU holds, uploaded on first draw and freed once no renderer shares them any
// more (a scene change, a destroyed batch).
#pragma once
#include <memory>
#include <unordered_map>

#include "platform/render/GpuMesh.h"
#include "platform/render/Mesh.h"

class GpuMeshCache {
public:
    GpuMesh& Get(const std::shared_ptr<const Mesh>& mesh);
    // Frees the uploads of meshes that are gone; cheap enough to call every frame.
    void DropUnused();
    void Clear() { entries.clear(); }
    size_t Size() const { return entries.size(); }

private:
    struct Entry {
        std::weak_ptr<const Mesh> source;
        std::unique_ptr<GpuMesh> gpu;
    };
    std::unordered_map<const Mesh*, Entry> entries;
};
