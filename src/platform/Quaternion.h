#pragma once
// An orientation as a quaternion (W, X, Y, Z). Components stay exactly as written: turning a vector
// uses the quaternion scaled to unit length, so a quaternion left non-unit (or zero) never scales or
// breaks what it turns. A zero quaternion turns nothing.

#include "platform/Vector3D.h"

class Quaternion {
  public:
    double W = 1.0;
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;

    Quaternion() = default;
    Quaternion(double w, double x, double y, double z) : W(w), X(x), Y(y), Z(z) {}

    // A turn of `angle` radians about `axis` (right-handed; the axis need not be unit length).
    static Quaternion fromAxisAngle(const Vector3D& axis, double angle);

    // New vector: v turned by this orientation.
    Vector3D Transform(const Vector3D& v) const;

    // This quaternion scaled to unit length (the identity for a zero or non-finite one).
    Quaternion unit() const;
    // The turn `this` followed by `other` expressed in this frame: this * other.
    Quaternion times(const Quaternion& other) const;

    friend bool operator==(const Quaternion&, const Quaternion&) = default;
};
