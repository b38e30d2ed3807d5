/*
 * Wraps one SQLite connection and turns failing result codes into ZQ_SqliteException. compile
 * serves execQuery and compileStatement, while execDML and getTable hand their text straight to
 * SQLite. Statements and queries made here use the same connection, so they must be finalized
 * before close, which otherwise throws and keeps the handle.
 */
#include "core/database/ZQ_SqliteDB.h"

#include <sqlite3.h>

#include "core/database/ZQ_SqliteException.h"

ZQ_SqliteDB::~ZQ_SqliteDB()
{
    // An exception leaving a destructor would end the program.
    try {
        close();
    } catch (const ZQ_SqliteException&) {
    }
}

void ZQ_SqliteDB::open(const char* file)
{
    // A handle still held (a half-opened one, or an open one) is released first rather than lost.
    close();
    // SQLite usually sets the handle even when opening fails; it stays in m_pDB for the message
    // and for the next close.
    const int rc = sqlite3_open(file ? file : "", &m_pDB);
    if (rc != SQLITE_OK)
        throw ZQ_SqliteException(rc, m_pDB ? sqlite3_errmsg(m_pDB) : sqlite3_errstr(rc));
    sqlite3_busy_timeout(m_pDB, m_nBusyTimeoutMs);
}

void ZQ_SqliteDB::close()
{
    if (!m_pDB)
        return;
    if (sqlite3_close(m_pDB) != SQLITE_OK)
        throw ZQ_SqliteException(ZQSQLITE_ERROR, "Unable to close database");
    m_pDB = nullptr;
}

void ZQ_SqliteDB::checkDB() const
{
    if (!m_pDB)
        throw ZQ_SqliteException(ZQSQLITE_ERROR, "Database not open");
}

sqlite3_stmt* ZQ_SqliteDB::compile(const char* sql)
{
    checkDB();
    sqlite3_stmt* vm = nullptr;
    // Only the first statement of the text is compiled; an empty text succeeds with a null
    // statement.
    const int rc = sqlite3_prepare_v2(m_pDB, sql ? sql : "", -1, &vm, nullptr);
    if (rc != SQLITE_OK)
        throw ZQ_SqliteException(rc, sqlite3_errmsg(m_pDB));
    return vm;
}

bool ZQ_SqliteDB::tableExists(const char* table)
{
    // The comparison is case-sensitive, so the name must be spelled as it was created.
    ZQ_SqliteStatement stmt = compileStatement(
        "select count(*) from sqlite_master where type='table' and name=?");
    stmt.bind(1, table ? table : "");
    ZQ_SqliteQuery q = stmt.execQuery();
    if (q.eof() || q.numFields() < 1)
        throw ZQ_SqliteException(ZQSQLITE_ERROR, "Invalid scalar query");
    return q.getIntField(0, 0) > 0;
}

int ZQ_SqliteDB::execDML(const char* sql)
{
    checkDB();
    char* err = nullptr;
    const int rc = sqlite3_exec(m_pDB, sql ? sql : "", nullptr, nullptr, &err);
    if (rc != SQLITE_OK)
        throw ZQ_SqliteException(rc, err, true);
    // Counts the rows of the latest insert, update or delete; after a CREATE TABLE it still shows
    // the earlier count.
    return sqlite3_changes(m_pDB);
}

ZQ_SqliteQuery ZQ_SqliteDB::execQuery(const char* sql)
{
    checkDB();
    sqlite3_stmt* vm = compile(sql);
    if (!vm)  // an empty text or only a comment: nothing to step
        return ZQ_SqliteQuery(m_pDB, nullptr, true, true);
    // The first step runs here, so the query starts on its first row or already at its end.
    const int rc = sqlite3_step(vm);
    if (rc == SQLITE_DONE)
        return ZQ_SqliteQuery(m_pDB, vm, true, true);
    if (rc == SQLITE_ROW)
        return ZQ_SqliteQuery(m_pDB, vm, false, true);
    // Finalizing repeats the step's error code and releases the statement, which would otherwise
    // block close.
    const int frc = sqlite3_finalize(vm);
    throw ZQ_SqliteException(frc, sqlite3_errmsg(m_pDB));
}

int ZQ_SqliteDB::execScalar(const char* sql, int nullValue)
{
    ZQ_SqliteQuery q = execQuery(sql);
    q.checkVM();
    // nullValue does not stand in for a missing row: that throws.
    if (q.eof() || q.numFields() < 1)
        throw ZQ_SqliteException(ZQSQLITE_ERROR, "Invalid scalar query");
    const int value = q.getIntField(0, nullValue);
    q.finalize();
    return value;
}

ZQ_SqliteTable ZQ_SqliteDB::getTable(const char* sql)
{
    checkDB();
    char* err = nullptr;
    char** results = nullptr;
    int rows = 0;
    int cols = 0;
    const int rc = sqlite3_get_table(m_pDB, sql ? sql : "", &results, &rows, &cols, &err);
    if (rc != SQLITE_OK)
        throw ZQ_SqliteException(rc, err, true);
    // rows leaves out the column names, which fill the first cols entries of results.
    return ZQ_SqliteTable(results, rows, cols);
}

ZQ_SqliteStatement ZQ_SqliteDB::compileStatement(const char* sql)
{
    sqlite3_stmt* vm = compile(sql);
    return ZQ_SqliteStatement(m_pDB, vm);
}

int64_t ZQ_SqliteDB::lastRowId() const
{
    return m_pDB ? sqlite3_last_insert_rowid(m_pDB) : 0;
}

void ZQ_SqliteDB::setBusyTimeout(int millis)
{
    // Kept even while closed, so the next open applies it.
    m_nBusyTimeoutMs = millis;
    if (m_pDB)
        sqlite3_busy_timeout(m_pDB, m_nBusyTimeoutMs);
}

bool ZQ_SqliteDB::IsAutoCommitOn() const
{
    checkDB();
    // False between a BEGIN and its COMMIT or ROLLBACK.
    return sqlite3_get_autocommit(m_pDB) != 0;
}
