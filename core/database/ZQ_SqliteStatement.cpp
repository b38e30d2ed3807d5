/*
 * Runs one prepared statement again and again with different values: bind, run, reset, bind anew.
 * execDML() resets by itself, whereas execQuery() leaves the statement on its first row for the
 * query that borrows it, so reset() must come before the next bind. Such a query holds only the
 * pointer, so the statement must stay alive and unfinalized while the query is in use. Binding by
 * name looks up the index and goes through the index overloads.
 */
#include "core/database/ZQ_SqliteStatement.h"

#include <sqlite3.h>

#include "core/database/ZQ_SqliteException.h"

ZQ_SqliteStatement::ZQ_SqliteStatement(sqlite3* db, sqlite3_stmt* vm) : m_stmt(db, vm, true) {}

ZQ_SqliteStatement::ZQ_SqliteStatement(ZQ_SqliteStatement&& other) noexcept = default;
ZQ_SqliteStatement& ZQ_SqliteStatement::operator=(ZQ_SqliteStatement&& other) noexcept = default;
ZQ_SqliteStatement::~ZQ_SqliteStatement() = default;

// Tests only the stored pointer, which finalize() leaves in place; a finalized statement passes
// here and is stopped by checkVM().
void ZQ_SqliteStatement::checkDB() const
{
    if (!m_stmt.db())
        throw ZQ_SqliteException(ZQSQLITE_ERROR, "Database not open");
}

void ZQ_SqliteStatement::checkVM() const
{
    m_stmt.checkVM();
}

int ZQ_SqliteStatement::execDML()
{
    checkDB();
    checkVM();
    const int rc = sqlite3_step(m_stmt.vm());
    if (rc == SQLITE_DONE) {
        // SQLite counts for the latest INSERT, UPDATE or DELETE on the connection, so after a
        // CREATE TABLE this is still an earlier statement's count.
        const int changes = sqlite3_changes(m_stmt.db());
        // Without the reset, SQLite would refuse the next bind on this statement.
        m_stmt.reset();
        return changes;
    }
    // The reset reports the failed step's code and also makes the statement ready for another try.
    const int rrc = sqlite3_reset(m_stmt.vm());
    throw ZQ_SqliteException(rrc, sqlite3_errmsg(m_stmt.db()));
}

ZQ_SqliteQuery ZQ_SqliteStatement::execQuery()
{
    checkDB();
    checkVM();
    const int rc = sqlite3_step(m_stmt.vm());
    // Done at the first step means no rows: the query starts at eof but still knows its columns.
    if (rc == SQLITE_DONE)
        return ZQ_SqliteQuery(m_stmt.db(), m_stmt.vm(), true, false);
    if (rc == SQLITE_ROW)
        return ZQ_SqliteQuery(m_stmt.db(), m_stmt.vm(), false, false);
    const int rrc = sqlite3_reset(m_stmt.vm());
    throw ZQ_SqliteException(rrc, sqlite3_errmsg(m_stmt.db()));
}

// An index outside the placeholders throws: with two of them, 0 and 3 both give SQLITE_RANGE. A
// null value binds NULL.
void ZQ_SqliteStatement::bind(int param, const char* value)
{
    checkVM();
    // The length -1 makes SQLite read up to the terminating zero.
    const int rc = sqlite3_bind_text(m_stmt.vm(), param, value, -1, SQLITE_TRANSIENT);
    if (rc != SQLITE_OK)
        throw ZQ_SqliteException(rc, "Error binding string param");
}

void ZQ_SqliteStatement::bind(int param, int value)
{
    checkVM();
    const int rc = sqlite3_bind_int(m_stmt.vm(), param, value);
    if (rc != SQLITE_OK)
        throw ZQ_SqliteException(rc, "Error binding int param");
}

void ZQ_SqliteStatement::bind(int param, double value)
{
    checkVM();
    const int rc = sqlite3_bind_double(m_stmt.vm(), param, value);
    if (rc != SQLITE_OK)
        throw ZQ_SqliteException(rc, "Error binding double param");
}

void ZQ_SqliteStatement::bind(int param, const unsigned char* blob, int len)
{
    checkVM();
    // The length is taken as given, so zero bytes inside the blob are kept.
    const int rc = sqlite3_bind_blob(m_stmt.vm(), param, blob, len, SQLITE_TRANSIENT);
    if (rc != SQLITE_OK)
        throw ZQ_SqliteException(rc, "Error binding blob param");
}

// Needed to clear a value left from an earlier run, since a reset does not.
void ZQ_SqliteStatement::bindNull(int param)
{
    checkVM();
    const int rc = sqlite3_bind_null(m_stmt.vm(), param);
    if (rc != SQLITE_OK)
        throw ZQ_SqliteException(rc, "Error binding NULL param");
}

int ZQ_SqliteStatement::bindParameterIndex(const char* param) const
{
    checkVM();
    // SQLite answers 0 for an unknown name, and a null name is folded into that case. The name
    // includes its prefix: ":id", not "id".
    const int index = param ? sqlite3_bind_parameter_index(m_stmt.vm(), param) : 0;
    if (index == 0) {
        char* detail = sqlite3_mprintf("Parameter '%s' is not valid for this statement",
                                       param ? param : "");
        // Passing true hands the formatted text over to the exception, which frees it after
        // copying.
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
    m_stmt.reset();
}

void ZQ_SqliteStatement::finalize()
{
    m_stmt.finalize();
}
