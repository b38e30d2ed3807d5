#pragma once

// A byte string kept either as raw bytes or as text that holds neither a zero byte nor a single
// quote (the encoding below). Converts between the two on demand. Failures are thrown as
// ZQ_SqliteException.
class ZQ_SqliteBinary {
public:
    ZQ_SqliteBinary() = default;
    ZQ_SqliteBinary(const ZQ_SqliteBinary&) = delete;
    ZQ_SqliteBinary& operator=(const ZQ_SqliteBinary&) = delete;
    ~ZQ_SqliteBinary();

    void setBinary(const unsigned char* buf, int len);
    void setEncoded(const unsigned char* text);
    const unsigned char* getEncoded();
    const unsigned char* getBinary();
    int getBinaryLength();
    // Room for n raw bytes and their worst-case encoding.
    unsigned char* allocBuffer(int len);
    void clear();

private:
    unsigned char* m_pBuf = nullptr;  // owned; C allocator
    int m_nBinaryLen = 0;
    int m_nBufferLen = 0;
    int m_nEncodedLen = 0;
    bool m_bEncoded = false;
};

// Encodes n bytes into out (room for n + 2 + 3 n / 254 bytes) and answers the count written
// before the closing zero byte. The first byte is the offset; bytes 0, 1 and 39 after the offset
// become the pairs 1 1, 1 2 and 1 3.
int sqlite3_encode_binary(const unsigned char* in, int n, unsigned char* out);
// Decodes in place or into out (room for strlen(in) bytes); answers the byte count, or -1 for a
// bad escape or a text without its offset byte.
int sqlite3_decode_binary(const unsigned char* in, unsigned char* out);
