#include "core/database/ZQ_SqliteQuery.h"

#include <sqlite3.h>

#include <cstring>
#include <utility>

#include "core/database/ZQ_SqliteException.h"

ZQ_SqliteQuery::ZQ_SqliteQuery(sqlite3* db, sqlite3_stmt* vm, bool eof, bool ownVM)
    : m_pDB(db), m_pVM(vm), m_bEof(eof), m_nCols(vm ? sqlite3_column_count(vm) : 0), m_bOwnVM(ownVM)
{
}

ZQ_SqliteQuery::ZQ_SqliteQuery(ZQ_SqliteQuery&& other) noexcept
    : m_pDB(other.m_pDB), m_pVM(other.m_pVM), m_bEof(other.m_bEof), m_nCols(other.m_nCols),
      m_bOwnVM(other.m_bOwnVM)
{
    other.m_pVM = nullptr;
}

ZQ_SqliteQuery& ZQ_SqliteQuery::operator=(ZQ_SqliteQuery&& other) noexcept
{
    if (this != &other) {
        try {
            finalize();
        } catch (const ZQ_SqliteException&) {
        }
        m_pDB = other.m_pDB;
        m_pVM = other.m_pVM;
        m_bEof = other.m_bEof;
        m_nCols = other.m_nCols;
        m_bOwnVM = other.m_bOwnVM;
        other.m_pVM = nullptr;
    }
    return *this;
}

ZQ_SqliteQuery::~ZQ_SqliteQuery()
{
    try {
        finalize();
    } catch (const ZQ_SqliteException&) {
    }
}

void ZQ_SqliteQuery::checkVM() const
{
    if (!m_pVM)
        throw ZQ_SqliteException(ZQSQLITE_ERROR, "Null Virtual Machine pointer");
}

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

int ZQ_SqliteQuery::fieldIndex(const char* field) const
{
    checkVM();
    if (field) {
        for (int i = 0; i < m_nCols; ++i) {
            const char* name = sqlite3_column_name(m_pVM, i);
            if (name && std::strcmp(field, name) == 0)
                return i;
        }
    }
    throw ZQ_SqliteException(ZQSQLITE_ERROR, "Invalid field name requested");
}

const char* ZQ_SqliteQuery::fieldName(int col) const
{
    checkField(col);
    return sqlite3_column_name(m_pVM, col);
}

const char* ZQ_SqliteQuery::fieldDeclType(int col) const
{
    checkField(col);
    return sqlite3_column_decltype(m_pVM, col);
}

int ZQ_SqliteQuery::fieldDataType(int col) const
{
    checkField(col);
    return sqlite3_column_type(m_pVM, col);
}

const char* ZQ_SqliteQuery::fieldValue(int field) const
{
    checkField(field);
    return reinterpret_cast<const char*>(sqlite3_column_text(m_pVM, field));
}

const char* ZQ_SqliteQuery::fieldValue(const char* field) const
{
    return fieldValue(fieldIndex(field));
}

int ZQ_SqliteQuery::getIntField(int field, int nullValue) const
{
    if (fieldDataType(field) == SQLITE_NULL)
        return nullValue;
    return sqlite3_column_int(m_pVM, field);
}

int ZQ_SqliteQuery::getIntField(const char* field, int nullValue) const
{
    return getIntField(fieldIndex(field), nullValue);
}

int64_t ZQ_SqliteQuery::getInt64Field(int field, int64_t nullValue) const
{
    if (fieldDataType(field) == SQLITE_NULL)
        return nullValue;
    return sqlite3_column_int64(m_pVM, field);
}

int64_t ZQ_SqliteQuery::getInt64Field(const char* field, int64_t nullValue) const
{
    return getInt64Field(fieldIndex(field), nullValue);
}

double ZQ_SqliteQuery::getFloatField(int field, double nullValue) const
{
    if (fieldDataType(field) == SQLITE_NULL)
        return nullValue;
    return sqlite3_column_double(m_pVM, field);
}

double ZQ_SqliteQuery::getFloatField(const char* field, double nullValue) const
{
    return getFloatField(fieldIndex(field), nullValue);
}

const char* ZQ_SqliteQuery::getStringField(int field, const char* nullValue) const
{
    if (fieldDataType(field) == SQLITE_NULL)
        return nullValue;
    return reinterpret_cast<const char*>(sqlite3_column_text(m_pVM, field));
}

const char* ZQ_SqliteQuery::getStringField(const char* field, const char* nullValue) const
{
    return getStringField(fieldIndex(field), nullValue);
}

const unsigned char* ZQ_SqliteQuery::getBlobField(int field, int& nLen) const
{
    checkField(field);
    // The blob first: asking for the size afterwards keeps the two in the same representation.
    const unsigned char* data = static_cast<const unsigned char*>(sqlite3_column_blob(m_pVM, field));
    nLen = sqlite3_column_bytes(m_pVM, field);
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
    const int rc = sqlite3_step(m_pVM);
    if (rc == SQLITE_DONE) {
        m_bEof = true;
    } else if (rc == SQLITE_ROW) {
        // on the new row
    } else {
        // A failed step ends the query; finalize (or reset) reports the step's code.
        sqlite3_stmt* vm = m_pVM;
        m_pVM = nullptr;
        const int code = m_bOwnVM ? sqlite3_finalize(vm) : sqlite3_reset(vm);
        throw ZQ_SqliteException(code, sqlite3_errmsg(m_pDB));
    }
}

void ZQ_SqliteQuery::finalize()
{
    if (m_pVM && m_bOwnVM) {
        sqlite3_stmt* vm = m_pVM;
        m_pVM = nullptr;
        const int rc = sqlite3_finalize(vm);
        if (rc != SQLITE_OK)
            throw ZQ_SqliteException(rc, sqlite3_errmsg(m_pDB));
    }
}
