#pragma once
// A 3D vector of doubles. Copy, Add and Normalize change the receiver; Plus, Minus, Times, Cross and
// Transform (of Quaternion) give new vectors. Components stay exactly as written.

class Vector3D {
  public:
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;

    Vector3D() = default;
    Vector3D(double x, double y, double z) : X(x), Y(y), Z(z) {}

    // In place.
    void Copy(const Vector3D& v);
    void Add(const Vector3D& v);
    // A zero vector stays zero.
    void Normalize();

    // New vectors.
    Vector3D Plus(const Vector3D& v) const;
    Vector3D Minus(const Vector3D& v) const;
    Vector3D Times(double k) const;
    Vector3D Cross(const Vector3D& v) const;  // this x v

    double Dot(const Vector3D& v) const;
    double Length() const;
    double LenSquared() const;

    friend bool operator==(const Vector3D&, const Vector3D&) = default;
};
