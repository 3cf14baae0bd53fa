#pragma once
// A 3D scene showing the world as the simulation view shows it when it opens: the landscape, the
// helicopter's body and its shadow, the scenery's lights, fog, sky and far distance, and the camera at
// the pilot's eye (the origin, at eye height) turned towards the helicopter as every frame turns it.

#include <cmath>

#include "platform/Scene3D.h"
#include "world/Helicopter.h"
#include "world/Scenery.h"

namespace world_test {

inline void lookAtHelicopter(Element3D& camera, const Helicopter& helicopter) {
    const Vector3D c = camera.Position();
    const double dx = helicopter.getXPosition() - c.X, dz = helicopter.getZPosition() - c.Z;
    camera.Orientation() = Quaternion(0.0, 0.0, 1.0, 0.0);
    camera.Yaw(std::atan2(dx, dz) + -3.1415926536);
    camera.Pitch(std::atan2(c.Y - helicopter.getYPosition(), std::sqrt(dx * dx + dz * dz)));
}

inline void showWorld(Scene3D& scene, const Scenery& scenery, const Helicopter& helicopter,
                      double eyeHeight = 1.75) {
    scene.Objects().Append(scenery.getLandscape());
    scene.Objects().Append(helicopter.getBody());
    scene.Objects().Append(helicopter.getShadow());
    scene.Camera().Position().Y = eyeHeight;
    scene.fieldOfView = 45;
    scene.ambientColor = scenery.getAmbientLightColor();
    scene.ambientLight = scenery.getAmbientLightIntensity();
    scene.floodColor = scenery.getFloodLightColor();
    scene.floodLight = scenery.getFloodLightIntensity();
    scene.floodDirection = *scenery.getFloodLightDirection();
    scene.fogVisible = scenery.getFog();
    scene.fogStart = scenery.getFogStartDistance();
    scene.skyColor = scenery.getFogColor();
    scene.yon = scenery.getRenderingDistance();
    lookAtHelicopter(scene.Camera(), helicopter);
}

}  // namespace world_test
