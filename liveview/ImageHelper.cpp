/*
 * Converts into a local image first and assigns it to the caller's only when it is not null.
 */
#include "liveview/ImageHelper.h"

#include "liveview/ZQ_YUVFrameHolder.h"

bool ImageHelper::GetImageFromYUVData(unsigned char* data, long len, int w, int h, QImage* image)
{
    if (image == nullptr)
        return false;
    QImage converted = ZQ_YUVToImage(data, len, w, h);
    if (converted.isNull())
        return false;
    *image = converted;
    return true;
}
