// Encoded blobs come back from database files: any text must decode or be refused, never read or
// write out of bounds; whatever bytes are encoded must come back unchanged.
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/database/ZQ_SqliteBinary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<unsigned char> text(data, data + size);
    text.push_back(0);
    std::vector<unsigned char> out(text.size());
    const int n = sqlite3_decode_binary(text.data(), out.data());
    if (n > static_cast<int>(size))
        __builtin_trap();

    std::vector<unsigned char> enc(size + 2 + 3 * size / 254 + 2);
    const int len = sqlite3_encode_binary(data, static_cast<int>(size), enc.data());
    if (len + 1 > static_cast<int>(enc.size()) || std::memchr(enc.data(), '\'', len))
        __builtin_trap();
    std::vector<unsigned char> back(enc.size());
    const int m = sqlite3_decode_binary(enc.data(), back.data());
    if (size == 0 ? m != 0 : (m != static_cast<int>(size) || std::memcmp(back.data(), data, size) != 0))
        __builtin_trap();
    return 0;
}
