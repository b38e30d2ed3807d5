#pragma once

#include <cstdint>

#include "core/database/ZQ_SqliteHandle.h"

struct sqlite3;
struct sqlite3_stmt;

// A forward-only cursor over one prepared statement. It finalizes the statement when it compiled
// it itself (owns), and only resets a statement borrowed from a ZQ_SqliteStatement. Texts, blobs
// and names it hands out belong to SQLite and stay valid until the next nextRow, finalize or the
// query's end. Moving hands the statement over; the source is left without one.
// Every failure is thrown as ZQ_SqliteException.
class ZQ_SqliteQuery {
public:
    ZQ_SqliteQuery() = default;
    ZQ_SqliteQuery(sqlite3* db, sqlite3_stmt* vm, bool eof, bool ownVM = true);
    ZQ_SqliteQuery(ZQ_SqliteQuery&& other) noexcept;
    ZQ_SqliteQuery& operator=(ZQ_SqliteQuery&& other) noexcept;
    ZQ_SqliteQuery(const ZQ_SqliteQuery&) = delete;
    ZQ_SqliteQuery& operator=(const ZQ_SqliteQuery&) = delete;
    virtual ~ZQ_SqliteQuery();

    int numFields() const;
    int fieldIndex(const char* field) const;
    const char* fieldName(int col) const;
    const char* fieldDeclType(int col) const;
    int fieldDataType(int col) const;  // 1 integer, 2 float, 3 text, 4 blob, 5 NULL

    const char* fieldValue(int field) const;  // null for NULL
    const char* fieldValue(const char* field) const;
    int getIntField(int field, int nullValue = 0) const;
    int getIntField(const char* field, int nullValue = 0) const;
    int64_t getInt64Field(int field, int64_t nullValue = 0) const;
    int64_t getInt64Field(const char* field, int64_t nullValue = 0) const;
    double getFloatField(int field, double nullValue = 0.0) const;
    double getFloatField(const char* field, double nullValue = 0.0) const;
    const char* getStringField(int field, const char* nullValue = "") const;
    const char* getStringField(const char* field, const char* nullValue = "") const;
    const unsigned char* getBlobField(int field, int& nLen) const;
    const unsigned char* getBlobField(const char* field, int& nLen) const;
    bool fieldIsNull(int field) const;
    bool fieldIsNull(const char* field) const;

    bool eof() const;
    void nextRow();
    void finalize();
    void checkVM() const;

private:
    void checkField(int field) const;

    ZQ_SqliteHandle m_stmt;
    bool m_bEof = true;
    int m_nCols = 0;
};
