/*
 * Accepts client sessions and serves each on its own thread until the client leaves, an answer
 * closes it or the stop flag is set. The session loop cuts the bytes of channel 0 into commands of
 * a head and a payload. A non-zero command is a user message, answered from the account settings
 * or by an echo; command 0 is a CGI request, offered to the session's media first and then to the
 * CGI answers. Replies return through one function that compresses and frames them. Sessions share
 * the settings, the log and a mutex-guarded map from handle to login name.
 */
#include "P2PFrontEnd.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "devicesdk/channel/VX_CommandCodec.h"
#include "devicesdk/records/VXP2P_MsgIds.h"
#include "devicesdk/records/MsgRecordsSettings.h"
#include "base/SdkUtil.h"
#include "p2p/ViruApi.h"

namespace {

// Head command of every user message answer; the message's own id travels inside the payload.
constexpr uint16_t kCmdUserMsgAnswer = 0x7000;

}  // namespace

P2PFrontEnd::P2PFrontEnd(const CamOptions& options, CamSettings& settings, RequestLog& log)
    : m_opt(options), m_settings(settings), m_log(log), m_answer(options, settings)
{
}

// Does not retry: a partial write counts as failure, like an error.
bool P2PFrontEnd::sendRaw(int handle, const std::string& bytes)
{
    return VIRU_Write(handle, 0, bytes.data(), int(bytes.size())) == int(bytes.size());
}

// Returns false without sending when compression fails or the payload is too long. Command 0x6015
// goes out plain even in a compressing family, and an empty body becomes a head with length 0.
bool P2PFrontEnd::sendAnswer(int handle, uint16_t command, const std::string& body)
{
    std::string payload = body;
    if (command != 0x6015 && vxcmd::IsCompressedFamily(m_opt.family) && !payload.empty()) {
        std::string wire;
        if (!vxcmd::EncodeCompressed(reinterpret_cast<const uint8_t*>(payload.data()), int(payload.size()), &wire))
            return false;
        payload.swap(wire);
    }
    // Checked after compression, because the head's 16-bit length counts the bytes on the wire. A
    // payload of 65536 bytes would wrap to length 0, and its bytes would be read as the next head.
    if (payload.size() > 0xFFFF)
        return false;
    vxcmd::CommandHead h;
    h.command = command;
    h.length = uint16_t(payload.size());
    h.version = m_opt.family;
    std::string bytes(vxcmd::kHeadSize, '\0');
    vxcmd::PackHead(h, reinterpret_cast<uint8_t*>(&bytes[0]));
    return sendRaw(handle, bytes + payload);
}

// Runs after the answers of each accepted login have been sent, so the client is already logged in
// when the odd data arrives.
void P2PFrontEnd::inject(int handle)
{
    switch (m_opt.inject) {
    case Injection::None:
        return;
    case Injection::BadMagic: {
        vxcmd::CommandHead h;
        // Only the magic is off: length 5 matches the five letters sent after the head.
        h.magic = 0x0B02;
        h.command = 0x6002;
        h.length = 5;
        h.version = m_opt.family;
        std::string bytes(vxcmd::kHeadSize, '\0');
        vxcmd::PackHead(h, reinterpret_cast<uint8_t*>(&bytes[0]));
        sendRaw(handle, bytes + "abcde");
        break;
    }
    case Injection::Garbage: {
        std::string junk(300, '\0');
        sdkutil::RandomBytes(&junk[0], junk.size());
        // No magic word may hide in it, or the client would take it for a command.
        for (size_t i = 0; i + 1 < junk.size(); ++i)
            if (uint8_t(junk[i]) == 0x01 && uint8_t(junk[i + 1]) == 0x0A)
                junk[i] = 0x02;
        // One pass over the junk is enough, since 0x02 is neither half of the magic and so a
        // replacement cannot form a new pair.
        sendRaw(handle, junk);
        break;
    }
    case Injection::Oversize: {
        // 1 MB of one letter inflates far beyond any answer limit and compresses to about 1 KB.
        const std::string big = "var ssid=\"" + std::string(1 << 20, 'x') + "\";\r\n";
        // The other families send nothing here: uncompressed, the text would exceed the 16-bit
        // length.
        if (vxcmd::IsCompressedFamily(m_opt.family))
            sendAnswer(handle, 0x602A, big);
        break;
    }
    }
}

// Returns false for messages it has no record for, and the caller then echoes the request. On
// true, answer holds the record alone, without the 16 bytes in front of it.
bool P2PFrontEnd::userMessage(int handle, uint16_t command, const std::string& record, std::string* answer)
{
    // The accounts are user3, user2 and user1 of the settings: the administrator (role 1), a user (2)
    // and a guest (3), each account's id its role, as the parameter answer of the other families
    // gives them.
    auto roleOf = [](int slot) { return 4 - slot; };
    auto key = [](int slot, const char* what) { return "user" + std::to_string(slot) + "_" + what; };
    // Cuts text that is too long, so the field always ends in a zero byte.
    auto copy = [](char* to, size_t size, const std::string& text) {
        const size_t n = std::min(size - 1, text.size());
        memcpy(to, text.data(), n);
        to[n] = '\0';
    };
    if (command == VXP2P_MSG_GET_USER_INFO2) {
        // The name is copied so that the lock is not held while the settings are read. A handle
        // without a login gives an empty name, which leaves role and login_id at 0.
        std::string login;
        {
            std::lock_guard<std::mutex> g(m_loginMutex);
            const auto it = m_logins.find(handle);
            login = it == m_logins.end() ? std::string() : it->second;
        }
        tag_MSG_GET_USER_INFO2_RESP l;
        memset(&l, 0, sizeof l);
        l.free_list = 1;
        // Counts filled entries, not slots, so free accounts leave no gap: with user2 empty, user1
        // lands in entries[1] and count is 2.
        int n = 0;
        for (int slot = 3; slot >= 1; --slot) {
            const std::string name = m_settings.get(key(slot, "name"));
            if (name.empty())
                continue;
            tag_USER_INFO2_ENTRY& e = l.entries[n++];
            copy(e.name, sizeof e.name, name);
            copy(e.pwd, sizeof e.pwd, m_settings.get(key(slot, "pwd")));
            e.role = roleOf(slot);
            e.id = e.role;
            if (!login.empty() && name == login) {
                l.role = uint8_t(e.role);
                l.login_id = e.id;
            }
        }
        l.count = uint8_t(n);
        answer->assign(reinterpret_cast<const char*>(&l), sizeof l);
        return true;
    }
    if (command != VXP2P_MSG_SET_USER_INFO2)
        return false;
    tag_MSG_SET_USER_INFO2_RESP r;
    memset(&r, 0, sizeof r);
    // Refused until proven otherwise: a short record, a bad entry or a failed store all leave 1
    // here.
    r.result = 1;
    tag_MSG_GET_USER_INFO2_RESP q;
    // The request has the layout of the account list answer, with its role field carrying the
    // operation.
    if (record.size() >= sizeof q) {
        memcpy(&q, record.data(), sizeof q);
        const int n = q.count > USER_LIST_MAX ? USER_LIST_MAX : q.count;
        r.one = uint8_t(n);
        r.operation = q.role;
        // Changes are gathered first and stored together, so one bad entry leaves every account as
        // it was. The checks see the settings from before this message, not the changes gathered
        // so far.
        std::vector<std::pair<std::string, std::string>> changes;
        bool ok = n > 0;
        for (int i = 0; i < n && ok; ++i) {
            const tag_USER_INFO2_ENTRY& e = q.entries[i];
            // A name that fills its whole field has no zero byte, so the length is bounded by the
            // field.
            const std::string name(e.name, strnlen(e.name, sizeof e.name));
            const std::string pwd(e.pwd, strnlen(e.pwd, sizeof e.pwd));
            // Add takes the free account of the entry's role; delete and edit name it by its id.
            const int which = q.role == USER_OP_ADD ? e.role : e.id;
            // Inverse of roleOf: 1 gives slot 3 and 3 gives slot 1. Anything outside 1 to 3 gives
            // 0, which refuses the message.
            const int slot = which >= 1 && which <= 3 ? 4 - which : 0;
            if (slot == 0) {
                ok = false;
                break;
            }
            const bool used = !m_settings.get(key(slot, "name")).empty();
            switch (q.role) {
            case USER_OP_ADD:
                ok = !used && !name.empty();
                // Queued even when the check failed; that is harmless, as the loop then ends and
                // nothing is stored.
                changes.push_back({key(slot, "name"), name});
                changes.push_back({key(slot, "pwd"), pwd});
                break;
            case USER_OP_DELETE:
                ok = used && slot != 3;  // the administrator stays
                // An empty name is what marks an account as free.
                changes.push_back({key(slot, "name"), ""});
                changes.push_back({key(slot, "pwd"), ""});
                break;
            case USER_OP_EDIT:
                ok = used && !name.empty();
                changes.push_back({key(slot, "name"), name});
                changes.push_back({key(slot, "pwd"), pwd});
                break;
            default: ok = false; break;
            }
            if (i == 0)
                r.id = roleOf(slot);
        }
        if (ok && m_settings.set(changes))
            r.result = 0;
    }
    answer->assign(reinterpret_cast<const char*>(&r), sizeof r);
    return true;
}

void P2PFrontEnd::onCommand(int handle, uint16_t command, uint16_t version, std::string payload, bool* close,
    MediaStreams* media)
{
    // Requests of a compressing family arrive compressed once the client knows the family: their
    // head carries the product type.
    if (vxcmd::IsCompressedFamily(m_opt.family) && version == m_opt.family && !payload.empty()) {
        std::string plain;
        // A request that does not decode is dropped without an answer, but the session goes on.
        if (vxcmd::DecodeCompressed(reinterpret_cast<const uint8_t*>(payload.data()), int(payload.size()),
                vxcmd::kMaxInflatedAnswer, &plain) != 0) {
            m_log.line("BAD compressed request of " + std::to_string(payload.size()) + " bytes");
            return;
        }
        payload.swap(plain);
    }
    if (command != 0) {
        // A user message: 8 bytes of tag, 8 reserved, then the record. The answer echoes the
        // record under the message id plus one.
        m_log.line("USERMSG " + std::to_string(command) + " " + std::to_string(payload.size() >= 16 ? payload.size() - 16 : 0));
        if (m_opt.login == LoginBehaviour::Silent || payload.size() < 16)
            return;
        // The echo is the default; only the record after the first 16 bytes is replaced when
        // userMessage made its own.
        std::string answer = payload;
        std::string own;
        if (userMessage(handle, command, payload.substr(16), &own))
            answer = payload.substr(0, 16) + own;
        const uint16_t id = uint16_t(command + 1);
        // Low byte first: command 0x0123 is answered with 0x24, 0x01. The length check above
        // guarantees that these bytes exist.
        answer[12] = char(id & 0xFF);
        answer[13] = char(id >> 8);
        sendAnswer(handle, kCmdUserMsgAnswer, answer);
        return;
    }
    m_log.line(RequestLog::Redacted(payload));
    CgiRequest req;
    if (!ParseCgiRequest(payload, &req))
        return;
    std::vector<CgiReply> mediaReplies;
    if (media->onRequest(req, &mediaReplies)) {
        for (const CgiReply& r : mediaReplies)
            sendAnswer(handle, r.command, r.text);
        return;
    }
    const CgiAnswer::Outcome o = m_answer.answer(req);
    // Which account a client logged in with (never the password), for tests of what a client sent.
    if (req.name == "check_user.cgi" && req.has("loginuse"))
        fprintf(stderr, "camsim: login %s for user %s\n", o.loginAccepted ? "accepted" : "refused",
                req.value("loginuse").c_str());
    // Closing wins over answering: replies in the outcome are not sent.
    if (o.closeSession) {
        *close = true;
        return;
    }
    for (const CgiReply& r : o.replies)
        sendAnswer(handle, r.command, r.text);
    if (o.loginAccepted) {
        {
            std::lock_guard<std::mutex> g(m_loginMutex);
            // userMessage looks this name up to tell the client its own role and id.
            m_logins[handle] = req.value("loginuse");
        }
        inject(handle);
    }
    // A playback start plays only when it was answered with success (a scripted refusal or
    // silence starts no stream).
    bool playbackStarted = false;
    for (const CgiReply& r : o.replies)
        if (r.command == 427 && r.text.compare(0, 9, "result=0;") == 0)
            playbackStarted = true;
    // Called with false too, so that a refused start is forgotten and cannot play after a later
    // request.
    media->afterAnswer(playbackStarted);
}

void P2PFrontEnd::serve(int handle, const std::atomic<bool>& stop)
{
    MediaStreams media(m_opt, handle, m_log);
    std::string buf;
    std::vector<char> chunk(65536);
    while (!stop) {
        // Asks for the rest of the current head or request only: the session's read returns once
        // it has all it was asked for, so a request is served the moment it is whole, as a
        // camera does, not at the 100 ms deadline.
        size_t need = size_t(vxcmd::kHeadSize) - std::min(buf.size(), size_t(vxcmd::kHeadSize));
        // A whole head is buffered, and the previous pass has already checked its magic; only
        // payload bytes are lacking.
        if (need == 0) {
            const vxcmd::CommandHead h = vxcmd::UnpackHead(reinterpret_cast<const uint8_t*>(buf.data()));
            const size_t total = size_t(vxcmd::kHeadSize) + h.length;
            need = total > buf.size() ? total - buf.size() : 1;
        }
        int len = int(std::min(need, chunk.size()));
        // len goes in as the bytes wanted and comes back as the bytes read. It is looked at before
        // rc, so bytes that came with a time-out or error are kept.
        const int rc = VIRU_Read(handle, 0, chunk.data(), &len, 100);
        if (len > 0)
            buf.append(chunk.data(), size_t(len));
        bool close = false;
        for (;;) {
            if (buf.size() < size_t(vxcmd::kHeadSize))
                break;
            const vxcmd::CommandHead h = vxcmd::UnpackHead(reinterpret_cast<const uint8_t*>(buf.data()));
            if (h.magic != vxcmd::kMagic) {
                m_log.line("BAD head magic");
                // Drops one byte and tries again, so the loop finds the next real head after stray
                // bytes, with one log line per byte dropped.
                buf.erase(0, 1);
                continue;
            }
            if (buf.size() < size_t(vxcmd::kHeadSize) + h.length)
                break;
            std::string payload = buf.substr(vxcmd::kHeadSize, h.length);
            buf.erase(0, size_t(vxcmd::kHeadSize) + h.length);
            onCommand(handle, h.command, h.version, std::move(payload), &close, &media);
            if (close)
                break;
        }
        if (close)
            break;
        // Tested after the buffered commands were handled, so those that came with the last read
        // are still answered. A time-out just leads back to the stop check.
        if (rc < 0 && rc != VIRU_ERROR_TIME_OUT)
            break;
    }
    {
        // A later session may get the same handle: it logs in anew.
        std::lock_guard<std::mutex> g(m_loginMutex);
        // Must come before the handle is closed; afterwards the erase could hit the login of a new
        // session with the same number.
        m_logins.erase(handle);
    }
    VIRU_ForceClose(handle);
    fprintf(stderr, "camsim: client session closed\n");
}

// Returns 0 after a stop or a listen break and 1 after any other listen failure, in each case once
// all sessions have ended.
int P2PFrontEnd::run(const std::atomic<bool>& stop)
{
    std::vector<std::thread> sessions;
    int status = 0;
    while (!stop) {
        // The stop flag is seen only when this returns, after up to listenSeconds without a
        // client.
        const int h = VIRU_Listen(m_opt.did.c_str(), uint32_t(m_opt.listenSeconds), 0, m_opt.lanOnly ? 0 : 1);
        if (h == VIRU_ERROR_TIME_OUT)
            continue;
        if (h < 0) {
            if (h != VIRU_ERROR_USER_LISTEN_BREAK) {
                fprintf(stderr, "camsim: listen failed (%d)\n", h);
                status = 1;
            }
            break;
        }
        fprintf(stderr, "camsim: client connected\n");
        sessions.emplace_back([this, h, &stop] { serve(h, stop); });
    }
    // The threads use this object and the stop flag, so they must end before run returns. After a
    // listen failure, sessions still open are served to their end.
    for (std::thread& t : sessions)
        t.join();
    return status;
}
