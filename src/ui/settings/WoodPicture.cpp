/*
 * Loads the picture into a static once; while the cache is empty, each call tries again.
 */
#include "ui/settings/WoodPicture.h"

Ref<Picture> WoodPicture() {
    static Ref<Picture> cache;
    if (!cache) {
        cache = Picture::fromResource(173);
    }
    return cache;
}
