#pragma once
// The flat interface of the RTSP reader that libvxmp4 exports. It sits here, beside the other
// shared declarations, so that libraries below the media layer (the address-device library) can
// call the reader and have it resolved when they are linked, without including media headers.
//
// The reader: opens an RTSP URL over TCP, reads it on one thread and hands every
// video, audio and metadata packet to a callback as a 24-byte frame head (tag_stStreamHead) followed
// by the data. A live stream that ends is reopened with a growing delay until the URL is closed.
//
// Results: 0 success, -1 null handle or URL, -2 the URL could not be opened.
#include "base/SdkExport.h"

typedef int (*RTSP_FrameCallback)(unsigned char* data, unsigned int length, void* user);

LV_EXTERN_C_BEGIN

// The same version and text as VXMP4_GetSdkVer.
LV_API unsigned int RTSP_GetSdkVer(char* buf, int bufLen);
// Creates a reader and stores it in *handle. 0; -1 null handle pointer or no memory.
LV_API int RTSP_Create(void** handle, RTSP_FrameCallback callback, void* user);
// Closes and frees the reader behind *handle; *handle is left as it was.
LV_API void RTSP_Destroy(void** handle);
// Opens url (at most 255 characters; user and password, when present, percent-encoded in it) and
// starts the reading thread. Gives up after about 5 seconds without an answer. A reader already
// open is closed first.
LV_API int RTSP_OpenUrl(void* handle, const char* url);
// Stops the reading thread and closes the stream; returns within about a second even while the
// server has stopped answering. After it returns no callback runs.
LV_API int RTSP_CloseUrl(void* handle);
// Replaces the URL that later reopens use.
LV_API int RTSP_ResetUrl(void* handle, const char* url);

LV_EXTERN_C_END
