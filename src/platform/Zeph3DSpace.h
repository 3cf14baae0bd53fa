#pragma once
// The 3D view: a widget that renders its scene (Objects) through its Camera with lights, fog and a
// sky colour. Update renders once. Several views can live at once.
//
//   FieldOfView  vertical angle in degrees (values outside 1..179 or NaN are brought into range)
//   Hither, Yon  near and far distance in world units; the fog ends at Yon
//   AmbientLight, FloodLight  levels in percent: 0..100 gives intensity 0..1
//   FloodDirection  the direction the flood light shines towards
//   Camera  looks along its own +Z, up +Y; at rest it stands at the origin with X = Z = 0
//
// Nothing the view is given makes it fail: 0, negative or NaN values are clamped inside.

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
    Color SkyColor() const;
    void setSkyColor(const Color& color);
    bool FogVisible() const;
    void setFogVisible(bool visible);
    int FogStart() const;
    void setFogStart(int distance);

    // Renders the scene once, now.
    void Update();

    // The view's scene state, shared with the offscreen renderer.
    Scene3D& scene();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
