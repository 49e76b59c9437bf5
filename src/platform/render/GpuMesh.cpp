/*
 * Packs a mesh into GPU buffers and draws many placed copies of it with one call. Upload records
 * the vertex layout in the vertex array. BindInstances then aims the matrix slots at the caller's
 * buffer and leaves that vertex array bound, which DrawInstanced relies on, so the two run in that
 * order with no other vertex array bound between them.
 */
#include "platform/render/GpuMesh.h"

#include <vector>

#include "platform/core/Matrix4x4.h"

GpuMesh::~GpuMesh()
{
    if (indexBuffer) glDeleteBuffers(1, &indexBuffer);
    if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
    if (vertexArray) glDeleteVertexArrays(1, &vertexArray);
}

void GpuMesh::Upload(const Mesh& mesh)
{
    // Interleaved position and normal: six floats a vertex.
    std::vector<float> vertices;
    vertices.reserve(mesh.positions.size() * 6);
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vector3& p = mesh.positions[i];
        // Needs at least as many normals as positions, since both are read with the same index.
        const Vector3& n = mesh.normals[i];
        vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    }
    if (!vertexArray) glGenVertexArrays(1, &vertexArray);
    if (!vertexBuffer) glGenBuffers(1, &vertexBuffer);
    if (!indexBuffer) glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
        GL_STATIC_DRAW);
    glEnableVertexAttribArray(PositionSlot);
    glVertexAttribPointer(PositionSlot, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(NormalSlot);
    glVertexAttribPointer(NormalSlot, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
        reinterpret_cast<const void*>(3 * sizeof(float)));
    // The index buffer binding is stored in the bound vertex array, so this comes before
    // glBindVertexArray(0).
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
        static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
        GL_STATIC_DRAW);
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(ModelSlot + column);
        // A divisor of 1 advances the matrix once per instance, not per vertex; the pointers are
        // left to BindInstances.
        glVertexAttribDivisor(ModelSlot + column, 1);
    }
    glBindVertexArray(0);
    indexCount = static_cast<int>(mesh.indices.size());
}

void GpuMesh::BindInstances(GLuint instanceBuffer, size_t firstInstance) const
{
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    size_t base = firstInstance * sizeof(Matrix4x4);
    for (GLuint column = 0; column < 4; ++column) {
        // Each column is four floats, 16 bytes: with 64-byte matrices and firstInstance 3, base is
        // 192 and column 2 starts at 224.
        glVertexAttribPointer(ModelSlot + column, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4x4),
            reinterpret_cast<const void*>(base + column * 4 * sizeof(float)));
    }
}

void GpuMesh::DrawInstanced(int instances) const
{
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, instances);
}
