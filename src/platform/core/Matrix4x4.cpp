/*
 * Builds and combines 4x4 transforms held in a column-major array, which the code reaches either
 * by raw index or through the (row, column) accessor. The builders start from the identity, except
 * the perspective projection, which starts from zeros. The inverse and the determinant share one
 * set of 2x2 minors, so both agree on when a matrix is singular. The three point and vector
 * methods all go through the Vector4 product and differ in the w they feed in and in what they do
 * with the w that comes out.
 */
#include "platform/core/Matrix4x4.h"

#include <cmath>

Matrix4x4 Matrix4x4::Translate(Vector3 position)
{
    // Elements 12 to 14 are the top three rows of the last column, which a point with w = 1 adds
    // in full.
    Matrix4x4 r = identity();
    r.m[12] = position.x;
    r.m[13] = position.y;
    r.m[14] = position.z;
    return r;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion rotation)
{
    // The formulas below hold for unit quaternions only; any other length would mix scale and skew
    // into the matrix. For a quarter turn about Y, yy and wy are both 0.5, so r(0, 0) is 0, r(0,
    // 2) is 1 and r(2, 0) is -1: +Z turns onto +X.
    Quaternion q = Quaternion::Normalize(rotation);
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r = identity();
    r(0, 0) = 1.0f - 2.0f * (yy + zz);
    r(0, 1) = 2.0f * (xy - wz);
    r(0, 2) = 2.0f * (xz + wy);
    r(1, 0) = 2.0f * (xy + wz);
    r(1, 1) = 1.0f - 2.0f * (xx + zz);
    r(1, 2) = 2.0f * (yz - wx);
    r(2, 0) = 2.0f * (xz - wy);
    r(2, 1) = 2.0f * (yz + wx);
    r(2, 2) = 1.0f - 2.0f * (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale)
{
    Matrix4x4 r = identity();
    r.m[0] = scale.x;
    r.m[5] = scale.y;
    r.m[10] = scale.z;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale)
{
    // Rotation columns scaled per axis, translation in the last column: T * R * S without the
    // two full products.
    Matrix4x4 r = Rotate(rotation);
    // Scaling columns stretches along the object's own axes, before the rotation; scaling rows
    // would stretch along the parent's. The bottom row stays 0, 0, 0, 1.
    for (int row = 0; row < 3; ++row) {
        r(row, 0) *= scale.x;
        r(row, 1) *= scale.y;
        r(row, 2) *= scale.z;
    }
    r.m[12] = position.x;
    r.m[13] = position.y;
    r.m[14] = position.z;
    return r;
}

// Needs a non-zero aspect and planes that differ, since both are divided by. With near 1 and far
// 3, r(2, 2) is 2 and r(2, 3) is -3: a point at z = 1 gets -1 / 1 = -1, and one at z = 3 gets 3 /
// 3 = 1.
Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar)
{
    float focal = 1.0f / std::tan(fovYDegrees * 0.5f * 0.017453292519943295f);
    float depth = zFar - zNear;
    // Starts from zeros, not the identity: r(3, 3) must stay 0 for w to equal z exactly.
    Matrix4x4 r;
    r(0, 0) = focal / aspect;
    r(1, 1) = focal;
    r(2, 2) = (zFar + zNear) / depth;
    r(2, 3) = -2.0f * zFar * zNear / depth;
    // w = +z: points in front of the camera have positive w.
    r(3, 2) = 1.0f;
    return r;
}

// Each axis is a scale and an offset, with w left at 1. For left 0 and right 800, x is scaled by
// 0.0025 and moved by -1, so 0 lands on -1 and 800 on 1.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar)
{
    Matrix4x4 r = identity();
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = 2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::transpose() const
{
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) r(row, column) = (*this)(column, row);
    return r;
}

namespace {

// The 2x2 minors of the top two and bottom two rows, from which the determinant and every
// cofactor of a 4x4 follow (Laplace expansion by complementary minors).
struct Minors {
    // Minors of rows 0 and 1, indexed by column pair.
    float top[6];
    // Minors of rows 2 and 3, in the same pair order.
    float bottom[6];
};

Minors MinorsOf(const Matrix4x4& a)
{
    // Column pairs (0,1) (0,2) (0,3) (1,2) (1,3) (2,3).
    static constexpr int Pairs[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    Minors minors {};
    for (int i = 0; i < 6; ++i) {
        int c0 = Pairs[i][0], c1 = Pairs[i][1];
        minors.top[i] = a(0, c0) * a(1, c1) - a(0, c1) * a(1, c0);
        minors.bottom[i] = a(2, c0) * a(3, c1) - a(2, c1) * a(3, c0);
    }
    return minors;
}

// Each top minor meets the bottom minor of the two columns it leaves out, so the indices add up to
// 5. For a diagonal of 2, 3, 4, 1 only s[0] = 6 and c[5] = 4 remain, giving 24.
float DeterminantOf(const Minors& n)
{
    const float* s = n.top;
    const float* c = n.bottom;
    return s[0] * c[5] - s[1] * c[4] + s[2] * c[3] + s[3] * c[2] - s[4] * c[1] + s[5] * c[0];
}

}  // namespace

float Matrix4x4::determinant() const { return DeterminantOf(MinorsOf(*this)); }

Matrix4x4 Matrix4x4::inverse() const
{
    const Matrix4x4& a = *this;
    Minors n = MinorsOf(a);
    const float* s = n.top;
    const float* c = n.bottom;
    float det = DeterminantOf(n);
    // Only an exact zero or a non-finite determinant is turned away; a nearly singular matrix is
    // still inverted, with very large entries.
    if (det == 0.0f || !std::isfinite(det)) return zero();
    float k = 1.0f / det;

    Matrix4x4 r;
    // Cofactors, already transposed, times 1 / det. The first two columns use the bottom minors
    // and the last two the top ones. With the diagonal 2, 3, 4, 1 this entry is 3 * 4 / 24 = 0.5.
    r(0, 0) = (a(1, 1) * c[5] - a(1, 2) * c[4] + a(1, 3) * c[3]) * k;
    r(0, 1) = (-a(0, 1) * c[5] + a(0, 2) * c[4] - a(0, 3) * c[3]) * k;
    r(0, 2) = (a(3, 1) * s[5] - a(3, 2) * s[4] + a(3, 3) * s[3]) * k;
    r(0, 3) = (-a(2, 1) * s[5] + a(2, 2) * s[4] - a(2, 3) * s[3]) * k;

    r(1, 0) = (-a(1, 0) * c[5] + a(1, 2) * c[2] - a(1, 3) * c[1]) * k;
    r(1, 1) = (a(0, 0) * c[5] - a(0, 2) * c[2] + a(0, 3) * c[1]) * k;
    r(1, 2) = (-a(3, 0) * s[5] + a(3, 2) * s[2] - a(3, 3) * s[1]) * k;
    r(1, 3) = (a(2, 0) * s[5] - a(2, 2) * s[2] + a(2, 3) * s[1]) * k;

    r(2, 0) = (a(1, 0) * c[4] - a(1, 1) * c[2] + a(1, 3) * c[0]) * k;
    r(2, 1) = (-a(0, 0) * c[4] + a(0, 1) * c[2] - a(0, 3) * c[0]) * k;
    r(2, 2) = (a(3, 0) * s[4] - a(3, 1) * s[2] + a(3, 3) * s[0]) * k;
    r(2, 3) = (-a(2, 0) * s[4] + a(2, 1) * s[2] - a(2, 3) * s[0]) * k;

    r(3, 0) = (-a(1, 0) * c[3] + a(1, 1) * c[1] - a(1, 2) * c[0]) * k;
    r(3, 1) = (a(0, 0) * c[3] - a(0, 1) * c[1] + a(0, 2) * c[0]) * k;
    r(3, 2) = (-a(3, 0) * s[3] + a(3, 1) * s[1] - a(3, 2) * s[0]) * k;
    r(3, 3) = (a(2, 0) * s[3] - a(2, 1) * s[1] + a(2, 2) * s[0]) * k;
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const
{
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * o(k, column);
            r(row, column) = sum;
        }
    }
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const
{
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
        a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
        a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
        a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const
{
    Vector4 h = *this * Vector4(point, 1.0f);
    // A point on the camera plane has no projection; leave it undivided rather than infinite.
    if (h.w == 0.0f) return Vector3(h);
    // A negative w is divided by as well, so under Perspective a point behind the camera comes out
    // with x and y flipped; check its depth first.
    return Vector3(h) / h.w;
}

// Drops w without dividing, so a projection matrix would give clip coordinates here, not projected
// ones.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const
{
    Vector4 h = *this * Vector4(point, 1.0f);
    return Vector3(h);
}

Vector3 Matrix4x4::MultiplyVector(Vector3 vector) const
{
    // With w = 0 the last column drops out. Scale still applies, so a unit direction may not come
    // back at unit length.
    Vector4 h = *this * Vector4(vector, 0.0f);
    return Vector3(h);
}
