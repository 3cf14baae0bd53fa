#pragma once
// The world the helicopter flies in, loaded from one folder of "Sceneries": the landscape (3D parts
// cycling through timed states), the light, fog and far distance a 3D view takes, the gravity and the
// helicopter's start pose. Everything but the fixed flood light comes from "Scenery configuration.txt".
// The landscape's animation is never reset while the object lives: it runs on across starts.
//
// Units: metres, seconds, radians; gravity in m/s2 (GRAVITY is its strength, positive downwards).

#include <cstdint>
#include <string>

#include "app/ConfigurationFile.h"
#include "platform/Color.h"
#include "platform/FolderItem.h"
#include "platform/Group3D.h"
#include "platform/MoviePlayer.h"
#include "platform/Ref.h"
#include "platform/Vector3D.h"
#include "world/PartTables.h"

class Scenery {
  public:
    Scenery();

    // Does nothing: the landscape's animation goes on where it was.
    void initialize();
    // Builds the landscape group from the part tables that loadConfigurationFile filled.
    void loadLandscapeFile(const Ref<FolderItem>& folder);
    // Reads "Scenery configuration.txt": every key by the guarded key read, then the gravity vector.
    void loadConfigurationFile(const Ref<FolderItem>& folder);
    // Binds the ambience player, puts the ambient sound file into it and makes it loop.
    void loadSoundFile(const Ref<FolderItem>& folder);

    // The objects themselves, not copies.
    Ref<Group3D> getLandscape() const { return landscape_; }
    Ref<Vector3D> getVertical() const { return vertical_; }
    double getGravityLength() const { return gravityLength_; }
    Ref<Vector3D> getGravity() const { return gravity_; }
    double getHelicopterPositionOnXAxisAtStart() const { return helicopterPositionOnXAxisAtStart_; }
    double getHelicopterPositionOnZAxisAtStart() const { return helicopterPositionOnZAxisAtStart_; }
    double getHelicopterRotationAboutYAxisAtStart() const { return helicopterRotationAboutYAxisAtStart_; }

    // The ambience goes on from where it stopped: it is never rewound.
    void playSound() { soundPlayer_->play(); }
    void stopSound() { soundPlayer_->stop(); }
    Ref<MoviePlayer> getSoundPlayer() const { return soundPlayer_; }

    Color getAmbientLightColor() const { return ambientLightColor_; }
    int32_t getAmbientLightIntensity() const { return ambientLightIntensity_; }
    Color getFloodLightColor() const { return floodLightColor_; }
    int32_t getFloodLightIntensity() const { return floodLightIntensity_; }
    Ref<Vector3D> getFloodLightDirection() const { return floodLightDirection_; }
    bool getFog() const { return fog_; }
    // Also the sky colour of a 3D view.
    Color getFogColor() const { return fogColor_; }
    int32_t getFogStartDistance() const { return fogStartDistance_; }
    int32_t getRenderingDistance() const { return renderingDistance_; }
    std::string getSceneryName() const { return sceneryName_; }
    std::string getSceneryVersion() const { return sceneryVersion_; }
    std::string getAmbientSoundFileName() const { return ambientSoundFileName_; }

    // One frame of the landscape's timed part animation.
    void applyAnimation();

  private:
    PartTables landscapeParts();

    Ref<Vector3D> gravity_;
    double helicopterPositionOnXAxisAtStart_ = 0.0;
    double helicopterPositionOnZAxisAtStart_ = 0.0;
    double helicopterRotationAboutYAxisAtStart_ = 0.0;
    double gravityLength_ = 0.0;
    Ref<Group3D> landscape_;
    Ref<MoviePlayer> soundPlayer_;  // shared by every scenery
    Ref<Vector3D> vertical_;
    Ref<ConfigurationFile> configurationFile_;
    std::string ambientSoundFileName_;
    Color ambientLightColor_;
    int32_t ambientLightIntensity_ = 0;
    Color floodLightColor_;
    int32_t floodLightIntensity_ = 0;
    bool fog_ = false;
    int32_t fogStartDistance_ = 0;
    Color fogColor_;
    int32_t renderingDistance_ = 0;
    Ref<Vector3D> floodLightDirection_;
    std::string sceneryName_;
    std::string sceneryVersion_;
    int32_t numberOfLandscapeParts_ = 0;
    PartArray<int32_t> numberOfLandscapePartStates_{};
    StateTable<std::string> landscapePartStateFileName_;
    StateTable<double> landscapePartStateDuration_;
    PartArray<double> landscapePartCurrentStateElapsedTime_{};
    PartArray<int32_t> landscapePartCurrentState_{};
};
