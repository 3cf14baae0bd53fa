#include "platform/ShapeBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <osg/BlendFunc>
#include <osg/Depth>
#include <osg/Geometry>
#include <osg/Material>
#include <osg/NodeVisitor>
#include <osg/Texture2D>
#include <osgDB/FileNameUtils>
#include <osgDB/ObjectWrapper>
#include <osgDB/ReadFile>
#include <osgDB/Registry>

#include <QImage>

#include <sched.h>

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

// OSG's own binary format carries a loaded scene graph whole from the child that read the model to
// the program: materials, textures with their pixels, state, arrays. Null when the plugin is missing.
osgDB::ReaderWriter* nativeFormat() {
    return osgDB::Registry::instance()->getReaderWriterForExtension("osgb");
}

// Plugins loaded here once serve every child to come; loaded in a child, they would be loaded again
// in each one.
void loadPlugins(const std::vector<std::filesystem::path>& files) {
    osgDB::Registry& registry = *osgDB::Registry::instance();
    registry.getObjectWrapperManager()->findWrapper("osg::Node");
    for (const auto& file : files) {
        registry.getReaderWriterForExtension(osgDB::getLowerCaseFileExtension(file.string()));
    }
}

// Run in the child: the model, written in the native format with its images' pixels inside.
std::optional<std::string> readAsNative(const std::filesystem::path& file, osgDB::ReaderWriter& native) {
    osg::ref_ptr<osg::Node> node = readModel(file);
    if (!node) {
        return std::nullopt;
    }
    std::ostringstream out;
    osg::ref_ptr<osgDB::Options> options = new osgDB::Options("WriteImageHint=IncludeData");
    if (!native.writeNode(*node, out, options.get()).success()) {
        return std::nullopt;
    }
    return std::move(out).str();
}

// What the child sends is read without opening any file: everything it needs is inside.
class NoFileReads : public osgDB::ReadFileCallback {
  public:
    using Result = osgDB::ReaderWriter::ReadResult;
    Result openArchive(const std::string&, osgDB::ReaderWriter::ArchiveStatus, unsigned int,
                       const osgDB::Options*) override {
        return Result::FILE_NOT_HANDLED;
    }
    Result readObject(const std::string&, const osgDB::Options*) override { return Result::FILE_NOT_HANDLED; }
    Result readImage(const std::string&, const osgDB::Options*) override { return Result::FILE_NOT_HANDLED; }
    Result readHeightField(const std::string&, const osgDB::Options*) override {
        return Result::FILE_NOT_HANDLED;
    }
    Result readNode(const std::string&, const osgDB::Options*) override { return Result::FILE_NOT_HANDLED; }
    Result readShader(const std::string&, const osgDB::Options*) override { return Result::FILE_NOT_HANDLED; }
    Result readScript(const std::string&, const osgDB::Options*) override { return Result::FILE_NOT_HANDLED; }
};

osg::ref_ptr<osg::Node> fromNative(std::string bytes, osgDB::ReaderWriter& native) {
    std::istringstream in(std::move(bytes));
    osg::ref_ptr<osgDB::Options> options = new osgDB::Options;
    options->setReadFileCallback(new NoFileReads);
    osg::ref_ptr<osg::Node> node = native.readNode(in, options.get()).getNode();
    return node && node->getBound().valid() ? node : nullptr;
}

// As many children at once as the program may use cores, within reason.
unsigned parallelReads() {
    cpu_set_t cores;
    const int count = sched_getaffinity(0, sizeof(cores), &cores) == 0 ? CPU_COUNT(&cores) : 1;
    return static_cast<unsigned>(std::clamp(count, 1, 4));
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
        // Plain vertex arrays: the same shapes are drawn by views that come and go (the simulation
        // window, the previews), and buffer objects left behind by a closed view were drawn from in
        // the next one. Display lists would be rebuilt for every new view.
        geometry.setUseDisplayList(false);
        geometry.setUseVertexBufferObjects(false);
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

osg::ref_ptr<osg::Node> prepared(osg::ref_ptr<osg::Node> node) {
    if (node) {
        SurfacePreparer preparer;
        node->accept(preparer);
    }
    return node;
}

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
    return fromFiles({file}).front();
}

std::vector<osg::ref_ptr<osg::Node>> ShapeBuilder::fromFiles(
    const std::vector<std::filesystem::path>& files) {
    std::vector<osg::ref_ptr<osg::Node>> shapes(files.size());
    osgDB::ReaderWriter* native = nativeFormat();
    if (native == nullptr) {
        return shapes;
    }
    loadPlugins(files);
    // osgDB's readers trust their input: a truncated or damaged file can crash them or make them
    // loop forever. Each file is read in a child process, which hands the model back. The largest
    // files go first, so that the longest reads do not come last.
    std::vector<std::pair<std::uintmax_t, size_t>> sizeAndFile;
    for (size_t i = 0; i < files.size(); ++i) {
        std::error_code error;
        if (std::filesystem::is_regular_file(files[i], error)) {
            sizeAndFile.emplace_back(std::filesystem::file_size(files[i], error), i);
        }
    }
    std::stable_sort(sizeAndFile.begin(), sizeAndFile.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<IsolatedRun::Work> works;
    for (const auto& [size, i] : sizeAndFile) {
        works.emplace_back([&file = files[i], native] { return readAsNative(file, *native); });
    }
    IsolatedRun::eachOutput(
        works, kReadLimit, parallelReads(), [&](size_t work, std::optional<std::string> output) {
            if (output) {
                shapes[sizeAndFile[work].second] = prepared(fromNative(std::move(*output), *native));
            }
        });
    return shapes;
}

osg::ref_ptr<osg::Node> ShapeBuilder::fromFileInThisProcess(const std::filesystem::path& file) {
    return prepared(readModel(file));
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
