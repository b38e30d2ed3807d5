/*
 * Exercises the SQLite wrapper: the connection, a query stepped row by row, a prepared statement,
 * a table held in memory, and the helpers for binary data and formatted SQL. The fixture fills
 * table t with three rows that the tests rely on by id: an ordinary one, one of NULLs, and one
 * with an integer beyond 32 bits and a text that begins with digits. Failures arrive as
 * ZQ_SqliteException, which thrown() turns into a code and message to compare; code 1000 marks
 * errors raised by the wrapper itself, the others are SQLite's own. An open query keeps its
 * connection from closing, so the order of finalize and close matters.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstring>
#include <string>

#include "core/database/ZQ_SqliteBinary.h"
#include "core/database/ZQ_SqliteBuffer.h"
#include "core/database/ZQ_SqliteDB.h"
#include "core/database/ZQ_SqliteException.h"
#include "tests/core_db/DbTestUtil.h"

namespace {

class SqliteWrapper : public dbtest::TempAppDir {
protected:
    void SetUp() override
    {
        // The base class goes first because the database path is built from its m_dir.
        TempAppDir::SetUp();
        m_file = m_dir + "/w.db";
        m_db.open(m_file.c_str());
        // The id column is an INTEGER primary key left out of the inserts, so SQLite numbers the
        // rows 1, 2 and 3. Column b stays NULL in all of them.
        m_db.execDML("create table t(id INTEGER primary key, n INTEGER, s VARCHAR(8), f REAL, b BLOB);"
                     "insert into t(n,s,f) values(7,'seven',1.5);"
                     "insert into t(n,s,f) values(NULL,NULL,NULL);"
                     "insert into t(n,s,f) values(5000000000,'42abc',2.0);");
    }
    void TearDown() override
    {
        // close() can throw, and an exception leaving here would skip the base class's TearDown.
        try {
            m_db.close();
        } catch (const ZQ_SqliteException&) {
        }
        TempAppDir::TearDown();
    }

    // Runs f and answers the exception it threw (code -1 when none).
    template <class F>
    static std::pair<int, std::string> thrown(F f)
    {
        try {
            f();
        } catch (const ZQ_SqliteException& e) {
            // The message is copied into a string because the exception ends with this block.
            // "None" is -1 and not 0, since the wrapper can throw with code 0.
            return {e.errorCode(), e.errorMessage()};
        }
        return {-1, ""};
    }

    std::string m_file;
    ZQ_SqliteDB m_db;
};

TEST(SqliteException, MessageNamesTheCode)
{
    struct Case { int code; const char* detail; const char* expect; };
    // The text is the code's name, the number in brackets and the detail. A null detail leaves
    // that part empty, and codes without a name of their own, such as 26, become UNKNOWN_ERROR.
    const Case cases[] = {
        {1000, "Database not open", "ZQSQLITE_ERROR[1000]: Database not open"},
        {0, "not an error", "SQLITE_OK[0]: not an error"},
        {5, "database is locked", "SQLITE_BUSY[5]: database is locked"},
        {25, nullptr, "SQLITE_RANGE[25]: "},
        {26, "file is not a database", "UNKNOWN_ERROR[26]: file is not a database"},
        {99, "x", "UNKNOWN_ERROR[99]: x"},
        {100, "", "SQLITE_ROW[100]: "},
        {101, "", "SQLITE_DONE[101]: "},
    };
    for (const auto& c : cases) {
        ZQ_SqliteException e(c.code, c.detail);
        EXPECT_EQ(e.errorCode(), c.code);
        EXPECT_STREQ(e.errorMessage(), c.expect) << c.code;
        // Both objects are destroyed at the end of each pass, so the copy must not release the
        // same text a second time.
        ZQ_SqliteException copy(e);
        EXPECT_STREQ(copy.errorMessage(), c.expect);
    }
    // A detail from SQLite's allocator is released by the exception (checked under ASan).
    ZQ_SqliteException owned(1, sqlite3_mprintf("owned %d", 3), true);
    EXPECT_STREQ(owned.errorMessage(), "SQLITE_ERROR[1]: owned 3");
}

TEST_F(SqliteWrapper, WalksRowsAndReadsFields)
{
    // execQuery already stands on the first row, so fields can be read before any nextRow.
    ZQ_SqliteQuery q = m_db.execQuery("select id,n,s,f from t order by id");
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.numFields(), 4);
    EXPECT_STREQ(q.fieldName(2), "s");
    EXPECT_STREQ(q.fieldDeclType(2), "VARCHAR(8)");
    EXPECT_EQ(q.fieldIndex("f"), 3);
    EXPECT_EQ(q.getIntField(1), 7);
    EXPECT_STREQ(q.getStringField("s"), "seven");
    EXPECT_DOUBLE_EQ(q.getFloatField(3), 1.5);
    EXPECT_STREQ(q.getStringField(1), "7");  // a number reads as its decimal text

    // Row 2 holds NULLs: the typed getters answer the substitute passed by the caller, while
    // fieldValue answers a null pointer.
    q.nextRow();
    const char* nullText = "<null>";
    EXPECT_TRUE(q.fieldIsNull(1));
    EXPECT_EQ(q.getIntField(1, -9), -9);
    EXPECT_EQ(q.getStringField(2, nullText), nullText);  // the given pointer itself
    EXPECT_EQ(q.fieldValue(2), nullptr);
    EXPECT_EQ(q.fieldDataType(2), SQLITE_NULL);

    q.nextRow();
    EXPECT_EQ(q.getInt64Field(1), 5000000000LL);
    // 5000000000 is 4294967296 + 705032704, so the int read is 705032704.
    EXPECT_EQ(q.getIntField(1), static_cast<int>(5000000000LL & 0xffffffff));  // lower 32 bits
    EXPECT_EQ(q.getIntField(2), 42);  // SQLite's own conversion of a text

    // Stepping past the last row only sets eof. The query stays usable until finalize, after which
    // even eof() throws.
    q.nextRow();
    EXPECT_TRUE(q.eof());
    q.finalize();
    EXPECT_EQ(thrown([&] { q.eof(); }).second, "ZQSQLITE_ERROR[1000]: Null Virtual Machine pointer");
}

TEST_F(SqliteWrapper, BadIndexesAndNames)
{
    // Two columns make 0 and 1 the valid indexes; -1 and 2 are the nearest ones outside.
    ZQ_SqliteQuery q = m_db.execQuery("select n,s from t");
    const std::string badIndex = "ZQSQLITE_ERROR[1000]: Invalid field index requested";
    const std::string badName = "ZQSQLITE_ERROR[1000]: Invalid field name requested";
    EXPECT_EQ(thrown([&] { q.getIntField(-1); }).second, badIndex);
    EXPECT_EQ(thrown([&] { q.getIntField(2); }).second, badIndex);
    EXPECT_EQ(thrown([&] { q.fieldIsNull(2); }).second, badIndex);
    EXPECT_EQ(thrown([&] { q.getStringField("S"); }).second, badName);  // case matters
    // A null name is reported like an unknown one.
    EXPECT_EQ(thrown([&] { q.fieldIndex(nullptr); }).second, badName);
}

TEST_F(SqliteWrapper, QueryWithoutRowsAndEndedQueries)
{
    ZQ_SqliteQuery q = m_db.execQuery("select n from t where n = 12345");
    EXPECT_TRUE(q.eof());
    EXPECT_NO_THROW(q.finalize());
    const std::string nullVm = "ZQSQLITE_ERROR[1000]: Null Virtual Machine pointer";
    // Once finalized, stepping, counting and reading all throw the same error, but a second
    // finalize does nothing.
    EXPECT_EQ(thrown([&] { q.nextRow(); }).second, nullVm);
    EXPECT_EQ(thrown([&] { q.numFields(); }).second, nullVm);
    EXPECT_EQ(thrown([&] { q.getIntField(0); }).second, nullVm);
    EXPECT_NO_THROW(q.finalize());

    // Moving hands the statement over and leaves the source ended.
    ZQ_SqliteQuery a = m_db.execQuery("select n from t");
    ZQ_SqliteQuery b(std::move(a));
    // The row the source stood on is still current after the move; b needs no new step.
    EXPECT_FALSE(b.eof());
    EXPECT_EQ(thrown([&] { a.eof(); }).second, nullVm);
}

TEST_F(SqliteWrapper, ExecDmlRunsEveryStatementExecQueryOnlyTheFirst)
{
    // Two rows are added but the answer is 1: it counts the changes of the last statement only.
    // The table then holds 3 + 2 = 5 rows.
    EXPECT_EQ(m_db.execDML("insert into t(n) values(1); insert into t(n) values(2);"), 1);
    EXPECT_EQ(m_db.execScalar("select count(*) from t"), 5);
    ZQ_SqliteQuery q = m_db.execQuery("select 11; insert into t(n) values(3);");
    EXPECT_EQ(q.getIntField(0), 11);
    q.finalize();
    // Still 5, so the insert behind the semicolon did not run.
    EXPECT_EQ(m_db.execScalar("select count(*) from t"), 5);
    EXPECT_EQ(m_db.execDML("update t set n = 0"), 5);
    // The update turned row 2's NULL into a real 0, so the substitute -4 is not used. A NULL
    // result below does answer -4, and a query without any row is an error.
    EXPECT_EQ(m_db.execScalar("select n from t where id = 2", -4), 0);
    EXPECT_EQ(m_db.execScalar("select NULL", -4), -4);
    EXPECT_EQ(thrown([&] { m_db.execScalar("select n from t where 0"); }).second,
              "ZQSQLITE_ERROR[1000]: Invalid scalar query");

    const auto bad = thrown([&] { m_db.execDML("insert into nowhere values(1)"); });
    EXPECT_EQ(bad.first, SQLITE_ERROR);
    EXPECT_EQ(bad.second, "SQLITE_ERROR[1]: no such table: nowhere");
    EXPECT_EQ(thrown([&] { m_db.execQuery("selec 1"); }).first, SQLITE_ERROR);
}

TEST_F(SqliteWrapper, TableExistsTakesTheNameAsAValue)
{
    EXPECT_TRUE(m_db.tableExists("t"));
    EXPECT_FALSE(m_db.tableExists("T2"));
    // Pasted into the SQL, this name would make the condition true for any table. The last check
    // shows that t also survived the name carrying a drop statement.
    EXPECT_FALSE(m_db.tableExists("t' or '1'='1"));
    EXPECT_FALSE(m_db.tableExists("t'; drop table t; --"));
    EXPECT_TRUE(m_db.tableExists("t"));
}

TEST_F(SqliteWrapper, CloseRefusedWhileAQueryHoldsItsStatement)
{
    ZQ_SqliteQuery q = m_db.execQuery("select n from t");
    // The open query makes close() throw the wrapper's own error, and the connection has to stay
    // as it was, which the count below proves.
    const auto refused = thrown([&] { m_db.close(); });
    EXPECT_EQ(refused.first, ZQSQLITE_ERROR);
    EXPECT_EQ(refused.second, "ZQSQLITE_ERROR[1000]: Unable to close database");
    EXPECT_EQ(m_db.execScalar("select count(*) from t"), 3);  // still usable
    q.finalize();
    EXPECT_NO_THROW(m_db.close());
    // After a real close, running or compiling SQL throws, while lastRowId answers 0 and another
    // close does nothing.
    EXPECT_EQ(thrown([&] { m_db.execDML("select 1"); }).second, "ZQSQLITE_ERROR[1000]: Database not open");
    EXPECT_EQ(thrown([&] { m_db.execQuery("select 1"); }).second, "ZQSQLITE_ERROR[1000]: Database not open");
    EXPECT_EQ(thrown([&] { m_db.compileStatement("select 1"); }).second,
              "ZQSQLITE_ERROR[1000]: Database not open");
    EXPECT_EQ(m_db.lastRowId(), 0);
    EXPECT_NO_THROW(m_db.close());
}

TEST_F(SqliteWrapper, FailedOpenThrowsAndCloseReleases)
{
    ZQ_SqliteDB db;
    const std::string path = m_dir + "/no/such/folder/x.db";
    const auto failed = thrown([&] { db.open(path.c_str()); });
    EXPECT_EQ(failed.first, SQLITE_CANTOPEN);
    EXPECT_EQ(failed.second, "SQLITE_CANTOPEN[14]: unable to open database file");
    // Any error will do here, -1 meaning none: after a failed open the object must not run
    // statements. SQLite can hand out a handle even when opening fails, so close() still has to
    // work.
    EXPECT_NE(thrown([&] { db.execDML("create table x(a)"); }).first, -1);
    EXPECT_NO_THROW(db.close());
}

TEST_F(SqliteWrapper, StatementsBindAndRunAgain)
{
    // Parameters are numbered from 1, unlike result fields, which start at 0.
    ZQ_SqliteStatement ins = m_db.compileStatement("insert into t(n,s,f,b) values(?,?,?,?)");
    // Contains a zero byte and a single quote (39), so the value survives only if it is bound by
    // length and not treated as text.
    const unsigned char blob[] = {0, 1, 39, 255};
    // There is no reset() between passes: execDML must leave the statement ready for new values,
    // because SQLite refuses to bind on one that is still running.
    for (int i = 0; i < 3; ++i) {
        ins.bind(1, 100 + i);
        ins.bind(2, "it's; --");
        ins.bind(3, 0.25 * i);
        ins.bind(4, blob, 4);
        EXPECT_EQ(ins.execDML(), 1);
        // The fixture used ids 1 to 3, so the new rows get 4, 5 and 6.
        EXPECT_EQ(m_db.lastRowId(), 4 + i);
    }
    ins.finalize();
    EXPECT_EQ(thrown([&] { ins.execDML(); }).second, "ZQSQLITE_ERROR[1000]: Null Virtual Machine pointer");

    ZQ_SqliteStatement sel = m_db.compileStatement("select s,b from t where n = :n");
    // The loop stored 100, 101 and 102 in n, so just the last inserted row matches.
    sel.bind(":n", 102);
    ZQ_SqliteQuery q = sel.execQuery();
    ASSERT_FALSE(q.eof());
    EXPECT_STREQ(q.getStringField(0), "it's; --");
    int len = 0;
    // The length comes back through len, and the bytes are compared while the query still stands
    // on this row.
    const unsigned char* b = q.getBlobField(1, len);
    ASSERT_EQ(len, 4);
    EXPECT_EQ(std::memcmp(b, blob, 4), 0);
    q.nextRow();
    EXPECT_TRUE(q.eof());
    q.finalize();  // borrowed: the statement stays with sel
    // The statement was stepped by execQuery, and SQLite accepts new values only after a reset.
    sel.reset();
    sel.bindNull(1);
    // In SQL "n = NULL" is not true even for row 2, whose n is NULL, so nothing is found.
    EXPECT_TRUE(sel.execQuery().eof());

    sel.reset();
    // At 300 characters the name checks that the message carries it whole, without a fixed buffer
    // cutting it short.
    const std::string longName(300, 'p');
    const auto unknown = thrown([&] { sel.bind((":" + longName).c_str(), 1); });
    EXPECT_EQ(unknown.first, ZQSQLITE_ERROR);
    EXPECT_EQ(unknown.second,
              "ZQSQLITE_ERROR[1000]: Parameter ':" + longName + "' is not valid for this statement");
    // The statement has one parameter, so index 9 is out of range. The code is SQLite's, the text
    // names the type being bound.
    EXPECT_EQ(thrown([&] { sel.bind(9, "x"); }).second, "SQLITE_RANGE[25]: Error binding string param");
    EXPECT_EQ(thrown([&] { sel.bind(9, 1); }).second, "SQLITE_RANGE[25]: Error binding int param");
}

TEST_F(SqliteWrapper, StatementExecDmlOnARowIsAnError)
{
    ZQ_SqliteStatement sel = m_db.compileStatement("select n from t");
    // A select stops at a row instead of finishing, which execDML treats as a failure. SQLite
    // itself has no error to report, so the exception carries code 0 and a message that begins
    // with SQLITE_OK.
    const auto e = thrown([&] { sel.execDML(); });
    EXPECT_EQ(e.first, 0);
    EXPECT_EQ(e.second.rfind("SQLITE_OK", 0), 0u) << e.second;

    m_db.execDML("create table u(a INTEGER primary key)");
    ZQ_SqliteStatement dup = m_db.compileStatement("insert into u(a) values(1)");
    EXPECT_EQ(dup.execDML(), 1);
    // The second run inserts the same primary key 1 again.
    EXPECT_EQ(thrown([&] { dup.execDML(); }).first, SQLITE_CONSTRAINT);
    EXPECT_EQ(thrown([&] { m_db.compileStatement("select * from nowhere"); }).second,
              "SQLITE_ERROR[1]: no such table: nowhere");
}

TEST_F(SqliteWrapper, BusyTimeoutEndsAWaitForALockedFile)
{
    ZQ_SqliteDB other;
    other.open(m_file.c_str());
    // Without a commit the exclusive transaction outlives the call and keeps the file locked for
    // m_db; autocommit stays off until then.
    other.execDML("begin exclusive; insert into t(n) values(9);");
    EXPECT_FALSE(other.IsAutoCommitOn());
    // A wait of 50 ms keeps the test short: m_db retries for that long and then gives up with
    // SQLITE_BUSY. After the commit the same insert succeeds.
    m_db.setBusyTimeout(50);
    EXPECT_EQ(thrown([&] { m_db.execDML("insert into t(n) values(10)"); }).first, SQLITE_BUSY);
    other.execDML("commit");
    EXPECT_EQ(m_db.execDML("insert into t(n) values(10)"), 1);
}

TEST_F(SqliteWrapper, TableSnapshot)
{
    ZQ_SqliteTable t = m_db.getTable("select id,n,s from t order by id");
    EXPECT_EQ(t.numFields(), 3);
    EXPECT_EQ(t.numRows(), 3);
    EXPECT_STREQ(t.fieldName(1), "n");
    // Rows count from 0 and cover data only.
    t.setRow(0);
    EXPECT_STREQ(t.fieldValue(2), "seven");  // values, never the column names
    EXPECT_EQ(t.getIntField("n"), 7);
    t.setRow(1);
    EXPECT_TRUE(t.fieldIsNull("s"));
    EXPECT_EQ(t.getIntField(1, -3), -3);
    t.setRow(2);
    EXPECT_EQ(t.getIntField(2, -3), 42);  // C library reading of "42abc"
    // The table converts text, so 5000000000 ends at the largest int, whereas the query's
    // getIntField keeps the lower 32 bits of the same value.
    EXPECT_EQ(t.getIntField(1), 2147483647);  // beyond int: clamped, not undefined
    // No setRow is needed: a new table already stands on row 0.
    ZQ_SqliteTable words = m_db.getTable("select 'abc', ' -12x'");
    EXPECT_EQ(words.getIntField(0, -3), 0);  // not a number: 0, not the null value
    // Leading space and sign are accepted, and reading stops at the x.
    EXPECT_EQ(words.getIntField(1), -12);

    EXPECT_EQ(thrown([&] { t.setRow(3); }).second, "ZQSQLITE_ERROR[1000]: Invalid row index requested");
    EXPECT_EQ(thrown([&] { t.fieldValue(3); }).second, "ZQSQLITE_ERROR[1000]: Invalid field index requested");
    EXPECT_EQ(thrown([&] { t.fieldValue("zz"); }).second, "ZQSQLITE_ERROR[1000]: Invalid field name requested");
    ZQ_SqliteTable moved(std::move(t));
    EXPECT_EQ(moved.numRows(), 3);
    // The move takes the results away from t, so even asking for its row count throws.
    EXPECT_EQ(thrown([&] { t.numRows(); }).second, "ZQSQLITE_ERROR[1000]: Null Results pointer");
    EXPECT_EQ(thrown([&] { m_db.getTable("select * from nowhere"); }).first, SQLITE_ERROR);
}

TEST_F(SqliteWrapper, TableWithoutRows)
{
    // With empty-result callbacks SQLite reports the columns of a query that found nothing: the
    // results then hold only the names, and there is no current row to read.
    m_db.execDML("pragma empty_result_callbacks=on");
    ZQ_SqliteTable t = m_db.getTable("select id,n,s from t where id < 0");
    EXPECT_EQ(t.numFields(), 3);
    EXPECT_EQ(t.numRows(), 0);
    EXPECT_STREQ(t.fieldName(2), "s");
    // With no rows, index 0 is already out of range. Field reads fail with the row error although
    // the field exists, while the names above stay readable.
    const std::string noRow = "ZQSQLITE_ERROR[1000]: Invalid row index requested";
    EXPECT_EQ(thrown([&] { t.fieldValue(0); }).second, noRow);
    EXPECT_EQ(thrown([&] { t.getStringField("s"); }).second, noRow);
    EXPECT_EQ(thrown([&] { t.fieldIsNull(2); }).second, noRow);
    EXPECT_EQ(thrown([&] { t.setRow(0); }).second, noRow);
}

TEST(SqliteBinary, EncodingRoundTrips)
{
    unsigned char out[8];
    // Empty data encodes to the one character "x", not to an empty text; the answer counts
    // characters without the terminator.
    EXPECT_EQ(sqlite3_encode_binary(nullptr, 0, out), 1);
    EXPECT_STREQ(reinterpret_cast<char*>(out), "x");
    unsigned char none[4];
    // 0 is the decoded length here; failure is -1.
    EXPECT_EQ(sqlite3_decode_binary(out, none), 0);

    unsigned char all[256];
    // Each byte value occurs once, so zero and the single quote are covered.
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<unsigned char>(i);
    ZQ_SqliteBinary bin;
    bin.setBinary(all, 256);
    const unsigned char* enc = bin.getEncoded();
    const size_t encLen = std::strlen(reinterpret_cast<const char*>(enc));
    // For 256 bytes the limit is 256 + 2 + 3 + 1 = 262, terminator included.
    EXPECT_LE(encLen + 1, 256u + 2 + 3 * 256 / 254 + 1);
    // Without a single quote inside, the encoded text can stand between quotes in an SQL
    // statement.
    EXPECT_EQ(std::memchr(enc, '\'', encLen), nullptr);

    ZQ_SqliteBinary back;
    back.setEncoded(enc);
    EXPECT_EQ(back.getBinaryLength(), 256);
    EXPECT_EQ(std::memcmp(back.getBinary(), all, 256), 0);

    const unsigned char badEscape[] = {5, 'a', 1, 4, 'b', 0};
    ZQ_SqliteBinary bad;
    // setEncoded accepts the malformed text without an error, which is why it stands outside the
    // try; the first read throws.
    bad.setEncoded(badEscape);
    try {
        bad.getBinaryLength();
        ADD_FAILURE() << "a bad escape decoded";
    } catch (const ZQ_SqliteException& e) {
        EXPECT_STREQ(e.errorMessage(), "ZQSQLITE_ERROR[1000]: Cannot decode binary");
    }
    const unsigned char cutEscape[] = {5, 'a', 1, 0};
    // The plain function reports a decoding failure as -1, where the class throws.
    EXPECT_EQ(sqlite3_decode_binary(cutEscape, out), -1);
    const unsigned char emptyText[] = {0};
    // An empty text is not the encoding of empty data, so it fails as well.
    EXPECT_EQ(sqlite3_decode_binary(emptyText, out), -1);
    ZQ_SqliteBinary empty;
    empty.setEncoded(emptyText);
    EXPECT_THROW(empty.getBinary(), ZQ_SqliteException);
}

TEST(SqliteBuffer, FormatsWithSqliteQuoting)
{
    ZQ_SqliteBuffer buf;
    // %q doubles the quote inside the text but adds none around it, so the format supplies them.
    // %Q brings its own and writes NULL for a null pointer.
    EXPECT_STREQ(buf.format("insert into t values('%q',%d)", "it's", 3), "insert into t values('it''s',3)");
    EXPECT_STREQ(buf.format("%Q", nullptr), "NULL");
    buf.clear();
    // A cleared buffer converts to a null pointer, not to an empty text.
    EXPECT_EQ(static_cast<const char*>(buf), nullptr);
}

}  // namespace
