#pragma once
#include <cstddef>
#include <cstdint>

#include "base/SdkMutex.h"

// Head of a frame kept in a byte ring: 20 bytes, little-endian, written together with the payload
// in one Write so that a frame is stored whole or not at all.
struct stVX_VIDEO_BUF_HEAD {
    uint32_t nMarker;    // the playback thread writes 0x00FF00FF
    uint32_t nTimeStamp;
    uint32_t nReserved;
    uint32_t nLen;       // payload bytes that follow the head
    uint32_t nFrameType;
};
static_assert(sizeof(stVX_VIDEO_BUF_HEAD) == 20, "frame head is 20 bytes");
static_assert(offsetof(stVX_VIDEO_BUF_HEAD, nLen) == 12, "payload length at byte 12");

// Fixed-capacity byte ring guarded by its own mutex. Writes and reads are all or nothing, so one
// producer thread and one consumer thread can share it and a frame is never stored in part.
// VX_CCircleBuf and NP_CCircleBuf are aliases of this class.
class SdkCircleBuf {
public:
    SdkCircleBuf();
    ~SdkCircleBuf();
    SdkCircleBuf(const SdkCircleBuf&) = delete;
    SdkCircleBuf& operator=(const SdkCircleBuf&) = delete;

    // Allocates size bytes (dropping any old storage and contents). 1, or 0 for size <= 0 (no change).
    int Create(int size);
    // Frees the storage; the ring is then empty with capacity 0.
    void Release();
    // Stores len bytes, or nothing when they do not fit. Returns len, or 0.
    int Write(const void* data, int len);
    // Takes exactly len bytes, or nothing when fewer are held. Returns len, or 0.
    int Read(void* dest, int len);
    // Read without taking the lock; only for callers that already hold it.
    int Read1(void* dest, int len);
    // Copies exactly len bytes from the read position without taking them, or nothing when fewer
    // are held. Returns len, or 0.
    int Peek(void* dest, int len);
    int GetStock();
    int GetSize();
    // Empties the ring; the storage stays.
    void Reset();

    // Takes one whole frame (20-byte head + payload). Returns a new[] array of the payload that the
    // caller delete[]s, with *len set to its size; nullptr (and *len 0) when no frame could be
    // taken. A head whose payload is not held in whole is consumed and dropped.
    char* ReadOneFrame(int* len);
    // As ReadOneFrame, also copying the head into *head.
    char* ReadOneFrame1(int* len, stVX_VIDEO_BUF_HEAD* head);

private:
    char* takeFrameLocked(int* len, stVX_VIDEO_BUF_HEAD* head);

    // --- Guarded by m_mutex.
    char* m_pBuf = nullptr;
    int m_nSize = 0;
    int m_nStock = 0;
    int m_nReadPos = 0;
    int m_nWritePos = 0;
    SdkMutex m_mutex;
};
