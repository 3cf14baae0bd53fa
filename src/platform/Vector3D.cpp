/*
 * Vector arithmetic on three double components: Copy, Add and Normalize overwrite the receiver,
 * while Plus, Minus, Times and Cross return new vectors, and Dot, Length and LenSquared return
 * scalars.
 */
#include "platform/Vector3D.h"

#include <cmath>

void Vector3D::Copy(const Vector3D& v) {
    X = v.X;
    Y = v.Y;
    Z = v.Z;
}

void Vector3D::Add(const Vector3D& v) {
    // Read v first: v may be this very vector.
    const double x = v.X, y = v.Y, z = v.Z;
    X += x;
    Y += y;
    Z += z;
}

void Vector3D::Normalize() {
    const double length = Length();
    // A zero length would divide by zero, and an infinite or NaN length would give NaN or zero
    // components, so then the vector is left unchanged; for example, (3,4,0) has length 5 and
    // becomes (0.6,0.8,0).
    if (length > 0.0 && std::isfinite(length)) {
        X /= length;
        Y /= length;
        Z /= length;
    }
}

Vector3D Vector3D::Plus(const Vector3D& v) const {
    return {X + v.X, Y + v.Y, Z + v.Z};
}
Vector3D Vector3D::Minus(const Vector3D& v) const {
    return {X - v.X, Y - v.Y, Z - v.Z};
}
Vector3D Vector3D::Times(double k) const {
    return {X * k, Y * k, Z * k};
}

Vector3D Vector3D::Cross(const Vector3D& v) const {
    // For example, (1,0,0) x (0,1,0) gives (0*0-0*1, 0*0-1*0, 1*1-0*0) = (0,0,1).
    return {Y * v.Z - Z * v.Y, Z * v.X - X * v.Z, X * v.Y - Y * v.X};
}

double Vector3D::Dot(const Vector3D& v) const {
    return X * v.X + Y * v.Y + Z * v.Z;
}
double Vector3D::Length() const {
    return std::sqrt(LenSquared());
}
double Vector3D::LenSquared() const {
    return X * X + Y * Y + Z * Z;
}
