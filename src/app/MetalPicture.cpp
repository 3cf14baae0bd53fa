/*
 * Keeps picture 168 in a static; while it is nil, each call tries the load again.
 */
#include "app/MetalPicture.h"

Ref<Picture> MetalPicture() {
    static Ref<Picture> cache;
    if (!cache) {
        cache = Picture::fromResource(168);
    }
    return cache;
}
