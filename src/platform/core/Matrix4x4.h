// 4x4 transforms for the renderer and for transform hierarchies: object-to-world from position,
// rotation and scale, their inverses, and the camera projection.
#pragma once
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/core/Vector4.h"

// Column-major like GL: m[column * 4 + row], so m goes to glUniformMatrix4fv untransposed.
// Matrices act on column vectors: (A * B) * v applies B first.
struct Matrix4x4 {
    float m[16] = {};

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity()
    {
        Matrix4x4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
        return r;
    }

    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    constexpr Vector4 GetColumn(int c) const { return {m[c * 4], m[c * 4 + 1], m[c * 4 + 2], m[c * 4 + 3]}; }
    constexpr Vector4 GetRow(int r) const { return {m[r], m[4 + r], m[8 + r], m[12 + r]}; }
    constexpr void SetColumn(int c, Vector4 v)
    {
        m[c * 4] = v.x;
        m[c * 4 + 1] = v.y;
        m[c * 4 + 2] = v.z;
        m[c * 4 + 3] = v.w;
    }

    static Matrix4x4 Translate(Vector3 position);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    // Scales, then rotates, then moves: a transform's local-to-parent matrix.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

    // Projection for the game's left-handed view space (camera at the origin looking along +Z,
    // +X right, +Y up) into GL clip space: x, y, z in [-w, w], with the near plane at NDC z = -1
    // and the far plane at +1, and w = view z. Both spaces are left-handed, so nothing is mirrored:
    // a triangle wound clockwise as the camera sees it is clockwise on screen too. This is not
    // gluPerspective, which expects a right-handed view looking along -Z.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    // The same view space mapped straight into clip space without perspective (the UI layer and
    // shadow views): the box's x, y and z ranges become [-1, 1], near at -1.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    Matrix4x4 transpose() const;
    // The general inverse; a singular matrix (zero scale, say) gives the zero matrix.
    Matrix4x4 inverse() const;
    static Matrix4x4 Transpose(const Matrix4x4& a) { return a.transpose(); }
    static Matrix4x4 Inverse(const Matrix4x4& a) { return a.inverse(); }
    float determinant() const;

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    constexpr bool operator==(const Matrix4x4&) const = default;

    // A point through the full matrix, divided by w: what a projection does to it.
    Vector3 MultiplyPoint(Vector3 point) const;
    // A point through an affine matrix, ignoring the bottom row: cheaper, for object transforms.
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // A direction: the upper 3x3 only, no translation.
    Vector3 MultiplyVector(Vector3 vector) const;
};
