#pragma once
// Picture 173 of the program's resources, wooden planks: the board behind the helicopter preview.
// Loaded on the first call that finds it and kept for the run; nil while the resources lack it.

#include "platform/Picture.h"
#include "platform/Ref.h"

Ref<Picture> WoodPicture();
