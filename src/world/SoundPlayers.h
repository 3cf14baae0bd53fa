#pragma once
// The two sound players of the run: the engine's and the ambience's. Every helicopter binds itself to
// the one engine player, every scenery to the one ambience player, so a new helicopter or scenery
// takes over the player of the one before it (and keeps its sound when its own file is missing).
// Made on first use; they live until the program ends.

#include <string>

#include "platform/FolderItem.h"
#include "platform/MoviePlayer.h"
#include "platform/Ref.h"

class SoundPlayers {
  public:
    static Ref<MoviePlayer> HelicopterSoundPlayer();
    static Ref<MoviePlayer> ScenerySoundPlayer();

    // Puts the sound file `fileName` of the folder into the player. A missing folder or file is shown
    // ("The \"<folderName>\" folder does not exist.", "The \"<fileName>\" file does not exist.") and
    // leaves the player's sound as it was (false). A file that is there but is no sound the player can
    // decode leaves the player silent and adds a warning naming it (true: the sound was replaced).
    // Also tells the user, once per run, that no audio device could be opened.
    static bool loadSoundFile(MoviePlayer& player, const Ref<FolderItem>& folder, const std::string& fileName,
                              const std::string& folderName);
};
