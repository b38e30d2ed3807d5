/*
 * Composes an error's message once, at construction, in a buffer from SQLite's allocator that the
 * object owns from then on. Copies duplicate that buffer, so every object frees its own and a
 * thrown copy outlives the original.
 */
#include "core/database/ZQ_SqliteException.h"

#include <sqlite3.h>

ZQ_SqliteException::ZQ_SqliteException(int errorCode, const char* detail, bool releaseDetail)
    : m_nErrCode(errorCode)
{
    // Must run before the detail is released, as the text is read here. Code 5 with "database is
    // locked" gives "SQLITE_BUSY[5]: database is locked". Out of memory leaves a null message,
    // which errorMessage() answers as empty text.
    m_pszErrMess = sqlite3_mprintf("%s[%d]: %s", errorCodeAsString(errorCode), errorCode,
                                   detail ? detail : "");
    if (releaseDetail && detail)
        sqlite3_free(const_cast<char*>(detail));
}

ZQ_SqliteException::ZQ_SqliteException(const ZQ_SqliteException& other)
    : m_nErrCode(other.m_nErrCode),
      m_pszErrMess(other.m_pszErrMess ? sqlite3_mprintf("%s", other.m_pszErrMess) : nullptr)
{
}

ZQ_SqliteException& ZQ_SqliteException::operator=(const ZQ_SqliteException& other)
{
    if (this != &other) {
        // Duplicated before the old text is freed; the self-assignment test above spares a
        // needless copy.
        char* copy = other.m_pszErrMess ? sqlite3_mprintf("%s", other.m_pszErrMess) : nullptr;
        sqlite3_free(m_pszErrMess);
        m_pszErrMess = copy;
        m_nErrCode = other.m_nErrCode;
    }
    return *this;
}

ZQ_SqliteException::~ZQ_SqliteException()
{
    // sqlite3_free accepts null, so a message that could not be allocated needs no test.
    sqlite3_free(m_pszErrMess);
}

const char* ZQ_SqliteException::errorCodeAsString(int errorCode)
{
    // Primary codes only: extended result codes are never switched on.
    switch (errorCode) {
    case 0: return "SQLITE_OK";
    case 1: return "SQLITE_ERROR";
    case 2: return "SQLITE_INTERNAL";
    case 3: return "SQLITE_PERM";
    case 4: return "SQLITE_ABORT";
    case 5: return "SQLITE_BUSY";
    case 6: return "SQLITE_LOCKED";
    case 7: return "SQLITE_NOMEM";
    case 8: return "SQLITE_READONLY";
    case 9: return "SQLITE_INTERRUPT";
    case 10: return "SQLITE_IOERR";
    case 11: return "SQLITE_CORRUPT";
    case 12: return "SQLITE_NOTFOUND";
    case 13: return "SQLITE_FULL";
    case 14: return "SQLITE_CANTOPEN";
    case 15: return "SQLITE_PROTOCOL";
    case 16: return "SQLITE_EMPTY";
    case 17: return "SQLITE_SCHEMA";
    case 18: return "SQLITE_TOOBIG";
    case 19: return "SQLITE_CONSTRAINT";
    case 20: return "SQLITE_MISMATCH";
    case 21: return "SQLITE_MISUSE";
    case 22: return "SQLITE_NOLFS";
    case 23: return "SQLITE_AUTH";
    case 24: return "SQLITE_FORMAT";
    case 25: return "SQLITE_RANGE";
    case 100: return "SQLITE_ROW";
    case 101: return "SQLITE_DONE";
    case ZQSQLITE_ERROR: return "ZQSQLITE_ERROR";
    // The number still reaches the message: code 27 reads "UNKNOWN_ERROR[27]".
    default: return "UNKNOWN_ERROR";
    }
}
