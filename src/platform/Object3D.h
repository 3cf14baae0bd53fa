#pragma once
// A 3D object holding shapes, of which one (Shape, from 0) is shown. Shapes come from 3D model files
// (OBJ with MTL and textures, 3DS, AC3D, OpenSceneGraph's formats) or from a picture through its mask.
// A missing, empty or corrupt model file adds no shape; nothing throws.

#include <vector>

#include "platform/Element3D.h"
#include "platform/FolderItem.h"

class Picture;

namespace osg {
class Node;
}

class Object3D : public Element3D {
  public:
    Object3D();
    ~Object3D() override;

    // Appends (index -1) or inserts the model file's shape; false when the file gave no shape.
    bool AddShapeFromFile(const FolderItem& file, int index = -1);
    // Appends a flat square textured with the picture through its mask, `size` world units per pixel,
    // lying in the object's X-Y plane and facing +Z.
    void AddShapePictureWithMask(const Picture& picture, const Picture& mask, double size, int index = -1);
    // Appends a shape that shows nothing (a placeholder that keeps later shape indices in place).
    void AddEmptyShape(int index = -1);

    int ShapeCount() const;
    // The shape shown; an index out of range shows nothing.
    int Shape() const { return shape_; }
    void setShape(int index) { shape_ = index; }

    // A new object sharing this one's shapes, with the same shape shown, pose and flags.
    Ref<Object3D> Clone() const;

    void sync() override;

  private:
    void insertShape(osg::Node* shape, int index);

    std::vector<osg::Node*> shapes_;  // owned through the scene graph's references
    int shape_ = 0;
    int shownShape_ = -1;
};
