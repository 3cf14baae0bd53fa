#include "ui/settings/TransmitterIconPicture.h"

namespace {

// The picture's white is not drawn: it joins the transparent part of the mask.
void makeWhiteTransparent(Picture& picture) {
    const Color white = RGB(255, 255, 255);
    Graphics& mask = picture.Mask().graphics();
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.graphics().Pixel(x, y) == white) {
                mask.setPixel(x, y, white);
            }
        }
    }
}

}  // namespace

Ref<Picture> TransmitterIconPicture() {
    static Ref<Picture> cache;
    if (!cache) {
        Ref<Picture> picture = Picture::fromResource(170);
        makeWhiteTransparent(*picture);
        cache = picture;
    }
    return cache;
}
