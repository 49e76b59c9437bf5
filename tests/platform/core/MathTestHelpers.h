// Comparisons with float tolerance for the maths tests, printing both values when they fail.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

inline std::string Describe(Vector3 v)
{
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

inline std::string Describe(Quaternion q)
{
    std::ostringstream out;
    out << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
    return out.str();
}

inline ::testing::AssertionResult VectorNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f)
{
    if ((actual - expected).magnitude() <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << Describe(actual) << " is not within " << tolerance << " of " << Describe(expected);
}

// q and -q are the same rotation, so compare what they do to the three axes.
inline ::testing::AssertionResult SameRotation(
    Quaternion actual, Quaternion expected, float tolerance = 1e-5f)
{
    for (Vector3 axis : {Vector3::right(), Vector3::up(), Vector3::forward()}) {
        if ((actual * axis - expected * axis).magnitude() > tolerance) {
            return ::testing::AssertionFailure() << Describe(actual) << " does not rotate like "
                                                 << Describe(expected) << " (axis " << Describe(axis) << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// Angles compared on the circle, so 359.99999 matches 0.
inline ::testing::AssertionResult DegreesNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f)
{
    for (int i = 0; i < 3; ++i) {
        float difference = std::fmod(std::fabs(actual[i] - expected[i]), 360.0f);
        if (std::fmin(difference, 360.0f - difference) > tolerance) {
            return ::testing::AssertionFailure()
                << Describe(actual) << " degrees differ from " << Describe(expected);
        }
    }
    return ::testing::AssertionSuccess();
}
