#pragma once
// The 3D view: a widget that renders its scene (Objects) through its Camera with lights, fog and a
// sky colour. Update renders once, now. Several views can live at once; all are driven by one
// OpenSceneGraph composite viewer.
//
//   FieldOfView  vertical angle in degrees (brought into 1..179)
//   Hither, Yon  near and far distance in world units; a near distance of 0 draws from 0.1; the fog
//                ends at Yon, and nothing is drawn when Yon is not beyond the near distance
//   AmbientLight, FloodLight  levels in percent: 0..100 gives intensity 0..1 (brought into range)
//   FloodDirection  the direction the flood light shines towards (zero: straight down)
//   SkyColor     the background and the fog's colour
//   Camera       looks along its own +Z, up +Y; at rest it stands at the origin (X = Y = Z = 0) with
//                the orientation W 0, X 0, Y 1, Z 0, so it looks towards -Z
//
// Nothing the view is given makes it fail: values out of range are brought into range inside.
// The details are those of Scene3D, which holds the view's state.

#include <QWidget>
#include <memory>

#include "platform/Color.h"
#include "platform/Element3D.h"
#include "platform/Group3D.h"

class Scene3D;

class Zeph3DSpace : public QWidget {
  public:
    explicit Zeph3DSpace(QWidget* parent = nullptr);
    ~Zeph3DSpace() override;

    Group3D& Objects();
    Element3D& Camera();

    int FieldOfView() const;
    void setFieldOfView(int degrees);
    int Hither() const;
    void setHither(int distance);
    int Yon() const;
    void setYon(int distance);

    int AmbientLight() const;
    void setAmbientLight(int level);
    Color AmbientColor() const;
    void setAmbientColor(const Color& color);
    int FloodLight() const;
    void setFloodLight(int level);
    Color FloodColor() const;
    void setFloodColor(const Color& color);
    Vector3D& FloodDirection();
    void setFloodDirection(const Vector3D& direction);
    Color SkyColor() const;
    void setSkyColor(const Color& color);
    bool FogVisible() const;
    void setFogVisible(bool visible);
    int FogStart() const;
    void setFogStart(int distance);

    // Renders the scene once, now (nothing while the view is not on screen).
    void Update();

    // The view's scene state, shared with the offscreen renderer.
    Scene3D& scene();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
