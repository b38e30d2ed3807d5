// Fuzz entry: any camera answer through the CGI pair reader into the capability and the records
// of the address-device library. Every field must stay inside its record and nothing may crash.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "devicesdk/np/HttpFields.h"
#include "devicesdk/np/NP_Requests.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    np::CgiValues v;
    ParseCGIText(text.data(), text.size(), &v);

    np::AvCapability cap = np::EmptyCapability();
    np::ApplyAvAnswer(v, &cap);
    np::ApplyDeviceInfoAnswer(size % 2 == 0, v, &cap);
    if (cap.streamCount < 0 || cap.streamCount > np::kMaxStreams)
        __builtin_trap();

    tag_MSG_GET_CAMERA_PARAM_RESP rec;
    np::FillCameraParam(cap, int(size % 9) - 1, &v, &v, &rec);
    if (strnlen(rec.osdname, sizeof rec.osdname) == sizeof rec.osdname)
        __builtin_trap();
    tag_MSG_GET_DEVICE_VERSION_RESP ver;
    np::FillDeviceVersion(v, v, v, &ver);
    if (strnlen(ver.fwddns_app_ver, sizeof ver.fwddns_app_ver) == sizeof ver.fwddns_app_ver)
        __builtin_trap();

    uint8_t codes[np::kMaxStreams];
    if (np::np_pri_getIndexVideoParameter(text.c_str(), codes) > np::kMaxStreams)
        __builtin_trap();
    return 0;
}
