/*
 * Keeps an object's shapes as children of one osg::Switch under its node, with at most one child
 * switched on. Each shape goes in through insertShape, which marks the shown shape stale. sync
 * then compares the wanted index shape_ with shownShape_ and changes the switch only when they
 * differ. Clone shares the shape nodes with the original rather than copying them.
 */
#include "platform/Object3D.h"

#include <osg/MatrixTransform>
#include <osg/Switch>

#include <QImage>

#include "platform/ModelFileBatch.h"
#include "platform/Picture.h"
#include "platform/ShapeBuilder.h"

Object3D::Object3D() : shapes_(new osg::Switch) {
    node()->addChild(shapes_);
}

Object3D::~Object3D() = default;

// Gives false, and adds nothing, when ShapeBuilder returns no node.
bool Object3D::AddShapeFromFile(const FolderItem& file, int index) {
    osg::ref_ptr<osg::Node> shape = ShapeBuilder::fromFile(file.path());
    if (!shape) {
        return false;
    }
    insertShape(shape.get(), index);
    return true;
}

bool Object3D::AddShapeFromFile(const FolderItem& file, ModelFileBatch& batch, int index) {
    const std::optional<osg::ref_ptr<osg::Node>> shape = batch.take(file);
    // No entry in the batch means the file is read alone; a null entry means the file gave no
    // shape, so it gives false without reading the file again.
    if (!shape) {
        return AddShapeFromFile(file, index);
    }
    if (!*shape) {
        return false;
    }
    insertShape(shape->get(), index);
    return true;
}

void Object3D::AddShapePictureWithMask(const Picture& picture, const Picture& mask, double size, int index) {
    // The picture keeps its own mask: the given one is laid over a copy.
    Picture masked(picture.image());
    // The mask is scaled to the picture's size so that the two line up pixel for pixel.
    masked.Mask().image() = mask.image().scaled(picture.Width(), picture.Height());
    osg::ref_ptr<osg::Node> shape = ShapeBuilder::fromPicture(masked.withAlpha(), size, true);
    insertShape(shape.get(), index);
}

void Object3D::AddShapePicture(const Ref<Picture>& picture, double size, int index) {
    // A nil picture still adds an empty shape, so the shapes after it keep their indices.
    osg::ref_ptr<osg::Node> shape =
        picture ? ShapeBuilder::fromPicture(picture->image(), size, false) : ShapeBuilder::empty();
    insertShape(shape.get(), index);
}

void Object3D::AddEmptyShape(int index) {
    osg::ref_ptr<osg::Node> shape = ShapeBuilder::empty();
    insertShape(shape.get(), index);
}

void Object3D::insertShape(osg::Node* shape, int index) {
    // A negative or too-large index appends. For example, with 3 shapes, index 5 adds at position
    // 3. New shapes always start switched off.
    if (index < 0 || index >= ShapeCount()) {
        shapes_->addChild(shape, false);
    } else {
        shapes_->insertChild(static_cast<unsigned>(index), shape, false);
    }
    // Insertion can shift the index of the shown shape, so the next sync reapplies the switch.
    shownShape_ = kStale;
}

int Object3D::ShapeCount() const {
    return static_cast<int>(shapes_->getNumChildren());
}

Ref<Object3D> Object3D::Clone() const {
    auto clone = makeRef<Object3D>();
    for (unsigned i = 0; i < shapes_->getNumChildren(); ++i) {
        // The same nodes are added to the clone's switch, switched off; sync on the clone turns on
        // shape_.
        clone->shapes_->addChild(shapes_->getChild(i), false);
    }
    clone->shape_ = shape_;
    clone->copyPoseAndFlags(*this);
    return clone;
}

void Object3D::sync() {
    Element3D::sync();
    // An out-of-range shape_ counts as -1, which switches every shape off.
    const int shown = shape_ >= 0 && shape_ < ShapeCount() ? shape_ : -1;
    if (shown == shownShape_) {
        return;
    }
    if (shown >= 0) {
        shapes_->setSingleChildOn(static_cast<unsigned>(shown));
    } else {
        shapes_->setAllChildrenOff();
    }
    shownShape_ = shown;
}
