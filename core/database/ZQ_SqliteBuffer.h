#pragma once

#include <cstdarg>

// One text made with SQLite's formatted print (so its quoting conversions %q, %Q and %w are
// available), released by clear(), the next format() and the destructor.
class ZQ_SqliteBuffer {
public:
    ZQ_SqliteBuffer() = default;
    ZQ_SqliteBuffer(const ZQ_SqliteBuffer&) = delete;
    ZQ_SqliteBuffer& operator=(const ZQ_SqliteBuffer&) = delete;
    ~ZQ_SqliteBuffer();

    // Null when SQLite runs out of memory.
    const char* format(const char* fmt, ...);
    void clear();
    operator const char*() const { return m_pBuf; }

private:
    char* m_pBuf = nullptr;  // owned; from sqlite3_vmprintf
};
