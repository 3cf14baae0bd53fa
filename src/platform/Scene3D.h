#pragma once
// The state of a 3D view: its scene (Objects), its Camera, the projection, the lights, the fog and the
// sky colour. A Zeph3DSpace shows it in a window; an OffscreenRenderer renders it to an image. The
// settings are read afresh at every render.
//
//   fieldOfView   vertical angle in degrees, brought into 1..179
//   hither, yon   near and far distance in world units; a near distance of 0 or less draws from 0.1;
//                 nothing is drawn when the far distance is not beyond the near one
//   ambientLight, floodLight   levels in percent: 0..100 gives intensity 0..1 (brought into range)
//   ambientColor  the ambient light lights each surface in its diffuse colour
//   floodDirection   the direction the flood light shines towards (a directional light); zero or not
//                 finite: straight down
//   skyColor      the background, and the fog's colour
//   fogVisible, fogStart   linear fog from fogStart to the far distance
//   Camera        looks along its own +Z with up +Y; at rest it stands at the origin turned half a
//                 turn about Y (orientation W 0, X 0, Y 1, Z 0), looking towards -Z

#include <osg/ref_ptr>

#include "platform/Color.h"
#include "platform/Group3D.h"

namespace osg {
class Camera;
class Fog;
class Group;
class Light;
class LightModel;
class Node;
}  // namespace osg

class Scene3D {
  public:
    Scene3D();
    ~Scene3D();
    Scene3D(const Scene3D&) = delete;
    Scene3D& operator=(const Scene3D&) = delete;

    Group3D& Objects() { return *objects_; }
    Element3D& Camera() { return camera_; }

    int fieldOfView = 45;
    int hither = 0;
    int yon = 1000;
    int ambientLight = 100;
    Color ambientColor{255, 255, 255};
    int floodLight = 0;
    Color floodColor{255, 255, 255};
    Vector3D floodDirection{0.0, -1.0, 0.0};
    Color skyColor{0, 0, 0};
    bool fogVisible = false;
    int fogStart = 0;

    // The scene graph to render: the objects under the lights and the fog.
    osg::Node* root() const;
    // Brings the scene graph and `camera` (view, projection, background) up to date for a frame of
    // width x height pixels.
    void prepare(osg::Camera& camera, int width, int height);

  private:
    void prepareCamera(osg::Camera& camera, int width, int height);
    void prepareLightsAndFog(double far);

    Ref<Group3D> objects_;
    Element3D camera_;
    osg::ref_ptr<osg::Group> root_;
    osg::ref_ptr<osg::Light> light_;
    osg::ref_ptr<osg::LightModel> lightModel_;
    osg::ref_ptr<osg::Fog> fog_;
};
