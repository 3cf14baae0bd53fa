// Real pixels, rendered offscreen: models from files, shapes, masks, lights, fog and the camera.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <osg/Geode>
#include <osg/Geometry>
#include <osg/Material>
#include <osgDB/WriteFile>

#include <QImage>

#include "TemporaryFolder.h"
#include "platform/FolderItem.h"
#include "platform/Object3D.h"
#include "platform/OffscreenRenderer.h"
#include "platform/Picture.h"
#include "platform/Scene3D.h"

namespace {

// Used where a direction, position or orientation part must be NaN.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const QColor kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255), kWhite(255, 255, 255), kBlack(0, 0, 0);

// A scene and its renderer; the sky is blue unless a test says otherwise.
struct View {
    // The scene is declared before the renderer, so it is constructed before the renderer is given
    // it. With the default 65 pixels, the centre pixel is (32, 32).
    explicit View(int size = 65) : renderer(scene, size, size) { scene.skyColor = RGB(0, 0, 255); }

    // Renders only when no image exists yet. After a change to the scene, a test must call
    // render() itself, as the loops below do.
    QColor pixel(int x, int y) {
        if (image.isNull()) {
            render();
        }
        return image.pixelColor(x, y);
    }
    // ASSERT_FALSE in a void function only returns from render; the test goes on with a null
    // image.
    void render() {
        image = renderer.render();
        ASSERT_FALSE(image.isNull());
    }

    Scene3D scene;
    OffscreenRenderer renderer;
    // Empty until the first render. It then keeps the last picture until render() runs again.
    QImage image;
};

::testing::AssertionResult near(const QColor& actual, const QColor& expected, int tolerance = 8) {
    // Each channel must be within the tolerance; alpha is not compared. The default of 8 allows
    // for blending and rounding.
    if (std::abs(actual.red() - expected.red()) <= tolerance &&
        std::abs(actual.green() - expected.green()) <= tolerance &&
        std::abs(actual.blue() - expected.blue()) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "colour " << actual.name().toStdString() << ", expected " << expected.name().toStdString();
}

Ref<Picture> filledPicture(int width, int height, const Color& color) {
    auto picture = makeRef<Picture>(width, height);
    picture->graphics().setForeColor(color);
    // Covers the whole picture, so every pixel has the one colour.
    picture->graphics().FillRect(0, 0, width, height);
    return picture;
}

// An opaque square of one colour, `side` units wide, facing +Z.
Ref<Object3D> square(const Color& color, double side, const Vector3D& position) {
    auto object = makeRef<Object3D>();
    // Eight pixels at side / 8 units each make the square side units wide; for example, side 2
    // gives 0.25 units per pixel.
    object->AddShapePicture(filledPicture(8, 8, color), side / 8.0);
    object->Position() = position;
    return object;
}

std::string flatObj(const std::string& material) {
    // A quad from -1 to 1 facing +Z, with its colour taken from the named material in flat.mtl,
    // which the test writes beside it.
    return "mtllib flat.mtl\nusemtl " + material +
           "\nv -1 -1 0\nv 1 -1 0\nv 1 1 0\nv -1 1 0\nvn 0 0 1\nf 1//1 2//1 3//1 4//1\n";
}

// Red has a black ambient colour and green a grey one. Both show their diffuse colour under the
// scene's light.
const char* const kFlatMtl =
    "newmtl red\nKa 0 0 0\nKd 1 0 0\n"
    "newmtl green\nKa 0.2 0.2 0.2\nKd 0 1 0\n";

// A textured OBJ quad whose texture has four coloured quarters.
Ref<Object3D> quarteredModel(const TemporaryFolder& folder) {
    // Image row 0 holds red and green. The checks expect them at the top of the view, so a flipped
    // texture axis would swap the halves.
    QImage texture(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            texture.setPixelColor(x, y, y < 8 ? (x < 8 ? kRed : kGreen) : (x < 8 ? kBlue : kWhite));
        }
    }
    // Saved beside the model because the material refers to skin.png by a relative name.
    texture.save(QString::fromStdString((folder.path() / "skin.png").string()));
    // The file's ambient colour is black: the ambient light still shows the texture's colours.
    folder.write("model.mtl", "newmtl skin\nKa 0 0 0\nKd 1 1 1\nmap_Kd skin.png\n");
    folder.write("model.obj",
                 "mtllib model.mtl\nusemtl skin\n"
                 "v -1 -1 0\nv 1 -1 0\nv 1 1 0\nv -1 1 0\n"
                 "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nvn 0 0 1\n"
                 "f 1/1/1 2/2/1 3/3/1 4/4/1\n");
    auto model = makeRef<Object3D>();
    model->AddShapeFromFile(FolderItem(folder.path() / "model.obj"));
    // Four units in front of the camera, whose rest pose looks towards -Z, with the model's +Z
    // face turned to it.
    model->Position() = Vector3D(0, 0, -4);
    return model;
}

// Pixels 22 and 42 lie 10 pixels either side of the centre 32 of a 65-pixel view, inside each
// quarter of the quad.
void expectQuarters(View& view, const std::string& which) {
    EXPECT_TRUE(near(view.pixel(22, 22), kRed)) << which << ": top left";
    EXPECT_TRUE(near(view.pixel(42, 22), kGreen)) << which << ": top right";
    EXPECT_TRUE(near(view.pixel(22, 42), kBlue)) << which << ": bottom left";
    EXPECT_TRUE(near(view.pixel(42, 42), kWhite)) << which << ": bottom right";
}

}  // namespace

TEST(Render3D, TexturedObjModelKeepsItsAxesAndItsTexture) {
    TemporaryFolder folder;
    auto model = quarteredModel(folder);
    ASSERT_EQ(model->ShapeCount(), 1);
    View view;
    view.scene.Objects().Append(model);
    expectQuarters(view, "model");
    // Outside the quad only the sky's blue is seen.
    EXPECT_TRUE(near(view.pixel(2, 2), kBlue)) << "sky";
}

// The simulation window's view is made anew at every start, and the previews show clones: the same
// shapes drawn by several views, one after the other and at once, keep their textures.
TEST(Render3D, ShapesKeepTheirTexturesInEveryView) {
    TemporaryFolder folder;
    auto model = quarteredModel(folder);
    {
        // This view is destroyed before the others are made, so the shapes must keep their
        // textures after a view that drew them is gone.
        View first;
        first.scene.Objects().Append(model);
        expectQuarters(first, "first view");
    }
    View second, third;
    second.scene.Objects().Append(model);
    // The clone is drawn by a second view while the original is drawn by another.
    third.scene.Objects().Append(model->Clone());
    expectQuarters(second, "a later view");
    expectQuarters(third, "a clone in a view at the same time");
}

TEST(Render3D, ModelFormatsLoadTheirGeometryAndMaterial) {
    TemporaryFolder folder;
    // One quad in OSG's own terms, written by osgDB's writers in each format.
    osg::ref_ptr<osg::Geometry> quad = new osg::Geometry;
    auto* vertices = new osg::Vec3Array;
    for (const osg::Vec3& v :
         {osg::Vec3(-1, -1, 0), osg::Vec3(1, -1, 0), osg::Vec3(1, 1, 0), osg::Vec3(-1, 1, 0)}) {
        vertices->push_back(v);
    }
    quad->setVertexArray(vertices);
    const osg::Vec3 normal(0, 0, 1);
    quad->setNormalArray(new osg::Vec3Array(1, &normal), osg::Array::BIND_OVERALL);
    // Two triangles, 0-1-2 and 0-2-3, cover the quad.
    auto* triangles = new osg::DrawElementsUShort(GL_TRIANGLES);
    for (unsigned short i : {0, 1, 2, 0, 2, 3}) {
        triangles->push_back(i);
    }
    quad->addPrimitiveSet(triangles);
    auto* material = new osg::Material;
    material->setDiffuse(osg::Material::FRONT_AND_BACK, {0, 1, 0, 1});
    material->setAmbient(osg::Material::FRONT_AND_BACK, {0, 0, 0, 1});
    quad->getOrCreateStateSet()->setAttribute(material);
    osg::ref_ptr<osg::Geode> root = new osg::Geode;
    root->addDrawable(quad);
    // The 3DS file is written here but read last, after the hand-written AC3D file.
    for (const char* name : {"quad.osgt", "quad.osgb", "quad.3ds"}) {
        ASSERT_TRUE(osgDB::writeNodeFile(*root, (folder.path() / name).string())) << name;
    }
    // osgDB's AC3D writer leaves out the material: written by hand.
    folder.write(
        "quad.ac",
        "AC3Db\nMATERIAL \"green\" rgb 0 1 0  amb 0 0 0  emis 0 0 0  spec 0 0 0  shi 0  trans 0\n"
        "OBJECT world\nkids 1\nOBJECT poly\nname \"quad\"\nnumvert 4\n-1 -1 0\n1 -1 0\n1 1 0\n-1 1 0\n"
        "numsurf 1\nSURF 0x10\nmat 0\nrefs 4\n0 0 0\n1 1 0\n2 1 1\n3 0 1\nkids 0\n");

    for (const char* name : {"quad.osgt", "quad.osgb", "quad.ac", "quad.3ds"}) {
        const auto file = folder.path() / name;
        View view;
        auto model = makeRef<Object3D>();
        ASSERT_TRUE(model->AddShapeFromFile(FolderItem(file))) << name;
        model->setRenderBackFaces(true);  // whatever winding a writer chose
        model->Position() = Vector3D(0, 0, -4);
        view.scene.Objects().Append(model);
        // The tolerance is 12, looser than the default, to allow for small colour differences
        // between the formats.
        EXPECT_TRUE(near(view.pixel(32, 32), kGreen, 12)) << name;
    }
}

TEST(Render3D, ShapeSelectsWhatTheObjectShows) {
    TemporaryFolder folder;
    folder.write("flat.mtl", kFlatMtl);
    folder.write("red.obj", flatObj("red"));
    folder.write("green.obj", flatObj("green"));
    View view;
    auto object = makeRef<Object3D>();
    ASSERT_TRUE(object->AddShapeFromFile(FolderItem(folder.path() / "red.obj")));
    ASSERT_TRUE(object->AddShapeFromFile(FolderItem(folder.path() / "green.obj")));
    // Object and clone sit 1.2 units either side of the centre, seen around pixels 20 and 44.
    object->Position() = Vector3D(-1.2, 0, -6);
    auto clone = object->Clone();
    clone->Position().X = 1.2;
    view.scene.Objects().Append(object);
    view.scene.Objects().Append(clone);

    struct Case {
        int shape;
        QColor seen;
    } cases[] = {{0, kRed}, {1, kGreen}, {2, kBlue}, {-1, kBlue}, {0, kRed}};
    // Set once. The object's later changes must not reach the clone.
    clone->setShape(1);
    for (const auto& c : cases) {
        object->setShape(c.shape);
        // Needed on every pass, because pixel() renders only when no image exists yet.
        view.render();
        EXPECT_TRUE(near(view.pixel(20, 32), c.seen)) << "shape " << c.shape;
        EXPECT_TRUE(near(view.pixel(44, 32), kGreen)) << "the clone keeps its own shape";
    }
}

// Thirty pixels at 0.1 units each make a quad 3 units wide, 4 units away. White in the mask is
// transparent, black is opaque and grey gives half: half red over blue is about (127, 0, 128).
TEST(Render3D, MaskGivesTransparencyAndNullShaderDrawsUnlit) {
    View view;
    view.scene.ambientLight = 0;  // lit surfaces would be black
    Picture picture(30, 30);
    picture.graphics().setForeColor(RGB(255, 0, 0));
    picture.graphics().FillRect(0, 0, 30, 30);
    picture.graphics().setForeColor(RGB(0, 255, 0));
    picture.graphics().FillRect(0, 0, 30, 10);  // the top rows
    Graphics& mask = picture.Mask().graphics();
    // Three vertical bands of 10 pixels each: white, then mid grey, then black.
    for (const auto& [left, grey] : {std::pair{0, 255}, std::pair{10, 128}, std::pair{20, 0}}) {
        mask.setForeColor(RGB(grey, grey, grey));
        mask.FillRect(left, 0, 10, 30);
    }
    auto object = makeRef<Object3D>();
    object->AddShapePictureWithMask(picture, picture.Mask(), 0.1);
    object->setNullShader(true);
    object->Position() = Vector3D(0, 0, -4);
    view.scene.Objects().Append(object);

    EXPECT_TRUE(near(view.pixel(13, 32), kBlue)) << "white: transparent";
    EXPECT_TRUE(near(view.pixel(32, 32), QColor(127, 0, 128), 10)) << "grey: half";
    EXPECT_TRUE(near(view.pixel(51, 32), kRed)) << "black: opaque";
    EXPECT_TRUE(near(view.pixel(51, 12), kGreen)) << "the picture's top at the top";
    EXPECT_TRUE(near(view.pixel(13, 12), kBlue)) << "transparent at the top too";

    // With the shader back on and the ambient light at 0, the red face is lit by nothing the test
    // turned on.
    object->setNullShader(false);
    view.render();
    EXPECT_TRUE(near(view.pixel(51, 32), kBlack)) << "lit, without light";
}

// The ground shadow as the helicopter builds it: flat on the ground, its face seen from above only.
TEST(Render3D, ShadowPitchedByMinusAQuarterTurnLiesFlatFacingUp) {
    Picture picture(32, 32);
    picture.graphics().setForeColor(RGB(0, 0, 0));
    picture.graphics().FillRect(0, 0, 32, 32);
    Graphics& mask = picture.Mask().graphics();
    mask.setForeColor(RGB(255, 255, 255));
    mask.FillRect(0, 0, 32, 32);
    // Drawn from the largest disc to the smallest, each darker than the last. The centre ends
    // fully opaque and the rim lighter, up to the white outside the disc.
    for (int i = 15; i >= 0; --i) {
        mask.setForeColor(RGB(10 * i, 10 * i, 10 * i));
        mask.FillOval(16 - i, 16 - i, 2 * i, 2 * i);
    }
    auto shadow = makeRef<Object3D>();
    shadow->AddShapePictureWithMask(picture, picture.Mask(), 0.0005);
    shadow->setNullShader(true);
    // About minus a quarter turn, which lays the picture's face on the ground.
    shadow->Pitch(-1.57079635);
    // Raised 0.01 above the ground.
    shadow->Position() = Vector3D(0.0, 0.01, 0.0);
    // Thirty-two pixels at 0.0005 units make 0.016 units, times 50 gives 0.8.
    shadow->setScale(50.0);  // 0.8 units across

    struct Case {
        const char* from;
        double height;
        double pitch;  // of the camera, from its rest pose looking towards -Z
        bool seen;
    } cases[] = {{"above", 2.0, 1.5707963, true}, {"below", -2.0, -1.5707963, false}};
    for (const auto& c : cases) {
        View view;
        view.scene.skyColor = RGB(255, 255, 255);
        view.scene.Objects().Append(shadow);
        view.scene.Camera().Position().Y = c.height;
        view.scene.Camera().Pitch(c.pitch);
        view.render();
        // Seen means dark: the opaque centre of the disc in black. From below, the white sky shows
        // through instead.
        EXPECT_EQ(view.pixel(32, 32).red() < 40, c.seen) << c.from << ": " << view.pixel(32, 32).red();
        EXPECT_TRUE(near(view.pixel(3, 32), kWhite)) << c.from << ": outside the disc";
        if (c.seen) {
            // Nine pixels from the centre, where the mask is partly transparent, so the colour
            // lies between black and white.
            const int rim = view.pixel(32 + 9, 32).red();  // near the disc's rim: lighter
            EXPECT_GT(rim, 60);
            EXPECT_LT(rim, 250);
        }
    }
    View level;  // from the side, at its height: edge-on, nothing to see
    level.scene.skyColor = RGB(255, 255, 255);
    level.scene.Objects().Append(shadow);
    level.scene.Camera().Position() = Vector3D(0, 0.01, 2);
    level.render();
    // The whole middle row must stay near white, so the disc shows no visible face when seen
    // edge-on.
    for (int x = 0; x < 65; ++x) {
        EXPECT_GT(level.pixel(x, 32).red(), 200) << x;
    }
}

TEST(Render3D, FogFadesDistantObjectsIntoTheSkyColour) {
    for (bool fog : {true, false}) {
        View view;
        view.scene.yon = 100;
        view.scene.fogStart = 10;
        view.scene.fogVisible = fog;
        // The near square, 1 unit wide, is seen left of the centre. The far one, 19 units wide,
        // lies near yon at 100 and is seen right of it.
        auto nearSquare = square(RGB(255, 255, 255), 1.0, {-1, 0, -5});
        auto farSquare = square(RGB(255, 255, 255), 19.0, {20, 0, -95});
        view.scene.Objects().Append(nearSquare);
        view.scene.Objects().Append(farSquare);
        EXPECT_TRUE(near(view.pixel(17, 32), kWhite)) << "near, fog " << fog;
        // With fog, the far square fades towards the blue sky, which is why the tolerance is
        // wider.
        EXPECT_TRUE(near(view.pixel(48, 32), fog ? kBlue : kWhite, fog ? 25 : 8)) << "far, fog " << fog;
    }
}

// Light is given in percent and clamped to 0 to 100. The flood direction is where the light
// travels: (0, 0, -1) meets the +Z face head-on. At 45 degrees, cos 45° times 255 is about 180.
// With both lights, 30 + 40 = 70 percent gives about 179. (0, 0, -3) acts as a unit direction, so
// 50 percent gives 128. A zero or NaN direction adds no light.
TEST(Render3D, AmbientAndFloodLightInPercent) {
    struct Case {
        const char* name;
        int ambient;
        Color ambientColor;
        int flood;
        Vector3D direction;
        QColor seen;
    } cases[] = {
        {"ambient 100", 100, RGB(255, 255, 255), 0, {0, -1, 0}, kWhite},
        {"ambient 50", 50, RGB(255, 255, 255), 0, {0, -1, 0}, QColor(128, 128, 128)},
        {"ambient above 100", 250, RGB(255, 255, 255), 0, {0, -1, 0}, kWhite},
        {"ambient below 0", -20, RGB(255, 255, 255), 0, {0, -1, 0}, kBlack},
        {"ambient red", 100, RGB(255, 0, 0), 0, {0, -1, 0}, kRed},
        {"flood head-on", 0, RGB(255, 255, 255), 100, {0, 0, -1}, kWhite},
        {"flood from behind", 0, RGB(255, 255, 255), 100, {0, 0, 1}, kBlack},
        {"flood at 45 degrees", 0, RGB(255, 255, 255), 100, {0, -1, -1}, QColor(180, 180, 180)},
        {"flood half, head-on", 0, RGB(255, 255, 255), 50, {0, 0, -3}, QColor(128, 128, 128)},
        {"flood without direction", 0, RGB(255, 255, 255), 100, {0, 0, 0}, kBlack},
        {"flood NaN direction", 0, RGB(255, 255, 255), 100, {kNaN, 0, -1}, kBlack},
        {"both", 30, RGB(255, 255, 255), 40, {0, 0, -1}, QColor(179, 179, 179)},
    };
    View view;
    // The one white square, 2 units wide and 4 units ahead, is reused by every case.
    view.scene.Objects().Append(square(RGB(255, 255, 255), 2.0, {0, 0, -4}));
    for (const auto& c : cases) {
        view.scene.ambientLight = c.ambient;
        view.scene.ambientColor = c.ambientColor;
        view.scene.floodLight = c.flood;
        view.scene.floodDirection = c.direction;
        view.render();
        EXPECT_TRUE(near(view.pixel(32, 32), c.seen, 4)) << c.name;
    }
}

// The simulation's camera turn: from W 0, X 0, Y 1, Z 0, a yaw by atan2(dx, dz) - 3.1415926536 and a
// pitch by atan2(cy - hy, horizontal distance) must put the target at the image's centre.
TEST(Render3D, CameraTurnedTowardsAPointSeesItAtTheCentre) {
    const Vector3D eye(0, 1.7, 0);
    View view;
    for (const Vector3D& target : {Vector3D(3, 0.5, -7), Vector3D(0, 0.3, 10), Vector3D(-20, 5, 3),
                                   Vector3D(0.5, 1.7, -2), Vector3D(2, 8, 1), Vector3D(-1, 0.2, -0.5)}) {
        Element3D& camera = view.scene.Camera();
        camera.Position() = eye;
        Quaternion& q = camera.Orientation();
        // Reset on every pass because Yaw and Pitch turn the orientation the camera already has.
        q.W = 0;
        q.X = 0;
        q.Y = 1;
        q.Z = 0;
        const double dx = target.X - eye.X, dz = target.Z - eye.Z;
        camera.Yaw(std::atan2(dx, dz) + (-3.1415926536));
        camera.Pitch(std::atan2(eye.Y - target.Y, std::sqrt(dx * dx + dz * dz)));

        const double distance = target.Minus(eye).Length();
        // Scaled to a tenth of the distance, so the marker looks the same size from every target.
        auto marker = square(RGB(255, 0, 0), 0.1 * distance, target);
        marker->Orientation() = camera.Orientation();  // facing the camera, from behind
        marker->setRenderBackFaces(true);
        marker->setNullShader(true);
        view.scene.Objects().Append(marker);
        view.render();
        EXPECT_TRUE(near(view.pixel(32, 32), kRed)) << target.X << ", " << target.Y << ", " << target.Z;
        EXPECT_TRUE(near(view.pixel(2, 2), kBlue));
        // The view is reused, so each marker is taken out before the next target.
        view.scene.Objects().Remove(0);
    }
}

// Values the system passes on unchanged never break the view: each case renders, with the marker in
// front of the camera seen (or not) at the centre.
TEST(Render3D, OutOfRangeValuesNeverBreakTheView) {
    // kEither only asks that the view renders. The colour at the centre is not checked.
    enum Seen { kMarker, kSky, kEither };
    struct Case {
        const char* name;
        std::function<void(Scene3D&, Object3D&)> change;
        Seen seen;
    } cases[] = {
        {"field of view 0", [](Scene3D& s, Object3D&) { s.fieldOfView = 0; }, kMarker},
        {"field of view -30", [](Scene3D& s, Object3D&) { s.fieldOfView = -30; }, kMarker},
        {"field of view 500", [](Scene3D& s, Object3D&) { s.fieldOfView = 500; }, kEither},
        {"hither 0", [](Scene3D& s, Object3D&) { s.hither = 0; }, kMarker},
        {"hither -5", [](Scene3D& s, Object3D&) { s.hither = -5; }, kMarker},
        {"hither beyond the marker", [](Scene3D& s, Object3D&) { s.hither = 10; }, kSky},
        {"yon 0", [](Scene3D& s, Object3D&) { s.yon = 0; }, kSky},
        {"yon -10", [](Scene3D& s, Object3D&) { s.yon = -10; }, kSky},
        {"yon before the marker", [](Scene3D& s, Object3D&) { s.yon = 3; }, kSky},
        {"fog start beyond yon",
         [](Scene3D& s, Object3D&) {
             s.fogVisible = true;
             s.fogStart = 5000;
         },
         kMarker},
        {"fog start negative",
         [](Scene3D& s, Object3D&) {
             s.fogVisible = true;
             s.fogStart = -50;
         },
         kEither},
        {"colours out of range",
         [](Scene3D& s, Object3D&) {
             s.ambientColor = Color{999, -5, 0};
             s.skyColor = Color{-1, 300, 0};
         },
         kEither},
        {"camera at NaN", [](Scene3D& s, Object3D&) { s.Camera().Position().X = kNaN; }, kSky},
        {"camera turned by a zero quaternion",
         [](Scene3D& s, Object3D&) { s.Camera().Orientation() = Quaternion(0, 0, 0, 0); }, kSky},
        {"camera turned by NaN", [](Scene3D& s, Object3D&) { s.Camera().Orientation().W = kNaN; }, kSky},
        {"marker at NaN", [](Scene3D&, Object3D& o) { o.Position().Y = kNaN; }, kSky},
        {"marker at infinity", [](Scene3D&, Object3D& o) { o.Position().Z = -HUGE_VAL; }, kSky},
        {"marker scale 0", [](Scene3D&, Object3D& o) { o.setScale(0.0); }, kSky},
        {"marker scale NaN", [](Scene3D&, Object3D& o) { o.setScale(kNaN); }, kSky},
        {"marker scale negative", [](Scene3D&, Object3D& o) { o.setScale(-1.0); }, kEither},
        {"marker turned by a zero quaternion",
         [](Scene3D&, Object3D& o) { o.Orientation() = Quaternion(0, 0, 0, 0); }, kMarker},
        {"marker turned by a non-unit quaternion",
         [](Scene3D&, Object3D& o) { o.Orientation() = Quaternion(5, 0, 0, 0); }, kMarker},
        {"shape out of range", [](Scene3D&, Object3D& o) { o.setShape(3); }, kSky},
    };
    for (const auto& c : cases) {
        // A fresh view and a fresh marker per case, so no change carries over to the next case.
        View view;
        auto marker = square(RGB(255, 0, 0), 2.0, {0, 0, -4});
        view.scene.Objects().Append(marker);
        // Applied after the marker joins the scene, so the change is made on the object the scene
        // already holds.
        c.change(view.scene, *marker);
        view.render();
        const QColor centre = view.pixel(32, 32);
        if (c.seen == kMarker) {
            EXPECT_TRUE(near(centre, kRed)) << c.name;
        } else if (c.seen == kSky) {
            EXPECT_TRUE(near(centre, kBlue)) << c.name;
        }
    }
}
