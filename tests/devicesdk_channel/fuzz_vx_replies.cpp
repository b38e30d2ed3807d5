// Fuzz entry over the device's answers as the reply processing converts them: a run of answers,
// each one picking its command from the set the device can send, with set requests and parameter
// queries waiting for them, against one channel state that carries over from answer to answer.
// Every delivered record must have the size the application reads for its id.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "devicesdk/channel/VX_Replies.h"
#include "devicesdk/records/VXP2P_MsgIds.h"

namespace {

const int kCommands[] = {0x6002, 0x6003, 0x6004, 0x6006, 0x600C, 0x600E, 0x6010, 0x6011, 0x6012, 0x6013,
                         0x6019, 0x6029, 0x602A, 0x602C, 0x6100, 0x6101, 0x6103, 0x6111, 0x6112, 0x6113,
                         373,    423,    425,    427,    429,    443,    445,    0x7000, 0x7010, 0x6015};
const uint16_t kProducts[] = {0x0100, 0x4D01, 0x4D03, 0x4D05, 0x5801, 0x5803, 0x1234};
struct SetAnswer {
    int answerCommand;
    unsigned msgId;
};
// Which answer settles which set request, as the channel registers them (an account edit is a
// user set with the edited account's id).
const SetAnswer kSets[] = {
    {0x600E, VXP2P_MSG_SET_USER_INFO_RESP},  {0x6011, VXP2P_MSG_SET_CURRENT_WIFI_RESP},
    {0x6013, VXP2P_MSG_SET_DATETIME_RESP},   {0x6010, VXP2P_MSG_SET_EMAIL_INFO_RESP},
    {0x602C, VXP2P_MSG_SET_FTP_INFO_RESP},   {0x600C, VXP2P_MSG_SET_ALARM_INFO_RESP},
    {0x6029, VXP2P_MSG_SET_SDCARD_REC_PARAM_RESP}, {0x6113, VXP2P_MSG_SET_UART_CTRL_RESP},
    {0x6111, VXP2P_MSG_SET_ALARM_OUTPUT_RESP}, {445, VXP2P_MSG_SET_PUSH_INFO_RESP},
};

void check(const vxrep::Outcome& o)
{
    for (const vxrep::Delivery& d : o.deliveries) {
        const size_t want = vxrep::RecordSize(d.id);
        if (want != 0 && d.bytes.size() != want)
            abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    vxrep::State st;
    st.product = kProducts[data[0] % (sizeof kProducts / sizeof kProducts[0])];
    st.exFlag = data[1] & 1;
    st.penc = (data[1] >> 1) & 1;
    st.loginName = "admin";
    size_t pos = 2;
    int64_t now = 0;
    // Each answer: command, control byte, two length bytes, the text.
    while (pos + 4 <= size) {
        const int command = kCommands[data[pos] % (sizeof kCommands / sizeof kCommands[0])];
        const uint8_t control = data[pos + 1];
        size_t len = size_t(data[pos + 2]) | size_t(data[pos + 3]) << 8;
        pos += 4;
        if (len > size - pos)
            len = size - pos;
        if (control & 1) {
            const SetAnswer& s = kSets[(control >> 4) % (sizeof kSets / sizeof kSets[0])];
            vxrep::PendingSet p{};
            p.answerCommand = s.answerCommand;
            p.msgId = s.msgId;
            p.remaining = 1 + ((control >> 1) & 3);
            p.mask = int32_t(control);
            p.editedId = control >> 5;
            p.deadlineMs = now + 100;
            vxrep::AddPending(st, p);
        }
        if ((control & 0x06) == 0x06 && st.paramQueries.size() < vxrep::kMaxParamQueries)
            st.paramQueries.push_back(control & 0x08);
        // The answer stream hands text answers over with a NUL behind them; an exact-size copy
        // lets the sanitizers see a read past it.
        std::vector<char> answer(data + pos, data + pos + len);
        answer.push_back('\0');
        vxrep::Outcome out;
        vxrep::Convert(command, answer.data(), int(len), st, &out);
        check(out);
        pos += len;
        now += control & 0x80 ? 150 : 10;
        vxrep::Outcome expired;
        vxrep::ExpirePending(st, now, &expired);
        check(expired);
    }
    vxrep::Outcome rest;
    vxrep::DropAllPending(st, &rest);
    check(rest);
    return 0;
}
