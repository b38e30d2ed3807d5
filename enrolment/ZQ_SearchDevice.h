#pragma once

#include <QObject>

#include "devicesdk/records/SchRecords.h"

// The LAN discovery library behind Qt signals: initialises and releases the library, starts and
// stops searches, and turns the library's records into signal_SearchOneDevice (a device found) and
// signal_SetDeviceInfoFinished (a network-settings change answered).
//
// The library holds one callback for the whole process: one front object (and no other user of
// the library) is active at a time. Both signals are emitted on the library's receiving threads,
// one at a time; the record behind signal_SearchOneDevice lives only for the emission, so a
// receiver copies what it needs (a receiver on the user-interface thread posts its copy on).
class ZQ_SearchDevice : public QObject {
    Q_OBJECT
public:
    explicit ZQ_SearchDevice(QObject* parent = nullptr);
    ~ZQ_SearchDevice() override;

    void InitSDK();
    void DeInitSDK();
    void InitData() {}
    // 0 the P2P search, 1 the four searches for devices reached by address (the result of the
    // last), 2 every search; the library's result. Any other type starts nothing and returns 0.
    // Every start first stops what runs and registers the callback again.
    int StartSearch(int type);
    // No signal is emitted once it has returned.
    int StopSearch();
    // The machine's IPv4 adapters into list (room for count records); at most min(count, 10)
    // records are written. The number written.
    int GetNetAdapter(tag_MY_ADAPTER_INFO** list, unsigned int count);
    int UpdateDeviceInfo(tag_stSCHSearchResp* resp);

    void OnReceiveSearchOneDeviceCallBack(const tag_stSCHSearchResp* resp);
    void OnReceiveSetDeviceCallBack(int result);

signals:
    void signal_SearchOneDevice(const tag_stSCHSearchResp* searchResp);
    void signal_SetDeviceInfoFinished(int nResult);
};

// The function registered with the library; user is the ZQ_SearchDevice. Returns 0.
int start_search_callback(const tag_stSCHSearchResp* resp, unsigned int size, void* user);
