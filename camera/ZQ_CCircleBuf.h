#pragma once
#include <QObject>

#include <atomic>

#include "base/SdkCircleBuf.h"

// The camera's byte ring: fixed capacity, all-or-nothing writes and reads, its own lock. A thin
// Qt face over the one ring every library shares (base/SdkCircleBuf), so the camera, the
// microphone and the MP4 player use the same code as the device libraries.
//
// A completely full ring is allowed: a write needs stock + len <= size.
class ZQ_CCircleBuf : public QObject {
    Q_OBJECT
public:
    explicit ZQ_CCircleBuf(QObject* parent = nullptr);
    ~ZQ_CCircleBuf() override;

    // Allocates size bytes and empties the ring. false for size < 1 (nothing changes) or when the
    // memory cannot be had.
    bool Create(int size);
    // Stores len bytes, or nothing when they do not fit. Returns len, or 0.
    int Write(void* src, int len);
    // Takes exactly len bytes, or nothing when fewer are held. Returns len, or 0.
    int Read(void* dst, int len);
    // As Read; kept for callers that name the unlocked form (the ring locks anyway).
    int Read1(void* dst, int len);
    // Copies exactly len bytes without taking them (a peek). Returns len, or 0.
    int ReadByPeer(void* dst, int len);
    // Bytes held; also kept as the last stock.
    int GetStock();
    int GetSize();
    bool IsCreated();
    // Empties the ring; the storage stays.
    void Reset();
    // Frees the storage: capacity 0, not created.
    void Release();

private:
    SdkCircleBuf m_ring;
    std::atomic<int> m_nLastStock{0};
};
