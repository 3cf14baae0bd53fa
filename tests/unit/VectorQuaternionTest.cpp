/*
 * Checks Vector3D arithmetic and Quaternion rotation through tables of cases. Each case runs one
 * call on fresh operands and then checks the operand afterwards, the value the call returns and
 * that the argument is unchanged. The vector cases separate methods that change the receiver
 * (Copy, Add, Normalize) from those that return a new vector (Plus, Minus, Times, Cross). The
 * quaternion cases cover unit, scaled, zero and NaN quaternions. They require every transform to
 * keep the vector's length and to leave the quaternion's components bit for bit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "platform/Quaternion.h"
#include "platform/Vector3D.h"

namespace {

// A quiet NaN component builds a quaternion whose transform must hand the vector back unchanged.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The tolerance of 1e-12 per component absorbs rounding in products of sqrt(0.5), where exact
// equality would fail. The label names the failing case.
void expectNear(const Vector3D& actual, const Vector3D& expected, const char* what) {
    EXPECT_NEAR(actual.X, expected.X, 1e-12) << what;
    EXPECT_NEAR(actual.Y, expected.Y, 1e-12) << what;
    EXPECT_NEAR(actual.Z, expected.Z, 1e-12) << what;
}

}  // namespace

// Each operation on a = (1, 2, 3) and b = (4, -5, 6): what a becomes and what the call gives.
TEST(Vector3D, InPlaceAndNewObjectSemantics) {
    struct Case {
        const char* name;
        // The scalar results of Dot and LenSquared are packed into X, so a single table holds
        // every case.
        std::function<Vector3D(Vector3D& a, Vector3D& b)> call;  // returns the call's result
        Vector3D a;                                              // a afterwards
        Vector3D result;
    } cases[] = {
        {"Copy",
         [](Vector3D& a, Vector3D& b) {
             a.Copy(b);
             return a;
         },
         {4, -5, 6},
         {4, -5, 6}},
        {"Copy self",
         [](Vector3D& a, Vector3D&) {
             // Copying a vector onto itself must leave (1, 2, 3).
             a.Copy(a);
             return a;
         },
         {1, 2, 3},
         {1, 2, 3}},
        {"Add",
         [](Vector3D& a, Vector3D& b) {
             a.Add(b);
             return a;
         },
         {5, -3, 9},
         {5, -3, 9}},
        {"Add self",
         [](Vector3D& a, Vector3D&) {
             // An aliased add doubles each component, so (1, 2, 3) becomes (2, 4, 6).
             a.Add(a);
             return a;
         },
         {2, 4, 6},
         {2, 4, 6}},
        {"Plus", [](Vector3D& a, Vector3D& b) { return a.Plus(b); }, {1, 2, 3}, {5, -3, 9}},
        {"Minus", [](Vector3D& a, Vector3D& b) { return a.Minus(b); }, {1, 2, 3}, {-3, 7, -3}},
        {"Minus self", [](Vector3D& a, Vector3D&) { return a.Minus(a); }, {1, 2, 3}, {0, 0, 0}},
        {"Times", [](Vector3D& a, Vector3D&) { return a.Times(-2); }, {1, 2, 3}, {-2, -4, -6}},
        {"Cross", [](Vector3D& a, Vector3D& b) { return a.Cross(b); }, {1, 2, 3}, {27, 6, -13}},
        {"Cross self", [](Vector3D& a, Vector3D&) { return a.Cross(a); }, {1, 2, 3}, {0, 0, 0}},
        {"Dot", [](Vector3D& a, Vector3D& b) { return Vector3D(a.Dot(b), 0, 0); }, {1, 2, 3}, {12, 0, 0}},
        {"LenSquared",
         [](Vector3D& a, Vector3D&) { return Vector3D(a.LenSquared(), 0, 0); },
         {1, 2, 3},
         {14, 0, 0}},
    };
    for (const auto& c : cases) {
        // Fresh operands for each case stop a change in one case from leaking into the next. For
        // example, Cross gives (2*6 - 3*(-5), 3*4 - 1*6, 1*(-5) - 2*4) = (27, 6, -13).
        Vector3D a(1, 2, 3), b(4, -5, 6);
        const Vector3D result = c.call(a, b);
        EXPECT_EQ(a, c.a) << c.name;
        EXPECT_EQ(result, c.result) << c.name;
        // b must come through every call unchanged, including calls that only read it.
        EXPECT_EQ(b, Vector3D(4, -5, 6)) << c.name << ": the argument stays";
    }
}

TEST(Vector3D, NormalizeScalesInPlaceAndLeavesZeroAndNonFiniteAlone) {
    Vector3D v(3, 0, 4);
    v.Normalize();
    // (3, 0, 4) has length 5, so each component is divided by 5.
    EXPECT_EQ(v, Vector3D(0.6, 0, 0.8));
    EXPECT_DOUBLE_EQ(Vector3D(3, 0, 4).Length(), 5.0);

    Vector3D zero;
    // A zero vector has no direction, and Normalize leaves it at zero rather than producing 0/0.
    zero.Normalize();
    EXPECT_EQ(zero, Vector3D());
    Vector3D huge(1e200, 1e200, 0);  // its length overflows: left as it is rather than zeroed
    huge.Normalize();
    EXPECT_EQ(huge, Vector3D(1e200, 1e200, 0));
}

TEST(Quaternion, TransformTurnsByTheUnitQuaternionAndKeepsComponents) {
    // h = sqrt(0.5) is both cos 45° and sin 45°, so (h, axis * h) is a quarter turn about that
    // axis. Components are listed with w first, as the identity (1, 0, 0, 0) shows.
    const double h = std::sqrt(0.5);
    struct Case {
        const char* name;
        Quaternion q;
        Vector3D v;
        Vector3D expected;
    } cases[] = {
        {"identity", {1, 0, 0, 0}, {1, 2, 3}, {1, 2, 3}},
        {"quarter turn about Y", {h, 0, h, 0}, {0, 0, 1}, {1, 0, 0}},
        {"quarter turn about X", {h, h, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {"quarter turn about Z", {h, 0, 0, h}, {1, 0, 0}, {0, 1, 0}},
        {"half turn about Y", {0, 0, 1, 0}, {1, 2, 3}, {-1, 2, -3}},
        // Not unit length (as the resting contact leaves it): turns, never scales.
        {"scaled by 3", {3 * h, 0, 3 * h, 0}, {0, 0, 2}, {2, 0, 0}},
        {"X and Z zeroed", {0.9, 0, 0.1, 0}, {0, 1, 0}, {0, 1, 0}},
        {"zero", {0, 0, 0, 0}, {1, 2, 3}, {1, 2, 3}},
        {"NaN", {kNaN, 0, 1, 0}, {1, 2, 3}, {1, 2, 3}},
    };
    // Each case checks three things: the turned vector, the kept length and the unchanged
    // quaternion. The length check means the case scaled by 3 turns without scaling by |q|^2 = 9.
    // The zero and NaN cases keep the length because they return the vector unchanged.
    for (const auto& c : cases) {
        const Quaternion before = c.q;
        expectNear(c.q.Transform(c.v), c.expected, c.name);
        EXPECT_DOUBLE_EQ(c.q.Transform(c.v).Length(), c.v.Length()) << c.name;
        // memcmp is used instead of == so that a NaN component, which never compares equal, still
        // counts as unchanged.
        EXPECT_TRUE(std::memcmp(&before, &c.q, sizeof before) == 0) << c.name << ": components stay";
    }
}
