#pragma once
// A thing in a 3D scene: a group, an object or the camera. Its Position and Orientation are its own
// live objects: writing a component, or adding to the vector in place, moves or turns the element at
// the next render. Turns are about the element's own axes (up +Y, lateral +X, nose +Z), right-handed,
// and follow the turns made before (the new turn is applied in the element's turned frame):
//   Yaw(a)   about +Y: a positive angle turns the nose (0, 0, 1) towards (1, 0, 0);
//   Pitch(a) about +X: a positive angle turns the nose down, towards (0, -1, 0);
//   Roll(a)  about +Z: a positive angle turns the lateral axis (1, 0, 0) towards (0, 1, 0).
// The orientation is drawn scaled to unit length; a zero or non-finite quaternion draws unturned, and a
// turn made from it starts from no rotation. An element whose position or scale is not finite, or
// whose scale is 0, is not drawn.

#include "platform/Quaternion.h"
#include "platform/Ref.h"
#include "platform/Vector3D.h"

namespace osg {
class MatrixTransform;
}

// The sphere that holds what an element shows, in the element's own frame and scale.
struct Bounds3D {
    Vector3D Center;
    double Radius = 0.0;
};

class Element3D {
  public:
    Element3D();
    virtual ~Element3D();
    Element3D(const Element3D&) = delete;
    Element3D& operator=(const Element3D&) = delete;

    Vector3D& Position() { return position_; }
    const Vector3D& Position() const { return position_; }
    Quaternion& Orientation() { return orientation_; }
    const Quaternion& Orientation() const { return orientation_; }

    // One uniform factor.
    double Scale() const { return scale_; }
    void setScale(double scale) { scale_ = scale; }

    void Yaw(double angle);
    void Pitch(double angle);
    void Roll(double angle);

    // Draws the back faces of polygons too (they are culled by default).
    bool RenderBackFaces() const { return renderBackFaces_; }
    void setRenderBackFaces(bool on);
    // Draws the element unlit, in its own colours.
    bool NullShader() const { return nullShader_; }
    void setNullShader(bool on);

    // The bounding sphere of what the element shows now (every bounds type gives this one).
    Bounds3D ComputeBounds(int type = 1);

    // The platform's scene node; its transform is brought up to date by sync() before each render.
    osg::MatrixTransform* node() const { return node_; }
    virtual void sync();

  protected:
    void copyPoseAndFlags(const Element3D& from);

  private:
    void turn(const Vector3D& axis, double angle);

    Vector3D position_;
    Quaternion orientation_;
    double scale_ = 1.0;
    bool renderBackFaces_ = false;
    bool nullShader_ = false;
    osg::MatrixTransform* node_;  // one counted reference held from construction to destruction
};
