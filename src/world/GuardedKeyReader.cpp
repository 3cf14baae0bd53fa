/*
 * Wraps a configuration file so that each typed read checks the key first: a defined key sets the
 * caller's field, while a missing one leaves the field untouched and sends its warning through
 * App::traceMessage. The static readerForFolder builds the ConfigurationFile that a reader then
 * wraps, and reports a missing folder or file through App::displayMessage instead. All typed reads
 * share one template and differ only in the getter lambda that pulls out the value.
 */
#include "world/GuardedKeyReader.h"

#include "app/App.h"
#include "platform/ApplicationInfo.h"
#include "platform/Number.h"
#include "platform/Text.h"

GuardedKeyReader::GuardedKeyReader(Ref<ConfigurationFile> reader, std::string folderKind)
    : reader_(std::move(reader)), folderKind_(std::move(folderKind)) {}

bool GuardedKeyReader::isFolder(const Ref<FolderItem>& folder) {
    return folder && folder->exists() && folder->isFolder();
}

Ref<ConfigurationFile> GuardedKeyReader::readerForFolder(const Ref<FolderItem>& folder,
                                                         const std::string& fileName,
                                                         const std::string& folderName) {
    // The reader is made before any check, so every path returns a usable, possibly empty, object
    // and never nil.
    const Ref<ConfigurationFile> reader = makeRef<ConfigurationFile>();
    // The folder is checked first, so a missing folder gives one message and the file is never
    // looked up.
    if (!isFolder(folder)) {
        App::instance().displayMessage("The \"" + folderName + "\" folder does not exist.");
        return reader;
    }
    const Ref<FolderItem> file = folder->child(fileName);
    // The child is tested for nil as well as for existence before it is loaded.
    if (file && file->exists()) {
        reader->load(file);
    } else {
        App::instance().displayMessage("The \"" + fileName + "\" file does not exist.");
    }
    return reader;
}

std::string GuardedKeyReader::missingKeyWarning(const std::string& key) const {
    std::string text = "The \"" + key + "\" variable is not defined.";
    text += platform::kEndOfLine;
    text += "Make sure that you are loading " + folderKind_ + " compatible with this version of " +
            platform::applicationName() + ".";
    return text;
}

bool GuardedKeyReader::definedOrWarn(const std::string& key) const {
    if (reader_->isVariableDefined(key)) {
        return true;
    }
    App::instance().traceMessage(missingKeyWarning(key));
    return false;
}

template <class T, class Getter>
bool GuardedKeyReader::read(const std::string& key, T& field, Getter getter) const {
    // The defined-test comes before the getter, so a getter is never called for a key the file
    // lacks.
    if (!definedOrWarn(key)) {
        return false;
    }
    field = getter(*reader_, key);
    return true;
}

bool GuardedKeyReader::readString(const std::string& key, std::string& field) const {
    return read(key, field, [](const ConfigurationFile& f, const std::string& k) { return f.getString(k); });
}

bool GuardedKeyReader::readDouble(const std::string& key, double& field) const {
    return read(key, field, [](const ConfigurationFile& f, const std::string& k) { return f.getDouble(k); });
}

bool GuardedKeyReader::readInt32(const std::string& key, int32_t& field) const {
    return read(key, field, [](const ConfigurationFile& f, const std::string& k) {
        return platform::doubleToInt32(f.getDouble(k));
    });
}

bool GuardedKeyReader::readBoolean(const std::string& key, bool& field) const {
    return read(key, field, [](const ConfigurationFile& f, const std::string& k) { return f.getBoolean(k); });
}

bool GuardedKeyReader::readColor(const std::string& key, Color& field) const {
    return read(key, field, [](const ConfigurationFile& f, const std::string& k) { return f.getColor(k); });
}

bool GuardedKeyReader::isDefined(const std::string& key) const {
    return reader_->isVariableDefined(key);
}

std::string GuardedKeyReader::getString(const std::string& key) const {
    return reader_->getString(key);
}
