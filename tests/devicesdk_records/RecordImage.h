#pragma once
// The bytes a record is expected to hold, written at raw offsets in little-endian order, so a
// test checks the layout independently of the structs that describe it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

class RecordImage {
public:
    explicit RecordImage(size_t size) : m_bytes(size, 0) {}

    RecordImage& u8(size_t off, uint8_t v) { return put(off, v, 1); }
    RecordImage& u16(size_t off, uint16_t v) { return put(off, v, 2); }
    RecordImage& i32(size_t off, int64_t v) { return put(off, static_cast<uint64_t>(v), 4); }
    // The text without its NUL: the bytes after it stay as they are (zero in a cleared record).
    RecordImage& str(size_t off, const std::string& s)
    {
        EXPECT_LE(off + s.size(), m_bytes.size()) << "test text runs past the record";
        for (size_t i = 0; i < s.size() && off + i < m_bytes.size(); ++i)
            m_bytes[off + i] = static_cast<uint8_t>(s[i]);
        return *this;
    }
    RecordImage& fill(size_t off, size_t n, uint8_t v)
    {
        for (size_t i = 0; i < n && off + i < m_bytes.size(); ++i)
            m_bytes[off + i] = v;
        return *this;
    }

    const std::vector<uint8_t>& bytes() const { return m_bytes; }

private:
    RecordImage& put(size_t off, uint64_t v, size_t n)
    {
        EXPECT_LE(off + n, m_bytes.size()) << "test field runs past the record";
        for (size_t i = 0; i < n && off + i < m_bytes.size(); ++i)
            m_bytes[off + i] = static_cast<uint8_t>(v >> (8 * i));
        return *this;
    }
    std::vector<uint8_t> m_bytes;
};

// Compares a record with its expected image and names the first differing offsets.
inline ::testing::AssertionResult SameBytes(const void* record, const RecordImage& expect)
{
    const auto* got = static_cast<const uint8_t*>(record);
    const auto& want = expect.bytes();
    std::ostringstream diff;
    int shown = 0;
    for (size_t i = 0; i < want.size(); ++i) {
        if (got[i] != want[i]) {
            if (shown++ < 12)
                diff << " @" << i << ": got " << int(got[i]) << " want " << int(want[i]) << ";";
        }
    }
    if (shown == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << shown << " bytes differ:" << diff.str();
}

// One row of a parser table: the reply, the operation's result and the record's bytes (a cleared
// record, or the prefill, with the expected writes on top).
struct ReplyCase {
    std::string why;
    std::string reply;
    int result;
    std::function<void(RecordImage&)> expect;
    std::function<void(RecordImage&)> prefill = nullptr;
};

template <typename Rec>
void RunReplyCases(int (*op)(const char*, Rec*), const std::vector<ReplyCase>& cases)
{
    for (const auto& c : cases) {
        RecordImage start(sizeof(Rec));
        if (c.prefill)
            c.prefill(start);
        Rec rec;
        memcpy(&rec, start.bytes().data(), sizeof rec);
        RecordImage want = start;
        if (c.expect)
            c.expect(want);
        EXPECT_EQ(op(c.reply.c_str(), &rec), c.result) << c.why << "\n  reply: " << c.reply;
        EXPECT_TRUE(SameBytes(&rec, want)) << c.why << "\n  reply: " << c.reply;
    }
}
