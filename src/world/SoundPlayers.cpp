/*
 * Keeps the two shared players as function-local statics, made at the first call. It also loads a
 * sound file into a given player, with a user message for each failure.
 */
#include "world/SoundPlayers.h"

#include "app/App.h"
#include "platform/Movie.h"
#include "world/GuardedKeyReader.h"

Ref<MoviePlayer> SoundPlayers::HelicopterSoundPlayer() {
    static const Ref<MoviePlayer> player = makeRef<MoviePlayer>();
    return player;
}

Ref<MoviePlayer> SoundPlayers::ScenerySoundPlayer() {
    static const Ref<MoviePlayer> player = makeRef<MoviePlayer>();
    return player;
}

bool SoundPlayers::loadSoundFile(MoviePlayer& player, const Ref<FolderItem>& folder,
                                 const std::string& fileName, const std::string& folderName) {
    // Checked before the folder, so the no-device note appears even when the load then fails.
    if (MoviePlayer::takeSoundOffReport()) {
        App::instance().traceMessage("Sound is off: no audio device could be opened.");
    }
    if (!GuardedKeyReader::isFolder(folder)) {
        App::instance().displayMessage("The \"" + folderName + "\" folder does not exist.");
        return false;
    }
    const Ref<FolderItem> file = folder->child(fileName);
    if (!file || !file->exists()) {
        App::instance().displayMessage("The \"" + fileName + "\" file does not exist.");
        return false;
    }
    const Ref<Movie> movie = Movie::open(*file);
    // Set before the null check, so an undecodable file still replaces the old sound with none;
    // that is why true is returned.
    player.setMovie(movie);
    if (!movie) {
        App::instance().traceMessage("The \"" + fileName + "\" file could not be read as a sound.");
    }
    return true;
}
