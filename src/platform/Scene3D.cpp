/*
 * Builds one OSG scene graph: a root group holding a world-space light, the object group, and the
 * state for lighting, back-face culling and linear fog. The public fields (hither, yon, field of
 * view, colours, light levels, fog) are read only when prepare() runs. prepare() syncs the objects
 * to their nodes, then sets the camera's view and projection, the light and the fog from those
 * fields.
 */
#include "platform/Scene3D.h"

#include <algorithm>
#include <cmath>

#include <osg/Camera>
#include <osg/CullFace>
#include <osg/Fog>
#include <osg/Group>
#include <osg/Light>
#include <osg/LightModel>
#include <osg/LightSource>
#include <osg/MatrixTransform>

namespace {

constexpr double kDefaultNear = 0.1;

// Each component is clamped to 0–255, then scaled by level. Example: red 300 at level 0.5 gives
// 1.0 × 0.5 = 0.5.
osg::Vec4 toVec4(const Color& color, double level = 1.0) {
    auto component = [&](int32_t value) {
        return static_cast<float>(std::clamp(value, 0, 255) / 255.0 * level);
    };
    return {component(color.red), component(color.green), component(color.blue), 1.0f};
}

// Example: 150 gives 1.0 and 40 gives 0.4.
double toIntensity(int percent) {
    return std::clamp(percent, 0, 100) / 100.0;
}

}  // namespace

Scene3D::Scene3D()
    : objects_(makeRef<Group3D>()),
      root_(new osg::Group),
      light_(new osg::Light(0)),
      lightModel_(new osg::LightModel),
      fog_(new osg::Fog) {
    // The camera starts with W 0 and Y 1, a half turn about Y.
    camera_.Orientation() = Quaternion(0.0, 0.0, 1.0, 0.0);

    // The light gives only diffuse colour; the ambient level comes from the light model in
    // prepareLightsAndFog.
    light_->setAmbient({0, 0, 0, 1});
    light_->setSpecular({0, 0, 0, 1});
    auto* lightSource = new osg::LightSource;  // default reference frame: the light is in world space
    lightSource->setLight(light_.get());
    root_->addChild(lightSource);
    root_->addChild(objects_->node());

    osg::StateSet* state = root_->getOrCreateStateSet();
    lightSource->setStateSetModes(*state, osg::StateAttribute::ON);
    state->setMode(GL_LIGHTING, osg::StateAttribute::ON);
    state->setMode(GL_NORMALIZE, osg::StateAttribute::ON);  // scaled elements keep their shading
    lightModel_->setLocalViewer(false);
    state->setAttributeAndModes(lightModel_.get());
    state->setAttributeAndModes(new osg::CullFace(osg::CullFace::BACK));
    fog_->setMode(osg::Fog::LINEAR);
    // Fog is set as an attribute only; prepareLightsAndFog turns its mode on or off on every
    // prepare.
    state->setAttribute(fog_.get());
}

Scene3D::~Scene3D() = default;

osg::Node* Scene3D::root() const {
    return root_.get();
}

void Scene3D::prepare(osg::Camera& camera, int width, int height) {
    // Objects are synced before the camera is set, so what gets drawn matches their current state.
    objects_->sync();
    prepareCamera(camera, width, height);
}

void Scene3D::prepareCamera(osg::Camera& camera, int width, int height) {
    // A hither of zero or below uses 0.1, because a perspective projection needs a positive near
    // plane.
    const double near = hither > 0 ? hither : kDefaultNear;
    const double far = yon;
    const Vector3D& p = camera_.Position();
    const Quaternion q = camera_.Orientation().unit();
    const osg::Matrixd pose =
        osg::Matrixd::rotate(osg::Quat(q.X, q.Y, q.Z, q.W)) * osg::Matrixd::translate(p.X, p.Y, p.Z);
    // Our camera looks along its own +Z; OpenGL's eye looks along -Z: half a turn about Y between them.
    const osg::Matrixd view = osg::Matrixd::inverse(pose) * osg::Matrixd::rotate(osg::PI, 0.0, 1.0, 0.0);
    // With a non-finite position or far not beyond near, cull mask 0 draws nothing but the sky
    // colour. The view, projection, lights and fog are then left as they were.
    const bool drawn = std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z) && far > near;
    camera.setCullMask(drawn ? ~0u : 0u);
    camera.setClearColor(toVec4(skyColor));
    if (!drawn) {
        return;
    }
    camera.setViewMatrix(view);
    const double aspect = static_cast<double>(std::max(width, 1)) / std::max(height, 1);
    // The field of view is clamped to 1–179 degrees. Example: 640 x 480 gives an aspect of about
    // 1.333.
    camera.setProjectionMatrixAsPerspective(std::clamp(fieldOfView, 1, 179), aspect, near, far);
    prepareLightsAndFog(far);
}

void Scene3D::prepareLightsAndFog(double far) {
    lightModel_->setAmbientIntensity(toVec4(ambientColor, toIntensity(ambientLight)));
    light_->setDiffuse(toVec4(floodColor, toIntensity(floodLight)));
    osg::Vec3d towards(floodDirection.X, floodDirection.Y, floodDirection.Z);
    const double length = towards.length();
    // A zero or non-finite direction falls back to (0, -1, 0), light pointing straight down.
    towards = length > 0.0 && std::isfinite(length) ? towards / length : osg::Vec3d(0, -1, 0);
    // A directional light's position is the direction it comes from.
    light_->setPosition(osg::Vec4(-towards, 0.0));

    // Start and end apart: OpenGL divides by their difference.
    fog_->setStart(static_cast<float>(std::min<double>(fogStart, far - 0.001)));
    fog_->setEnd(static_cast<float>(far));
    fog_->setColor(toVec4(skyColor));
    root_->getStateSet()->setMode(GL_FOG, fogVisible ? osg::StateAttribute::ON : osg::StateAttribute::OFF);
}
