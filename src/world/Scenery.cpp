/*
 * Loads a scenery folder in three steps that must run in order. The configuration fills the
 * landscape part tables and the settings, the landscape group is built from those tables, and then
 * the shared ambience player is bound. Each frame the landscape is animated by the application's
 * frame time.
 */
#include "world/Scenery.h"

#include "app/App.h"
#include "world/GuardedKeyReader.h"
#include "world/PartAnimation.h"
#include "world/PartGroupLoader.h"
#include "world/PartKeyLoop.h"
#include "world/SoundPlayers.h"

Scenery::Scenery() : vertical_(makeRef<Vector3D>(0.0, 1.0, 0.0)) {}

void Scenery::initialize() {}

// The tables hold references to this object's own fields, so loaders write straight into the
// scenery and the tables must not outlive it.
PartTables Scenery::landscapeParts() {
    return {landscapePartStateFileName_, landscapePartStateDuration_, numberOfLandscapePartStates_,
            numberOfLandscapeParts_,     landscapePartCurrentState_,  landscapePartCurrentStateElapsedTime_};
}

void Scenery::loadConfigurationFile(const Ref<FolderItem>& folder) {
    configurationFile_ =
        GuardedKeyReader::readerForFolder(folder, "Scenery configuration.txt", "sceneryFolder");
    const GuardedKeyReader keys(configurationFile_, "a scenery folder");
    keys.readString("SCENERY_NAME", sceneryName_);
    keys.readString("SCENERY_VERSION", sceneryVersion_);
    PartKeyLoop::read(keys, "LANDSCAPE_PART_", landscapeParts());
    keys.readString("AMBIENT_SOUND_FILE_NAME", ambientSoundFileName_);
    keys.readColor("AMBIENT_LIGHT_COLOR", ambientLightColor_);
    keys.readInt32("AMBIENT_LIGHT_INTENSITY", ambientLightIntensity_);
    // Set on every load, whatever the file holds.
    floodLightColor_ = RGB(255, 255, 255);
    floodLightIntensity_ = 0;
    floodLightDirection_ = makeRef<Vector3D>(0.0, -1.0, 0.0);
    keys.readBoolean("FOG", fog_);
    keys.readInt32("FOG_START_DISTANCE", fogStartDistance_);
    keys.readColor("FOG_COLOR", fogColor_);
    keys.readInt32("RENDERING_DISTANCE", renderingDistance_);
    keys.readDouble("GRAVITY", gravityLength_);
    keys.readDouble("HELICOPTER_POSITION_ON_X_AXIS_AT_START", helicopterPositionOnXAxisAtStart_);
    keys.readDouble("HELICOPTER_POSITION_ON_Z_AXIS_AT_START", helicopterPositionOnZAxisAtStart_);
    keys.readDouble("HELICOPTER_ROTATION_ABOUT_Y_AXIS_AT_START", helicopterRotationAboutYAxisAtStart_);
    // Gravity points against the vertical: a GRAVITY of 9.81 gives (0, -9.81, 0). It is a new
    // vector, so anyone holding the old one keeps the old values.
    gravity_ = makeRef<Vector3D>(vertical_->Times(-gravityLength_));
}

void Scenery::loadLandscapeFile(const Ref<FolderItem>& folder) {
    landscape_ = makeRef<Group3D>();
    PartGroupLoader::load(folder, landscapeParts(), *landscape_, "sceneryFolder", std::nullopt);
}

void Scenery::loadSoundFile(const Ref<FolderItem>& folder) {
    soundPlayer_ = SoundPlayers::ScenerySoundPlayer();
    // Looping is set only when the sound was replaced; after a missing folder or file the previous
    // sound keeps the looping it had.
    if (SoundPlayers::loadSoundFile(*soundPlayer_, folder, ambientSoundFileName_, "sceneryFolder")) {
        soundPlayer_->setLooping(true);
    }
}

void Scenery::applyAnimation() {
    // landscape_ is dereferenced, so loadLandscapeFile must have run first.
    PartAnimation::apply(landscapeParts(), *landscape_, App::instance().numberOfSecondsPerFrame_);
}
