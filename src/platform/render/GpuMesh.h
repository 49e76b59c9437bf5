// A mesh uploaded to the GPU: its vertex and index buffers and the vertex layout, with the
// per-instance placement matrices read from a shared instance buffer.
#pragma once
#include <epoxy/gl.h>

#include <cstddef>

#include "platform/render/Mesh.h"

class GpuMesh {
public:
    // Vertex attribute slots shared with the shaders.
    static constexpr GLuint PositionSlot = 0;
    static constexpr GLuint NormalSlot = 1;
    static constexpr GLuint ModelSlot = 2;  // a mat4: slots 2 to 5, one per column

    GpuMesh() = default;
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    ~GpuMesh();

    void Upload(const Mesh& mesh);
    // Points the model-matrix slots at a run of matrices in instanceBuffer, starting at
    // firstInstance; called before each draw because GLES 3 has no base-instance draws.
    void BindInstances(GLuint instanceBuffer, size_t firstInstance) const;
    void DrawInstanced(int instances) const;

    int TriangleCount() const { return indexCount / 3; }

private:
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    int indexCount = 0;
};
