// A model file is read in a child process and handed back in OSG's own binary format: what the
// program then draws must be what the reader gave, pixel for pixel.

#include <gtest/gtest.h>

#include <cmath>

#include <osg/BlendFunc>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/Material>
#include <osg/MatrixTransform>
#include <osg/Texture2D>
#include <osgDB/WriteFile>

#include <QImage>

#include "TemporaryFolder.h"
#include "platform/Object3D.h"
#include "platform/OffscreenRenderer.h"
#include "platform/Scene3D.h"
#include "platform/ShapeBuilder.h"

namespace {

// What the sample OBJ files leave out: colours and normals per vertex, a translucent material drawn
// blended after opaque geometry, and a texture repeated and magnified without filtering.
void writeVertexColouredModel(const std::filesystem::path& file) {
    osg::ref_ptr<osg::Geometry> quad = new osg::Geometry;
    auto* vertices = new osg::Vec3Array;
    auto* normals = new osg::Vec3Array;
    auto* colors = new osg::Vec4Array;
    auto* coordinates = new osg::Vec2Array;
    for (const auto& [x, y] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
        vertices->push_back({x, y, 0});
        osg::Vec3 normal(x * 0.6f, y * 0.3f, 1);
        normal.normalize();
        normals->push_back(normal);
        colors->push_back({x > 0 ? 1.0f : 0.2f, y > 0 ? 1.0f : 0.3f, 0.5f, 0.6f});
        coordinates->push_back({(x + 1) * 1.5f, (y + 1) * 1.5f});
    }
    quad->setVertexArray(vertices);
    quad->setNormalArray(normals, osg::Array::BIND_PER_VERTEX);
    quad->setColorArray(colors, osg::Array::BIND_PER_VERTEX);
    quad->setTexCoordArray(0, coordinates);
    quad->addPrimitiveSet(new osg::DrawArrays(GL_TRIANGLE_FAN, 0, 4));

    osg::ref_ptr<osg::Image> checks = new osg::Image;
    checks->allocateImage(4, 4, 1, GL_RGBA, GL_UNSIGNED_BYTE);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const unsigned char level = (x + y) % 2 == 0 ? 255 : 60;
            unsigned char* pixel = checks->data(x, y);
            pixel[0] = level;
            pixel[1] = static_cast<unsigned char>(level / (y + 1));
            pixel[2] = 255 - level;
            pixel[3] = 255;
        }
    }
    auto* texture = new osg::Texture2D(checks);
    texture->setWrap(osg::Texture::WRAP_S, osg::Texture::REPEAT);
    texture->setWrap(osg::Texture::WRAP_T, osg::Texture::MIRROR);
    texture->setFilter(osg::Texture::MIN_FILTER, osg::Texture::NEAREST);
    texture->setFilter(osg::Texture::MAG_FILTER, osg::Texture::NEAREST);
    auto* material = new osg::Material;
    material->setColorMode(osg::Material::AMBIENT_AND_DIFFUSE);
    material->setSpecular(osg::Material::FRONT_AND_BACK, {0.8f, 0.8f, 0.8f, 1});
    material->setShininess(osg::Material::FRONT_AND_BACK, 20);
    osg::StateSet* state = quad->getOrCreateStateSet();
    state->setTextureAttributeAndModes(0, texture);
    state->setAttributeAndModes(material);
    state->setAttributeAndModes(new osg::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA));
    state->setRenderingHint(osg::StateSet::TRANSPARENT_BIN);

    // An opaque quad behind, seen through the translucent one.
    osg::ref_ptr<osg::Geometry> back = new osg::Geometry;
    auto* backVertices = new osg::Vec3Array;
    for (const auto& [x, y] : {std::pair{-0.5f, -1.5f}, {2.0f, -1.5f}, {2.0f, 0.5f}, {-0.5f, 0.5f}}) {
        backVertices->push_back({x, y, -0.5f});
    }
    back->setVertexArray(backVertices);
    const osg::Vec3 normal(0, 0, 1);
    back->setNormalArray(new osg::Vec3Array(1, &normal), osg::Array::BIND_OVERALL);
    back->addPrimitiveSet(new osg::DrawArrays(GL_TRIANGLE_FAN, 0, 4));
    auto* green = new osg::Material;
    green->setDiffuse(osg::Material::FRONT_AND_BACK, {0.1f, 0.8f, 0.2f, 1});
    back->getOrCreateStateSet()->setAttributeAndModes(green);

    osg::ref_ptr<osg::Geode> root = new osg::Geode;
    root->addDrawable(back);  // drawn first, although blending must wait for it
    root->addDrawable(quad);
    osg::ref_ptr<osgDB::Options> options = new osgDB::Options("WriteImageHint=IncludeData");
    ASSERT_TRUE(osgDB::writeNodeFile(*root, file.string(), options.get()));
}

// The shape's centre seen from above and aside, `distance` times its radius away, lit by the ambient
// and the flood light.
QImage picture(osg::Node* shape, float distance) {
    Scene3D scene;
    scene.skyColor = RGB(40, 60, 90);
    scene.ambientLight = 40;
    scene.floodLight = 80;
    scene.floodDirection = Vector3D(-0.3, -1.0, -0.6);
    auto object = makeRef<Object3D>();
    object->node()->addChild(shape);
    scene.Objects().Append(object);

    const osg::BoundingSphere bound = shape->getBound();
    const osg::Vec3 target = bound.center(),
                    eye = target + osg::Vec3(0.5f, 0.6f, 0.62f) * bound.radius() * distance;
    Element3D& camera = scene.Camera();
    camera.Position() = Vector3D(eye.x(), eye.y(), eye.z());
    camera.Orientation() = Quaternion(0.0, 0.0, 1.0, 0.0);
    const double dx = target.x() - eye.x(), dz = target.z() - eye.z();
    camera.Yaw(std::atan2(dx, dz) - 3.1415926536);
    camera.Pitch(std::atan2(eye.y() - target.y(), std::sqrt(dx * dx + dz * dz)));
    scene.yon = static_cast<int>(bound.radius() * 6.0) + 10;

    OffscreenRenderer renderer(scene, 160, 120);
    return renderer.render();
}

int differentPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

TEST(ModelRead, ReadInAChildDrawsWhatADirectReadDraws) {
    TemporaryFolder folder;
    const auto coloured = folder.path() / "coloured.osgt";
    writeVertexColouredModel(coloured);
    const std::filesystem::path data(VANTORRA_DATA_DIR);
    // The samples: textures with and without alpha, many materials, a large landscape seen close.
    const std::pair<std::filesystem::path, float> cases[] = {
        {coloured, 1.1f},
        {data / "Helicopters" / "Robinson R22" / "Fuselage.obj", 1.1f},
        {data / "Helicopters" / "Hughes" / "MainRotor1.obj", 1.1f},
        {data / "Sceneries" / "Mount Pleasant field" / "Landscape.obj", 0.03f},
    };
    for (const auto& [file, distance] : cases) {
        const osg::ref_ptr<osg::Node> direct = ShapeBuilder::fromFileInThisProcess(file);
        const osg::ref_ptr<osg::Node> isolated = ShapeBuilder::fromFile(file);
        ASSERT_TRUE(direct && isolated) << file;
        const QImage expected = picture(direct.get(), distance), seen = picture(isolated.get(), distance);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(differentPixels(expected, seen), 0) << file;
        // The view is filled: a picture of nothing but sky would prove nothing.
        QImage sky(expected.size(), expected.format());
        sky.fill(QColor(40, 60, 90));
        EXPECT_GT(differentPixels(expected, sky), 160 * 120 / 20) << file;
    }
}
