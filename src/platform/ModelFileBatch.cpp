/*
 * Reads the shapes of all the given files through one ShapeBuilder::fromFiles call and keeps them
 * by path, and take hands each shape out once.
 */
#include "platform/ModelFileBatch.h"

#include <osg/Node>

#include "platform/ShapeBuilder.h"

ModelFileBatch::ModelFileBatch(const std::vector<Ref<FolderItem>>& files) {
    std::vector<std::filesystem::path> paths;
    for (const Ref<FolderItem>& file : files) {
        paths.push_back(file->path());
    }
    // shapes[i] is read for each path, so fromFiles must return one shape per path, in order. The
    // multimap keeps repeated paths, so each copy can be taken once.
    std::vector<osg::ref_ptr<osg::Node>> shapes = ShapeBuilder::fromFiles(paths);
    for (size_t i = 0; i < paths.size(); ++i) {
        shapes_.emplace(paths[i], std::move(shapes[i]));
    }
}

ModelFileBatch::~ModelFileBatch() = default;

std::optional<osg::ref_ptr<osg::Node>> ModelFileBatch::take(const FolderItem& file) {
    const auto found = shapes_.find(file.path());
    if (found == shapes_.end()) {
        return std::nullopt;
    }
    osg::ref_ptr<osg::Node> shape = std::move(found->second);
    shapes_.erase(found);
    return shape;
}
