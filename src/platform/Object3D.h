#pragma once
// A 3D object holding shapes, of which one (Shape, from 0) is shown. Shapes come from 3D model files
// (OBJ with MTL and textures, 3DS, AC3D, OpenSceneGraph's formats) or from a picture.
// A missing, empty or corrupt model file adds no shape; nothing throws.

#include "platform/Element3D.h"
#include "platform/FolderItem.h"

class ModelFileBatch;
class Picture;

namespace osg {
class Node;
class Switch;
}  // namespace osg

class Object3D : public Element3D {
  public:
    Object3D();
    ~Object3D() override;

    // Appends (index -1) or inserts before `index` the model file's shape; false when the file gave no
    // shape. An index out of range appends.
    bool AddShapeFromFile(const FolderItem& file, int index = -1);
    // The same, taking the shape from a batch that read the file ahead (or reading it now when the
    // batch holds none for it).
    bool AddShapeFromFile(const FolderItem& file, ModelFileBatch& batch, int index = -1);
    // A flat square textured with the picture through its mask (white fully transparent, black fully
    // opaque, grey between), `size` world units per picture pixel, centred on the object's origin in
    // its X-Y plane, facing +Z, the picture's top towards +Y. Drawn blended, after opaque shapes.
    void AddShapePictureWithMask(const Picture& picture, const Picture& mask, double size, int index = -1);
    // The same square, opaque, without a mask; a nil picture gives an empty shape.
    void AddShapePicture(const Ref<Picture>& picture, double size, int index = -1);
    // A shape that shows nothing (a placeholder that keeps later shape indices in place).
    void AddEmptyShape(int index = -1);

    int ShapeCount() const;
    // The shape shown; an index out of range shows nothing. A new object shows shape 0.
    int Shape() const { return shape_; }
    void setShape(int index) { shape_ = index; }

    // A new object sharing this one's shapes, with the same shape shown, pose and flags.
    Ref<Object3D> Clone() const;

    void sync() override;

  private:
    void insertShape(osg::Node* shape, int index);

    static constexpr int kStale = -2;

    osg::Switch* shapes_;  // a child of node()
    int shape_ = 0;
    int shownShape_ = kStale;  // what shapes_ shows now (-1: nothing)
};
