/*
 * Quaternion arithmetic with W as the scalar part: building from an axis and angle, scaling to
 * unit length, the Hamilton product, and turning vectors.
 */
#include "platform/Quaternion.h"

#include <cmath>

// Example: axis (0, 0, 5) and angle π give (cos π/2, 0, 0, sin π/2), about (0, 0, 0, 1), a half
// turn about Z.
Quaternion Quaternion::fromAxisAngle(const Vector3D& axis, double angle) {
    Vector3D unitAxis = axis;
    unitAxis.Normalize();
    const double s = std::sin(angle / 2.0);
    return {std::cos(angle / 2.0), unitAxis.X * s, unitAxis.Y * s, unitAxis.Z * s};
}

Quaternion Quaternion::unit() const {
    const double norm = std::sqrt(W * W + X * X + Y * Y + Z * Z);
    // The negated comparison also catches a NaN norm, which fails every comparison.
    if (!(norm > 0.0) || !std::isfinite(norm)) {
        return {};
    }
    return {W / norm, X / norm, Y / norm, Z / norm};
}

Quaternion Quaternion::times(const Quaternion& q) const {
    return {W * q.W - X * q.X - Y * q.Y - Z * q.Z, W * q.X + X * q.W + Y * q.Z - Z * q.Y,
            W * q.Y - X * q.Z + Y * q.W + Z * q.X, W * q.Z + X * q.Y - Y * q.X + Z * q.W};
}

Vector3D Quaternion::Transform(const Vector3D& v) const {
    // Scaling to unit length first keeps the vector's length. A zero quaternion becomes the
    // identity and returns v unchanged.
    const Quaternion q = unit();
    // v' = v + 2w(u x v) + 2u x (u x v), u the vector part.
    const Vector3D u(q.X, q.Y, q.Z);
    const Vector3D t = u.Cross(v).Times(2.0);
    return v.Plus(t.Times(q.W)).Plus(u.Cross(t));
}
