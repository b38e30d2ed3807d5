#pragma once

// A whole result held in memory (sqlite3_get_table): column names first, then every row's values
// as texts, NULL as a missing text. Moving hands the results over. Failures are thrown as
// ZQ_SqliteException.
class ZQ_SqliteTable {
public:
    ZQ_SqliteTable() = default;
    ZQ_SqliteTable(char** results, int rows, int cols);
    ZQ_SqliteTable(ZQ_SqliteTable&& other) noexcept;
    ZQ_SqliteTable& operator=(ZQ_SqliteTable&& other) noexcept;
    ZQ_SqliteTable(const ZQ_SqliteTable&) = delete;
    ZQ_SqliteTable& operator=(const ZQ_SqliteTable&) = delete;
    virtual ~ZQ_SqliteTable();

    int numFields() const;
    int numRows() const;
    void setRow(int row);

    const char* fieldName(int col) const;
    const char* fieldValue(int field) const;  // null for NULL
    const char* fieldValue(const char* field) const;
    bool fieldIsNull(int field) const;
    bool fieldIsNull(const char* field) const;
    int getIntField(int field, int nullValue = 0) const;
    int getIntField(const char* field, int nullValue = 0) const;
    double getFloatField(int field, double nullValue = 0.0) const;
    double getFloatField(const char* field, double nullValue = 0.0) const;
    const char* getStringField(int field, const char* nullValue = "") const;
    const char* getStringField(const char* field, const char* nullValue = "") const;

    void finalize();
    void checkResults() const;

private:
    int fieldIndex(const char* field) const;

    int m_nCols = 0;
    int m_nRows = 0;
    int m_nCurrentRow = 0;
    char** m_paszResults = nullptr;  // owned; released with sqlite3_free_table
};
