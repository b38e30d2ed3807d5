#pragma once

#include <cstdint>

#include "core/database/ZQ_SqliteQuery.h"
#include "core/database/ZQ_SqliteStatement.h"
#include "core/database/ZQ_SqliteTable.h"

struct sqlite3;
struct sqlite3_stmt;

// One SQLite connection. Sets nothing on the connection but the busy time-out; holds no SQL of
// its own but the table-existence count. Not copyable. Every failure is thrown as
// ZQ_SqliteException; the destructor never throws. One thread at a time.
class ZQ_SqliteDB {
public:
    ZQ_SqliteDB() = default;
    ZQ_SqliteDB(const ZQ_SqliteDB&) = delete;
    ZQ_SqliteDB& operator=(const ZQ_SqliteDB&) = delete;
    virtual ~ZQ_SqliteDB();

    // Opens (SQLite creates a missing file) and applies the busy time-out. A failed open keeps
    // the half-opened handle so that close() releases it.
    void open(const char* file);
    // Nothing when closed; SQLite refusing (an unfinalized statement) throws and stays open.
    void close();

    bool tableExists(const char* table);
    // Runs every statement of the text; answers sqlite3_changes() afterwards.
    int execDML(const char* sql);
    // Compiles the first statement of the text and steps once.
    ZQ_SqliteQuery execQuery(const char* sql);
    // Integer of column 0 of the first row, or nullValue for NULL.
    int execScalar(const char* sql, int nullValue = 0);
    ZQ_SqliteTable getTable(const char* sql);
    ZQ_SqliteStatement compileStatement(const char* sql);

    // Row id of the last insert on this connection; 0 while closed.
    int64_t lastRowId() const;
    void setBusyTimeout(int millis);
    bool IsAutoCommitOn() const;
    void checkDB() const;

private:
    sqlite3_stmt* compile(const char* sql);

    sqlite3* m_pDB = nullptr;
    int m_nBusyTimeoutMs = 60000;
};
