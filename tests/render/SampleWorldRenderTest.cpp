// The sample world rendered offscreen at the start pose: the pilot sees the helicopter in the middle
// of the picture, standing on its shadow, in front of the landscape. With VANTORRA_SCREENSHOTS naming
// a folder, the test also leaves there a picture of each scenery with each helicopter.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#include "WorldScene.h"
#include "WorldTestSupport.h"
#include "app/PreferencesModule.h"
#include "platform/OffscreenRenderer.h"

using namespace world_test;

namespace {

struct Difference {
    int pixels = 0;
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    bool darker = true;  // every changed pixel got darker
};

Difference difference(const QImage& a, const QImage& b) {
    Difference d;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            const int change =
                std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
            if (change > 24) {
                ++d.pixels;
                d.left = std::min(d.left, x);
                d.right = std::max(d.right, x);
                d.top = std::min(d.top, y);
                d.bottom = std::max(d.bottom, y);
                d.darker = d.darker && p.lightness() < q.lightness();
            }
        }
    }
    return d;
}

class SampleWorldRender : public ::testing::Test {
  protected:
    void SetUp() override {
        FolderItem::setApplicationFolderForTesting(std::filesystem::path(VANTORRA_DATA_DIR));
    }
    void TearDown() override { FolderItem::setApplicationFolderForTesting(std::nullopt); }

    void load(const char* scenery, const char* helicopter) {
        PreferencesModule::sceneryFolderItemName = scenery;
        PreferencesModule::helicopterFolderItemName = helicopter;
        w.app.createScenery();
        w.app.createHelicopter();
        // The first frame's flight step places the shadow under the helicopter; with no time
        // passing, nothing else moves.
        w.app.numberOfSecondsPerFrame_ = 0.0;
        const Ref<Helicopter> h = w.app.getHelicopter();
        h->computeAccelerationVelocityAndPosition(h->getMass() * w.app.getScenery()->getGravityLength());
    }

    WorldApp w;
};

}  // namespace

TEST_F(SampleWorldRender, TheHelicopterStandsOnItsShadowInTheMiddleOfTheView) {
    load("Mount Pleasant field", "Robinson R22");
    const Helicopter& helicopter = *w.app.getHelicopter();
    Scene3D scene;
    showWorld(scene, *w.app.getScenery(), helicopter);
    OffscreenRenderer renderer(scene, 320, 240);
    ASSERT_TRUE(renderer.valid());
    const QImage world = renderer.render();

    helicopter.getBody()->setScale(0.0);  // not drawn
    const QImage withoutBody = renderer.render();
    helicopter.getShadow()->setScale(0.0);
    const QImage bare = renderer.render();

    const Difference body = difference(world, withoutBody);
    EXPECT_GT(body.pixels, 150);
    EXPECT_LT(body.pixels, 320 * 240 / 3);
    EXPECT_TRUE(body.left < 160 && 160 < body.right && body.top < 120 && 120 < body.bottom)
        << body.left << "," << body.top << " " << body.right << "," << body.bottom;

    const Difference shadow = difference(withoutBody, bare);
    EXPECT_GT(shadow.pixels, 50);
    EXPECT_TRUE(shadow.darker);
    EXPECT_GT(shadow.top, body.top);  // under the helicopter
    EXPECT_LE(shadow.top, body.bottom);

    // Sky above, ground below.
    EXPECT_NE(bare.pixelColor(160, 5), bare.pixelColor(160, 235));
}

TEST_F(SampleWorldRender, Screenshots) {
    const char* folder = std::getenv("VANTORRA_SCREENSHOTS");
    if (folder == nullptr) {
        GTEST_SKIP() << "VANTORRA_SCREENSHOTS names no folder";
    }
    for (const char* scenery : {"Mount Pleasant field", "Country field with cloudy blue sky"}) {
        for (const char* helicopter : {"Robinson R22", "Hughes"}) {
            load(scenery, helicopter);
            Scene3D scene;
            showWorld(scene, *w.app.getScenery(), *w.app.getHelicopter());
            OffscreenRenderer renderer(scene, 1280, 720);
            const QImage image = renderer.render();
            const std::string name = std::string(folder) + "/" + scenery + " - " + helicopter + ".png";
            EXPECT_TRUE(image.save(QString::fromStdString(name))) << name;
        }
    }
}
