#pragma once
// The reader of one data folder's configuration file ("Helicopter configuration.txt",
// "Scenery configuration.txt"): a table of its own, typed getters. A value ends at a second "=".

#include <memory>
#include <string>

#include "app/KeyValueFile.h"
#include "platform/Color.h"
#include "platform/FolderItem.h"
#include "platform/Ref.h"
#include "platform/Vector3D.h"

class ConfigurationFile {
  public:
    ConfigurationFile() = default;

    // Reads the file into a new table and marks the reader loaded. A nil reference, a missing item or a
    // file that cannot be opened leaves the previous table and the reader not loaded, silently.
    void load(const Ref<FolderItem>& file);
    bool isLoaded() const { return isLoaded_; }

    // Present with a non-empty value.
    bool isVariableDefined(const std::string& key) const;
    std::string getString(const std::string& key) const;  // "" when absent
    double getDouble(const std::string& key) const;       // 0.0 when absent
    bool getBoolean(const std::string& key) const;        // true only for "True" (any letter case)
    Color getColor(const std::string& key) const;         // "r, g, b"; black when absent
    Vector3D getVector3D(const std::string& key) const;   // "x, y, z"; (0, 0, 0) when absent

  private:
    const std::string* find(const std::string& key) const;

    std::unique_ptr<KeyValueFile::Table> dictionary_;
    bool isLoaded_ = false;
};
