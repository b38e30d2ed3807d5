#pragma once

// The one error type of the SQLite wrapper: a code (SQLite's primary result code, or
// ZQSQLITE_ERROR for what the wrapper detects itself) and the message "<name>[<code>]: <detail>".
// Thrown by value, caught by reference; it never leaves the database manager.
class ZQ_SqliteException {
public:
    // Composes the message; when releaseDetail is set the detail came from SQLite's allocator
    // and is freed here.
    ZQ_SqliteException(int errorCode, const char* detail, bool releaseDetail = false);
    ZQ_SqliteException(const ZQ_SqliteException& other);
    ZQ_SqliteException& operator=(const ZQ_SqliteException& other);
    virtual ~ZQ_SqliteException();

    int errorCode() const { return m_nErrCode; }
    const char* errorMessage() const { return m_pszErrMess ? m_pszErrMess : ""; }

    static const char* errorCodeAsString(int errorCode);

private:
    int m_nErrCode;
    char* m_pszErrMess;  // owned; from sqlite3_mprintf
};

// Code of the errors that the wrapper finds itself.
constexpr int ZQSQLITE_ERROR = 1000;
