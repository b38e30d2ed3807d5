// Fuzz entry: arbitrary bytes saved as a file, opened as a recording and read to its end. Any
// outcome but a crash, a hang or a read past a buffer is fine.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "media/VX_MP4/VXMP4.h"

namespace {

// One scratch file per process, removed at exit.
std::string g_path;

void removeScratch()
{
    if (!g_path.empty())
        ::unlink(g_path.c_str());
}

const std::string& scratchPath()
{
    if (g_path.empty()) {
        const char* base = std::getenv("TMPDIR");
        std::string tmpl = std::string(base && *base ? base : "/tmp") + "/fuzz-mp4-XXXXXX";
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        const int fd = mkstemp(buf.data());
        if (fd >= 0)
            ::close(fd);
        g_path = buf.data();
        std::atexit(removeScratch);
    }
    return g_path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& path = scratchPath();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return 0;
    if (size)
        std::fwrite(data, 1, size, f);
    std::fclose(f);

    static std::vector<uint8_t> buffer(0x60000);
    void* reader = nullptr;
    if (VXMP4Read_Create(&reader) != 0)
        return 0;
    stVX_MP4_FILE_INFO info;
    if (VXMP4Read_OpenMp4File(reader, path.c_str(), &info) == 0) {
        for (int i = 0; i < 20000; ++i) {
            const int rc = VXMP4Read_ReadOneFrame(reader, buffer.data(), static_cast<unsigned>(buffer.size()));
            if (rc == -4 || rc == -5)
                continue;
            if (rc != 0)
                break;
            if (i == 3)
                VXMP4Read_SetBeginPos(reader, 0); // one seek back on the way
        }
        VXMP4Read_CloseMp4File(reader);
    }
    VXMP4Read_Destroy(&reader);
    return 0;
}
