#pragma once

#include <QImage>

// Converts a YUV 4:2:0 frame to an image with the media library. Nothing in the program calls it.
class ImageHelper {
public:
    ImageHelper() {}
    // A w x h frame of len bytes into *image (RGB888, owning its pixels); false, with *image
    // untouched, when the sizes or the length do not fit or the conversion fails.
    static bool GetImageFromYUVData(unsigned char* data, long len, int w, int h, QImage* image);
};
