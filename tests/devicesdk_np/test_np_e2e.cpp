// The address-device library end to end on 127.0.0.1: camsim's address mode as the camera (every
// message with its answer record and the request lines camsim logged, the statuses, the liveness
// probe, talk, bad answers), and lighttpd for the HTTP layer.
#include "devicesdk/np/NP_API.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>

#include "CamsimProcess.h"
#include "TestSupport.h"
#include "base/VX_StreamHead.h"
#include "base/WireBytes.h"
#include "devicesdk_channel/ChannelE2E.h"
#include "devicesdk_channel/SnapshotCheck.h"
#include "devicesdk_http/HttpPeers.h"
#include "devicesdk/records/MsgRecordsSettings.h"
#include "devicesdk/records/MsgRecordsStorage.h"
#include "media/VX_AudioCodec/VXAudio.h"
#include "media/VX_VideoCodec/VXVideoCodec.h"

namespace {

using chtest::Recorder;
using chtest::readText;
using p2ptest::waitFor;
using Clock = std::chrono::steady_clock;

const char kUser[] = "admin";
// The space, '&' and '#' have a meaning in request lines, so careless handling of the password
// would show. The tests also search camsim's output for "pa ss", so a change here needs a change
// there.
const char kPassword[] = "pa ss&#1";

// The library hands its handle over as unsigned char*, while the recorder's callback takes char*.
// The user pointer goes through untouched and must be the Recorder given at registration, which
// has to outlive the connection.
int onMsg(unsigned char* handle, unsigned id, char* data, unsigned len, void* user)
{
    return Recorder::onMsg(reinterpret_cast<char*>(handle), id, data, len, user);
}

// The whole record is cleared first, so that fields not named here go in as zero. The copies are
// not bounded: host, user and password must each be shorter than their 32-byte field, terminator
// included.
np_stConnectInfo connectInfo(uint16_t port, const char* pwd = kPassword, uint16_t onlyStore = 0)
{
    np_stConnectInfo info;
    memset(&info, 0, sizeof info);
    strcpy(info.host, "127.0.0.1");
    info.port = port;
    info.onlyStore = onlyStore;
    strcpy(info.user, kUser);
    strcpy(info.password, pwd);
    return info;
}

// Copies the answer into an aligned record instead of casting the string's bytes. An answer
// shorter than T leaves the rest zero and a longer one is cut, so neither shows here; tests that
// care about the size compare data.size() themselves. T must be a plain record that memcpy may
// fill.
template <typename T>
T recordOf(const Recorder::Msg& m)
{
    T rec;
    memset(&rec, 0, sizeof rec);
    memcpy(&rec, m.data.data(), m.data.size() < sizeof rec ? m.data.size() : sizeof rec);
    return rec;
}

// Gives each test one library object, one camsim process and one recorder. The usual path is
// startCamsim, then connectOk, then NP_SendMsg; afterwards the test compares what the recorder
// received with what camsim logged. Both sides run on their own, so the checks poll with a time
// limit instead of expecting a result at once.
class NpE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(NP_Create(&m_np), 0);
    }
    void TearDown() override
    {
        // gtest runs TearDown even when SetUp failed, so the handle may still be null. The object
        // is destroyed here, before the fixture's members are, because its callback holds a
        // pointer to m_rec. It also goes before the camera, so the camera's end is not seen as a
        // lost connection.
        if (m_np)
            NP_Destroy(&m_np);
        m_np = nullptr;
        m_cam.stop(SIGTERM, 3000);
    }

    // camsim in address mode on a free port (again: stopping the one before); returns the port.
    uint16_t startCamsim(std::vector<std::string> options = {})
    {
        lvtest::CamsimConfig c;
        c.settings = m_dir.file("cam.conf");
        c.log = m_dir.file("requests.log");
        c.err = m_dir.file("camsim.err");
        c.options = {"--talk-out", m_dir.file("talk.raw")};
        // The test's own options come after the default one on camsim's command line.
        c.options.insert(c.options.end(), options.begin(), options.end());
        c.password = kPassword;
        c.startMs = 20000;
        // An expectation, because gtest's fatal assertions cannot be used in a function that
        // returns a value. After a failed start the port is still returned, and tests that depend
        // on it check it for 0.
        EXPECT_TRUE(m_cam.start(std::move(c))) << m_cam.why();
        return uint16_t(m_cam.port());
    }

    // Reads the file anew on each call. Tests take size() as a mark before they send something and
    // pass it to getLinesFrom, so the mark counts all kinds of log lines, not just requests.
    std::vector<std::string> logLines() const { return chtest::fileLines(m_dir.file("requests.log")); }
    // The "GET " lines logged from line `from` on, once at least n of them are there.
    std::vector<std::string> getLinesFrom(size_t from, size_t n, int ms = 5000) const
    {
        // On a timeout the lines found so far are returned, so the caller's comparison prints what
        // did arrive. More than n lines may come back as well: comparing the whole list then also
        // catches a request that should not have been sent.
        std::vector<std::string> out;
        waitFor(
            [&] {
                // Each poll starts again at line `from`, so the lines of the poll before have to
                // go. Without this they would be collected twice and the count reached too early.
                out.clear();
                const std::vector<std::string> all = logLines();
                for (size_t i = from; i < all.size(); ++i)
                    if (all[i].compare(0, 4, "GET ") == 0)
                        out.push_back(all[i]);
                return out.size() >= n;
            },
            ms);
        return out;
    }
    bool logged(const std::string& line, int ms) const
    {
        // This looks through the whole log, including lines from before the current step. Where a
        // line may occur more than once, the tests count lines or use getLinesFrom with a mark.
        return chtest::fileHasLine(m_dir.file("requests.log"), line, ms);
    }

    // Connects with the callback registered after NP_Connect returned (as the application does)
    // and waits for status 11.
    bool connectOk(uint16_t port)
    {
        // A result of 0 from NP_Connect only means that the connection test was started; how it
        // ended comes later as a status. A wrong password, for example, also gives 0 here and then
        // status 8.
        const np_stConnectInfo info = connectInfo(port);
        if (NP_Connect(m_np, &info) != 0)
            return false;
        NP_SetRecvMsgCallback(m_np, onMsg, &m_rec);
        return m_rec.sawStatus(CONNECT_STATUS_CONNECTED, 8000);
    }

    // Declared first and so destroyed last: camsim's settings, log and talk output lie in this
    // directory, and the process object that uses them must be gone before it.
    lvtest::TempDir m_dir{"np-e2e"};
    lvtest::CamsimProcess m_cam;
    NP_RTSP* m_np = nullptr;
    Recorder m_rec;
};

// A calendar time of this computer's zone, as seconds since 1970.
int32_t localSeconds(int year, int month, int day, int hour, int minute)
{
    // The fields are given by position: month counts from 0 and year from 1900, so June 2017 goes
    // in as 5 and 117. The -1 leaves it to mktime to decide whether daylight saving time applies
    // on that day; a fixed 0 could be an hour off in some zones.
    tm t{0, minute, hour, day, month - 1, year - 1900, 0, 0, -1, 0, nullptr};
    return int32_t(mktime(&t));
}

// Returns an empty vector when ffmpeg fails, which the callers assert against before they use the
// picture. The file stays at `path`, so the same bytes can be given to camsim.
std::vector<uint8_t> writeJpeg(const std::string& path)
{
    // A picture made by ffmpeg, so the bytes are a real JPEG.
    if (!lvtest::runFfmpeg("-f lavfi -i testsrc=size=320x240:rate=1 -frames:v 1 " + path))
        return {};
    return lvtest::readFile(path);
}

}  // namespace

TEST_F(NpE2E, ConnectReportsConnectingConnectedThenTheFirstSnapshot)
{
    const std::vector<uint8_t> jpeg = writeJpeg(m_dir.file("snap.jpg"));
    ASSERT_FALSE(jpeg.empty());
    const uint16_t port = startCamsim({"--snapshot", m_dir.file("snap.jpg")});
    ASSERT_NE(port, 0);
    // Before any test the object is not connected: nothing is queued.
    EXPECT_EQ(NP_SendMsg(m_np, VXP2P_MSG_GET_CAMERA_PARAM, nullptr, 0), NP_ERR_NOT_CONNECTED);
    NP_SetRecvMsgCallback(m_np, onMsg, &m_rec);
    const np_stConnectInfo info = connectInfo(port);
    ASSERT_EQ(NP_Connect(m_np, &info), 0);
    ASSERT_TRUE(m_rec.sawCount(VXP2P_MSG_SNAPSHOT_RESP, 1, 8000)) << chtest::statusText(m_rec.statuses());
    // The text holds the whole status history, each number followed by a space. Comparing it all
    // shows that 0 and 11 came once each and in that order, with no other status between or after
    // them.
    EXPECT_EQ(chtest::statusText(m_rec.statuses()), "0 11 ");
    {
        // msgs is read directly here, so the recorder's mutex is needed against the callback,
        // which may still add messages. Where a test goes through of() or statuses(), it takes no
        // lock of its own.
        std::lock_guard<std::mutex> g(m_rec.mutex);
        ASSERT_GE(m_rec.msgs.size(), 3u);
        EXPECT_EQ(m_rec.msgs[0].id, unsigned(VXP2P_MSG_CONNECT_STATUS));
        EXPECT_EQ(m_rec.msgs[1].id, unsigned(VXP2P_MSG_CONNECT_STATUS));
        EXPECT_EQ(m_rec.msgs[2].id, unsigned(VXP2P_MSG_SNAPSHOT_RESP));
        EXPECT_EQ(m_rec.msgs[2].data, std::string(jpeg.begin(), jpeg.end()));
    }
    np_stAVParameter av;
    // Filled with a value that is not expected anywhere, so a field the call leaves alone stands
    // out. The check that reserved[0] is 0 depends on this: with a cleared record it would pass
    // even if nothing had been written.
    memset(&av, 0xEE, sizeof av);
    ASSERT_EQ(NP_GetAVParameterSupported(m_np, &av), 0);
    EXPECT_EQ(av.video_kind, 2u);
    EXPECT_EQ(av.audio_codec, 259u);
    // One resolution code per stream: 2 for the first and 6 for the second. The entry after the
    // last stream is set to 0xFF, which is how a reader of the record finds the end.
    EXPECT_EQ(av.reso[0], 2);
    EXPECT_EQ(av.reso[1], 6);
    EXPECT_EQ(av.reso[2], 0xFF);
    EXPECT_EQ(av.audio_format, 14);
    EXPECT_EQ(av.chn_num, 1);
    EXPECT_EQ(av.reserved[0], 0);
    // The test's requests, in order; the password is in no line camsim wrote.
    EXPECT_EQ(getLinesFrom(0, 3), (std::vector<std::string>{"GET /mjpeg/snap.cgi?chn=1",
                                                            "GET /zq-cgi/av.cgi?cmd=getvideoattr&cmd=getaencattr",
                                                            "GET /zq-cgi/device.cgi?cmd=getdeviceinfo"}));
    // The part with the space is looked for as it stands in kPassword, first in the request log
    // and then in what camsim printed.
    EXPECT_EQ(readText(m_dir.file("requests.log")).find("pa ss"), std::string::npos);
    EXPECT_EQ(m_cam.err().find("pa ss"), std::string::npos);
}

TEST_F(NpE2E, ACallbackRegisteredAfterTheTestLosesNoStatus)
{
    const uint16_t port = startCamsim();
    const np_stConnectInfo info = connectInfo(port);
    // Until the connection test is done, NP_SendMsg answers with an error, so the call is repeated
    // until it gives 0. At that moment nobody has registered yet, and the library must have kept
    // both statuses and the snapshot for a later callback.
    ASSERT_EQ(NP_Connect(m_np, &info), 0);
    // Connected before anyone listens: 274 only sets a flag, so it tells when the test is done.
    ASSERT_TRUE(waitFor([&] { return NP_SendMsg(m_np, VXP2P_MSG_START_AUDIO, nullptr, 0) == 0; }, 8000));
    NP_SetRecvMsgCallback(m_np, onMsg, &m_rec);
    ASSERT_TRUE(m_rec.sawCount(VXP2P_MSG_SNAPSHOT_RESP, 1, 3000));
    // Status 0 was due long before the callback existed. The text shows that the kept statuses are
    // handed over in their original order, and once each.
    EXPECT_EQ(chtest::statusText(m_rec.statuses()), "0 11 ");
}

// The snapshot after the connect and one asked for (296): the --snapshot file byte for byte, or
// camsim's bars at its video size; both decode with FFmpeg.
TEST_F(NpE2E, SnapshotsAreTheGivenPictureOrTheBars)
{
    const std::vector<uint8_t> given = writeJpeg(m_dir.file("snap.jpg"));
    ASSERT_FALSE(given.empty());
    const chtest::SnapshotCase cases[] = {
        {"given picture", {"--snapshot", m_dir.file("snap.jpg")}, std::string(given.begin(), given.end()), 320, 240},
        {"default bars", {"--video-size", "480x272"}, "", 480, 272},
    };
    for (const chtest::SnapshotCase& c : cases) {
        SCOPED_TRACE(c.label);
        {
            std::lock_guard<std::mutex> g(m_rec.mutex);
            // The counts of 1 and 2 below are meant for this case alone. Without clearing, the
            // snapshots of the case before would satisfy them at once and would then be compared
            // with the wrong picture.
            m_rec.msgs.clear();
        }
        const uint16_t port = startCamsim(c.options);
        ASSERT_NE(port, 0);
        ASSERT_TRUE(connectOk(port));
        ASSERT_TRUE(m_rec.sawCount(VXP2P_MSG_SNAPSHOT_RESP, 1, 8000));
        // The first snapshot came by itself after the connect, so this request brings the second.
        // Both are then held against the same expectation.
        ASSERT_EQ(NP_SendMsg(m_np, VXP2P_MSG_SNAPSHOT, nullptr, 0), 0);
        ASSERT_TRUE(m_rec.sawCount(VXP2P_MSG_SNAPSHOT_RESP, 2, 8000));
        for (const auto& answer : m_rec.of(VXP2P_MSG_SNAPSHOT_RESP))
            EXPECT_EQ(chtest::snapshotMismatch(answer.data, c, m_dir.path()), "");
        // Disconnecting before the camera is stopped ends the session in order; otherwise the stop
        // could be reported as a lost connection. The same object then connects again in the next
        // round, to another port.
        EXPECT_EQ(NP_Disconnect(m_np), 0);
        m_cam.stop(SIGTERM, 3000);
    }
}

// A start, and a restart into the same output file, read the port from their own start line, never
// from a line an earlier run left there.
TEST_F(NpE2E, ARestartReadsItsOwnPortNotThePreviousRunsLine)
{
    // Puts a start line with port 1 into the very file that camsim's output goes to, before its
    // first start. A reader that took the first matching line would return 1.
    std::ofstream(m_dir.file("camsim.err")) << "camsim: address mode on 127.0.0.1:1\n";
    const uint16_t first = startCamsim();
    ASSERT_NE(first, 0);
    EXPECT_NE(first, 1) << "the stale line was read";
    ASSERT_TRUE(connectOk(first));
    EXPECT_EQ(NP_Disconnect(m_np), 0);
    for (int i = 0; i < 3; ++i) {
        // Each round appends a further start line, so from here on the earlier lines are real ones
        // with ports that may look quite plausible. Connecting to the reported port is what tells
        // the right line from an old one.
        ASSERT_TRUE(m_cam.restart()) << m_cam.why();
        ASSERT_NE(m_cam.port(), 0);
        // Where it says it listens, it answers (the run before is gone).
        const np_stConnectInfo info = connectInfo(uint16_t(m_cam.port()));
        Recorder rec;
        NP_RTSP* np = nullptr;
        ASSERT_EQ(NP_Create(&np), 0);
        NP_SetRecvMsgCallback(np, onMsg, &rec);
        ASSERT_EQ(NP_Connect(np, &info), 0);
        EXPECT_TRUE(rec.sawStatus(CONNECT_STATUS_CONNECTED, 8000)) << chtest::statusText(rec.statuses());
        // The object goes before the recorder of this round, to which its callback points.
        NP_Destroy(&np);
    }
}

TEST_F(NpE2E, WrongPasswordNothingListeningAndOnlyStore)
{
    const uint16_t port = startCamsim();
    // A refused password is status 8, reported even to a callback registered afterwards.
    np_stConnectInfo info = connectInfo(port, "wrong");
    // The connect is accepted although the password is wrong: the refusal is found out by the
    // connection test that runs afterwards and arrives as a status.
    ASSERT_EQ(NP_Connect(m_np, &info), 0);
    NP_SetRecvMsgCallback(m_np, onMsg, &m_rec);
    ASSERT_TRUE(m_rec.sawStatus(CONNECT_STATUS_WRONG_USER_PWD, 8000)) << chtest::statusText(m_rec.statuses());
    // After a refusal the calls give their own error, so the application can tell a wrong password
    // from a camera that is not there, which gives NP_ERR_NOT_CONNECTED further below. The state
    // is looked at before the arguments: the null record in the next line still gets the login
    // error.
    EXPECT_EQ(NP_SendMsg(m_np, VXP2P_MSG_GET_CAMERA_PARAM, nullptr, 0), NP_ERR_LOGIN_REFUSED);
    EXPECT_EQ(NP_GetAVParameterSupported(m_np, nullptr), NP_ERR_LOGIN_REFUSED);
    EXPECT_TRUE(logged("AUTH 401 /mjpeg/snap.cgi?chn=1", 2000));
    // The thread of the connection test has ended but may not be joined yet at the moment the
    // status arrives, so the count is polled down to 0. It must get there without a disconnect.
    EXPECT_TRUE(waitFor([&] { return NP_Testing_EndedThreads(m_np) == 0; }, 2000)) << NP_Testing_EndedThreads(m_np);

    // Nothing listening: status 3 at once, and no probe follows.
    Recorder other;
    NP_RTSP* np2 = nullptr;
    ASSERT_EQ(NP_Create(&np2), 0);
    NP_SetRecvMsgCallback(np2, onMsg, &other);
    const auto t0 = Clock::now();
    // The port comes from FreeLoopbackPort, so nothing is expected to listen on it and the connect
    // is refused by this computer itself. That is why the failure must arrive quickly and not
    // after a connect timeout.
    info = connectInfo(FreeLoopbackPort());
    ASSERT_EQ(NP_Connect(np2, &info), 0);
    ASSERT_TRUE(other.sawStatus(CONNECT_STATUS_CONNECT_FAILED, 5000));
    EXPECT_LT(p2ptest::secondsSince(t0), 4.0);
    EXPECT_EQ(chtest::statusText(other.statuses()), "0 3 ");
    EXPECT_EQ(NP_SendMsg(np2, VXP2P_MSG_GET_CAMERA_PARAM, nullptr, 0), NP_ERR_NOT_CONNECTED);
    EXPECT_TRUE(waitFor([&] { return NP_Testing_EndedThreads(np2) == 0; }, 2000)) << NP_Testing_EndedThreads(np2);

    // onlyStore starts nothing; a later connect uses the stored data.
    info = connectInfo(port, kPassword, 1);
    // With onlyStore set the call returns 0 like a normal connect. The unchanged history in the
    // next line, still from the failed attempt, shows that no connection test was started.
    ASSERT_EQ(NP_Connect(np2, &info), 0);
    EXPECT_EQ(chtest::statusText(other.statuses()), "0 3 ");
    info.onlyStore = 0;
    ASSERT_EQ(NP_Connect(np2, &info), 0);
    EXPECT_TRUE(other.sawStatus(CONNECT_STATUS_CONNECTED, 8000)) << chtest::statusText(other.statuses());
    EXPECT_EQ(NP_Disconnect(np2), 0);
    EXPECT_EQ(NP_SendMsg(np2, VXP2P_MSG_GET_CAMERA_PARAM, nullptr, 0), NP_ERR_NOT_CONNECTED);
    // A disconnected object connects again: a new test and a new command thread.
    ASSERT_EQ(NP_Connect(np2, &info), 0);
    // The history runs over the object's whole life: "0 3" is the refused attempt, the first "0
    // 11" the connect after the store and the second the one after the disconnect. The disconnect
    // itself adds no status.
    EXPECT_TRUE(waitFor([&] { return chtest::statusText(other.statuses()) == "0 3 0 11 0 11 "; }, 8000))
        << chtest::statusText(other.statuses());
    // Taken before the query, so the wait below is for one more answer than there was. This shows
    // that the new command thread works, which the status alone would not.
    const size_t answers = other.of(VXP2P_MSG_GET_CAMERA_PARAM_RESP).size();
    ASSERT_EQ(NP_SendMsg(np2, VXP2P_MSG_GET_CAMERA_PARAM, nullptr, 0), 0);
    EXPECT_TRUE(other.sawCount(VXP2P_MSG_GET_CAMERA_PARAM_RESP, answers + 1, 5000));
    NP_Destroy(&np2);
}

TEST_F(NpE2E, AStoppedCameraIsReportedLostWithinNineSecondsAcrossStreamStartsAndStops)
{
    const uint16_t port = startCamsim();
    ASSERT_TRUE(connectOk(port));
    // Starting and stopping the stream leaves the probe running.
    NP_SendMsg(m_np, VXP2P_MSG_START_VIDEO, nullptr, 0);
    EXPECT_EQ(NP_SendMsg(m_np, VXP2P_MSG_STOP_VIDEO, nullptr, 0), 0);
    EXPECT_EQ(NP_SendMsg(m_np, VXP2P_MSG_STOP_AUDIO, nullptr, 0), 0);
    m_cam.stop(SIGTERM, 3000);
    const auto t0 = Clock::now();
    // The wait is longer than the bound checked next. A report that comes too late then fails with
    // its measured time instead of looking like one that never came.
    ASSERT_TRUE(m_rec.sawStatus(CONNECT_STATUS_DISCONNECTED, 12000)) << chtest::statusText(m_rec.statuses());
    // Half a second is added to the nine for the way from the library through the callback to this
    // thread. The clock starts when stop has returned.
    EXPECT_LE(p2ptest::secondsSince(t0), 9.5);
    // The loss is reported once, and the object does not try to connect again on its own: a new
    // attempt would add another 0.
    EXPECT_EQ(chtest::statusText(m_rec.statuses()), "0 11 4 ");
    EXPECT_EQ(NP_SendMsg(m_np, VXP2P_MSG_GET_CAMERA_PARAM, nullptr, 0), NP_ERR_NOT_CONNECTED);
    // The ended connection test is joined at once, not at a Disconnect that may never come.
    EXPECT_TRUE(waitFor([&] { return NP_Testing_EndedThreads(m_np) == 0; }, 2000)) << NP_Testing_EndedThreads(m_np);
}

TEST_F(NpE2E, EveryMessageAnswersWithCamsimsValuesAndItsRequestLines)
{
    const uint16_t port = startCamsim();
    ASSERT_TRUE(connectOk(port));

    // One row per message: what is sent, the request lines camsim must log, the answers.
    tag_MSG_GET_CAMERA_PARAM_RESP set;
    memset(&set, 0, sizeof set);
    // The codes are those of the capability, 2 for the first stream and 6 for the second.
    set.resolution = 6;  // the code of stream 1; the step targets index 2 - 1 - 1 = 0, the current one
    set.vbright = 61;
    set.vcontrast = 39;
    set.vsaturation = 71;
    // One field carries two switches. The value 3 must come out as flip=on and mirror=on in the
    // same request, and the query after the set must read 3 again.
    set.flip = 3;
    set.mode = 1;
    set.irled = 1;
    set.kbps = 1500;
    set.fps = 20;
    // The bytes are set one by one because each belongs to one text region: byte 0 to region 0,
    // turned off, and byte 1 to region 1, turned on. Read back as a number on a little-endian
    // machine this is 0x0100.
    reinterpret_cast<uint8_t*>(&set.osd_flags)[0] = 0;
    reinterpret_cast<uint8_t*>(&set.osd_flags)[1] = 1;
    strcpy(set.osdname, "Hall & Door=1 #2");
    // The ten lowest bits are set, so the message covers all the settings filled in above. The
    // mask comes back in each answer, from which the caller sees which set the answer belongs to.
    set.set_mask = 0x3FF;
    tag_MSG_PTZ_CONTROL_REQ left{}, preset{};
    left.command = PTZ_CMD_LEFT;
    preset.command = PTZ_CMD_PRESET_STORE;
    // Presets count from 0 in the record and from 1 in the camera's request, so 4 must be sent as
    // number=5.
    preset.param = 4;

    struct Row {
        int id;
        std::string payload;
        std::vector<std::string> lines;
        // An id of 0 stands for a message that has no answer; its request line is then all that is
        // checked.
        unsigned answerId;
        // Counted from the start of the test and not per row, because the recorder is never
        // cleared here. The snapshot row needs 2, as the connect already brought one, and the
        // camera parameters need 1 in the first row and 2 in the last.
        size_t answers;
    };
    const std::vector<Row> rows = {
        {VXP2P_MSG_GET_CAMERA_PARAM, "",
         {"GET /zq-cgi/av.cgi?cmd=getimageattr&cmd=getosdattr&cmd=getvideoattr&cmd=getvencattr&chn=0",
          "GET /zq-cgi/irctrl.cgi?cmd=getinfrared"},
         VXP2P_MSG_GET_CAMERA_PARAM_RESP, 1},
        {VXP2P_MSG_SET_CAMERA_PARAM, std::string(reinterpret_cast<char*>(&set), sizeof set),
         {"GET /zq-cgi/av.cgi?cmd=setimageattr&brightness=61&contrast=39&saturation=71&flip=on&mirror=on",
          "GET /zq-cgi/av.cgi?cmd=setosdattr&region=0&show=0&cmd=setosdattr&region=1&show=1&name=Hall%20%26%20Door%3D1%20%232",
          "GET /zq-cgi/av.cgi?cmd=setvideoattr&vinorm=N", "GET /zq-cgi/irctrl.cgi?cmd=setinfrared&infraredstatus=open",
          "GET /zq-cgi/av.cgi?cmd=setvencattr&chn=0&bps=1500&fps=20"},
         VXP2P_MSG_SET_CAMERA_PARAM_RESP, 6},
        {VXP2P_MSG_PTZ_CONTROL, std::string(reinterpret_cast<char*>(&left), sizeof left),
         {"GET /zq-cgi/ptz.cgi?cmd=mobileptzctrl&act=left"}, VXP2P_MSG_PTZ_CONTROL_RESP, 1},
        {VXP2P_MSG_PTZ_CONTROL, std::string(reinterpret_cast<char*>(&preset), sizeof preset),
         {"GET /zq-cgi/ptz.cgi?cmd=preset&act=set&status=1&number=5"}, VXP2P_MSG_PTZ_CONTROL_RESP, 1},
        {VXP2P_MSG_SNAPSHOT, "", {"GET /mjpeg/snap.cgi?chn=2"}, VXP2P_MSG_SNAPSHOT_RESP, 2},
        {VXP2P_MSG_GET_DEVICE_VERSION, "",
         {"GET /zq-cgi/device.cgi?cmd=getdeviceinfo", "GET /zq-cgi/net.cgi?cmd=gethttpport&cmd=getnetattr",
          "GET /zq-cgi/status.cgi?cmd=getdevstatus"},
         VXP2P_MSG_GET_DEVICE_VERSION_RESP, 1},
        {VXP2P_MSG_FORMAT_SDCARD, "", {"GET /zq-cgi/device.cgi?cmd=sdfrmt"}, 0, 0},
        {VXP2P_MSG_REBOOT_DEVICE, "", {"GET /zq-cgi/device.cgi?cmd=sysreboot"}, 0, 0},
        {VXP2P_MSG_RESTORE_FACTORY, "", {"GET /zq-cgi/device.cgi?cmd=sysreset"}, 0, 0},
        // After the set, the query answers the new values.
        {VXP2P_MSG_GET_CAMERA_PARAM, "",
         {"GET /zq-cgi/av.cgi?cmd=getimageattr&cmd=getosdattr&cmd=getvideoattr&cmd=getvencattr&chn=0",
          "GET /zq-cgi/irctrl.cgi?cmd=getinfrared"},
         VXP2P_MSG_GET_CAMERA_PARAM_RESP, 2},
    };
    for (const Row& r : rows) {
        // The mark is taken before the message is sent, so the lines compared below are those of
        // this row. An extra request already logged would make the lists differ.
        const size_t mark = logLines().size();
        // NP_SendMsg takes a pointer to non-const characters, so the row's constant payload is
        // copied. An empty one goes in as a null pointer with length 0, not as a pointer to
        // nothing.
        std::string payload = r.payload;
        ASSERT_EQ(NP_SendMsg(m_np, r.id, payload.empty() ? nullptr : &payload[0], int(payload.size())), 0) << r.id;
        EXPECT_EQ(getLinesFrom(mark, r.lines.size()), r.lines) << "message " << r.id;
        if (r.answerId) {
            EXPECT_TRUE(m_rec.sawCount(r.answerId, r.answers, 5000)) << "message " << r.id;
        }
    }
    // Messages that are dropped or refused send nothing.
    const size_t mark = logLines().size();
    EXPECT_EQ(NP_SendMsg(m_np, VXP2P_MSG_GET_PUSH_INFO, nullptr, 0), NP_ERR_NOT_SUPPORTED);
    EXPECT_EQ(NP_SendMsg(m_np, VXP2P_MSG_USER_BASE, nullptr, 0), 0);
    tag_MSG_PTZ_CONTROL_REQ none{};
    none.command = 5;
    EXPECT_EQ(NP_SendMsg(m_np, VXP2P_MSG_PTZ_CONTROL, reinterpret_cast<char*>(&none), sizeof none), 0);
    EXPECT_EQ(NP_SendMsg(m_np, VXP2P_MSG_PTZ_CONTROL, reinterpret_cast<char*>(&none), 2), 0);  // too short: dropped
    // The format request is here as a marker. Messages are worked off in the order they were
    // queued, so once its line is in the log the ones before it have been dealt with. If its line
    // is the only one since the mark, they sent nothing.
    ASSERT_EQ(NP_SendMsg(m_np, VXP2P_MSG_FORMAT_SDCARD, nullptr, 0), 0);
    EXPECT_EQ(getLinesFrom(mark, 1), std::vector<std::string>{"GET /zq-cgi/device.cgi?cmd=sdfrmt"});
    // Both belong to the two PTZ rows of the table. The unknown command and the payload that was
    // too short brought no answer either, although NP_SendMsg returned 0 for them.
    EXPECT_EQ(m_rec.of(VXP2P_MSG_PTZ_CONTROL_RESP).size(), 2u);

    // The records, with camsim's values.
    const auto params = m_rec.of(VXP2P_MSG_GET_CAMERA_PARAM_RESP);
    ASSERT_EQ(params.size(), 2u);
    ASSERT_EQ(params[0].data.size(), sizeof(tag_MSG_GET_CAMERA_PARAM_RESP));
    auto p = recordOf<tag_MSG_GET_CAMERA_PARAM_RESP>(params[0]);
    // The first record was read before the set and shows camsim's starting values, which differ
    // from the ones sent. Without this the second record would not prove that the set had any
    // effect.
    EXPECT_EQ(p.resolution, 2);
    EXPECT_EQ(p.vbright, 50);
    EXPECT_EQ(p.vcontrast, 45);
    EXPECT_EQ(p.vsaturation, 55);
    EXPECT_EQ(p.osd_flags, 0x0101);
    EXPECT_STREQ(p.osdname, "camsim");
    EXPECT_EQ(p.mode, 0);
    EXPECT_EQ(p.flip, 0);
    EXPECT_EQ(p.kbps, 2048);
    EXPECT_EQ(p.fps, 25);
    EXPECT_EQ(p.irled, 2);
    // The second record was asked for after the set in the same queue, so it must already hold the
    // new values. The name, with its space, '&', '=' and '#', shows that the escaping in the
    // request was undone by the camera.
    p = recordOf<tag_MSG_GET_CAMERA_PARAM_RESP>(params[1]);
    EXPECT_EQ(p.vbright, 61);
    EXPECT_EQ(p.vcontrast, 39);
    EXPECT_EQ(p.vsaturation, 71);
    EXPECT_EQ(p.osd_flags, 0x0100);
    EXPECT_STREQ(p.osdname, "Hall & Door=1 #2");
    EXPECT_EQ(p.mode, 1);
    EXPECT_EQ(p.flip, 3);
    EXPECT_EQ(p.kbps, 1500);
    EXPECT_EQ(p.fps, 20);
    EXPECT_EQ(p.irled, 1);

    for (const auto& m : m_rec.of(VXP2P_MSG_SET_CAMERA_PARAM_RESP)) {
        const auto r = recordOf<tag_MSG_SET_CAMERA_PARAM_RESP>(m);
        EXPECT_EQ(m.data.size(), 16u);
        EXPECT_EQ(r.result, 0);
        EXPECT_EQ(r.mask, 0x3FF);
    }
    for (const auto& m : m_rec.of(VXP2P_MSG_PTZ_CONTROL_RESP))
        EXPECT_EQ(recordOf<tag_MSG_PTZ_CONTROL_RESP>(m).result, 0);

    const auto snaps = m_rec.of(VXP2P_MSG_SNAPSHOT_RESP);
    ASSERT_EQ(snaps.size(), 2u);
    // camsim's default picture, the same each time (what it shows: SnapshotsAreTheGivenPictureOrTheBars).
    EXPECT_EQ(snaps[1].data, snaps[0].data);
    EXPECT_EQ(snaps[1].data.compare(0, 2, "\xFF\xD8"), 0);

    const auto versions = m_rec.of(VXP2P_MSG_GET_DEVICE_VERSION_RESP);
    ASSERT_EQ(versions.size(), 1u);
    ASSERT_EQ(versions[0].data.size(), 352u);
    const auto v = recordOf<tag_MSG_GET_DEVICE_VERSION_RESP>(versions[0]);
    EXPECT_STREQ(v.fwddns_app_ver, "2.1.5.12");
    EXPECT_EQ(v.product_line, 'X');  // the letter of series 5
    const uint8_t ip[4] = {127, 0, 0, 1};
    EXPECT_EQ(memcmp(v.lanip4, ip, 4), 0);
    // The port is the one this object connected to. It is chosen anew at each camsim start, so a
    // fixed number in the record could not pass here.
    EXPECT_EQ(v.lantcp_port, port);
    const uint8_t mac[6] = {0x00, 0x11, 0x22, 0xAA, 0xBB, 0xCC};
    EXPECT_EQ(memcmp(v.mac, mac, 6), 0);

    // Start video on a two-stream device without a payload takes stream 1; an unknown
    // resolution is refused before anything is opened.
    tag_MSG_START_VIDEO_REQ sv{};
    sv.reso = 4;
    EXPECT_EQ(NP_SendMsg(m_np, VXP2P_MSG_START_VIDEO, reinterpret_cast<char*>(&sv), sizeof sv), NP_ERR_BAD_ARGUMENT);
    EXPECT_EQ(NP_SendMsg(m_np, VXP2P_MSG_START_AUDIO, nullptr, 0), 0);
    // A negative length is refused even though the pointer is null and the message takes no
    // payload.
    EXPECT_EQ(NP_SendMsg(m_np, VXP2P_MSG_GET_CAMERA_PARAM, nullptr, -1), NP_ERR_BAD_ARGUMENT);
}

TEST_F(NpE2E, TalkBytesArriveByteExactAndTheConnectionIsTheDevicesOwn)
{
    const uint16_t port = startCamsim();
    ASSERT_TRUE(connectOk(port));
    std::string data(300, '\0');
    // The step of 7 is odd, so 300 bytes run through all 256 byte values. Zero bytes and line ends
    // are among them, and a place that treated the data as text would cut or change it.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = char(i * 7 + 3);
    // Before a talk open there is no packet buffer.
    EXPECT_EQ(NP_SendTalkData(m_np, data.data(), int(data.size()), 0), NP_ERR_BAD_ARGUMENT);
    ASSERT_EQ(NP_SendMsg(m_np, VXP2P_MSG_START_TALK, nullptr, 0), 0);
    ASSERT_TRUE(m_rec.sawCount(VXP2P_MSG_START_TALK_RESP, 1, 5000));
    EXPECT_EQ(recordOf<tag_MSG_START_TALK_RESP>(m_rec.of(VXP2P_MSG_START_TALK_RESP)[0]).result, 0);
    // Opening a second time while the talk is open is no failure but gets its own result, 1
    // instead of 0. The connection stays in use, as the data sent below shows.
    ASSERT_EQ(NP_SendMsg(m_np, VXP2P_MSG_START_TALK, nullptr, 0), 0);
    ASSERT_TRUE(m_rec.sawCount(VXP2P_MSG_START_TALK_RESP, 2, 5000));
    EXPECT_EQ(recordOf<tag_MSG_START_TALK_RESP>(m_rec.of(VXP2P_MSG_START_TALK_RESP)[1]).result, 1);

    // The result counts the 24 bytes put before the data: 300 + 24 = 324. With 2024 bytes the
    // packet is 2048 long, which is the most it can hold, so 2025 is the first length refused
    // further down.
    EXPECT_EQ(NP_SendTalkData(m_np, data.data(), int(data.size()), 0), 324);
    const std::string more(2024, 'x');
    EXPECT_EQ(NP_SendTalkData(m_np, more.data(), int(more.size()), 0), 2048);
    // Longer than one packet holds: refused, nothing sent.
    const std::string tooLong(2025, 'y');
    EXPECT_EQ(NP_SendTalkData(m_np, tooLong.data(), int(tooLong.size()), 0), NP_ERR_BAD_ARGUMENT);
    EXPECT_EQ(NP_SendTalkData(m_np, nullptr, 10, 0), NP_ERR_BAD_ARGUMENT);
    EXPECT_TRUE(logged("TALK format=1 rate=16000 bytes=2024", 5000));
    // The short wait is enough, because this packet was sent before the one whose line has just
    // been seen.
    EXPECT_TRUE(logged("TALK format=1 rate=16000 bytes=300", 100));
    // The camera's output is the data of both packets joined, without the 24 bytes in front of
    // each. The refused calls have left nothing in it.
    EXPECT_EQ(readText(m_dir.file("talk.raw")), data + more);

    ASSERT_EQ(NP_SendMsg(m_np, VXP2P_MSG_STOP_TALK, nullptr, 0), 0);
    EXPECT_TRUE(logged("TALK close", 5000));
    // After a stop the error differs from the one before the first open: there is a packet buffer
    // now, but no connection. The wait for "TALK close" makes sure that the stop, which goes
    // through the queue, has been carried out.
    EXPECT_EQ(NP_SendTalkData(m_np, data.data(), int(data.size()), 0), NP_ERR_NO_TALK);

    // A second device's talk is its own connection.
    Recorder other;
    NP_RTSP* np2 = nullptr;
    ASSERT_EQ(NP_Create(&np2), 0);
    const np_stConnectInfo info = connectInfo(port);
    NP_SetRecvMsgCallback(np2, onMsg, &other);
    ASSERT_EQ(NP_Connect(np2, &info), 0);
    ASSERT_TRUE(other.sawStatus(CONNECT_STATUS_CONNECTED, 8000));
    ASSERT_EQ(NP_SendMsg(m_np, VXP2P_MSG_START_TALK, nullptr, 0), 0);
    ASSERT_TRUE(m_rec.sawCount(VXP2P_MSG_START_TALK_RESP, 3, 5000));
    ASSERT_EQ(NP_SendMsg(np2, VXP2P_MSG_START_TALK, nullptr, 0), 0);
    ASSERT_TRUE(other.sawCount(VXP2P_MSG_START_TALK_RESP, 1, 5000));
    EXPECT_EQ(recordOf<tag_MSG_START_TALK_RESP>(other.of(VXP2P_MSG_START_TALK_RESP)[0]).result, 0);
    // Disconnect closes the device's talk connection; the other device talks on.
    ASSERT_EQ(NP_Disconnect(m_np), 0);
    EXPECT_TRUE(waitFor(
        [&] {
            // The first close is from the stop above and the second from the disconnect. The count
            // must be exactly 2: a third would mean that the other device's connection had been
            // closed too.
            int n = 0;
            for (const std::string& l : logLines())
                n += l == "TALK close";
            return n == 2;
        },
        5000));
    // 160 bytes and the 24 before them make 184, so the second device still sends on its own
    // connection after the first one has gone.
    EXPECT_EQ(NP_SendTalkData(np2, data.data(), 160, 0), 184);
    NP_Destroy(&np2);
}

namespace {

// Whether a connect from this machine to 127.0.0.1:port is waiting for its answer (SYN sent).
bool connectPendingTo(uint16_t port)
{
    char want[16];
    snprintf(want, sizeof want, "0100007F:%04X", port);
    std::istringstream in(readText("/proc/net/tcp"));
    std::string line;
    std::getline(in, line);  // the column names
    while (std::getline(in, line)) {
        std::istringstream f(line);
        std::string slot, local, remote, state;
        f >> slot >> local >> remote >> state;
        // The fourth column is the connection state in hexadecimal, and 02 is SYN_SENT. Comparing
        // the remote side finds connects that go to the port, not the listener, whose own address
        // is in the local column.
        if (remote == want && state == "02")
            return true;
    }
    return false;
}

}  // namespace

// The talk lock guards the talk state, not the socket: while the command thread's talk connect
// waits on a peer that does not answer, a talk call from another thread answers at once.
TEST_F(NpE2E, ATalkPeerThatDoesNotAnswerHoldsNoOtherCall)
{
    const uint16_t port = startCamsim();
    ASSERT_TRUE(connectOk(port));
    ASSERT_EQ(NP_SendMsg(m_np, VXP2P_MSG_START_TALK, nullptr, 0), 0);
    ASSERT_TRUE(m_rec.sawCount(VXP2P_MSG_START_TALK_RESP, 1, 5000));
    ASSERT_EQ(NP_SendMsg(m_np, VXP2P_MSG_STOP_TALK, nullptr, 0), 0);
    ASSERT_TRUE(logged("TALK close", 5000));
    const std::string data(300, 'a');
    // "TALK close" is what the camera saw. The library's own state is what counts for the rest of
    // the test, so it is polled until the library itself says that no talk is open.
    ASSERT_TRUE(waitFor([&] { return NP_SendTalkData(m_np, data.data(), int(data.size()), 0) == NP_ERR_NO_TALK; }, 2000));

    // The camera goes; in its place a listener whose queue is full, so a new connect gets no
    // answer until its own bound (2 s) runs out.
    m_cam.stop(SIGTERM, 3000);
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    const int one = 1;
    // camsim has just used this port, and its closed connections may still be held by the kernel.
    // Without the option the bind could fail because of them.
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0) << strerror(errno);
    // A backlog of 0 keeps the queue as short as possible. Since nothing ever accepts, the
    // connections made below stay in it, and Linux then leaves further connects without an answer
    // instead of refusing them.
    ASSERT_EQ(listen(listener, 0), 0);
    std::vector<int> fillers;
    for (int i = 0; i < 2; ++i) {
        // Non-blocking, because the connect of a filler may itself get no answer; this thread
        // would then hang here. The sockets stay open until the end of the test so that the queue
        // stays full.
        const int f = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        connect(f, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        fillers.push_back(f);
    }

    const auto opened = Clock::now();
    ASSERT_EQ(NP_SendMsg(m_np, VXP2P_MSG_START_TALK, nullptr, 0), 0);
    // Still a single answer means that the second open has no result yet. The call timed below is
    // thus made while the open is under way, not after it.
    ASSERT_TRUE(waitFor([&] { return connectPendingTo(port) && m_rec.of(VXP2P_MSG_START_TALK_RESP).size() == 1; }, 3000))
        << "the talk connect never waited";
    const auto t0 = Clock::now();
    EXPECT_EQ(NP_SendTalkData(m_np, data.data(), int(data.size()), 0), NP_ERR_NO_TALK);
    // Far below the two seconds for which the connect can wait. A talk call that had to wait for
    // the lock would need most of that time.
    EXPECT_LT(p2ptest::secondsSince(t0), 0.2) << "the talk call waited for the talk connect";
    // The open fails at its bound.
    ASSERT_TRUE(m_rec.sawCount(VXP2P_MSG_START_TALK_RESP, 2, 5000));
    EXPECT_EQ(recordOf<tag_MSG_START_TALK_RESP>(m_rec.of(VXP2P_MSG_START_TALK_RESP)[1]).result, 2);
    // Shows that the open did wait for its peer. Had the connect been refused at once, the check
    // of the other call's time would have proved nothing.
    EXPECT_GE(p2ptest::secondsSince(opened), 1.5);
    for (int f : fillers)
        close(f);
    close(listener);
}

TEST_F(NpE2E, G711TalkPacksTwoBlocksPerPacket)
{
    {
        // The stream lives in its own block so that it is closed, and the settings are on disk,
        // before camsim starts and reads them. Since the file replaces the default settings, it
        // also has to name the user and password the test logs in with.
        std::ofstream conf(m_dir.file("cam.conf"));
        conf << "user3_name=admin\nuser3_pwd=" << kPassword << "\naeformat=g711a\nsamplerate=8000\n";
    }
    const uint16_t port = startCamsim();
    ASSERT_TRUE(connectOk(port));
    np_stAVParameter av;
    ASSERT_EQ(NP_GetAVParameterSupported(m_np, &av), 0);
    // Codec 258 and format 2 are what g711a at 8000 gives here, in place of the 259 and 14 of
    // camsim's default settings. The talk format is expected to follow from this, as the log lines
    // below show.
    EXPECT_EQ(av.audio_codec, 258u);
    EXPECT_EQ(av.audio_format, 2);
    ASSERT_EQ(NP_SendMsg(m_np, VXP2P_MSG_START_TALK, nullptr, 0), 0);
    ASSERT_TRUE(m_rec.sawCount(VXP2P_MSG_START_TALK_RESP, 1, 5000));
    // Four blocks of 160 bytes, which two packets of 320 carry completely.
    std::string data(640, '\0');
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = char(i ^ 0x55);
    // The length must be a multiple of the 160-byte block, so 100 is refused as a whole. Nothing
    // of it may be kept, or it would turn up at the front of the talk output compared at the end.
    EXPECT_EQ(NP_SendTalkData(m_np, data.data(), 100, 0), NP_ERR_TALK_LENGTH);
    // Of the three blocks the first two fill a packet: 320 + 24 = 344 bytes sent. The next call
    // brings one block, which joins the kept one to make a second packet of 344, although just 160
    // bytes were handed in.
    EXPECT_EQ(NP_SendTalkData(m_np, data.data(), 480, 0), 344);  // one packet, the third block kept
    EXPECT_EQ(NP_SendTalkData(m_np, data.data() + 480, 160, 0), 344);
    EXPECT_TRUE(waitFor(
        [&] {
            int n = 0;
            for (const std::string& l : logLines())
                n += l == "TALK format=5 rate=8000 bytes=320";
            return n == 2;
        },
        5000));
    // The kept block must be sent once and in its place. The camera's output equals the four
    // blocks in order, so none was lost, doubled or swapped at the border between the two calls.
    EXPECT_EQ(readText(m_dir.file("talk.raw")), data);
}

TEST_F(NpE2E, StaleNoncesAreRenewedWithoutAFailure)
{
    const uint16_t port = startCamsim({"--nonce-life", "1"});
    ASSERT_TRUE(connectOk(port));
    size_t sent = 0;
    // Keep asking until camsim has called a nonce stale at least once; every query answers.
    ASSERT_TRUE(waitFor(
        [&] {
            // Only accepted queries are counted, because `sent` is the number of answers waited
            // for. Waiting after each one also keeps the queue from filling up with queries.
            if (NP_SendMsg(m_np, VXP2P_MSG_GET_CAMERA_PARAM, nullptr, 0) == 0)
                ++sent;
            m_rec.sawCount(VXP2P_MSG_GET_CAMERA_PARAM_RESP, sent, 3000);
            for (const std::string& l : logLines())
                if (l.compare(0, 11, "AUTH stale ") == 0)
                    return true;
            return false;
        },
        8000));
    // As many answers as queries: the query that met the stale nonce was answered as well, so the
    // renewal stays hidden from the caller.
    ASSERT_TRUE(m_rec.sawCount(VXP2P_MSG_GET_CAMERA_PARAM_RESP, sent, 5000));
    for (const auto& m : m_rec.of(VXP2P_MSG_GET_CAMERA_PARAM_RESP))
        EXPECT_EQ(recordOf<tag_MSG_GET_CAMERA_PARAM_RESP>(m).vbright, 50);
}

TEST_F(NpE2E, AFullCommandQueueIsReported)
{
    // The fourth answer never ends, so the command thread is held in the query below.
    const uint16_t port = startCamsim({"--http-fault", "lying-length", "--fault-after", "3"});
    ASSERT_TRUE(connectOk(port));
    ASSERT_EQ(NP_SendMsg(m_np, VXP2P_MSG_GET_CAMERA_PARAM, nullptr, 0), 0);
    // This message does nothing when it is taken from the queue, so it is good for filling it. Two
    // of 8000 bytes fit behind the query that is under way and a third does not.
    std::string big(8000, 'b');
    EXPECT_EQ(NP_SendMsg(m_np, VXP2P_MSG_USER_BASE, &big[0], int(big.size())), 0);
    EXPECT_EQ(NP_SendMsg(m_np, VXP2P_MSG_USER_BASE, &big[0], int(big.size())), 0);
    EXPECT_EQ(NP_SendMsg(m_np, VXP2P_MSG_USER_BASE, &big[0], int(big.size())), NP_ERR_QUEUE_FULL);
    // Larger than the room left, too, and refused in the same way; a message is never queued in
    // part.
    std::string huge(20000, 'h');
    EXPECT_EQ(NP_SendMsg(m_np, VXP2P_MSG_USER_BASE, &huge[0], int(huge.size())), NP_ERR_QUEUE_FULL);
    // The disconnect ends the request in flight instead of waiting for the camera.
    const auto t0 = Clock::now();
    EXPECT_EQ(NP_Disconnect(m_np), 0);
    // The answer in flight would never end by itself. Without the request being broken off, the
    // disconnect would last as long as the receive timeout.
    EXPECT_LT(p2ptest::secondsSince(t0), 1.0);
}

// Bad camera input: a failure status (or bounded values) within a bound, never a crash or hang.
TEST_F(NpE2E, BadAnswersToTheConnectionTestFailWithinABound)
{
    // Each fault gets a fresh camera, object and recorder, so one case cannot pass on a status
    // left by another.
    for (const char* fault : {"truncated", "lying-length", "endless"}) {
        SCOPED_TRACE(fault);
        const uint16_t port = startCamsim({"--http-fault", fault});
        Recorder rec;
        NP_RTSP* np = nullptr;
        ASSERT_EQ(NP_Create(&np), 0);
        NP_SetRecvMsgCallback(np, onMsg, &rec);
        const np_stConnectInfo info = connectInfo(port);
        const auto t0 = Clock::now();
        ASSERT_EQ(NP_Connect(np, &info), 0);
        // The three faults must all end as status 3, a failed connect, and not as a refused login.
        // The 20 seconds of waiting lie above the 14 allowed, so a slow failure shows up as a time
        // that is too long.
        EXPECT_TRUE(rec.sawStatus(CONNECT_STATUS_CONNECT_FAILED, 20000)) << chtest::statusText(rec.statuses());
        EXPECT_LT(p2ptest::secondsSince(t0), 14.0);
        NP_Destroy(&np);
        m_cam.stop(SIGTERM, 3000);
    }
}

TEST_F(NpE2E, HugeCountsAndLongValuesStayInsideTheRecords)
{
    const uint16_t port = startCamsim({"--http-fault", "huge-count"});
    ASSERT_TRUE(connectOk(port));
    np_stAVParameter av;
    ASSERT_EQ(NP_GetAVParameterSupported(m_np, &av), 0);
    // The camera claims far more streams than the record has room for. Seven entries are filled
    // with the code that was answered and the rest of the claim is dropped.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(av.reso[i], 6) << i;
    NP_Disconnect(m_np);
    m_cam.stop(SIGTERM, 3000);

    // Long values, after the connection test's three healthy answers.
    NP_RTSP* np = nullptr;
    ASSERT_EQ(NP_Create(&np), 0);
    Recorder rec;
    // The fault starts after three answers because the connection test itself makes three
    // requests. With fewer, the connect would meet the long values too and the two queries below
    // might never be reached.
    const uint16_t port2 = startCamsim({"--http-fault", "long-value", "--fault-after", "3"});
    const np_stConnectInfo info = connectInfo(port2);
    ASSERT_EQ(NP_Connect(np, &info), 0);
    NP_SetRecvMsgCallback(np, onMsg, &rec);
    ASSERT_TRUE(rec.sawStatus(CONNECT_STATUS_CONNECTED, 8000)) << chtest::statusText(rec.statuses()) << readText(m_dir.file("requests.log"));
    ASSERT_EQ(NP_SendMsg(np, VXP2P_MSG_GET_CAMERA_PARAM, nullptr, 0), 0);
    ASSERT_EQ(NP_SendMsg(np, VXP2P_MSG_GET_DEVICE_VERSION, nullptr, 0), 0);
    ASSERT_TRUE(rec.sawCount(VXP2P_MSG_GET_CAMERA_PARAM_RESP, 1, 8000));
    ASSERT_TRUE(rec.sawCount(VXP2P_MSG_GET_DEVICE_VERSION_RESP, 1, 8000));
    const auto p = recordOf<tag_MSG_GET_CAMERA_PARAM_RESP>(rec.of(VXP2P_MSG_GET_CAMERA_PARAM_RESP)[0]);
    // strnlen is bounded by the field, so a text without a terminator would give the full field
    // size instead of reading on. 59 characters here and 31 in the version below are what is left
    // of the long values after cutting.
    EXPECT_EQ(strnlen(p.osdname, sizeof p.osdname), 59u);
    // A number with too many digits stops at the largest value an int can hold instead of wrapping
    // round to something that looks valid.
    EXPECT_EQ(p.vbright, INT32_MAX);
    const auto v = recordOf<tag_MSG_GET_DEVICE_VERSION_RESP>(rec.of(VXP2P_MSG_GET_DEVICE_VERSION_RESP)[0]);
    EXPECT_EQ(strnlen(v.fwddns_app_ver, sizeof v.fwddns_app_ver), 31u);
    // A value that is no address is not taken over in part; the address bytes stay 0.
    EXPECT_EQ(v.lanip4[0], 0);
    NP_Destroy(&np);
}

TEST_F(NpE2E, ErrorAnswersGiveFailureResults)
{
    const uint16_t port = startCamsim({"--http-fault", "error", "--fault-after", "3"});
    ASSERT_TRUE(connectOk(port));
    tag_MSG_GET_CAMERA_PARAM_RESP set;
    memset(&set, 0, sizeof set);
    // Two bits are set, bit 7 and bit 8, and two answers are expected below. Each repeats the mask
    // of the request together with its own result.
    set.set_mask = 0x180;
    set.flip = 1;
    ASSERT_EQ(NP_SendMsg(m_np, VXP2P_MSG_SET_CAMERA_PARAM, reinterpret_cast<char*>(&set), sizeof set), 0);
    // Queued behind the set so that its answer marks the end of it: once it is there, the number
    // of results can be checked without waiting for more.
    ASSERT_EQ(NP_SendMsg(m_np, VXP2P_MSG_GET_CAMERA_PARAM, nullptr, 0), 0);
    ASSERT_TRUE(m_rec.sawCount(VXP2P_MSG_GET_CAMERA_PARAM_RESP, 1, 8000));
    const auto results = m_rec.of(VXP2P_MSG_SET_CAMERA_PARAM_RESP);
    ASSERT_EQ(results.size(), 2u);
    for (const auto& m : results) {
        EXPECT_EQ(recordOf<tag_MSG_SET_CAMERA_PARAM_RESP>(m).result, 1);
        EXPECT_EQ(recordOf<tag_MSG_SET_CAMERA_PARAM_RESP>(m).mask, 0x180);
    }
    // A failed query for the camera parameters still gives an answer, with the values at 0. The
    // device version, asked next, behaves differently and gives none.
    EXPECT_EQ(recordOf<tag_MSG_GET_CAMERA_PARAM_RESP>(m_rec.of(VXP2P_MSG_GET_CAMERA_PARAM_RESP)[0]).vbright, 0);
    // The device information answers nothing when a request fails.
    ASSERT_EQ(NP_SendMsg(m_np, VXP2P_MSG_GET_DEVICE_VERSION, nullptr, 0), 0);
    // The marker for the version query before it. When the second parameter answer has come, a
    // version answer would have come already, so the empty list means that none was sent.
    ASSERT_EQ(NP_SendMsg(m_np, VXP2P_MSG_GET_CAMERA_PARAM, nullptr, 0), 0);
    ASSERT_TRUE(m_rec.sawCount(VXP2P_MSG_GET_CAMERA_PARAM_RESP, 2, 8000));
    EXPECT_TRUE(m_rec.of(VXP2P_MSG_GET_DEVICE_VERSION_RESP).empty());
}


// Sends a settings record and waits for the n-th answer of answerId; the last answer's bytes.
template <typename T>
Recorder::Msg sendAndWait(NP_RTSP* np, Recorder& rec, int id, const T* payload, unsigned answerId, size_t n)
{
    // NP_SendMsg takes a non-const pointer, hence the cast. T gives the payload its size; for
    // messages without one the callers write <int> with a null pointer, since T cannot be derived
    // from nullptr.
    EXPECT_EQ(NP_SendMsg(np, id, payload ? const_cast<char*>(reinterpret_cast<const char*>(payload)) : nullptr,
                         payload ? int(sizeof(T)) : 0),
              0);
    EXPECT_TRUE(rec.sawCount(answerId, n, 8000)) << id;
    const auto all = rec.of(answerId);
    // n counts the answers since the start of the test, so callers raise it by one for each
    // further use of the same id; a count left too low would return at once with an old answer. If
    // none came, the message is empty and recordOf would make it a record of zeros, but the
    // expectation above has failed by then.
    return all.empty() ? Recorder::Msg{} : all.back();
}

TEST_F(NpE2E, EverySettingsGroupReadsBackWhatWasSet)
{
    const uint16_t port = startCamsim();
    ASSERT_TRUE(connectOk(port));

    // Alarm with its schedule and sensors.
    tag_MSG_GET_ALARM_INFO_RESP alarm;
    // Clearing with memset also sets the padding between the fields. The records are compared byte
    // by byte after the round trip, and leftover padding would make equal settings differ.
    memset(&alarm, 0, sizeof alarm);
    alarm.alarm_motion_armed_area[0] = 1;
    alarm.alarm_motion_sensitivity_area[0] = 4;
    // Areas 1 and 3 have a sensitivity but are not armed. The values must come back all the same,
    // so switching an area off does not lose its setting.
    alarm.alarm_motion_sensitivity_area[1] = 10;
    alarm.alarm_motion_sensitivity_area[3] = 1;
    alarm.alarm_motion_armed_area[2] = 1;
    alarm.alarm_motion_sensitivity_area[2] = 9;
    alarm.md_x[2] = 10;
    alarm.md_y[2] = 20;
    alarm.md_w[2] = 80;
    alarm.md_h[2] = 40;
    strcpy(alarm.md_name, "yard & gate");
    alarm.alarm_input_armed = 1;
    alarm.alarm_presetsit = 3;
    alarm.alarm_ftpsnapshot = 1;
    alarm.alarm_record = 1;
    alarm.aalarm = 29;
    alarm.time_ioout = 7;
    alarm.time_spk = 12;
    alarm.spk_alarm = 1;
    alarm.trig_type = 1;
    alarm.is_atemp = 1;
    alarm.temp_min = -5;
    alarm.temp_max = 35;
    alarm.alarm_schedule[9] = 1;
    // Uses the highest and the lowest bit of a schedule word. The highest one makes the int32_t
    // negative, so a conversion that went through a signed or too narrow number on the way would
    // show.
    alarm.alarm_schedule[20] = int32_t(0x80000001u);
    auto r = sendAndWait(m_np, m_rec, VXP2P_MSG_SET_ALARM_INFO, &alarm, VXP2P_MSG_SET_ALARM_INFO_RESP, 1);
    EXPECT_EQ(recordOf<tag_MSG_RESULT_RESP>(r).result, 0);
    r = sendAndWait<int>(m_np, m_rec, VXP2P_MSG_GET_ALARM_INFO, nullptr, VXP2P_MSG_GET_ALARM_INFO_RESP, 1);
    ASSERT_EQ(r.data.size(), sizeof(tag_MSG_GET_ALARM_INFO_RESP));
    const auto a = recordOf<tag_MSG_GET_ALARM_INFO_RESP>(r);
    // Set in the expected record only after sending: it is not a setting but is filled in by the
    // query, and the comparison below covers it as well.
    alarm.hasTH = 1;  // the sensor query answered
    // Compared one byte at a time, so that a failure names the offset and with it the field, which
    // memcmp would not.
    for (size_t i = 0; i < sizeof a; ++i)
        EXPECT_EQ(reinterpret_cast<const uint8_t*>(&a)[i], reinterpret_cast<const uint8_t*>(&alarm)[i]) << i;
    EXPECT_STREQ(a.md_name, "yard & gate");
    EXPECT_EQ(a.md_w[2], 80);
    EXPECT_EQ(a.aalarm, 29);
    EXPECT_EQ(uint32_t(a.alarm_schedule[20]), 0x80000001u);

    // Wi-Fi.
    tag_MSG_GET_CURRENT_WIFI_RESP wifi;
    memset(&wifi, 0, sizeof wifi);
    wifi.enable = 1;
    strcpy(wifi.ssid, "home net");
    strcpy(wifi.wpa_psk, "k&y=1 2");
    wifi.authtype = 3;
    r = sendAndWait(m_np, m_rec, VXP2P_MSG_SET_CURRENT_WIFI, &wifi, VXP2P_MSG_SET_CURRENT_WIFI_RESP, 1);
    EXPECT_EQ(recordOf<tag_MSG_RESULT_RESP>(r).result, 0);
    // The same message id with req_test set asks for a test of the network, and the same kind of
    // answer then carries the test's outcome. The count is therefore 2 here, not 1 of a new id.
    wifi.req_test = 1;  // the test answers state 0: success
    r = sendAndWait(m_np, m_rec, VXP2P_MSG_SET_CURRENT_WIFI, &wifi, VXP2P_MSG_SET_CURRENT_WIFI_RESP, 2);
    EXPECT_EQ(recordOf<tag_MSG_RESULT_RESP>(r).result, 0);
    r = sendAndWait<int>(m_np, m_rec, VXP2P_MSG_GET_CURRENT_WIFI, nullptr, VXP2P_MSG_GET_CURRENT_WIFI_RESP, 1);
    const auto w = recordOf<tag_MSG_GET_CURRENT_WIFI_RESP>(r);
    EXPECT_EQ(w.enable, 1);
    EXPECT_STREQ(w.ssid, "home net");
    EXPECT_STREQ(w.wpa_psk, "k&y=1 2");
    EXPECT_EQ(w.authtype, 3);
    r = sendAndWait<int>(m_np, m_rec, VXP2P_MSG_GET_WIFI_LIST, nullptr, VXP2P_MSG_GET_WIFI_LIST_RESP, 1);
    ASSERT_EQ(r.data.size(), sizeof(tag_MSG_GET_WIFI_LIST_RESP));
    const auto* list = reinterpret_cast<const tag_MSG_GET_WIFI_LIST_RESP*>(r.data.data());
    EXPECT_EQ(list->count, 2);
    EXPECT_STREQ(list->entries[0].ap_ssid, "camsim-net");
    EXPECT_EQ(list->entries[0].ap_security, 5);
    EXPECT_EQ(list->entries[1].ap_security, 0);

    // Users: add one, edit it, delete it.
    tag_MSG_GET_USER_INFO2_RESP users;
    memset(&users, 0, sizeof users);
    users.count = 1;
    // In a set, the record's own role field says what to do: add, edit or delete. In an answer the
    // same field holds the role of the logged-in user, as checked below. The role of the user
    // being changed is in the entry.
    users.role = USER_OP_ADD;
    strcpy(users.entries[0].name, "ann");
    strcpy(users.entries[0].pwd, "p&w d");
    users.entries[0].role = 3;
    r = sendAndWait(m_np, m_rec, VXP2P_MSG_SET_USER_INFO2, &users, VXP2P_MSG_SET_USER_INFO2_RESP, 1);
    EXPECT_EQ(recordOf<tag_MSG_SET_USER_INFO2_RESP>(r).result, 0);
    r = sendAndWait<int>(m_np, m_rec, VXP2P_MSG_GET_USER_INFO2, nullptr, VXP2P_MSG_GET_USER_INFO2_RESP, 1);
    auto u = recordOf<tag_MSG_GET_USER_INFO2_RESP>(r);
    ASSERT_EQ(u.count, 2);
    EXPECT_EQ(u.role, 1);  // the connection's user "admin"
    EXPECT_EQ(u.login_id, 1);
    EXPECT_STREQ(u.entries[1].name, "ann");
    EXPECT_STREQ(u.entries[1].pwd, "p&w");  // the first word, as the camera's list is read
    EXPECT_EQ(u.entries[1].role, 3);
    users.role = USER_OP_EDIT;
    // An edit finds its user by id. The id is given out by the camera, so it has to be read from
    // the list first, where the new user is at index 1; the set record carries its one user at
    // index 0.
    users.entries[0].id = u.entries[1].id;
    users.entries[0].role = 2;
    r = sendAndWait(m_np, m_rec, VXP2P_MSG_SET_USER_INFO2, &users, VXP2P_MSG_SET_USER_INFO2_RESP, 2);
    EXPECT_EQ(recordOf<tag_MSG_SET_USER_INFO2_RESP>(r).result, 0);
    r = sendAndWait<int>(m_np, m_rec, VXP2P_MSG_GET_USER_INFO2, nullptr, VXP2P_MSG_GET_USER_INFO2_RESP, 2);
    EXPECT_EQ(recordOf<tag_MSG_GET_USER_INFO2_RESP>(r).entries[1].role, 2);
    users.role = USER_OP_DELETE;
    // The same record with just the operation changed: the id from the edit is still in it and
    // selects the user to delete.
    r = sendAndWait(m_np, m_rec, VXP2P_MSG_SET_USER_INFO2, &users, VXP2P_MSG_SET_USER_INFO2_RESP, 3);
    EXPECT_EQ(recordOf<tag_MSG_SET_USER_INFO2_RESP>(r).result, 0);
    // A second delete of the same id is refused by the camera and reported as failed.
    r = sendAndWait(m_np, m_rec, VXP2P_MSG_SET_USER_INFO2, &users, VXP2P_MSG_SET_USER_INFO2_RESP, 4);
    EXPECT_NE(recordOf<tag_MSG_SET_USER_INFO2_RESP>(r).result, 0);
    r = sendAndWait<int>(m_np, m_rec, VXP2P_MSG_GET_USER_INFO2, nullptr, VXP2P_MSG_GET_USER_INFO2_RESP, 3);
    // Only the connection's own user is left, so the refused second delete did not remove anybody
    // else.
    EXPECT_EQ(recordOf<tag_MSG_GET_USER_INFO2_RESP>(r).count, 1);

    // Clock.
    tag_MSG_GET_DATETIME_RESP clock;
    memset(&clock, 0, sizeof clock);
    clock.now = 1498824000;
    // Index 53 is sent to the camera as timezone=54. The zone is 20700 seconds ahead of UTC, which
    // is 5 h 45 min, so 12:00 UTC must appear as 17:45:00 in the request line.
    clock.tz_index = 53;
    clock.ntp_enable = 1;
    strcpy(clock.ntp_svr, "ntp.example");
    r = sendAndWait(m_np, m_rec, VXP2P_MSG_SET_DATETIME, &clock, VXP2P_MSG_SET_DATETIME_RESP, 1);
    EXPECT_EQ(recordOf<tag_MSG_RESULT_RESP>(r).result, 0);
    EXPECT_TRUE(logged("GET /zq-cgi/device.cgi?cmd=setsystime&stime=2017-06-30;17:45:00&timezone=54", 3000));
    r = sendAndWait<int>(m_np, m_rec, VXP2P_MSG_GET_DATETIME, nullptr, VXP2P_MSG_GET_DATETIME_RESP, 1);
    const auto c = recordOf<tag_MSG_GET_DATETIME_RESP>(r);
    EXPECT_EQ(c.tz_index, 53);
    EXPECT_EQ(c.tz, 20700);
    EXPECT_EQ(c.ntp_enable, 1);
    EXPECT_STREQ(c.ntp_svr, "ntp.example");
    // The camera's local time read as this computer's, a few seconds on since the set.
    EXPECT_GE(c.now, localSeconds(2017, 6, 30, 17, 45));
    EXPECT_LE(c.now, localSeconds(2017, 6, 30, 17, 45) + 30);
    clock.tz_index = 79;  // no such zone: refused without a request
    r = sendAndWait(m_np, m_rec, VXP2P_MSG_SET_DATETIME, &clock, VXP2P_MSG_SET_DATETIME_RESP, 2);
    EXPECT_EQ(recordOf<tag_MSG_RESULT_RESP>(r).result, 1);

    // FTP.
    tag_MSG_GET_FTP_INFO_RESP ftp;
    // Cleared as a whole, because the answer is compared with memcmp below, unused bytes behind
    // each text included. This also means that the reader must leave zeros behind the texts it
    // writes.
    memset(&ftp, 0, sizeof ftp);
    strcpy(ftp.svr, "ftp.example");
    strcpy(ftp.user, "cam");
    strcpy(ftp.pwd, "f&p=w");
    strcpy(ftp.dir, "/up load");
    ftp.port = 2121;
    r = sendAndWait(m_np, m_rec, VXP2P_MSG_SET_FTP_INFO, &ftp, VXP2P_MSG_SET_FTP_INFO_RESP, 1);
    EXPECT_EQ(recordOf<tag_MSG_RESULT_RESP>(r).result, 0);
    r = sendAndWait<int>(m_np, m_rec, VXP2P_MSG_GET_FTP_INFO, nullptr, VXP2P_MSG_GET_FTP_INFO_RESP, 1);
    const auto f = recordOf<tag_MSG_GET_FTP_INFO_RESP>(r);
    EXPECT_EQ(memcmp(&f, &ftp, sizeof f), 0);

    // Mail and its test.
    tag_MSG_GET_EMAIL_INFO_RESP mail;
    memset(&mail, 0, sizeof mail);
    strcpy(mail.svr, "smtp.example");
    strcpy(mail.user, "u");
    strcpy(mail.pwd, "m&p");
    strcpy(mail.sender, "cam@example");
    strcpy(mail.receiver1, "a@example");
    // The second receiver is left empty on purpose. The gap must survive the round trip; a reader
    // that moved the receivers together would put the third one into the second field.
    strcpy(mail.receiver3, "c@example");
    strcpy(mail.subject, "Alarm at home!");
    strcpy(mail.text, "see the picture");
    mail.port = 465;
    mail.ssl = 1;
    r = sendAndWait(m_np, m_rec, VXP2P_MSG_SET_EMAIL_INFO, &mail, VXP2P_MSG_SET_EMAIL_INFO_RESP, 1);
    EXPECT_EQ(recordOf<tag_MSG_RESULT_RESP>(r).result, 0);
    r = sendAndWait<int>(m_np, m_rec, VXP2P_MSG_GET_EMAIL_INFO, nullptr, VXP2P_MSG_GET_EMAIL_INFO_RESP, 1);
    const auto m = recordOf<tag_MSG_GET_EMAIL_INFO_RESP>(r);
    EXPECT_EQ(memcmp(&m, &mail, sizeof m), 0);
    r = sendAndWait<int>(m_np, m_rec, VXP2P_MSG_GET_EMAIL_TEST_RESULT, nullptr, VXP2P_MSG_GET_EMAIL_TEST_RESULT_RESP,
                         1);
    EXPECT_EQ(recordOf<tag_MSG_RESULT_RESP>(r).result, 0);

    // SD card and its recording plan.
    tag_MSG_GET_SDCARD_REC_PARAM_RESP sd;
    memset(&sd, 0, sizeof sd);
    // The record holds minutes and the camera takes seconds: 30 must be sent as planrec_time=1800
    // and be read back as 30.
    sd.record_timer = 30;
    sd.record_time_enable = 1;
    sd.rchn = 1;
    r = sendAndWait(m_np, m_rec, VXP2P_MSG_SET_SDCARD_REC_PARAM, &sd, VXP2P_MSG_SET_SDCARD_REC_PARAM_RESP, 1);
    EXPECT_EQ(recordOf<tag_MSG_RESULT_RESP>(r).result, 0);
    EXPECT_TRUE(logged("GET /zq-cgi/sd.cgi?cmd=setplanrecattr&planrec_enable=1&planrec_time=1800&planrec_chn=1", 3000));
    r = sendAndWait<int>(m_np, m_rec, VXP2P_MSG_GET_SDCARD_REC_PARAM, nullptr, VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP, 1);
    const auto s = recordOf<tag_MSG_GET_SDCARD_REC_PARAM_RESP>(r);
    EXPECT_EQ(s.record_timer, 30);
    EXPECT_EQ(s.record_time_enable, 1);
    EXPECT_EQ(s.rchn, 1);
    // This and the next two values were not set above; they come from the camera's own answers
    // about the card and its streams.
    EXPECT_EQ(s.rchn_num, 2);
    EXPECT_EQ(s.record_sd_status, 1);
    EXPECT_EQ(s.record_cover_enable, 1);

    // The passwords sent reach no log line.
    const std::string log = readText(m_dir.file("requests.log"));
    // These are the percent-encoded forms, as the passwords would stand in a request line. In the
    // plain form the search would find nothing even if they had been logged.
    for (const char* secret : {"m%26p", "f%26p%3Dw", "k%26y%3D1%202", "p%26w%20d"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    // Shows that the line with a password was logged, with the value replaced. Without it the
    // search above would also pass if the request had never been written down.
    EXPECT_NE(log.find("ma_password=***&"), std::string::npos);
}

// A Wi-Fi test whose camera never gives a state ends after 18 rounds without an answer. The
// rounds are shortened; the answer that follows in the queue shows none came before it.
// The camera's clock runs with real time, and a set moves it: what a later query reads is the
// time set plus the seconds since, in the zone set with it.
TEST_F(NpE2E, TheClockRunsAndFollowsASet)
{
    const uint16_t port = startCamsim();
    ASSERT_TRUE(connectOk(port));
    // Shared by all the queries of this test, because sendAndWait needs the running number of the
    // answer.
    size_t asked = 0;
    auto now = [&] {
        const auto r = sendAndWait<int>(m_np, m_rec, VXP2P_MSG_GET_DATETIME, nullptr, VXP2P_MSG_GET_DATETIME_RESP, ++asked);
        return recordOf<tag_MSG_GET_DATETIME_RESP>(r).now;
    };
    // Whether a query reads a time past t within a few seconds (one query every 200 ms).
    auto passes = [&](int32_t t) {
        // The comparison is strict, and times are in whole seconds, so a clock that runs passes
        // after about a second. At least one query is made before the time limit is looked at.
        const auto end = Clock::now() + std::chrono::seconds(4);
        for (;;) {
            if (now() > t)
                return true;
            if (Clock::now() >= end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    };
    const int32_t first = now();
    EXPECT_TRUE(passes(first)) << "the clock stands at " << first;

    tag_MSG_GET_DATETIME_RESP clock;
    memset(&clock, 0, sizeof clock);
    clock.now = 1498824000;  // 2017-06-30 12:00:00 UTC
    clock.tz_index = 53;     // +05:45
    const auto r = sendAndWait(m_np, m_rec, VXP2P_MSG_SET_DATETIME, &clock, VXP2P_MSG_SET_DATETIME_RESP, 1);
    EXPECT_EQ(recordOf<tag_MSG_RESULT_RESP>(r).result, 0);
    // Taken after the answer to the set, so the camera's clock already had a small start. That is
    // one reason for the two seconds added in the upper bound.
    const auto t0 = Clock::now();
    EXPECT_TRUE(logged("GET /zq-cgi/device.cgi?cmd=setsystime&stime=2017-06-30;17:45:00&timezone=54", 3000));
    const int32_t expected = localSeconds(2017, 6, 30, 17, 45);  // the camera's local time read as this computer's
    // At most the seconds since the set (the answer's way back and whole seconds: 2 more).
    auto latest = [&] { return expected + int32_t(p2ptest::secondsSince(t0)) + 2; };
    // The upper bound grows with the real time since the set, so the clock must run at the normal
    // speed: one that ran too fast, or that jumped, would pass the lower bound but not this one.
    const int32_t afterSet = now();
    EXPECT_GE(afterSet, expected);
    EXPECT_LE(afterSet, latest());
    EXPECT_TRUE(passes(afterSet)) << "the clock stands at " << afterSet;
    const int32_t later = now();
    EXPECT_LE(later, latest());
}

TEST_F(NpE2E, AWifiTestWithoutStateEndsAfterEighteenRoundsWithoutAnswer)
{
    {
        std::ofstream f(m_dir.file("cam.conf"));
        // The last setting makes camsim answer the test requests without a state, so the library
        // never learns an outcome.
        f << "user3_name=" << kUser << "\nuser3_pwd=" << kPassword << "\nwifi_test_state=none\n";
    }
    // The setting takes no handle, so it holds for the whole process. It goes back to 0 further
    // down, as soon as the time has been taken, so that later tests have the default rounds.
    NP_Testing_SetWifiTestRoundMs(20);
    const uint16_t port = startCamsim();
    ASSERT_TRUE(connectOk(port));
    tag_MSG_GET_CURRENT_WIFI_RESP wifi;
    memset(&wifi, 0, sizeof wifi);
    wifi.enable = 1;
    strcpy(wifi.ssid, "lab");
    wifi.req_test = 1;
    const size_t before = logLines().size();
    const auto started = Clock::now();
    ASSERT_EQ(NP_SendMsg(m_np, VXP2P_MSG_SET_CURRENT_WIFI, reinterpret_cast<char*>(&wifi), sizeof wifi), 0);
    // Queued behind the Wi-Fi test and worked off after it, so its answer marks the end of the
    // rounds. From then on all the test requests are in the log, and an answer to the test would
    // have been recorded.
    sendAndWait<int>(m_np, m_rec, VXP2P_MSG_GET_CAMERA_PARAM, nullptr, VXP2P_MSG_GET_CAMERA_PARAM_RESP, 1);
    const auto took = Clock::now() - started;
    NP_Testing_SetWifiTestRoundMs(0);
    EXPECT_TRUE(m_rec.of(VXP2P_MSG_SET_CURRENT_WIFI_RESP).empty());
    size_t tests = 0;
    // Other requests are in the log too, for the setting itself and for the marker query, so only
    // the test lines are counted. The first poll already returns them all.
    for (const std::string& l : getLinesFrom(before, 1))
        tests += l.find("cmd=testWifi") != std::string::npos;
    EXPECT_EQ(tests, 18u);
    // 17 waits of 20 ms between the rounds, far below the 8.5 s of the default rounds.
    EXPECT_GE(took, std::chrono::milliseconds(17 * 20));
    EXPECT_LT(took, std::chrono::milliseconds(8000));
}

// camsim's SD card is a folder of H.264 files named by their start time and recording type.
TEST_F(NpE2E, RecordingListsComeFromTheFilesOnCamsimsCard)
{
    const std::string sd = m_dir.file("sd");
    ASSERT_EQ(mkdir(sd.c_str(), 0700), 0);
    // 50 frames at camsim's default 25 fps: two seconds.
    ASSERT_TRUE(lvtest::runFfmpeg("-f lavfi -i testsrc=size=64x48:rate=25 -frames:v 50 -c:v libx264 -bf 0 -f h264 " +
                                  sd + "/20170629080000_1.h264"));
    // The same two-second clip is used for each file: the names alone decide the start time and
    // type. notes.txt has the same contents but must not be listed, and 20170630235959 carries no
    // type.
    const std::string clip = readText(sd + "/20170629080000_1.h264");
    for (const char* name : {"20170630010000_1.h264", "20170630020000_2.h264", "20170630235959.h264", "notes.txt"})
        std::ofstream(sd + "/" + name, std::ios::binary) << clip;
    const uint16_t port = startCamsim({"--sd-dir", sd});
    ASSERT_TRUE(connectOk(port));
    tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_REQ month;
    memset(&month, 0, sizeof month);
    month.ym = 201706;
    auto r = sendAndWait(m_np, m_rec, VXP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH, &month,
                         VXP2P_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP, 1);
    const auto days = recordOf<tag_MSG_GET_REMOTE_REC_DAY_BY_MONTH_RESP>(r);
    EXPECT_EQ(days.ym, 201706);
    // One character for each of 31 days, here with files on the 29th and the 30th. The last
    // character is 0, as June has no 31st, but it is still there.
    EXPECT_EQ(std::string(days.chday), std::string(28, '0') + "110");

    tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_REQ day;
    memset(&day, 0, sizeof day);
    day.day = 20170630;
    day.bno = 5;  // not used: the whole day is asked for
    day.eno = 7;
    r = sendAndWait(m_np, m_rec, VXP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY, &day, VXP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP, 1);
    EXPECT_TRUE(logged("GET /zq-cgi/sd.cgi?cmd=getrecfilebyrange&begindatetime=2017-06-30%2000:00:00&enddatetime="
                       "2017-06-30%2023:59:59&rectype=0",
                       3000));
    // A head of 24 bytes and one entry of 200 bytes for each file, so 624 for three. The size
    // depends on the number of files, which is why recordOf with a fixed record is not used here.
    ASSERT_EQ(r.data.size(), 24u + 3 * 200u);
    tag_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP head;
    memcpy(&head, r.data.data(), sizeof head);
    EXPECT_EQ(head.total, 3);
    EXPECT_EQ(head.bno, 0);
    // bno and eno are the first and last index, counted from 0, so three files give 0 and 2. They
    // describe the answer, not the 5 and 7 that were asked for.
    EXPECT_EQ(head.eno, 2);
    REC_FILE_INFO e;
    memcpy(&e, r.data.data() + 24, sizeof e);
    EXPECT_STREQ(e.start_time, "2017-06-30 01:00:00");
    // The end is not in the file name; it is the start plus the clip's two seconds.
    EXPECT_STREQ(e.end_time, "2017-06-30 01:00:02");
    EXPECT_EQ(e.rectype, 1);
    EXPECT_STREQ(e.name, "20170630010000_1.h264");
    // The last one ends on the next day; no type in its name is type 0.
    memcpy(&e, r.data.data() + 24 + 2 * 200, sizeof e);
    EXPECT_STREQ(e.start_time, "2017-06-30 23:59:59");
    EXPECT_STREQ(e.end_time, "2017-07-01 00:00:01");
    EXPECT_EQ(e.rectype, 0);
    EXPECT_STREQ(e.name, "20170630235959.h264");
    // Type 0, used above, asks for all types, while 2 selects the one file whose name ends in _2.
    day.rectype = 2;
    r = sendAndWait(m_np, m_rec, VXP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY, &day, VXP2P_MSG_GET_REMOTE_REC_FILE_BY_DAY_RESP, 2);
    ASSERT_EQ(r.data.size(), 24u + 200u);
    memcpy(&e, r.data.data() + 24, sizeof e);
    EXPECT_EQ(e.rectype, 2);
    EXPECT_STREQ(e.name, "20170630020000_2.h264");

    // Address devices have no SD playback: a playback start is taken from the queue and dropped,
    // camsim is asked nothing and no answer comes.
    const size_t before = logLines().size();
    tag_MSG_START_PLAY_REC_FILE_REQ play;
    memset(&play, 0, sizeof play);
    strcpy(play.path, "20170630010000_1.h264");
    EXPECT_EQ(NP_SendMsg(m_np, VXP2P_MSG_START_PLAY_REC_FILE, reinterpret_cast<char*>(&play), sizeof play), 0);
    // Marks the place in the queue behind the playback start. When this answer is there, the start
    // has been taken and dropped, so the missing answer and the log can be checked without a
    // further wait.
    r = sendAndWait<int>(m_np, m_rec, VXP2P_MSG_GET_SDCARD_REC_PARAM, nullptr, VXP2P_MSG_GET_SDCARD_REC_PARAM_RESP, 1);
    EXPECT_TRUE(m_rec.of(VXP2P_MSG_START_PLAY_REC_FILE_RESP).empty());
    for (const std::string& l : getLinesFrom(before, 1))
        EXPECT_EQ(l.find("play"), std::string::npos) << l;
}

// What the stream and event callbacks of an address device received.
struct StreamCollector {
    // One block from the stream callback, split into its head, already read, and the bytes behind
    // it.
    struct Frame {
        tag_stStreamHead head;
        std::vector<uint8_t> payload;
    };
    std::mutex mutex;
    std::vector<Frame> frames;
    std::vector<unsigned> events;

    static int onStream(unsigned char*, unsigned char* data, unsigned len, void* user)
    {
        auto* c = static_cast<StreamCollector*>(user);
        Frame f;
        // The head is read first, and a block for which that fails is left out. The payload is cut
        // out behind the head only after this has succeeded.
        if (!StreamHead_Read(data, len, &f.head))
            return 0;
        // The bytes are copied, since the test looks at them long after the callback has returned.
        // This happens before the lock is taken, so a waiting count() is held up just for the
        // push.
        f.payload.assign(data + kStreamHeadSize, data + len);
        std::lock_guard<std::mutex> g(c->mutex);
        c->frames.push_back(std::move(f));
        return 0;
    }
    static int onEvent(unsigned char*, unsigned bits, char*, unsigned, void* user)
    {
        auto* c = static_cast<StreamCollector*>(user);
        std::lock_guard<std::mutex> g(c->mutex);
        c->events.push_back(bits);
        return 0;
    }
    size_t count(uint32_t kind)
    {
        std::lock_guard<std::mutex> g(mutex);
        return size_t(std::count_if(frames.begin(), frames.end(), [&](const Frame& f) { return f.head.nCodecID == kind; }));
    }
    bool sawEvent(unsigned bits)
    {
        std::lock_guard<std::mutex> g(mutex);
        // Looks for the exact value and not for a bit in it, so two alarms in one text must arrive
        // as one event with both bits.
        return std::find(events.begin(), events.end(), bits) != events.end();
    }
};

// Start video opens camsim's RTSP stream on its HTTP port (GStreamer's server behind it): H.264
// pictures of camsim's size, AAC while audio is on, and camsim's alarm texts as event bits.
TEST_F(NpE2E, StartVideoStreamsCamsimsRtspPicturesSoundAndEvents)
{
    const uint16_t port = startCamsim({"--video-size", "352x288", "--event-text", "MB ManualAlarm"});
    // The RTSP server starts after camsim itself has begun to answer, so the port alone does not
    // mean that a stream can be opened.
    ASSERT_TRUE(m_cam.said("RTSP stream ready", 30000)) << m_cam.err();
    ASSERT_TRUE(connectOk(port));
    StreamCollector col;
    NP_SetStreamCallback(m_np, &StreamCollector::onStream, &col);
    NP_SetEventCallback(m_np, &StreamCollector::onEvent, &col);
    // Audio is switched on before the video is started. The message only sets a flag, which the
    // stream then finds when it opens.
    ASSERT_EQ(NP_SendMsg(m_np, VXP2P_MSG_START_AUDIO, nullptr, 0), 0);
    ASSERT_EQ(NP_SendMsg(m_np, VXP2P_MSG_START_VIDEO, nullptr, 0), 0);
    EXPECT_TRUE(logged("RTSP open", 3000));
    // Counts are waited for, not a time, so a slow machine just takes longer. The numbers are
    // above those required of the decoders at the end, which leaves room for pictures before the
    // first key frame.
    ASSERT_TRUE(waitFor([&] { return col.count(STREAM_KIND_H264) >= 20 && col.count(STREAM_KIND_AAC) >= 10; }, 20000))
        << col.count(STREAM_KIND_H264) << " " << col.count(STREAM_KIND_AAC);
    // An alarm at camsim reaches the event callback as its bits: MB 1, ManualAlarm OR 4.
    kill(m_cam.pid(), SIGUSR1);
    EXPECT_TRUE(logged("EVENT MB ManualAlarm", 3000));
    // The two words make 1 | 4 = 5 in a single event.
    EXPECT_TRUE(waitFor([&] { return col.sawEvent(5); }, 10000));
    ASSERT_EQ(NP_SendMsg(m_np, VXP2P_MSG_STOP_VIDEO, nullptr, 0), 0);
    EXPECT_TRUE(logged("RTSP close", 5000));

    void* dec = nullptr;
    ASSERT_EQ(VXVideo_Create(1, &dec), 1);
    void* adec = nullptr;
    ASSERT_EQ(VXAudio_Create(4, &adec), 1);
    // Room for one picture in YUV 4:2:0: a full-size brightness plane and two colour planes of a
    // quarter each, together 352 * 288 * 3 / 2 = 152064 bytes.
    std::vector<uint8_t> yuv(352 * 288 * 3 / 2);
    int pictures = 0, sounds = 0;
    bool started = false;
    // Held to the end of the test, so no callback can add to the vector while it is walked. The
    // stream has been stopped by now, so nobody should be waiting for it.
    std::lock_guard<std::mutex> g(col.mutex);
    for (const auto& f : col.frames) {
        ASSERT_EQ(f.head.nPayloadLen, f.payload.size());
        EXPECT_EQ(f.head.nSource, 0);
        if (f.head.nCodecID == STREAM_KIND_H264) {
            // Decoding begins at the first key frame, because the pictures before it refer to ones
            // that were not received. Once set, the flag stays set.
            started = started || f.head.nFrameType == STREAM_FRAME_KEY;
            // Gives the decoder the size of the buffer and is set again for each picture, as the
            // call may change it to the length it wrote.
            unsigned long len = yuv.size();
            int w = 0, h = 0;
            if (started && VXVideo_Decode2YUV(dec, f.payload.data(), f.payload.size(), yuv.data(), &len, &w, &h) == 1) {
                ++pictures;
                EXPECT_EQ(w, 352);
                EXPECT_EQ(h, 288);
            }
        } else if (f.head.nCodecID == STREAM_KIND_AAC) {
            EXPECT_EQ(f.head.nFrameType, STREAM_AUDIO_FORMAT_AAC);
            uint8_t pcm[8192];
            unsigned pcmLen = sizeof pcm;
            if (VXAudio_Decode(adec, f.payload.data(), f.payload.size(), pcm, &pcmLen) > 0 && pcmLen > 0)
                ++sounds;
        }
    }
    EXPECT_GE(pictures, 10);
    EXPECT_GE(sounds, 5);
    VXVideo_Destroy(&dec);
    VXAudio_Destroy(&adec);
}

// Where GStreamer's RTSP server cannot run, camsim says so and serves everything else; the
// stream's open fails and is reported.
TEST_F(NpE2E, WithoutTheRtspServerCamsimServesTheRestAndTheOpenFails)
{
    const uint16_t port = startCamsim({"--rtsp-server", m_dir.file("missing.py")});
    ASSERT_TRUE(m_cam.said("no RTSP stream", 30000)) << m_cam.err();
    ASSERT_TRUE(connectOk(port));
    // The open is done within the call, so its failure comes back directly and not through a
    // status or an answer message.
    EXPECT_EQ(NP_SendMsg(m_np, VXP2P_MSG_START_VIDEO, nullptr, 0), -2);
    EXPECT_TRUE(logged("RTSP unavailable", 3000));
    // The camera still answers.
    const auto r = sendAndWait<int>(m_np, m_rec, VXP2P_MSG_GET_CAMERA_PARAM, nullptr, VXP2P_MSG_GET_CAMERA_PARAM_RESP, 1);
    EXPECT_FALSE(r.data.empty());
}

TEST(NpInterface, NullHandlesVersionAndCount)
{
    char buf[256];
    memset(buf, 'z', sizeof buf);
    // A size of 219 is too small: the number 17 is returned all the same, but the buffer is not
    // touched, as the 'z' shows. So the result does not tell whether the text was written.
    EXPECT_EQ(NP_GetSDKVersion(buf, 219), 17);
    EXPECT_EQ(buf[0], 'z');
    EXPECT_EQ(NP_GetSDKVersion(buf, 256), 17);
    EXPECT_EQ(std::string(buf).rfind("64Bit, BuildTime:2017-06-30, fingerprint:", 0), 0u);
    EXPECT_EQ(strlen(buf), strlen("64Bit, BuildTime:2017-06-30, fingerprint:") + 44);
    EXPECT_EQ(NP_SendMsg(nullptr, 288, nullptr, 0), NP_ERR_BAD_ARGUMENT);
    EXPECT_EQ(NP_Connect(nullptr, nullptr), NP_ERR_BAD_ARGUMENT);
    EXPECT_EQ(NP_Disconnect(nullptr), NP_ERR_BAD_ARGUMENT);
    EXPECT_EQ(NP_Testing_EndedThreads(nullptr), NP_ERR_BAD_ARGUMENT);
    EXPECT_EQ(NP_GetAVParameterSupported(nullptr, nullptr), NP_ERR_BAD_ARGUMENT);
    EXPECT_EQ(NP_SendTalkData(nullptr, "x", 1, 0), NP_ERR_BAD_ARGUMENT);
    EXPECT_EQ(NP_SetRecvMsgCallback(nullptr, nullptr, nullptr), NP_ERR_BAD_ARGUMENT);
    NP_RTSP* a = nullptr;
    NP_RTSP* b = nullptr;
    ASSERT_EQ(NP_Create(&a), 0);
    ASSERT_EQ(NP_Create(&b), 0);
    // NP_Destroy returns the number of objects still alive. Other objects in the process would be
    // part of it, so the test compares the two results with each other and not with 0.
    const int live = NP_Destroy(&a);
    EXPECT_EQ(NP_Destroy(&b), live - 1);
    EXPECT_EQ(NP_SendMsg(nullptr, 288, nullptr, 0), NP_ERR_BAD_ARGUMENT);
}

// lighttpd as the camera's web server: the HTTP layer under the library is a real server's peer.
TEST(NpLighttpd, ConnectsAndReadsTheCapability)
{
    TestHttpServer server(TestHttpServer::Kind::Lighttpd, kUser, kPassword, "IPCamera");
    std::string why;
    ASSERT_TRUE(server.start(&why)) << why;
    NP_RTSP* np = nullptr;
    ASSERT_EQ(NP_Create(&np), 0);
    Recorder rec;
    NP_SetRecvMsgCallback(np, onMsg, &rec);
    const np_stConnectInfo info = connectInfo(server.port());
    ASSERT_EQ(NP_Connect(np, &info), 0);
    ASSERT_TRUE(rec.sawCount(VXP2P_MSG_SNAPSHOT_RESP, 1, 8000)) << chtest::statusText(rec.statuses());
    EXPECT_EQ(chtest::statusText(rec.statuses()), "0 11 ");
    const std::vector<uint8_t> jpeg = server.jpeg();
    EXPECT_EQ(rec.of(VXP2P_MSG_SNAPSHOT_RESP)[0].data, std::string(jpeg.begin(), jpeg.end()));
    np_stAVParameter av;
    ASSERT_EQ(NP_GetAVParameterSupported(np, &av), 0);
    // This server's camera pages name g711a, which gives the same codec and format as the G.711
    // settings of camsim, through a different web server.
    EXPECT_EQ(av.audio_codec, 258u);
    EXPECT_EQ(av.audio_format, 2);
    EXPECT_EQ(av.reso[0], 2);
    EXPECT_EQ(av.reso[1], 6);
    NP_Destroy(&np);

    // A wrong password against the real server is status 8.
    ASSERT_EQ(NP_Create(&np), 0);
    Recorder refused;
    NP_SetRecvMsgCallback(np, onMsg, &refused);
    const np_stConnectInfo bad = connectInfo(server.port(), "nope");
    ASSERT_EQ(NP_Connect(np, &bad), 0);
    EXPECT_TRUE(refused.sawStatus(CONNECT_STATUS_WRONG_USER_PWD, 8000)) << chtest::statusText(refused.statuses());
    NP_Destroy(&np);
}

// A text that fills its whole 32-byte field of the connect record is refused, not cut: a cut
// password would only come back from the camera as "refused".
TEST(NpConnectRecord, TextsThatFillTheirFieldAreRefused)
{
    NP_RTSP* np = nullptr;
    ASSERT_EQ(NP_Create(&np), 0);
    struct Case { const char* what; size_t offset; };
    // The offsets let one loop overwrite each field in turn, while the other two keep valid texts.
    // A refusal can then only be due to the field named in the message.
    const Case cases[] = {{"host", offsetof(np_stConnectInfo, host)},
                          {"user", offsetof(np_stConnectInfo, user)},
                          {"password", offsetof(np_stConnectInfo, password)}};
    for (const auto& c : cases) {
        np_stConnectInfo info{};
        strcpy(info.host, "127.0.0.1");
        strcpy(info.user, "admin");
        strcpy(info.password, "pw");
        // The record is only stored, so the accepted call starts no connection test and needs no
        // camera.
        info.onlyStore = 1;
        // The unchanged record is tried first in each round. It shows that the refusal which
        // follows comes from the long text and not from another part of the record.
        EXPECT_EQ(NP_Connect(np, &info), 0) << c.what;
        // Writes 32 characters and so leaves no terminator in the field. The library must notice
        // this within the field's bounds, without reading on into the next one.
        memset(reinterpret_cast<char*>(&info) + c.offset, 'x', 32);
        EXPECT_EQ(NP_Connect(np, &info), NP_ERR_BAD_ARGUMENT) << c.what;
    }
    NP_Destroy(&np);
}
