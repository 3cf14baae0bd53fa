#pragma once
// Picture 170 of the program's resources, a small radio transmitter: the icon of the settings window's
// Controls button. Its white is transparent. Loaded on the first call that finds it and kept for the
// run; while the resources lack it every call tries again and throws NilObjectException.

#include "platform/Picture.h"
#include "platform/Ref.h"

Ref<Picture> TransmitterIconPicture();
