#include <gtest/gtest.h>

#include <QImage>

#include "ui/settings/TransmitterIconPicture.h"
#include "ui/settings/WoodPicture.h"

TEST(TransmitterIconPicture, FitsTheControlsButtonAndIsClearAroundTheTransmitter) {
    const Ref<Picture> icon = TransmitterIconPicture();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon.get(), TransmitterIconPicture().get());
    EXPECT_LE(icon->Width(), 56);  // inside the 60 x 55 button's frame
    EXPECT_LE(icon->Height(), 51);

    const QImage drawn = icon->withAlpha();
    auto alpha = [&](int x, int y) { return qAlpha(drawn.pixel(x, y)); };
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_EQ(alpha(0, icon->Height() - 1), 0);
    EXPECT_EQ(alpha(icon->Width() / 2, icon->Height() * 2 / 3), 255);
    // Some of it shows, most of the frame's corners do not.
    int opaque = 0;
    for (int y = 0; y < icon->Height(); ++y) {
        for (int x = 0; x < icon->Width(); ++x) {
            opaque += alpha(x, y) == 255 ? 1 : 0;
        }
    }
    EXPECT_GT(opaque, icon->Width() * icon->Height() / 3);
    EXPECT_LT(opaque, icon->Width() * icon->Height() * 9 / 10);
}

TEST(WoodPicture, CoversTheHelicopterPreviewAtTheBoardsDepth) {
    const Ref<Picture> wood = WoodPicture();
    ASSERT_TRUE(wood);
    EXPECT_EQ(wood.get(), WoodPicture().get());
    EXPECT_FALSE(wood->hasMask());
    // At 0.01 a pixel, 5 units away, a 45-degree view spans 2 * 5 * tan(22.5 deg) = 4.14 units.
    EXPECT_GE(wood->Width(), 415);
    EXPECT_GE(wood->Height(), 415);
    // Warm brown: red above green above blue.
    const Color middle = wood->graphics().Pixel(wood->Width() / 3, wood->Height() / 3);
    EXPECT_GT(middle.red, middle.green);
    EXPECT_GT(middle.green, middle.blue);
}
