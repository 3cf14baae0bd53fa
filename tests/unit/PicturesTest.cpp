#include <gtest/gtest.h>

#include "app/MetalPicture.h"

TEST(MetalPicture, LoadsOnceFromTheResources) {
    const Ref<Picture> first = MetalPicture();
    ASSERT_TRUE(first);
    EXPECT_GE(first->Width(), 470);  // covers the settings window
    EXPECT_GE(first->Height(), 610);
    EXPECT_EQ(first.get(), MetalPicture().get());
    // Light enough for black text.
    const Color middle = first->graphics().Pixel(first->Width() / 2, first->Height() / 2);
    EXPECT_GT(middle.red, 150);
}
