#pragma once
// Picture 168 of the program's resources, brushed metal: the backdrop of the message window, the
// settings window and the about panel. Loaded on the first call that finds it and kept for the run;
// nil while the resources lack it.

#include "platform/Picture.h"
#include "platform/Ref.h"

Ref<Picture> MetalPicture();
