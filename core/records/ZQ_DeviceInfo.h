#pragma once

#include <QString>

#include <cstdint>

// One configured device: the row of tab_device plus what the running system keeps beside it.
// A value type, copied freely.
class ZQ_DeviceInfo {
public:
    ZQ_DeviceInfo();

    // The device's folder under the record folder: the device ID of a P2P device, else the address
    // with "." turned into "_" followed by "_" and the port. Path separators are turned into "_"
    // and a name of only dots is prefixed, so the folder never leaves the record folder.
    // The result is also kept in folder_name.
    QString getFileFolderName();

    // Same device: equal did and, when the other record is not P2P, equal port as well.
    bool isTheSame(const ZQ_DeviceInfo& other) const;
    bool operator==(const ZQ_DeviceInfo& other) const { return isTheSame(other); }

    // The cameras' factory password that every new record takes. A setting of the installation,
    // handed in by the application at start; empty until then.
    static void setDefaultPassword(const QString& pwd);
    static QString defaultPassword();

    // --- Columns of tab_device, in column order.
    int32_t ID = 0;
    QString name;
    QString did;
    int32_t port = 80;
    QString user;
    QString pwd;
    int32_t dev_type = 0;
    int32_t isp2p = 1;
    int32_t isbrand = 1;
    QString mac_address;
    QString product_model;
    QString sys_firmver;
    QString p2p_firmver;
    QString p2p_buildtime;
    int32_t video_reso = 2;
    int32_t ispush = 0;
    QString pulish_token;
    int32_t dev_group_id = 0;
    int32_t dev_max_chan_num = 1;
    // --- Set and used by the running system, never stored.
    int32_t reserve1 = 0;  // channel number of the stream requests
    int32_t reserve2 = 5;  // camera series, learnt from the device's version reply
    QString folder_name;   // cache of getFileFolderName()
};
