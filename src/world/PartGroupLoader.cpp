/*
 * Turns the part tables into a group of 3D objects. The existing state files are collected first
 * so that ModelFileBatch can read them together. One object is then built per part, with a shape
 * added for each state in table order. Missing or unreadable files are reported through App.
 */
#include "world/PartGroupLoader.h"

#include "app/App.h"
#include "platform/ModelFileBatch.h"
#include "platform/Object3D.h"
#include "world/GuardedKeyReader.h"

namespace {

// The model files of the states that are there, read together before the parts take their shapes.
std::vector<Ref<FolderItem>> stateFiles(const FolderItem& folder, const PartTables& tables) {
    std::vector<Ref<FolderItem>> files;
    for (int32_t i = 0; i < tables.numberOfParts; ++i) {
        for (int32_t j = 0; j < tables.numberOfStates[static_cast<std::size_t>(i)]; ++j) {
            // Missing files are only left out here; addStateShape reports them when the shapes are
            // added.
            const Ref<FolderItem> file = folder.child(tables.stateFileName(i, j));
            if (file && file->exists()) {
                files.push_back(file);
            }
        }
    }
    return files;
}

void addStateShape(const FolderItem& folder, const std::string& fileName, Object3D& object,
                   ModelFileBatch& models) {
    const Ref<FolderItem> file = folder.child(fileName);
    if (!file || !file->exists()) {
        App::instance().displayMessage("The \"" + fileName + "\" file does not exist.");
        // The empty shape keeps each later state's shape index equal to its state number, which
        // PartAnimation needs when it calls setShape(state).
        object.AddEmptyShape(-1);
        return;
    }
    if (!object.AddShapeFromFile(*file, models, -1)) {
        // The file is there but holds no model the platform can read: say so rather than show nothing.
        App::instance().traceMessage("The \"" + fileName + "\" file could not be read as a 3D model.");
        object.AddEmptyShape(-1);
    }
}

}  // namespace

void PartGroupLoader::load(const Ref<FolderItem>& folder, const PartTables& tables, Group3D& group,
                           const std::string& folderName, std::optional<bool> renderBackFaces) {
    // Without the folder the group gets no objects at all; only the message tells the user.
    if (!GuardedKeyReader::isFolder(folder)) {
        App::instance().displayMessage("The \"" + folderName + "\" folder does not exist.");
        return;
    }
    ModelFileBatch models(stateFiles(*folder, tables));
    for (int32_t i = 0; i < tables.numberOfParts; ++i) {
        const Ref<Object3D> part = makeRef<Object3D>();
        for (int32_t j = 0; j < tables.numberOfStates[static_cast<std::size_t>(i)]; ++j) {
            addStateShape(*folder, tables.stateFileName(i, j), *part, models);
        }
        // An empty optional, as Scenery passes, leaves each object's back-face setting as the
        // platform made it.
        if (renderBackFaces) {
            part->setRenderBackFaces(*renderBackFaces);
        }
        group.Append(part);
    }
}
