// The sample helicopters and sceneries that ship with the program load whole: every key, every model
// file, every sound, without a message or a warning.

#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "app/PreferencesModule.h"
#include "platform/Object3D.h"

using namespace world_test;

namespace {

// Points the application folder at the sample data for each test and restores it afterwards.
class SampleWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        // VANTORRA_DATA_DIR is a macro holding the data directory; passing nullopt in TearDown
        // undoes the override.
        FolderItem::setApplicationFolderForTesting(std::filesystem::path(VANTORRA_DATA_DIR));
    }
    void TearDown() override { FolderItem::setApplicationFolderForTesting(std::nullopt); }

    // Asserts the exact part count, then that every part has at least one shape; each item is cast
    // to Object3D.
    static void expectWholeParts(const Group3D& group, int parts) {
        ASSERT_EQ(group.Count(), parts);
        for (int i = 0; i < parts; ++i) {
            EXPECT_GT(refCast<Object3D>(group.Item(i))->ShapeCount(), 0) << "part " << i;
        }
    }

    WorldApp w;
};

}  // namespace

TEST_F(SampleWorld, EverySceneryAndHelicopterLoadsWithoutAWord) {
    for (const char* sceneryName : {"Mount Pleasant field", "Country field with cloudy blue sky"}) {
        for (const char* helicopterName : {"Robinson R22", "Hughes"}) {
            SCOPED_TRACE(std::string(sceneryName) + " / " + helicopterName);
            // Collects trace rows written while loading; any row counts as a warning.
            TraceRows trace;
            PreferencesModule::sceneryFolderItemName = sceneryName;
            PreferencesModule::helicopterFolderItemName = helicopterName;
            w.app.createScenery();
            w.app.createHelicopter();
            // gtest evaluates the streamed front() only when the expectation fails, so an empty
            // list is never indexed.
            EXPECT_TRUE(w.desktop.messages.empty()) << w.desktop.messages.front();
            EXPECT_TRUE(trace.rows().empty()) << trace.rows().front();

            const Scenery& scenery = *w.app.getScenery();
            const Helicopter& helicopter = *w.app.getHelicopter();
            EXPECT_EQ(scenery.getSceneryName(), sceneryName);
            EXPECT_EQ(helicopter.getHelicopterName(), helicopterName);
            // The landscape is passed its own count, so only the shapes are checked, and the next
            // line requires at least two parts; the body's count must equal getNumberOfBodyParts.
            expectWholeParts(*scenery.getLandscape(), scenery.getLandscape()->Count());
            EXPECT_GE(scenery.getLandscape()->Count(), 2);
            expectWholeParts(*helicopter.getBody(), helicopter.getNumberOfBodyParts());
            // The product is positive only if mass and gravity are both non-zero and of the same
            // sign.
            EXPECT_GT(helicopter.getMass() * scenery.getGravityLength(), 0.0);
            EXPECT_GT(helicopter.getCenterOfGravityHeight(), 0.0);
            // Starts a few metres in front of the pilot.
            EXPECT_GT(helicopter.getPositionLength(), 2.0);
            EXPECT_LT(helicopter.getPositionLength(), 15.0);
            // Both the helicopter and the scenery must have a sound loaded into their players.
            EXPECT_TRUE(helicopter.getSoundPlayer()->movie());
            EXPECT_TRUE(scenery.getSoundPlayer()->movie());
        }
    }
}
