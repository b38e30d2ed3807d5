#pragma once
// The five searchers of the LAN-search library, one per discovery protocol.
#include "devicesdk/search/BaseSearch.h"

// DH devices on port 8600 (kind 3).
class LSearch : public BaseSearch {
public:
    LSearch() : BaseSearch(100, 1024) {}
    ~LSearch() override { SCH_StopSearch(); }

protected:
    uint16_t localPort() const override { return schproto::kPortDh; }
    void sendRounds() override;
    schproto::Answer read(const uint8_t* d, size_t n, const sockaddr_in&, tag_stSCHSearchResp* rec) override
    {
        return schproto::ReadDh(d, n, rec);
    }
    bool buildChange(const tag_stSCHSearchResp& r, std::vector<uint8_t>* p, uint16_t* port) override
    {
        *port = schproto::kPortDh;
        return schproto::BuildDhChange(r, p);
    }
};

// YH devices on port 8602, searched from 8603 (kind 5).
class XSearch : public BaseSearch {
public:
    XSearch() : BaseSearch(210, 1024) {}
    ~XSearch() override { SCH_StopSearch(); }

protected:
    uint16_t localPort() const override { return schproto::kPortYhLocal; }
    void sendRounds() override;
    schproto::Answer read(const uint8_t* d, size_t n, const sockaddr_in&, tag_stSCHSearchResp* rec) override
    {
        return schproto::ReadYh(d, n, rec);
    }
    bool buildChange(const tag_stSCHSearchResp& r, std::vector<uint8_t>* p, uint16_t* port) override
    {
        *port = schproto::kPortYh;
        return schproto::BuildYhChange(r, p);
    }
};

// "MO_I" devices on port 10000, searched from a random port (kind 2).
class BSearch : public BaseSearch {
public:
    BSearch() : BaseSearch(100, 1024) {}
    ~BSearch() override { SCH_StopSearch(); }

protected:
    uint16_t localPort() const override { return 0; }
    void sendRounds() override;
    schproto::Answer read(const uint8_t* d, size_t n, const sockaddr_in&, tag_stSCHSearchResp* rec) override
    {
        return schproto::ReadMoi(d, n, rec);
    }
    bool buildChange(const tag_stSCHSearchResp& r, std::vector<uint8_t>* p, uint16_t* port) override
    {
        *port = schproto::kPortMoi;
        return schproto::BuildMoiChange(r, p);
    }
};

// P2P devices: DH to 8600 and 8601 and to the group 239.255.255.239:8611 (kind 9). Their settings
// cannot be changed from here.
class P2PSearch : public BaseSearch {
public:
    P2PSearch() : BaseSearch(100, 1024) {}
    ~P2PSearch() override { SCH_StopSearch(); }
    int SCH_Update(const tag_stSCHSearchResp&) override { return 0; }

protected:
    uint16_t localPort() const override { return schproto::kPortP2pLocal; }
    void sendRounds() override;
    schproto::Answer read(const uint8_t* d, size_t n, const sockaddr_in& from, tag_stSCHSearchResp* rec) override
    {
        return schproto::ReadP2p(d, n, ntohs(from.sin_port), rec);
    }
    int openExtraSocket() override;
};

// HDS/1.0 devices: broadcast to 12222 and the group 239.255.255.250:12109, answers on the search
// socket and on a socket in the group, each read by its own thread (kind 4).
class MSearch : public BaseSearch {
public:
    MSearch() : BaseSearch(100, 2048) {}
    ~MSearch() override { SCH_StopSearch(); }
    int SCH_Update(const tag_stSCHSearchResp& record) override;

protected:
    uint16_t localPort() const override { return schproto::kPortHds; }
    void sendRounds() override;
    schproto::Answer read(const uint8_t* d, size_t n, const sockaddr_in&, tag_stSCHSearchResp* rec) override
    {
        return schproto::ReadHds(d, n, rec);
    }
    int openExtraSocket() override;
    bool extraOwnThread() const override { return true; }
};
