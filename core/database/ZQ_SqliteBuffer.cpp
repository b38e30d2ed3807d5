/*
 * Builds text with SQLite's allocator, freeing the previous result before formatting, so that
 * result must not be passed as an argument.
 */
#include "core/database/ZQ_SqliteBuffer.h"

#include <sqlite3.h>

ZQ_SqliteBuffer::~ZQ_SqliteBuffer()
{
    clear();
}

void ZQ_SqliteBuffer::clear()
{
    if (m_pBuf) {
        sqlite3_free(m_pBuf);
        m_pBuf = nullptr;
    }
}

const char* ZQ_SqliteBuffer::format(const char* fmt, ...)
{
    clear();
    va_list va;
    va_start(va, fmt);
    m_pBuf = sqlite3_vmprintf(fmt, va);
    va_end(va);
    return m_pBuf;
}
