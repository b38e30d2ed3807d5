/*
 * Walks a result row by row over a statement whose first step was already made by the creator, who
 * passes the outcome in as eof. Getters read the current row, and nextRow() steps on until eof()
 * answers true. Getters that take a name look up its index and call their index twin, so the
 * statement and range checks sit in one place. Once the handle has lost its statement, by a move,
 * a failed step or finalizing an owned one, the calls that need it throw.
 */
#include "core/database/ZQ_SqliteQuery.h"

#include <sqlite3.h>

#include <cstring>
#include <utility>

#include "core/database/ZQ_SqliteException.h"
#include "core/database/ZQ_SqliteHandle.h"

// The column count is read once and kept for the range checks; without a statement it is 0.
ZQ_SqliteQuery::ZQ_SqliteQuery(sqlite3* db, sqlite3_stmt* vm, bool eof, bool ownVM)
    : m_stmt(db, vm, ownVM), m_bEof(eof), m_nCols(vm ? sqlite3_column_count(vm) : 0)
{
}

ZQ_SqliteQuery::ZQ_SqliteQuery(ZQ_SqliteQuery&& other) noexcept = default;
ZQ_SqliteQuery& ZQ_SqliteQuery::operator=(ZQ_SqliteQuery&& other) noexcept = default;
ZQ_SqliteQuery::~ZQ_SqliteQuery() = default;

void ZQ_SqliteQuery::checkVM() const
{
    m_stmt.checkVM();
}

// Checks the statement first, because m_nCols keeps its value after finalize(). With 3 columns,
// indexes 0 to 2 pass and 3 throws. The row is not checked: values may be read only while eof() is
// false.
void ZQ_SqliteQuery::checkField(int field) const
{
    checkVM();
    if (field < 0 || field >= m_nCols)
        throw ZQ_SqliteException(ZQSQLITE_ERROR, "Invalid field index requested");
}

int ZQ_SqliteQuery::numFields() const
{
    checkVM();
    return m_nCols;
}

// Compares case-sensitively with the result's column names, so an alias counts, not the column
// behind it. Of duplicate names the leftmost wins; a null name throws like an unknown one.
int ZQ_SqliteQuery::fieldIndex(const char* field) const
{
    checkVM();
    if (field) {
        for (int i = 0; i < m_nCols; ++i) {
            const char* name = sqlite3_column_name(m_stmt.vm(), i);
            if (name && std::strcmp(field, name) == 0)
                return i;
        }
    }
    throw ZQ_SqliteException(ZQSQLITE_ERROR, "Invalid field name requested");
}

const char* ZQ_SqliteQuery::fieldName(int col) const
{
    checkField(col);
    return sqlite3_column_name(m_stmt.vm(), col);
}

const char* ZQ_SqliteQuery::fieldDeclType(int col) const
{
    checkField(col);
    // SQLite answers null for a column that is an expression, such as count(*).
    return sqlite3_column_decltype(m_stmt.vm(), col);
}

int ZQ_SqliteQuery::fieldDataType(int col) const
{
    checkField(col);
    return sqlite3_column_type(m_stmt.vm(), col);
}

const char* ZQ_SqliteQuery::fieldValue(int field) const
{
    checkField(field);
    // SQLite converts other types to text here, so the integer 42 comes back as "42".
    return reinterpret_cast<const char*>(sqlite3_column_text(m_stmt.vm(), field));
}

const char* ZQ_SqliteQuery::fieldValue(const char* field) const
{
    return fieldValue(fieldIndex(field));
}

int ZQ_SqliteQuery::getIntField(int field, int nullValue) const
{
    // The type is asked before the value is read, since a conversion by SQLite can make the type
    // unreliable. Without this test NULL would read as 0, the same as a stored 0.
    if (fieldDataType(field) == SQLITE_NULL)
        return nullValue;
    return sqlite3_column_int(m_stmt.vm(), field);
}

int ZQ_SqliteQuery::getIntField(const char* field, int nullValue) const
{
    return getIntField(fieldIndex(field), nullValue);
}

int64_t ZQ_SqliteQuery::getInt64Field(int field, int64_t nullValue) const
{
    if (fieldDataType(field) == SQLITE_NULL)
        return nullValue;
    return sqlite3_column_int64(m_stmt.vm(), field);
}

int64_t ZQ_SqliteQuery::getInt64Field(const char* field, int64_t nullValue) const
{
    return getInt64Field(fieldIndex(field), nullValue);
}

double ZQ_SqliteQuery::getFloatField(int field, double nullValue) const
{
    if (fieldDataType(field) == SQLITE_NULL)
        return nullValue;
    return sqlite3_column_double(m_stmt.vm(), field);
}

double ZQ_SqliteQuery::getFloatField(const char* field, double nullValue) const
{
    return getFloatField(fieldIndex(field), nullValue);
}

const char* ZQ_SqliteQuery::getStringField(int field, const char* nullValue) const
{
    // For NULL the caller's own pointer is returned, so its lifetime is the caller's matter,
    // unlike SQLite's text below.
    if (fieldDataType(field) == SQLITE_NULL)
        return nullValue;
    return reinterpret_cast<const char*>(sqlite3_column_text(m_stmt.vm(), field));
}

const char* ZQ_SqliteQuery::getStringField(const char* field, const char* nullValue) const
{
    return getStringField(fieldIndex(field), nullValue);
}

// A blob of length zero also comes back as null with nLen 0; fieldIsNull() tells it from NULL.
const unsigned char* ZQ_SqliteQuery::getBlobField(int field, int& nLen) const
{
    checkField(field);
    // The blob first: asking for the size afterwards keeps the two in the same representation.
    const unsigned char* data = static_cast<const unsigned char*>(sqlite3_column_blob(m_stmt.vm(), field));
    nLen = sqlite3_column_bytes(m_stmt.vm(), field);
    return data;
}

const unsigned char* ZQ_SqliteQuery::getBlobField(const char* field, int& nLen) const
{
    return getBlobField(fieldIndex(field), nLen);
}

bool ZQ_SqliteQuery::fieldIsNull(int field) const
{
    return fieldDataType(field) == SQLITE_NULL;
}

bool ZQ_SqliteQuery::fieldIsNull(const char* field) const
{
    return fieldIsNull(fieldIndex(field));
}

bool ZQ_SqliteQuery::eof() const
{
    checkVM();
    return m_bEof;
}

void ZQ_SqliteQuery::nextRow()
{
    checkVM();
    const int rc = sqlite3_step(m_stmt.vm());
    if (rc == SQLITE_DONE) {
        // The statement is kept at the end, so eof() and numFields() still answer. Callers stop
        // stepping here.
        m_bEof = true;
    } else if (rc == SQLITE_ROW) {
        // on the new row
    } else {
        // A failed step ends the query; finalize (or reset) reports the step's code.
        m_stmt.failStep();
    }
}

void ZQ_SqliteQuery::finalize()
{
    // Does nothing for a borrowed statement: it stays at its position until the ZQ_SqliteStatement
    // is reset.
    m_stmt.finalize();
}
