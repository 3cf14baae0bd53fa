#pragma once
// The model helicopter: a point mass whose attitude is set directly. Rotor thrust along the rotor
// axis, weight and a quadratic drag against the air move it; the transmitter's turns, the weathervane
// yaw and the turbulence turn it. Its pose is the body group's own position and orientation.
//
// Frames and units: world Y up, the ground is Y = 0, the pilot at the origin; body nose (0, 0, 1),
// rotor axis (0, 1, 0); the body origin is the centre of gravity. SI units throughout (m, s, kg, N,
// rad). Vector fields are shared objects: a step either makes a new vector (whoever kept the old one
// keeps the old values) or changes one in place (everyone holding it sees the change), as noted.
//
// The folder loading (configuration, body parts, shadow) and the part animation are here too; the
// mechanisms they share with the scenery live in PartKeyLoop, PartGroupLoader and PartAnimation.

#include <cstdint>
#include <functional>
#include <string>

#include "app/ConfigurationFile.h"
#include "platform/FolderItem.h"
#include "platform/Group3D.h"
#include "platform/MoviePlayer.h"
#include "platform/Object3D.h"
#include "platform/Picture.h"
#include "platform/Ref.h"
#include "platform/Vector3D.h"
#include "world/PartTables.h"
#include "world/SoundTimer.h"

class Helicopter {
  public:
    // A uniformly distributed number r, 0 <= r < 1, at each call.
    using RandomSource = std::function<double()>;

    // Makes the two reference axes.
    Helicopter();

    // One step of the flight model over the frame time, with the collective (a thrust in newtons) that
    // the transmitter gives; also places the shadow.
    void computeAccelerationVelocityAndPosition(double mainRotorThrottleAndPitchPosition);
    // At rest on the ground at the scenery's start pose; every part back to its first state.
    void initialize();
    void loadConfigurationFile(const Ref<FolderItem>& folder);
    void loadBodyFile(const Ref<FolderItem>& folder);
    // Binds the engine player, puts the engine sound file into it and makes the sound timer.
    void loadSoundFile(const Ref<FolderItem>& folder);

    Ref<Group3D> getBody() const { return body_; }
    // The body group's own position vector.
    Vector3D& getPosition() const { return body_->Position(); }
    double getXPosition() const { return body_->Position().X; }
    double getYPosition() const { return body_->Position().Y; }
    double getZPosition() const { return body_->Position().Z; }
    void setYPosition(double y) { body_->Position().Y = y; }
    double getCenterOfGravityHeight() const { return centerOfGravityHeight_; }
    Ref<Vector3D> getRotorAxis() const { return rotorAxis_; }
    Ref<Vector3D> getVelocity() const { return velocity_; }
    void setVelocity(double x, double y, double z);
    void setXAcceleration(double a) { acceleration_->X = a; }
    void setYAcceleration(double a) { acceleration_->Y = a; }
    void setZAcceleration(double a) { acceleration_->Z = a; }
    // Raw quaternion components, written in place; nothing renormalises.
    void setXOrientation(double v) { body_->Orientation().X = v; }
    void setYOrientation(double v) { body_->Orientation().Y = v; }
    void setZOrientation(double v) { body_->Orientation().Z = v; }
    double getMass() const { return mass_; }
    // The engine player's volume (256 full, 0 or less silent) and playback rate (1 normal).
    void setSoundVolume(int32_t volume) { soundPlayer_->setVolume(volume); }
    double getPositionLength() const { return body_->Position().Length(); }
    void setSoundRate(double rate) { soundPlayer_->setRate(rate); }
    double getPreviousPositionLength() const { return previousPosition_->Length(); }
    // Back to the start of the engine sound.
    void rewindSound() { soundPlayer_->setPosition(0.0); }
    // Plays the engine sound and starts its 5-second restart.
    void playSound();
    void stopSound();
    double getTailUnitaryRotationSpeed() const { return tailUnitaryRotationSpeed_; }
    void yaw(double angle) { body_->Yaw(angle); }
    void pitch(double angle) { body_->Pitch(angle); }
    void roll(double angle) { body_->Roll(angle); }
    double getMainRotorUnitaryAbsoluteLift() const { return mainRotorUnitaryAbsoluteLift_; }
    double getBodyUnitaryTiltSpeed() const { return bodyUnitaryTiltSpeed_; }
    double getVelocityLengthSquared() const { return velocity_->LenSquared(); }
    Ref<Object3D> getShadow() const { return shadow_; }
    // Draws the shadow picture and builds the shadow object, flat on the ground.
    void loadShadow();
    // The shadow's 32 x 32 picture (black) with its mask (a disc fading from the centre).
    static Ref<Picture> drawShadowPicture();
    std::string getHelicopterName() const { return helicopterName_; }
    std::string getHelicopterVersion() const { return helicopterVersion_; }
    std::string getEngineSoundFileName() const { return engineSoundFileName_; }
    // One frame of the body parts' timed animation.
    void applyAnimation();

    // The turbulence's random numbers (tests put a fixed sequence in place).
    void setRandomSource(RandomSource source) { randomSource_ = std::move(source); }

    // State of the last step, for the views and tests.
    Ref<Vector3D> getAcceleration() const { return acceleration_; }
    Ref<Vector3D> getNoseAxis() const { return noseAxis_; }
    Ref<Vector3D> getPreviousPosition() const { return previousPosition_; }
    Ref<Vector3D> getVelocityAboutWind() const { return velocityAboutWind_; }
    Ref<Vector3D> getMainRotorForce() const { return mainRotorForce_; }
    Ref<MoviePlayer> getSoundPlayer() const { return soundPlayer_; }
    Ref<SoundTimer> getSoundTimer() const { return soundTimer_; }
    int32_t getNumberOfBodyParts() const { return numberOfBodyParts_; }
    int32_t getNumberOfBodyPartStates(int32_t part) const;
    int32_t getBodyPartCurrentState(int32_t part) const;
    double getBodyPartCurrentStateElapsedTime(int32_t part) const;
    std::string getBodyPartStateFileName(int32_t part, int32_t state) const;
    double getBodyPartStateDuration(int32_t part, int32_t state) const;

  private:
    bool isAirborne() const;
    void placeShadow();
    PartTables bodyParts();

    Ref<Vector3D> velocity_;   // m/s; in place by the step and setVelocity
    Ref<Vector3D> rotorAxis_;  // world rotor axis at the start of the last step; new each step
    double mass_ = 0.0;        // kg
    double bodyTranslationFrictionCoefficient_ = 0.0;  // N per (m/s)^2
    Ref<Vector3D> velocityAboutWindAxis_;        // unit airspeed direction (zero for no airspeed); in place
    double centerOfGravityHeight_ = 0.0;         // m above the ground when resting
    double mainRotorAirspeedLift_ = 0.0;         // N of thrust lost per m/s of airspeed along the rotor axis
    double mainRotorUnitaryAbsoluteLift_ = 0.0;  // N per unit of collective stick
    double bodyUnitaryTiltSpeed_ = 0.0;          // rad/s per unit of pitch or roll stick
    double tailUnitaryRotationSpeed_ = 0.0;      // rad/s per unit of yaw stick
    Ref<Vector3D> acceleration_;                 // m/s^2; new each step
    Ref<Vector3D> previousPosition_;             // m, the position before the last step's move; in place
    Ref<Vector3D> initialRotorAxis_;             // (0, 1, 0)
    Ref<Vector3D> initialNoseAxis_;              // (0, 0, 1)
    Ref<Vector3D> noseAxis_;  // world nose axis at the start of the last step; new each step
    double tailRotationFrictionCoefficient_ = 0.0;  // weathervane gain, rad per m/s per step
    Ref<Vector3D> velocityAboutWind_;               // m/s, the airspeed; on the ground velocity_ itself
    Ref<Vector3D> mainRotorForce_;                  // N; new each step
    Ref<Vector3D> weightForce_;                     // N; new each step
    Ref<Vector3D> frictionForce_;                   // N; new each step
    Ref<Group3D> body_;
    Ref<ConfigurationFile> configurationFile_;
    bool backFacesRendering_ = false;
    Ref<SoundTimer> soundTimer_;
    Ref<Object3D> shadow_;
    Ref<MoviePlayer> soundPlayer_;  // shared by every helicopter
    std::string engineSoundFileName_;
    StateTable<std::string> bodyPartStateFileName_;
    std::string helicopterVersion_;
    std::string helicopterName_;
    StateTable<double> bodyPartStateDuration_;  // s
    PartArray<int32_t> numberOfBodyPartStates_{};
    int32_t numberOfBodyParts_ = 0;
    PartArray<int32_t> bodyPartCurrentState_{};
    PartArray<double> bodyPartCurrentStateElapsedTime_{};  // s

    RandomSource randomSource_;
};
