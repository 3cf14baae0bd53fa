#pragma once
// Model files read together ahead of the objects that show them: each file in its own child process,
// as Object3D::AddShapeFromFile reads one, but several at once, so that a folder of models loads in
// about the time of its largest file. An object then takes each file's shape from the batch; the
// shapes are the ones the files would give when added one by one.

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include <osg/ref_ptr>

#include "platform/FolderItem.h"
#include "platform/Ref.h"

namespace osg {
class Node;
}

class ModelFileBatch {
  public:
    explicit ModelFileBatch(const std::vector<Ref<FolderItem>>& files);
    ~ModelFileBatch();
    ModelFileBatch(const ModelFileBatch&) = delete;
    ModelFileBatch& operator=(const ModelFileBatch&) = delete;

    // The shape read for the file (null when the file gave none), handed out once; nothing when the
    // batch holds no shape for that file (not in the batch, or already taken).
    std::optional<osg::ref_ptr<osg::Node>> take(const FolderItem& file);

  private:
    std::multimap<std::filesystem::path, osg::ref_ptr<osg::Node>> shapes_;
};
