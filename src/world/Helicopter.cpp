#include "world/Helicopter.h"

#include <cmath>
#include <memory>
#include <random>

#include "app/App.h"
#include "app/Gyroscope.h"
#include "platform/Picture.h"
#include "world/GuardedKeyReader.h"
#include "world/PartAnimation.h"
#include "world/PartGroupLoader.h"
#include "world/PartKeyLoop.h"
#include "world/Scenery.h"
#include "world/SoundPlayers.h"
#include "world/Weather.h"

namespace {

// Height above the resting height beyond which the helicopter counts as airborne (m); the ground
// contact of the frame uses the same threshold.
constexpr double kContactTolerance = 0.001;
// The shadow's scale while resting; it shrinks with the height above the resting height.
constexpr double kRestingShadowScale = 50.0;

Helicopter::RandomSource defaultRandomSource() {
    auto engine = std::make_shared<std::mt19937_64>(std::random_device{}());
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

bool isFinite(const Vector3D& v) {
    return std::isfinite(v.X) && std::isfinite(v.Y) && std::isfinite(v.Z);
}

Ref<Vector3D> zeroVector() {
    return makeRef<Vector3D>(0.0, 0.0, 0.0);
}

}  // namespace

Helicopter::Helicopter()
    : initialRotorAxis_(makeRef<Vector3D>(0.0, 1.0, 0.0)),
      initialNoseAxis_(makeRef<Vector3D>(0.0, 0.0, 1.0)),
      randomSource_(defaultRandomSource()) {}

PartTables Helicopter::bodyParts() {
    return {bodyPartStateFileName_, bodyPartStateDuration_, numberOfBodyPartStates_,
            numberOfBodyParts_,     bodyPartCurrentState_,  bodyPartCurrentStateElapsedTime_};
}

bool Helicopter::isAirborne() const {
    return centerOfGravityHeight_ + kContactTolerance < body_->Position().Y;
}

void Helicopter::setVelocity(double x, double y, double z) {
    velocity_->X = x;
    velocity_->Y = y;
    velocity_->Z = z;
}

void Helicopter::initialize() {
    noseAxis_ = makeRef<Vector3D>(*initialNoseAxis_);
    rotorAxis_ = makeRef<Vector3D>(*initialRotorAxis_);
    acceleration_ = zeroVector();
    velocity_ = zeroVector();
    velocityAboutWind_ = zeroVector();
    velocityAboutWindAxis_ = zeroVector();
    previousPosition_ = zeroVector();
    mainRotorForce_ = zeroVector();
    weightForce_ = zeroVector();
    frictionForce_ = zeroVector();

    Vector3D& position = body_->Position();
    position.X = App::instance().getScenery()->getHelicopterPositionOnXAxisAtStart();
    position.Y = centerOfGravityHeight_;
    position.Z = App::instance().getScenery()->getHelicopterPositionOnZAxisAtStart();
    previousPosition_->Copy(position);

    body_->Orientation() = Quaternion(1.0, 0.0, 0.0, 0.0);
    body_->Yaw(App::instance().getScenery()->getHelicopterRotationAboutYAxisAtStart());

    PartAnimation::rewind(bodyParts());
}

void Helicopter::computeAccelerationVelocityAndPosition(double mainRotorThrottleAndPitchPosition) {
    App& app = App::instance();
    const double dt = app.numberOfSecondsPerFrame_;
    Vector3D& position = body_->Position();
    const Quaternion& orientation = body_->Orientation();

    // The axes of this step, turned by the transmitter's turns of this frame.
    noseAxis_ = makeRef<Vector3D>(orientation.Transform(*initialNoseAxis_));
    rotorAxis_ = makeRef<Vector3D>(orientation.Transform(*initialRotorAxis_));

    // On the ground the wind plays no part: the airspeed is the velocity itself, the same object, so
    // the velocity update below shows in it for the rest of the step.
    if (isAirborne()) {
        velocityAboutWind_ = makeRef<Vector3D>(velocity_->Minus(*app.getWeather()->getWindVelocity()));
    } else {
        velocityAboutWind_ = velocity_;
    }
    velocityAboutWindAxis_->Copy(*velocityAboutWind_);
    velocityAboutWindAxis_->Normalize();

    const double thrust =
        mainRotorThrottleAndPitchPosition - mainRotorAirspeedLift_ * velocityAboutWind_->Dot(*rotorAxis_);
    mainRotorForce_ = makeRef<Vector3D>(rotorAxis_->Times(thrust));
    weightForce_ = makeRef<Vector3D>(app.getScenery()->getGravity()->Times(mass_));
    frictionForce_ = makeRef<Vector3D>(velocityAboutWindAxis_->Times(-bodyTranslationFrictionCoefficient_ *
                                                                     velocityAboutWind_->LenSquared()));

    const Vector3D force = mainRotorForce_->Plus(*weightForce_).Plus(*frictionForce_);
    acceleration_ = makeRef<Vector3D>(force.Times(1.0 / mass_));
    if (!isFinite(*acceleration_)) {
        // No acceleration can be found (no mass: a folder without "MASS", or forces beyond any
        // number): nothing moves or turns, rather than filling the pose with infinities.
        acceleration_ = zeroVector();
        previousPosition_->Copy(position);
        placeShadow();
        return;
    }

    // Semi-implicit Euler: the velocity first, then the position from the new velocity.
    velocity_->Add(acceleration_->Times(dt));
    previousPosition_->Copy(position);
    position.Add(velocity_->Times(dt));

    // The weathervane turn is a turn per step, not per second: no frame-time factor.
    if (app.getGyroscope()->getMode() == 1) {
        body_->Yaw(-tailRotationFrictionCoefficient_ *
                   noseAxis_->Dot(rotorAxis_->Cross(*velocityAboutWind_)));
    }

    if (isAirborne()) {
        const double turbulence = app.getWeather()->getTurbulencesIntensity() * dt;
        body_->Yaw((randomSource_() - 0.5) * turbulence);
        body_->Roll((randomSource_() - 0.5) * turbulence);
        body_->Pitch((randomSource_() - 0.5) * turbulence);
    }

    placeShadow();
}

void Helicopter::placeShadow() {
    const Vector3D& position = body_->Position();
    shadow_->Position().X = position.X;
    // A body 1 m or more below its resting height (one step of a fast fall, before the ground contact
    // puts it back) would give no positive scale: the shadow then keeps its resting size.
    const double divisor = (position.Y - centerOfGravityHeight_) + 1.0;
    const double scale = kRestingShadowScale / divisor;
    shadow_->setScale(divisor > 0.0 && std::isfinite(scale) ? scale : kRestingShadowScale);
    shadow_->Position().Z = position.Z;
}

void Helicopter::loadConfigurationFile(const Ref<FolderItem>& folder) {
    configurationFile_ =
        GuardedKeyReader::readerForFolder(folder, "Helicopter configuration.txt", "helicopterFolder");
    const GuardedKeyReader keys(configurationFile_, "an helicopter folder");
    keys.readString("HELICOPTER_NAME", helicopterName_);
    keys.readString("HELICOPTER_VERSION", helicopterVersion_);
    PartKeyLoop::read(keys, "BODY_PART_", bodyParts());
    keys.readString("ENGINE_SOUND_FILE_NAME", engineSoundFileName_);
    keys.readDouble("CENTER_OF_GRAVITY_HEIGHT", centerOfGravityHeight_);
    keys.readDouble("MASS", mass_);
    keys.readDouble("MAIN_ROTOR_UNITARY_ABSOLUTE_LIFT", mainRotorUnitaryAbsoluteLift_);
    keys.readDouble("MAIN_ROTOR_AIRSPEED_LIFT", mainRotorAirspeedLift_);
    keys.readDouble("BODY_UNITARY_TILT_SPEED", bodyUnitaryTiltSpeed_);
    keys.readDouble("TAIL_UNITARY_ROTATION_SPEED", tailUnitaryRotationSpeed_);
    keys.readDouble("BODY_TRANSLATION_FRICTION_COEFFICIENT", bodyTranslationFrictionCoefficient_);
    keys.readDouble("TAIL_ROTATION_FRICTION_COEFFICIENT", tailRotationFrictionCoefficient_);
    keys.readBoolean("BACK_FACES_RENDERING", backFacesRendering_);
}

void Helicopter::loadBodyFile(const Ref<FolderItem>& folder) {
    body_ = makeRef<Group3D>();
    PartGroupLoader::load(folder, bodyParts(), *body_, "helicopterFolder", backFacesRendering_);
}

Ref<Picture> Helicopter::drawShadowPicture() {
    // A black picture seen through a mask of concentric discs: white (transparent) outside the disc
    // of diameter 30, then rings from grey 150 at the rim to grey 10 at the centre.
    const Ref<Picture> picture = makeRef<Picture>(32, 32, 32);
    picture->graphics().setForeColor(RGB(0, 0, 0));
    picture->graphics().FillRect(0, 0, 32, 32);
    Graphics& mask = picture->Mask().graphics();
    mask.setForeColor(RGB(255, 255, 255));
    mask.FillRect(0, 0, 32, 32);
    for (int i = 15; i >= 0; --i) {
        mask.setForeColor(RGB(10 * i, 10 * i, 10 * i));
        mask.FillOval(16 - i, 16 - i, 2 * i, 2 * i);
    }
    return picture;
}

void Helicopter::loadSoundFile(const Ref<FolderItem>& folder) {
    soundPlayer_ = SoundPlayers::HelicopterSoundPlayer();
    SoundPlayers::loadSoundFile(*soundPlayer_, folder, engineSoundFileName_, "helicopterFolder");
    soundTimer_ = makeRef<SoundTimer>();
}

void Helicopter::playSound() {
    soundPlayer_->play();
    soundTimer_->start();
}

void Helicopter::stopSound() {
    soundPlayer_->stop();
    soundTimer_->stop();
}

void Helicopter::loadShadow() {
    const Ref<Picture> picture = drawShadowPicture();
    shadow_ = makeRef<Object3D>();
    shadow_->AddShapePictureWithMask(*picture, picture->Mask(), 0.0005, -1);
    shadow_->setNullShader(true);
    // Lays the upright picture flat on the ground, seen from above.
    shadow_->Pitch(-1.57079635);
    shadow_->Position() = Vector3D(0.0, 0.01, 0.0);
}

void Helicopter::applyAnimation() {
    PartAnimation::apply(bodyParts(), *body_, App::instance().numberOfSecondsPerFrame_);
}

int32_t Helicopter::getNumberOfBodyPartStates(int32_t part) const {
    return numberOfBodyPartStates_.at(static_cast<std::size_t>(part));
}

int32_t Helicopter::getBodyPartCurrentState(int32_t part) const {
    return bodyPartCurrentState_.at(static_cast<std::size_t>(part));
}

double Helicopter::getBodyPartCurrentStateElapsedTime(int32_t part) const {
    return bodyPartCurrentStateElapsedTime_.at(static_cast<std::size_t>(part));
}

std::string Helicopter::getBodyPartStateFileName(int32_t part, int32_t state) const {
    return bodyPartStateFileName_(part, state);
}

double Helicopter::getBodyPartStateDuration(int32_t part, int32_t state) const {
    return bodyPartStateDuration_(part, state);
}
