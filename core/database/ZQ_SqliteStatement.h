#pragma once

#include "core/database/ZQ_SqliteQuery.h"

struct sqlite3;
struct sqlite3_stmt;

// A prepared statement with placeholders; values are bound, never pasted into the text.
// Owns its prepared statement (moving hands it over). Parameter indexes count from 1.
// Every failure is thrown as ZQ_SqliteException.
class ZQ_SqliteStatement {
public:
    ZQ_SqliteStatement() = default;
    ZQ_SqliteStatement(sqlite3* db, sqlite3_stmt* vm);
    ZQ_SqliteStatement(ZQ_SqliteStatement&& other) noexcept;
    ZQ_SqliteStatement& operator=(ZQ_SqliteStatement&& other) noexcept;
    ZQ_SqliteStatement(const ZQ_SqliteStatement&) = delete;
    ZQ_SqliteStatement& operator=(const ZQ_SqliteStatement&) = delete;
    virtual ~ZQ_SqliteStatement();

    // Runs to the end and answers the changed-row count; the statement is reset for the next run.
    // A statement that yields a row is an error (thrown with the reset's code, 0).
    int execDML();
    // Steps once; the query borrows the statement, which stays owned here.
    ZQ_SqliteQuery execQuery();

    void bind(int param, const char* value);  // copied at once
    void bind(int param, int value);
    void bind(int param, double value);
    void bind(int param, const unsigned char* blob, int len);  // copied at once
    void bindNull(int param);
    int bindParameterIndex(const char* param) const;
    void bind(const char* param, const char* value);
    void bind(const char* param, int value);
    void bind(const char* param, double value);
    void bind(const char* param, const unsigned char* blob, int len);
    void bindNull(const char* param);

    void reset();     // bound values stay bound
    void finalize();
    void checkDB() const;
    void checkVM() const;

private:
    ZQ_SqliteHandle m_stmt;
};
