// The answer handling of a device channel's reply thread: the login answer, the too-many-clients
// answer, the snapshot and user-message answers. Every other answer goes to the reply processor.
#include <stdio.h>
#include <string.h>

#include "devicesdk/channel/VX_CP2PChannel.h"
#include "devicesdk/records/VX_CCgiPacket.h"

namespace {
constexpr int kCmdSnapshot = 0x6015;
constexpr int kCmdCheckUser = 0x60A0;
constexpr int kCmdTooManyUsers = 0x6102;
}  // namespace

void VX_CP2PChannel::ProcessCommand(int command, char* data, int length)
{
    if (AnswerHook hook = answerHook())
        hook(m_did, command, data, length);
    switch (command) {
    case kCmdCheckUser:
        ProcessCheckUser(data, m_bAnonymousLoginPending.exchange(0) != 0);
        break;
    case kCmdTooManyUsers:
        ProcessTooManyUsers(data);
        break;
    case kCmdSnapshot:
        funOnRecvMsgCallback(VXP2P_MSG_SNAPSHOT_RESP, data, unsigned(length));
        break;
    default:
        // The parameter, settings and recording answers become their messages.
        processReply(command, data, length);
        break;
    }
}

void VX_CP2PChannel::ProcessCheckUser(const char* text, bool answersAnonymousLogin)
{
    m_bLoginAnswered = 1;
    if (!text || !VX_CCgiPacket::FindKey(text, "result="))
        return;
    int result = 4;
    VX_CCgiPacket::SscanfInt(text, "result=", result);
    static const char* const fmtKeys[3] = {"aefmt0=", "aefmt1=", "aefmt2="};
    static const char* const argKeys[3] = {"aarg0=", "aarg1=", "aarg2="};
    for (int i = 0; i < 3; ++i) {
        int v = 0;
        if (VX_CCgiPacket::FindKey(text, fmtKeys[i]) && VX_CCgiPacket::SscanfInt(text, fmtKeys[i], v) == 1)
            m_audioFmt[i] = uint8_t(v & 0xFF);
        v = -1;
        if (VX_CCgiPacket::SscanfInt(text, argKeys[i], v) == 1 && v >= 0)
            m_audioArg[i] = uint8_t(v & 0xFF);
    }
    if (result == 0) {
        sendStatus(CONNECT_STATUS_CONNECTED, true);
        if (m_nCountSnapshot.exchange(1) == 0)
            cgi_get_common("snapshot.cgi?", 0);
        return;
    }
    if (result == 4) {
        if (++m_nTimesINVALID_REQ > 3)
            sendStatus(CONNECT_STATUS_INVALID_REQUEST, false);
        return;
    }
    // Only the answer to the login without credentials is refused by design. Any other refusal
    // is final, also after a reconnect: retrying a wrong password would lock the user out.
    if (answersAnonymousLogin) {
        if (m_nTimesINVALID_REQ == 0)
            m_nTimesINVALID_REQ = 1;
        return;
    }
    sendStatus(CONNECT_STATUS_WRONG_USER_PWD, true);
    m_bCommandThreadRuning = 0;
    m_bRecvThreadRuning = 0;
    VIRUClose(false);
}

void VX_CP2PChannel::ProcessTooManyUsers(const char* text)
{
    if (!text || !VX_CCgiPacket::FindKey(text, "exceed_max_user="))
        return;
    int limit = 0;
    VX_CCgiPacket::SscanfInt(text, "exceed_max_user=", limit);
    // The 8-byte detail holds the device's limit as decimal digits: the longer "max_user=%d"
    // would lose the number itself to the cut.
    char detail[16];
    snprintf(detail, sizeof(detail), "%d", limit);
    detail[7] = '\0';
    sendStatus(CONNECT_STATUS_EXCEED_MAX_USER, true, detail);
}
