// Two 3D views side by side in one real window (under an X server): both draw, each its own scene.

#include <gtest/gtest.h>

#include <QImage>
#include <QScreen>
#include "platform/QtApplication.h"

#include <QTest>
#include <QWidget>

#include "platform/Object3D.h"
#include "platform/Picture.h"
#include "platform/Zeph3DSpace.h"

namespace {

Ref<Object3D> square(const Color& color) {
    auto picture = makeRef<Picture>(8, 8);
    picture->graphics().setForeColor(color);
    picture->graphics().FillRect(0, 0, 8, 8);
    auto object = makeRef<Object3D>();
    object->AddShapePicture(picture, 0.25);
    object->Position() = Vector3D(0, 0, -5);
    return object;
}

QImage grab(QWidget& window) {
    QTest::qWait(50);  // let the X server take the frames
    return window.screen()->grabWindow(window.winId()).toImage();
}

bool near(const QColor& actual, const QColor& expected) {
    return std::abs(actual.red() - expected.red()) <= 8 && std::abs(actual.green() - expected.green()) <= 8 &&
           std::abs(actual.blue() - expected.blue()) <= 8;
}

}  // namespace

TEST(Zeph3DSpaceWindow, TwoViewsSideBySideEachDrawTheirScene) {
    QWidget window;
    window.setFixedSize(440, 220);
    window.setStyleSheet("background: rgb(40, 40, 40)");
    auto* left = new Zeph3DSpace(&window);
    left->setGeometry(10, 10, 200, 200);
    left->setSkyColor(RGB(127, 127, 127));
    left->Objects().Append(square(RGB(255, 0, 0)));
    auto* right = new Zeph3DSpace(&window);
    right->setGeometry(230, 10, 200, 200);
    right->setSkyColor(RGB(0, 0, 160));
    right->Objects().Append(square(RGB(255, 255, 0)));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    left->Update();
    right->Update();
    QImage shot = grab(window);
    if (const QByteArray file = qgetenv("VANTORRA_SCREENSHOT"); !file.isEmpty()) {
        shot.save(QString::fromLocal8Bit(file));
    }
    EXPECT_TRUE(near(shot.pixelColor(110, 110), QColor(255, 0, 0)));
    EXPECT_TRUE(near(shot.pixelColor(20, 20), QColor(127, 127, 127)));
    EXPECT_TRUE(near(shot.pixelColor(330, 110), QColor(255, 255, 0)));
    EXPECT_TRUE(near(shot.pixelColor(420, 200), QColor(0, 0, 160)));
    EXPECT_TRUE(near(shot.pixelColor(220, 110), QColor(40, 40, 40))) << "between the views";

    // A narrower view keeps its scene centred and undistorted: the square, half the view's height,
    // now fills almost its whole width.
    left->setGeometry(10, 10, 100, 200);
    QTest::qWait(20);
    left->Update();
    shot = grab(window);
    EXPECT_TRUE(near(shot.pixelColor(60, 110), QColor(255, 0, 0)));
    EXPECT_TRUE(near(shot.pixelColor(14, 110), QColor(255, 0, 0)));
    EXPECT_TRUE(near(shot.pixelColor(60, 40), QColor(127, 127, 127)));
}
