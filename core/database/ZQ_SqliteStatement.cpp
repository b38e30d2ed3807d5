#include "core/database/ZQ_SqliteStatement.h"

#include <sqlite3.h>

#include "core/database/ZQ_SqliteException.h"

ZQ_SqliteStatement::ZQ_SqliteStatement(sqlite3* db, sqlite3_stmt* vm) : m_pDB(db), m_pVM(vm) {}

ZQ_SqliteStatement::ZQ_SqliteStatement(ZQ_SqliteStatement&& other) noexcept
    : m_pDB(other.m_pDB), m_pVM(other.m_pVM)
{
    other.m_pVM = nullptr;
}

ZQ_SqliteStatement& ZQ_SqliteStatement::operator=(ZQ_SqliteStatement&& other) noexcept
{
    if (this != &other) {
        try {
            finalize();
        } catch (const ZQ_SqliteException&) {
        }
        m_pDB = other.m_pDB;
        m_pVM = other.m_pVM;
        other.m_pVM = nullptr;
    }
    return *this;
}

ZQ_SqliteStatement::~ZQ_SqliteStatement()
{
    try {
        finalize();
    } catch (const ZQ_SqliteException&) {
    }
}

void ZQ_SqliteStatement::checkDB() const
{
    if (!m_pDB)
        throw ZQ_SqliteException(ZQSQLITE_ERROR, "Database not open");
}

void ZQ_SqliteStatement::checkVM() const
{
    if (!m_pVM)
        throw ZQ_SqliteException(ZQSQLITE_ERROR, "Null Virtual Machine pointer");
}

int ZQ_SqliteStatement::execDML()
{
    checkDB();
    checkVM();
    const int rc = sqlite3_step(m_pVM);
    if (rc == SQLITE_DONE) {
        const int changes = sqlite3_changes(m_pDB);
        const int rrc = sqlite3_reset(m_pVM);
        if (rrc != SQLITE_OK)
            throw ZQ_SqliteException(rrc, sqlite3_errmsg(m_pDB));
        return changes;
    }
    const int rrc = sqlite3_reset(m_pVM);
    throw ZQ_SqliteException(rrc, sqlite3_errmsg(m_pDB));
}

ZQ_SqliteQuery ZQ_SqliteStatement::execQuery()
{
    checkDB();
    checkVM();
    const int rc = sqlite3_step(m_pVM);
    if (rc == SQLITE_DONE)
        return ZQ_SqliteQuery(m_pDB, m_pVM, true, false);
    if (rc == SQLITE_ROW)
        return ZQ_SqliteQuery(m_pDB, m_pVM, false, false);
    const int rrc = sqlite3_reset(m_pVM);
    throw ZQ_SqliteException(rrc, sqlite3_errmsg(m_pDB));
}

void ZQ_SqliteStatement::bind(int param, const char* value)
{
    checkVM();
    const int rc = sqlite3_bind_text(m_pVM, param, value, -1, SQLITE_TRANSIENT);
    if (rc != SQLITE_OK)
        throw ZQ_SqliteException(rc, "Error binding string param");
}

void ZQ_SqliteStatement::bind(int param, int value)
{
    checkVM();
    const int rc = sqlite3_bind_int(m_pVM, param, value);
    if (rc != SQLITE_OK)
        throw ZQ_SqliteException(rc, "Error binding int param");
}

void ZQ_SqliteStatement::bind(int param, double value)
{
    checkVM();
    const int rc = sqlite3_bind_double(m_pVM, param, value);
    if (rc != SQLITE_OK)
        throw ZQ_SqliteException(rc, "Error binding double param");
}

void ZQ_SqliteStatement::bind(int param, const unsigned char* blob, int len)
{
    checkVM();
    const int rc = sqlite3_bind_blob(m_pVM, param, blob, len, SQLITE_TRANSIENT);
    if (rc != SQLITE_OK)
        throw ZQ_SqliteException(rc, "Error binding blob param");
}

void ZQ_SqliteStatement::bindNull(int param)
{
    checkVM();
    const int rc = sqlite3_bind_null(m_pVM, param);
    if (rc != SQLITE_OK)
        throw ZQ_SqliteException(rc, "Error binding NULL param");
}

int ZQ_SqliteStatement::bindParameterIndex(const char* param) const
{
    checkVM();
    const int index = param ? sqlite3_bind_parameter_index(m_pVM, param) : 0;
    if (index == 0) {
        char* detail = sqlite3_mprintf("Parameter '%s' is not valid for this statement",
                                       param ? param : "");
        throw ZQ_SqliteException(ZQSQLITE_ERROR, detail, true);
    }
    return index;
}

void ZQ_SqliteStatement::bind(const char* param, const char* value)
{
    bind(bindParameterIndex(param), value);
}

void ZQ_SqliteStatement::bind(const char* param, int value)
{
    bind(bindParameterIndex(param), value);
}

void ZQ_SqliteStatement::bind(const char* param, double value)
{
    bind(bindParameterIndex(param), value);
}

void ZQ_SqliteStatement::bind(const char* param, const unsigned char* blob, int len)
{
    bind(bindParameterIndex(param), blob, len);
}

void ZQ_SqliteStatement::bindNull(const char* param)
{
    bindNull(bindParameterIndex(param));
}

void ZQ_SqliteStatement::reset()
{
    if (m_pVM) {
        const int rc = sqlite3_reset(m_pVM);
        if (rc != SQLITE_OK)
            throw ZQ_SqliteException(rc, sqlite3_errmsg(m_pDB));
    }
}

void ZQ_SqliteStatement::finalize()
{
    if (m_pVM) {
        sqlite3_stmt* vm = m_pVM;
        m_pVM = nullptr;
        const int rc = sqlite3_finalize(vm);
        if (rc != SQLITE_OK)
            throw ZQ_SqliteException(rc, sqlite3_errmsg(m_pDB));
    }
}
