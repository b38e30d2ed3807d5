#pragma once
// The guarded picture loader lives in the core, so that the camera model reads its snapshots
// through it too; the windows keep including it from here.
#include "core/utils/ZQ_PictureLoader.h"
