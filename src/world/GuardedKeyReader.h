#pragma once
// The guarded key read of the helicopter and scenery configuration files: a key that is defined sets
// its field; one that is not leaves the field as it is and adds a two-line warning to the warnings
// window, naming the key and the kind of folder expected.

#include <cstdint>
#include <string>

#include "app/ConfigurationFile.h"
#include "platform/Color.h"
#include "platform/FolderItem.h"
#include "platform/Ref.h"

class GuardedKeyReader {
  public:
    // A new reader of the configuration file `fileName` inside the folder, loaded when the file is
    // there; else the reader stays empty and the user is told which of the two is missing ("The
    // \"<folderName>\" folder does not exist." or "The \"<fileName>\" file does not exist.").
    static Ref<ConfigurationFile> readerForFolder(const Ref<FolderItem>& folder, const std::string& fileName,
                                                  const std::string& folderName);
    // True when the item is there and is a folder.
    static bool isFolder(const Ref<FolderItem>& folder);

    // `folderKind` completes "Make sure that you are loading ... compatible with this version of":
    // "an helicopter folder" or "a scenery folder". A nil reader fails at the first key read.
    GuardedKeyReader(Ref<ConfigurationFile> reader, std::string folderKind);

    // Each sets the field and gives true when the key is defined, else warns and gives false.
    bool readString(const std::string& key, std::string& field) const;
    bool readDouble(const std::string& key, double& field) const;
    // A number converted by the program's one double-to-integer rule.
    bool readInt32(const std::string& key, int32_t& field) const;
    bool readBoolean(const std::string& key, bool& field) const;
    bool readColor(const std::string& key, Color& field) const;

    // Unguarded: whether the key is defined, without any warning (the part key loop's test).
    bool isDefined(const std::string& key) const;
    std::string getString(const std::string& key) const;

    std::string missingKeyWarning(const std::string& key) const;

  private:
    template <class T, class Getter>
    bool read(const std::string& key, T& field, Getter getter) const;
    bool definedOrWarn(const std::string& key) const;

    Ref<ConfigurationFile> reader_;
    std::string folderKind_;
};
