#include "platform/ShapeBuilder.h"

#include <cmath>
#include <cstring>
#include <system_error>
#include <vector>

#include <osg/BlendFunc>
#include <osg/Depth>
#include <osg/Geometry>
#include <osg/Material>
#include <osg/NodeVisitor>
#include <osg/Texture2D>
#include <osgDB/ReadFile>

#include <QImage>

#include "platform/IsolatedRun.h"

namespace {

// Long enough for any model the program could draw; a reader that runs longer is stuck in a loop.
constexpr std::chrono::seconds kReadLimit(15);

osg::ref_ptr<osg::Node> readModel(const std::filesystem::path& file) {
    try {
        // "noRotation": the OBJ reader would otherwise turn Y-up models into Z-up ones.
        osg::ref_ptr<osgDB::Options> options = new osgDB::Options("noRotation");
        osg::ref_ptr<osg::Node> node = osgDB::readRefNodeFile(file.string(), options.get());
        return node && node->getBound().valid() ? node : nullptr;
    } catch (...) {
        return nullptr;
    }
}

// Walks a loaded model with the material in force at each point of the graph.
class SurfacePreparer : public osg::NodeVisitor {
  public:
    SurfacePreparer() : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN) {}

    void apply(osg::Node& node) override {
        const size_t depth = enter(node.getStateSet());
        traverse(node);
        materials_.resize(depth);
    }

    void apply(osg::Geometry& geometry) override {
        const size_t depth = enter(geometry.getStateSet());
        if (geometry.getColorArray() == nullptr) {
            const osg::Vec4 color = materials_.empty() ? osg::Vec4(1, 1, 1, 1)
                                                       : materials_.back()->getDiffuse(osg::Material::FRONT);
            geometry.setColorArray(new osg::Vec4Array(1, &color), osg::Array::BIND_OVERALL);
        }
        // Buffer objects draw a large model faster than display lists on software renderers.
        geometry.setUseDisplayList(false);
        geometry.setUseVertexBufferObjects(true);
        materials_.resize(depth);
    }

  private:
    size_t enter(osg::StateSet* state) {
        const size_t depth = materials_.size();
        auto* material =
            state == nullptr
                ? nullptr
                : dynamic_cast<osg::Material*>(state->getAttribute(osg::StateAttribute::MATERIAL));
        if (material != nullptr) {
            material->setAmbient(osg::Material::FRONT, material->getDiffuse(osg::Material::FRONT));
            material->setAmbient(osg::Material::BACK, material->getDiffuse(osg::Material::BACK));
            materials_.push_back(material);
        }
        return depth;
    }

    std::vector<osg::Material*> materials_;
};

osg::ref_ptr<osg::Image> toImage(const QImage& source) {
    const QImage rgba = source.convertToFormat(QImage::Format_RGBA8888);
    osg::ref_ptr<osg::Image> image = new osg::Image;
    image->allocateImage(rgba.width(), rgba.height(), 1, GL_RGBA, GL_UNSIGNED_BYTE);
    image->setInternalTextureFormat(GL_RGBA8);
    const size_t rowBytes = static_cast<size_t>(rgba.width()) * 4;
    for (int y = 0; y < rgba.height(); ++y) {
        std::memcpy(image->data(0, y), rgba.constScanLine(y), rowBytes);
    }
    return image;
}

}  // namespace

osg::ref_ptr<osg::Node> ShapeBuilder::fromFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return nullptr;
    }
    // osgDB's readers trust their input: a truncated or damaged file can crash them or make them
    // loop forever. The file is read here only when a child process could read it.
    if (!IsolatedRun::succeeds([&] { return readModel(file) != nullptr; }, kReadLimit)) {
        return nullptr;
    }
    osg::ref_ptr<osg::Node> node = readModel(file);
    if (!node) {
        return nullptr;
    }
    SurfacePreparer preparer;
    node->accept(preparer);
    return node;
}

osg::ref_ptr<osg::Node> ShapeBuilder::fromPicture(const QImage& picture, double size, bool blended) {
    const double width = picture.width() * size, height = picture.height() * size;
    if (!(size > 0.0) || !std::isfinite(width) || !std::isfinite(height) || picture.isNull()) {
        return empty();
    }
    const float x = static_cast<float>(width / 2.0), y = static_cast<float>(height / 2.0);
    osg::ref_ptr<osg::Geometry> square = new osg::Geometry;
    auto* vertices = new osg::Vec3Array;
    vertices->push_back({-x, -y, 0});
    vertices->push_back({x, -y, 0});
    vertices->push_back({x, y, 0});
    vertices->push_back({-x, y, 0});
    square->setVertexArray(vertices);
    // The image's first row is its top: texture row t = 0 goes to the top edge.
    auto* coordinates = new osg::Vec2Array;
    coordinates->push_back({0, 1});
    coordinates->push_back({1, 1});
    coordinates->push_back({1, 0});
    coordinates->push_back({0, 0});
    square->setTexCoordArray(0, coordinates);
    const osg::Vec3 normal(0, 0, 1);
    square->setNormalArray(new osg::Vec3Array(1, &normal), osg::Array::BIND_OVERALL);
    const osg::Vec4 white(1, 1, 1, 1);
    square->setColorArray(new osg::Vec4Array(1, &white), osg::Array::BIND_OVERALL);
    square->addPrimitiveSet(new osg::DrawArrays(GL_TRIANGLE_FAN, 0, 4));

    osg::StateSet* state = square->getOrCreateStateSet();
    auto* texture = new osg::Texture2D(toImage(picture));
    texture->setWrap(osg::Texture::WRAP_S, osg::Texture::CLAMP_TO_EDGE);
    texture->setWrap(osg::Texture::WRAP_T, osg::Texture::CLAMP_TO_EDGE);
    texture->setFilter(osg::Texture::MIN_FILTER, osg::Texture::LINEAR_MIPMAP_LINEAR);
    texture->setFilter(osg::Texture::MAG_FILTER, osg::Texture::LINEAR);
    texture->setResizeNonPowerOfTwoHint(false);
    state->setTextureAttributeAndModes(0, texture);
    auto* material = new osg::Material;
    material->setAmbient(osg::Material::FRONT_AND_BACK, {1, 1, 1, 1});
    material->setDiffuse(osg::Material::FRONT_AND_BACK, {1, 1, 1, 1});
    state->setAttributeAndModes(material);
    if (blended) {
        state->setAttributeAndModes(new osg::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA));
        state->setRenderingHint(osg::StateSet::TRANSPARENT_BIN);
        // A see-through square must not hide what is drawn behind it later.
        state->setAttribute(new osg::Depth(osg::Depth::LESS, 0.0, 1.0, false));
    }
    return square;
}

osg::ref_ptr<osg::Node> ShapeBuilder::empty() {
    return new osg::Group;
}
