/*
 * Checks the 3D platform types that scenes are built from. Element turns are composed about the
 * element's own turned axes and are read back by transforming the body's nose, up and lateral unit
 * vectors. Groups are checked for how they add, index and remove children. Objects are checked for
 * how they take shapes from model files, read one by one or through a batch read ahead, and for
 * how they insert, bound and clone shapes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <numbers>

#include "TemporaryFolder.h"
#include "platform/FolderItem.h"
#include "platform/Group3D.h"
#include "platform/ModelFileBatch.h"
#include "platform/NilObjectException.h"
#include "platform/Object3D.h"
#include "platform/Picture.h"

namespace {

// A quarter turn sends each unit axis exactly onto another one, so expected directions are whole
// numbers checked within 1e-9.
constexpr double kQuarter = std::numbers::pi / 2.0;

// Compares each component within 1e-9 and labels any failure with the case name and axis.
void expectNear(const Vector3D& actual, const Vector3D& expected, const std::string& what) {
    EXPECT_NEAR(actual.X, expected.X, 1e-9) << what;
    EXPECT_NEAR(actual.Y, expected.Y, 1e-9) << what;
    EXPECT_NEAR(actual.Z, expected.Z, 1e-9) << what;
}

// The body's own axes: the nose along +Z, up along +Y and lateral along +X.
const Vector3D kNose(0, 0, 1), kUp(0, 1, 0), kLateral(1, 0, 0);

}  // namespace

// Where the element's own nose, up and lateral axes point after a sequence of turns: each turn is
// about the element's own (already turned) axis.
TEST(Element3D, TurnsAreAboutTheElementsOwnAxes) {
    // Each case gives the world directions that the three body axes must point to after its turns.
    struct Case {
        const char* name;
        std::function<void(Element3D&)> turns;
        Vector3D nose, up, lateral;
    } cases[] = {
        {"Yaw +", [](Element3D& e) { e.Yaw(kQuarter); }, {1, 0, 0}, kUp, {0, 0, -1}},
        {"Pitch + turns the nose down",
         [](Element3D& e) { e.Pitch(kQuarter); },
         {0, -1, 0},
         {0, 0, 1},
         kLateral},
        {"Roll +", [](Element3D& e) { e.Roll(kQuarter); }, kNose, {-1, 0, 0}, {0, 1, 0}},
        {"Yaw then Pitch",
         [](Element3D& e) {
             // The yaw swings the nose to +X and lateral to -Z; the pitch then turns about that
             // turned lateral axis, dropping the nose to -Y and bringing up to +X.
             e.Yaw(kQuarter);
             e.Pitch(kQuarter);
         },
         {0, -1, 0},
         {1, 0, 0},
         {0, 0, -1}},
        {"Pitch then Yaw",
         [](Element3D& e) {
             // The pitch tips the nose to -Y and up to +Z; the yaw then turns about the new up
             // axis, bringing the nose to +X and lateral to +Y, unlike the opposite order.
             e.Pitch(kQuarter);
             e.Yaw(kQuarter);
         },
         {1, 0, 0},
         {0, 0, 1},
         {0, 1, 0}},
        {"Yaw, Roll, Pitch, undone",
         [](Element3D& e) {
             // Undoing the turns in reverse order returns to the identity only because each turn
             // is about the element's own current axes.
             e.Yaw(0.3);
             e.Roll(-1.1);
             e.Pitch(2.0);
             e.Pitch(-2.0);
             e.Roll(1.1);
             e.Yaw(-0.3);
         },
         kNose, kUp, kLateral},
    };
    for (const auto& c : cases) {
        Element3D element;
        c.turns(element);
        const Quaternion& q = element.Orientation();
        expectNear(q.Transform(kNose), c.nose, std::string(c.name) + " nose");
        expectNear(q.Transform(kUp), c.up, std::string(c.name) + " up");
        expectNear(q.Transform(kLateral), c.lateral, std::string(c.name) + " lateral");
    }
}

TEST(Element3D, TurnsKeepALengthAsWrittenAndStartAfreshFromADegenerateQuaternion) {
    Element3D element;
    Quaternion& q = element.Orientation();
    // W comes first: the length is sqrt(0.36 + 0.04) = sqrt(0.4), and a turn must keep that length
    // rather than scale it back to 1.
    q = Quaternion(0.6, 0.0, 0.2, 0.0);  // X and Z zeroed by a resting contact: length below 1
    const double length = std::sqrt(0.4);
    element.Yaw(0.5);
    EXPECT_NEAR(std::sqrt(q.W * q.W + q.X * q.X + q.Y * q.Y + q.Z * q.Z), length, 1e-12);

    // From a zero or NaN quaternion, the turn starts from the identity, so a quarter yaw brings
    // the nose to +X.
    for (Quaternion degenerate : {Quaternion(0, 0, 0, 0), Quaternion(std::nan(""), 0, 0, 0)}) {
        q = degenerate;
        element.Yaw(kQuarter);
        expectNear(q.Transform(kNose), {1, 0, 0}, "from a degenerate quaternion");
    }
}

TEST(Element3D, PositionAndOrientationAreTheElementsOwnLiveObjects) {
    Element3D element;
    Vector3D& position = element.Position();
    // Position() is a reference, so both the Add and the direct write show on the element.
    position.Add(Vector3D(1, 2, 3));
    position.Y = 0.01;
    EXPECT_EQ(element.Position(), Vector3D(1, 0.01, 3));
    // Writes through Orientation() are kept exactly as written.
    element.Orientation().X = 0.0;
    element.Orientation().W = 2.0;
    EXPECT_EQ(element.Orientation(), Quaternion(2.0, 0, 0, 0));  // not renormalised
}

TEST(Group3D, AppendItemCountRemove) {
    auto group = makeRef<Group3D>();
    auto a = makeRef<Object3D>(), b = makeRef<Object3D>();
    group->Append(a);
    group->Append(b);
    group->Append(a);  // twice is allowed: drawn twice
    EXPECT_EQ(group->Count(), 3);
    EXPECT_EQ(group->Item(1), Ref<Element3D>(b));
    // An index equal to Count() or below zero gives a nil reference rather than throwing.
    EXPECT_TRUE(group->Item(3).isNil());
    EXPECT_TRUE(group->Item(-1).isNil());

    // Removing by an out-of-range index leaves the group unchanged.
    group->Remove(7);
    group->Remove(-1);
    EXPECT_EQ(group->Count(), 3);
    // Removing index 0 shifts the rest left: [a, b, a] becomes [b, a].
    group->Remove(0);
    EXPECT_EQ(group->Item(0), Ref<Element3D>(b));
    EXPECT_EQ(group->Item(1), Ref<Element3D>(a));
    // Removing by reference takes out a, leaving only b.
    group->Remove(Ref<Element3D>(a));
    EXPECT_EQ(group->Count(), 1);

    // A null child is refused with NilObjectException, not stored.
    EXPECT_THROW(group->Append(nullptr), NilObjectException);
}

TEST(Group3D, RefusesToHoldItself) {
    auto outer = makeRef<Group3D>(), inner = makeRef<Group3D>();
    // outer already holds inner, so appending outer to itself, or outer to inner, would close a
    // loop; both are refused.
    outer->Append(inner);
    outer->Append(outer);
    inner->Append(outer);
    EXPECT_EQ(outer->Count(), 1);
    EXPECT_EQ(inner->Count(), 0);
    outer->sync();  // no endless walk
}

TEST(Object3D, ModelFilesThatGiveNoShapeAddNone) {
    TemporaryFolder folder;
    // Three vertices and one face: the only model in the table that gives a shape.
    const std::string quad = "v 0 0 0\nv 1 0 0\nv 1 1 0\nf 1 2 3\n";
    struct Case {
        const char* name;
        const char* contents;  // nullptr: no such file
        bool added;
    } cases[] = {
        {"missing.obj", nullptr, false},
        {"empty.obj", "", false},
        {"words.obj", "this is not a model\n", false},
        {"corrupt.3ds", "\x4d\x4d\xff\xff\xff\x7f garbage", false},
        {"corrupt.ac", "AC3Db\nOBJECT world\nkids 99\n", false},
        {"corrupt.osgb", "\x01\x02\x03 not binary osg", false},
        {"unknown.xyz", "v 0 0 0\n", false},
        // Cut short: each of these crashes osgDB's reader when read in the program itself.
        {"cut.obj", "v -1 -1 0\nv 1 -1 0\nv 1 1 0\nvt 0 0\nvt 1 0\nvt 1 1\nvn 0 0 1\nf 1/1/1", false},
        {"cut.ac",
         "AC3Db\nMATERIAL \"g\" rgb 0 1 0  amb 0 0 0  emis 0 0 0  spec 0 0 0  shi 0  trans 0\n"
         "OBJECT world\nkids 1\nOBJECT poly\nname \"quad\"\nnumvert ",
         false},
        {"cut.osg",
         "Geode {\n  nodeMask 0xffffffff\n  cullingActive TRUE\n  num_drawables 1\n  Geometry {\n"
         "    UniqueID Geometry_0\n    StateSet {\n      ren",
         false},
        {"quad.obj", quad.c_str(), true},
    };
    // One object serves every case, so its shape count grows only with the loads that succeed,
    // tracked by expected.
    Object3D object;
    int expected = 0;
    for (const auto& c : cases) {
        // With no contents, no file is written, so the path does not exist.
        if (c.contents != nullptr) {
            folder.write(c.name, c.contents);
        }
        EXPECT_EQ(object.AddShapeFromFile(FolderItem(folder.path() / c.name)), c.added) << c.name;
        expected += c.added ? 1 : 0;
        EXPECT_EQ(object.ShapeCount(), expected) << c.name;
    }
    EXPECT_FALSE(object.AddShapeFromFile(FolderItem(folder.path())));  // a folder
}

// A batch reads its files ahead, in parallel: each shape comes from what its file held then and is
// handed out once; a file the batch does not hold is read when it is added.
TEST(Object3D, ShapesFromABatchOfModelFiles) {
    TemporaryFolder folder;
    const char* const triangle = "v 0 0 0\nv 1 0 0\nv 1 1 0\nf 1 2 3\n";
    folder.write("a.obj", triangle);
    folder.write("b.obj", triangle);
    folder.write("cut.obj", "v -1 -1 0\nv 1 -1 0\nv 1 1 0\nvt 0 0\nvt 1 0\nvt 1 1\nvn 0 0 1\nf 1/1/1");
    const auto item = [&](const char* name) { return makeRef<FolderItem>(folder.path() / name); };
    // The batch names a.obj twice, a cut-short file and a missing one; reading starts when the
    // batch is made.
    ModelFileBatch batch({item("a.obj"), item("cut.obj"), item("missing.obj"), item("a.obj")});
    // a.obj is overwritten after the batch was made, so the batch's two copies hold the triangle
    // but any new read finds no model.
    folder.write("a.obj", "no model any more\n");

    Object3D object;
    EXPECT_TRUE(object.AddShapeFromFile(*item("a.obj"), batch));
    EXPECT_FALSE(object.AddShapeFromFile(*item("cut.obj"), batch));
    EXPECT_FALSE(object.AddShapeFromFile(*item("missing.obj"), batch));
    EXPECT_TRUE(object.AddShapeFromFile(*item("a.obj"), batch)) << "named twice, read twice";
    EXPECT_FALSE(object.AddShapeFromFile(*item("a.obj"), batch)) << "taken: read again now";
    // b.obj was never named in the batch, so it is read from disk when added.
    EXPECT_TRUE(object.AddShapeFromFile(*item("b.obj"), batch, 0)) << "not in the batch: read now";
    // Two shapes come from the batched a.obj and one from b.obj.
    EXPECT_EQ(object.ShapeCount(), 3);
}

TEST(Object3D, ShapesInsertCloneAndBounds) {
    Picture picture(10, 20);
    Object3D object;
    // The picture shape goes in first, at index 0.
    object.AddShapePicture(makeRef<Picture>(picture.image()), 0.1);  // 1 x 2 units
    object.AddEmptyShape(0);                                         // inserted before it
    // Shapes are now [empty, picture, null picture]; index 99 is past the end, so the shape is
    // appended.
    object.AddShapePicture(nullptr, 1.0, 99);                        // out of range: appended
    ASSERT_EQ(object.ShapeCount(), 3);
    // Inserting before the current shape does not move the selection off index 0.
    EXPECT_EQ(object.Shape(), 0);

    object.setShape(1);
    object.setScale(2.0);
    // The 1 x 2 picture has a half-diagonal of sqrt(0.25 + 1) = sqrt(1.25), doubled by the scale
    // of 2.
    EXPECT_NEAR(object.ComputeBounds(1).Radius, 2.0 * std::sqrt(1.25), 1e-6);
    object.setShape(0);
    EXPECT_EQ(object.ComputeBounds(1).Radius, 0.0);  // the empty shape
    object.setShape(5);
    EXPECT_EQ(object.ComputeBounds(1).Radius, 0.0);  // out of range shows nothing

    object.setShape(1);
    object.Position() = Vector3D(1, 2, 3);
    object.setNullShader(true);
    // The clone must carry over the shapes, the selected shape, position, scale and the
    // null-shader flag.
    Ref<Object3D> clone = object.Clone();
    EXPECT_EQ(clone->ShapeCount(), 3);
    EXPECT_EQ(clone->Shape(), 1);
    EXPECT_EQ(clone->Position(), Vector3D(1, 2, 3));
    EXPECT_EQ(clone->Scale(), 2.0);
    EXPECT_TRUE(clone->NullShader());
    clone->Position().X = 9;  // its own objects
    clone->setShape(0);
    // Changing the clone leaves the original's position and shape alone.
    EXPECT_EQ(object.Position().X, 1);
    EXPECT_EQ(object.Shape(), 1);
}
