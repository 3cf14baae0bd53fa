#pragma once
// The part group loading: fills a group with one 3D object per part, in part order, each object
// holding one shape per state, in state order, from the model files the part tables name inside the
// folder. A state whose file is missing or gives no shape gets an empty shape, so that every state
// keeps its shape index; the user is told about the file.

#include <optional>
#include <string>

#include "platform/FolderItem.h"
#include "platform/Group3D.h"
#include "platform/Ref.h"
#include "world/PartTables.h"

class PartGroupLoader {
  public:
    // `folderName` names the folder in the missing-folder message ("helicopterFolder",
    // "sceneryFolder"). `renderBackFaces`, when given, is set on every part object.
    static void load(const Ref<FolderItem>& folder, const PartTables& tables, Group3D& group,
                     const std::string& folderName, std::optional<bool> renderBackFaces);
};
