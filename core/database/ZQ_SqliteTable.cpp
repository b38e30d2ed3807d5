/*
 * Gives access to a result already fetched in full, kept as one flat array of text pointers.
 * setRow() picks the current row, fieldValue() works out the cell's place in the array, and the
 * typed getters convert that cell's text on each call. Texts handed out live in the results, so
 * they end with finalize(), destruction or an assignment to this table, but survive a move to
 * another one.
 */
#include "core/database/ZQ_SqliteTable.h"

#include <sqlite3.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/database/ZQ_SqliteException.h"

// The row count leaves out the names, so the array has (rows + 1) * cols entries. The current row
// starts at 0, readable without setRow() if there is one.
ZQ_SqliteTable::ZQ_SqliteTable(char** results, int rows, int cols)
    : m_nCols(cols), m_nRows(rows), m_paszResults(results)
{
}

ZQ_SqliteTable::ZQ_SqliteTable(ZQ_SqliteTable&& other) noexcept
    : m_nCols(other.m_nCols), m_nRows(other.m_nRows), m_nCurrentRow(other.m_nCurrentRow),
      m_paszResults(other.m_paszResults)
{
    // Keeps the source's destructor from freeing the same results. Its counts remain, but
    // checkResults() now blocks their use.
    other.m_paszResults = nullptr;
}

ZQ_SqliteTable& ZQ_SqliteTable::operator=(ZQ_SqliteTable&& other) noexcept
{
    if (this != &other) {
        // The old results go first, or they would leak once the pointer is overwritten; on
        // self-assignment this would free the very results being kept.
        finalize();
        m_nCols = other.m_nCols;
        m_nRows = other.m_nRows;
        m_nCurrentRow = other.m_nCurrentRow;
        m_paszResults = other.m_paszResults;
        other.m_paszResults = nullptr;
    }
    return *this;
}

ZQ_SqliteTable::~ZQ_SqliteTable()
{
    finalize();
}

void ZQ_SqliteTable::finalize()
{
    if (m_paszResults) {
        // Frees the texts along with the array. Clearing the pointer lets finalize() be called
        // again, as the destructor does.
        sqlite3_free_table(m_paszResults);
        m_paszResults = nullptr;
    }
}

void ZQ_SqliteTable::checkResults() const
{
    if (!m_paszResults)
        throw ZQ_SqliteException(ZQSQLITE_ERROR, "Null Results pointer");
}

int ZQ_SqliteTable::numFields() const
{
    checkResults();
    return m_nCols;
}

int ZQ_SqliteTable::numRows() const
{
    checkResults();
    return m_nRows;
}

void ZQ_SqliteTable::setRow(int row)
{
    checkResults();
    // Rows count from 0 without the names: with 3 rows, 0 to 2 pass. A refused index leaves the
    // current row unchanged, and an empty result refuses even 0.
    if (row < 0 || row >= m_nRows)
        throw ZQ_SqliteException(ZQSQLITE_ERROR, "Invalid row index requested");
    m_nCurrentRow = row;
}

const char* ZQ_SqliteTable::fieldName(int col) const
{
    checkResults();
    if (col < 0 || col >= m_nCols)
        throw ZQ_SqliteException(ZQSQLITE_ERROR, "Invalid field index requested");
    // The names are the array's first entries, so the column is the index itself and no current
    // row is needed.
    return m_paszResults[col];
}

// Case-sensitive; of duplicate names the leftmost is found.
int ZQ_SqliteTable::fieldIndex(const char* field) const
{
    checkResults();
    if (field) {
        for (int i = 0; i < m_nCols; ++i) {
            if (m_paszResults[i] && std::strcmp(field, m_paszResults[i]) == 0)
                return i;
        }
    }
    throw ZQ_SqliteException(ZQSQLITE_ERROR, "Invalid field name requested");
}

// With 3 columns, current row 1 and field 2, the index is (1 + 1) * 3 + 2 = 8: entries 0 to 2 are
// names, 3 to 5 row 0, and 6 to 8 row 1.
const char* ZQ_SqliteTable::fieldValue(int field) const
{
    checkResults();
    if (field < 0 || field >= m_nCols)
        throw ZQ_SqliteException(ZQSQLITE_ERROR, "Invalid field index requested");
    // A query that found nothing may still report its columns: the results then hold only the
    // names, and there is no current row to read.
    if (m_nCurrentRow < 0 || m_nCurrentRow >= m_nRows)
        throw ZQ_SqliteException(ZQSQLITE_ERROR, "Invalid row index requested");
    // Row 0 of the results holds the column names.
    return m_paszResults[(m_nCurrentRow + 1) * m_nCols + field];
}

const char* ZQ_SqliteTable::fieldValue(const char* field) const
{
    return fieldValue(fieldIndex(field));
}

bool ZQ_SqliteTable::fieldIsNull(int field) const
{
    // An empty text is not NULL: it has a pointer.
    return fieldValue(field) == nullptr;
}

bool ZQ_SqliteTable::fieldIsNull(const char* field) const
{
    return fieldIsNull(fieldIndex(field));
}

// nullValue stands in for NULL only; a text with no leading number gives 0, and "12abc" gives 12.
int ZQ_SqliteTable::getIntField(int field, int nullValue) const
{
    const char* v = fieldValue(field);
    if (!v)
        return nullValue;
    // strtol rather than atoi: a number beyond the int range is clamped, never undefined.
    const long n = std::strtol(v, nullptr, 10);
    // "3000000000" ends as 2147483647. Where long is as narrow as int, strtol has already clamped
    // and neither test applies.
    if (n > INT_MAX)
        return INT_MAX;
    if (n < INT_MIN)
        return INT_MIN;
    return static_cast<int>(n);
}

int ZQ_SqliteTable::getIntField(const char* field, int nullValue) const
{
    return getIntField(fieldIndex(field), nullValue);
}

double ZQ_SqliteTable::getFloatField(int field, double nullValue) const
{
    const char* v = fieldValue(field);
    // Reads the leading number only, so "2.5mm" gives 2.5 and "abc" gives 0.0.
    return v ? std::strtod(v, nullptr) : nullValue;
}

double ZQ_SqliteTable::getFloatField(const char* field, double nullValue) const
{
    return getFloatField(fieldIndex(field), nullValue);
}

const char* ZQ_SqliteTable::getStringField(int field, const char* nullValue) const
{
    const char* v = fieldValue(field);
    return v ? v : nullValue;
}

const char* ZQ_SqliteTable::getStringField(const char* field, const char* nullValue) const
{
    return getStringField(fieldIndex(field), nullValue);
}
