// Object transforms and the camera projection, checked against the quaternion maths.
#include "platform/core/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

#include "MathTestHelpers.h"

namespace {

::testing::AssertionResult MatrixNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance)
{
    // Stops at the first element outside the tolerance and reports its index in storage order.
    for (int i = 0; i < 16; ++i) {
        if (std::fabs(actual.m[i] - expected.m[i]) > tolerance)
            return ::testing::AssertionFailure()
                << "element " << i << ": " << actual.m[i] << " vs " << expected.m[i];
    }
    return ::testing::AssertionSuccess();
}

struct Pose {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// The third pose turns on all three axes with uneven scale, so a wrong order of steps shows up.
// The fourth has a negative determinant. No scale is zero, because every pose is also inverted
// below.
const Pose Poses[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}}, {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-4, 0.5f, 10}, {30, -45, 60}, {2, 0.5f, 3}}, {{0, -1, 0}, {90, 0, 0}, {-1, 1, 1}},  // mirrored
};

}  // namespace

TEST(Matrix4x4, TrsMovesPointsLikeScaleThenRotationThenPosition)
{
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0.3f, -2, 5}};
    for (const Pose& pose : Poses) {
        SCOPED_TRACE(Describe(pose.euler));
        Quaternion rotation = Quaternion::Euler(pose.euler);
        Matrix4x4 m = Matrix4x4::TRS(pose.position, rotation, pose.scale);
        // The product applies its rightmost factor first, so points are scaled, then turned, then
        // moved.
        EXPECT_TRUE(MatrixNear(m,
            Matrix4x4::Translate(pose.position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(pose.scale),
            1e-6f));
        for (Vector3 p : points) {
            Vector3 expected = pose.position + rotation * Vector3::Scale(pose.scale, p);
            EXPECT_TRUE(VectorNear(m.MultiplyPoint3x4(p), expected, 1e-5f));
            // The bottom row of such a matrix is 0, 0, 0, 1, so the divide by w changes nothing
            // and both point functions must agree.
            EXPECT_TRUE(VectorNear(m.MultiplyPoint(p), expected, 1e-5f));
            // A vector is a direction, so the position is left out while rotation and scale still
            // apply.
            EXPECT_TRUE(VectorNear(m.MultiplyVector(p), rotation * Vector3::Scale(pose.scale, p), 1e-5f));
        }
    }
}

TEST(Matrix4x4, StorageIsColumnMajorForTheShaders)
{
    Matrix4x4 m = Matrix4x4::TRS({7, 8, 9}, Quaternion::Euler(0, 90, 0), Vector3::one());
    // An element's index is column * 4 + row, which puts the position, in column 3, at 12 to 14.
    EXPECT_EQ(m.m[12], 7.0f);
    EXPECT_EQ(m.m[13], 8.0f);
    EXPECT_EQ(m.m[14], 9.0f);
    // The first column is where +X goes: yawed right, +X points back.
    EXPECT_TRUE(VectorNear(Vector3(m.GetColumn(0)), Vector3::back()));
    // The accessor takes the row first and then the column. The x position is at (0, 3), and
    // transposing moves it to (3, 0).
    EXPECT_EQ(m.transpose()(3, 0), 7.0f);
    EXPECT_EQ(m(0, 3), 7.0f);
}

TEST(Matrix4x4, InverseUndoesTheTransform)
{
    for (const Pose& pose : Poses) {
        SCOPED_TRACE(Describe(pose.euler));
        Matrix4x4 m = Matrix4x4::TRS(pose.position, Quaternion::Euler(pose.euler), pose.scale);
        EXPECT_TRUE(MatrixNear(m.inverse() * m, Matrix4x4::identity(), 1e-5f));
        EXPECT_TRUE(
            VectorNear(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4({3, -1, 2})), {3, -1, 2}, 1e-4f));
    }
    // A general matrix with a projective bottom row and no zero entries.
    Matrix4x4 general;
    const float values[16] = {2, -1, 0.5f, 0.1f, 3, 4, -2, 0.2f, 1, 0.5f, 5, -0.3f, -2, 1, 3, 1.5f};
    // The values go in by storage order, so they read column by column: the bottom row is made of
    // elements 3, 7, 11 and 15, that is 0.1, 0.2, -0.3 and 1.5.
    for (int i = 0; i < 16; ++i) general.m[i] = values[i];
    EXPECT_TRUE(MatrixNear(general * general.inverse(), Matrix4x4::identity(), 1e-5f));
    EXPECT_TRUE(MatrixNear(general.inverse() * general, Matrix4x4::identity(), 1e-5f));
    // Transposing before or after inverting must give the same matrix, which ties the static
    // function to the member as well.
    EXPECT_TRUE(MatrixNear(Matrix4x4::Inverse(general.transpose()), general.inverse().transpose(), 1e-5f));

    Matrix4x4 projection = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.1f, 500);
    // The far plane is 5000 times as distant as the near one, so the elements differ widely in
    // size and more precision is lost; the tolerance is wider here.
    EXPECT_TRUE(MatrixNear(projection.inverse() * projection, Matrix4x4::identity(), 1e-4f));
}

TEST(Matrix4x4, SingularMatrixHasZeroInverse)
{
    // A scale of 0 flattens the Y axis, and that can't be undone. Callers get a zero matrix back
    // instead of infinities or NaN.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
    EXPECT_EQ(Matrix4x4::zero().inverse(), Matrix4x4::zero());
    // The determinant is the product of the scales, 2 * 3 * 4 = 24; rotation and position don't
    // affect it.
    EXPECT_FLOAT_EQ(Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4}).determinant(), 24.0f);
}

TEST(Matrix4x4, PerspectiveMapsTheLeftHandedViewIntoGlClipSpace)
{
    const float nearPlane = 0.5f;
    const float farPlane = 100.0f;
    const float aspect = 2.0f;
    Matrix4x4 p = Matrix4x4::Perspective(90, aspect, nearPlane, farPlane);
    // At depth d the 90 degree frustum reaches d up and d * aspect to the right; depth in NDC is
    // (far + near) / (far - near) - 2 far near / ((far - near) d) = (100.5 - 100 / d) / 99.5.
    struct Case {
        Vector3 view, ndc;
    };
    // For (20, 0, 10) the right edge is at 10 * 2 = 20, so x is 1, and the depth is (100.5 - 10) /
    // 99.5. For (2, -1, 2) the edges are at 4 and 2, giving 0.5 and -0.5, and the depth is (100.5
    // - 50) / 99.5.
    const Case cases[] = {
        {{0, 0, nearPlane}, {0, 0, -1}},
        {{0, 0, farPlane}, {0, 0, 1}},
        {{20, 0, 10}, {1, 0, 90.5f / 99.5f}},
        {{-20, 10, 10}, {-1, 1, 90.5f / 99.5f}},
        {{2, -1, 2}, {0.5f, -0.5f, 50.5f / 99.5f}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(VectorNear(p.MultiplyPoint(c.view), c.ndc, 1e-5f)) << Describe(c.view);
    // Clip w is the distance in front of the camera, so points behind it clip.
    EXPECT_FLOAT_EQ((p * Vector4(1, 2, 30, 1)).w, 30.0f);
    // The sign has to survive, because after dividing by a negative w a point behind the camera
    // could look as if it were in view.
    EXPECT_LT((p * Vector4(0, 0, -5, 1)).w, 0.0f);
    // Depth grows with distance.
    EXPECT_LT(p.MultiplyPoint({0, 0, 5}).z, p.MultiplyPoint({0, 0, 50}).z);
}

TEST(Matrix4x4, OrthoMapsTheBoxOntoTheUnitCube)
{
    Matrix4x4 o = Matrix4x4::Ortho(0, 1920, 0, 1080, -1, 1);
    // Depth keeps its direction: z = -1, the near side, goes to -1 and z = 1 to 1. The origin of
    // the box becomes the lower left corner, and its centre (960, 540, 0) goes to zero.
    EXPECT_TRUE(VectorNear(o.MultiplyPoint({0, 0, -1}), {-1, -1, -1}));
    EXPECT_TRUE(VectorNear(o.MultiplyPoint({1920, 1080, 1}), {1, 1, 1}));
    EXPECT_TRUE(VectorNear(o.MultiplyPoint({960, 540, 0}), {0, 0, 0}));
}
