#pragma once

#include <sqlite3.h>

#include <utility>

#include "core/database/ZQ_SqliteException.h"

// One prepared statement and its database: the single owner of a sqlite3_stmt for the wrapper's
// statement and query. An owning handle finalizes the statement when it ends; a borrowing one (a
// query over a statement's prepared statement) leaves it to its owner. Moving hands it over; the
// source is left without one. Failures are thrown as ZQ_SqliteException.
class ZQ_SqliteHandle {
public:
    ZQ_SqliteHandle() = default;
    ZQ_SqliteHandle(sqlite3* db, sqlite3_stmt* vm, bool owns) : m_db(db), m_vm(vm), m_owns(owns) {}
    ZQ_SqliteHandle(ZQ_SqliteHandle&& other) noexcept
        : m_db(other.m_db), m_vm(std::exchange(other.m_vm, nullptr)), m_owns(other.m_owns)
    {
    }
    ZQ_SqliteHandle& operator=(ZQ_SqliteHandle&& other) noexcept
    {
        if (this != &other) {
            finalizeQuietly();
            m_db = other.m_db;
            m_vm = std::exchange(other.m_vm, nullptr);
            m_owns = other.m_owns;
        }
        return *this;
    }
    ZQ_SqliteHandle(const ZQ_SqliteHandle&) = delete;
    ZQ_SqliteHandle& operator=(const ZQ_SqliteHandle&) = delete;
    ~ZQ_SqliteHandle() { finalizeQuietly(); }

    sqlite3* db() const { return m_db; }
    sqlite3_stmt* vm() const { return m_vm; }

    void checkVM() const
    {
        if (!m_vm)
            throw ZQ_SqliteException(ZQSQLITE_ERROR, "Null Virtual Machine pointer");
    }
    // Finalizes an owned statement (a borrowed one is left alone).
    void finalize()
    {
        if (m_vm && m_owns)
            throwIfFailed(sqlite3_finalize(std::exchange(m_vm, nullptr)));
    }
    // Resets the statement for another run; bound values stay bound.
    void reset()
    {
        if (m_vm)
            throwIfFailed(sqlite3_reset(m_vm));
    }
    // After a failed step: lets go of the statement (finalized when owned, reset when borrowed) and
    // throws the step's code, which that call reports.
    [[noreturn]] void failStep()
    {
        sqlite3_stmt* vm = std::exchange(m_vm, nullptr);
        const int code = m_owns ? sqlite3_finalize(vm) : sqlite3_reset(vm);
        throw ZQ_SqliteException(code, sqlite3_errmsg(m_db));
    }
    void throwIfFailed(int rc) const
    {
        if (rc != SQLITE_OK)
            throw ZQ_SqliteException(rc, sqlite3_errmsg(m_db));
    }

private:
    void finalizeQuietly() noexcept
    {
        try {
            finalize();
        } catch (const ZQ_SqliteException&) {
        }
    }

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_vm = nullptr;
    bool m_owns = false;
};
