#!/usr/bin/python3
"""The RTSP side of camsim's address mode: GStreamer's RTSP server serving /live/ch0 and /live/ch1
with x264 H.264 video and AAC or G.711 A-law audio, with Digest authentication when a user is given.

Every picture is coded as --slices slices (4 by default; x264 gives fewer when the picture has
fewer macroblock rows), as real cameras send them.

With --metadata each stream also carries a metadata track: every later stdin line "EVENT <text>"
sends <text> on it as one packet (a KLV item whose 16-byte key holds no zero byte, so the text
reads on from the key as one string).

Prints "READY <port>" on stdout once it listens; ends on SIGTERM or when stdin closes."""
import argparse
import signal
import sys
import threading

import gi

gi.require_version("Gst", "1.0")
gi.require_version("GstRtspServer", "1.0")
gi.require_version("GstRtsp", "1.0")
from gi.repository import GLib, Gst, GstRtsp, GstRtspServer  # noqa: E402


# The key of the metadata items. No byte is zero: readers that take the packet as a C string see
# the text behind it.
KLV_KEY = bytes([0x06, 0x0E, 0x2B, 0x34, 0x01, 0x01, 0x01, 0x01, 0x0E, 0x01, 0x03, 0x01, 0x01, 0x01, 0x01, 0x01])
MAX_EVENT_TEXT = 1000


def klv_item(text):
    value = text.encode("utf-8")[:MAX_EVENT_TEXT]
    n = len(value)
    length = bytes([n]) if n < 128 else bytes([0x82, n >> 8, n & 0xFF])
    return KLV_KEY + length + value


def launch_line(width, height, audio, rate, metadata=False, slices=4):
    # The slice count is x264's own option: with its sliced threads (what tune=zerolatency picks)
    # the count would follow the machine's cores. A single encoder thread, so that frame threads
    # add no delay either.
    # x264 writes SPS and PPS in front of every IDR picture of its byte stream, which is all a
    # client joining mid-stream needs. The payloader must not add its own: with config-interval
    # it puts SPS and PPS in front of every IDR slice, and parameter sets behind a slice of a
    # picture begin a new access unit, so each further slice of a key picture would reach the
    # client as a picture of its own with the rest of it missing.
    video = (
        "videotestsrc is-live=true pattern=ball ! "
        f"video/x-raw,width={width},height={height},framerate=15/1 ! videoconvert ! "
        "x264enc tune=zerolatency speed-preset=ultrafast key-int-max=15 sliced-threads=false threads=1 "
        f"option-string=slices={slices} ! "
        "video/x-h264,profile=baseline,stream-format=byte-stream,alignment=au ! rtph264pay name=pay0 pt=96"
    )
    if audio == "aac":
        sound = (
            f"audiotestsrc is-live=true wave=sine ! audio/x-raw,rate={rate},channels=1 ! "
            "audioconvert ! avenc_aac ! rtpmp4gpay name=pay1 pt=97"
        )
    elif audio == "pcma":
        sound = (
            "audiotestsrc is-live=true wave=sine ! audio/x-raw,rate=8000,channels=1 ! "
            "audioconvert ! alawenc ! rtppcmapay name=pay1 pt=8"
        )
    else:
        sound = ""
    meta = ""
    if metadata:
        pay = "pay2" if sound else "pay1"
        meta = ("appsrc name=meta is-live=true do-timestamp=true format=time "
                "caps=meta/x-klv,parsed=(boolean)true ! rtpklvpay name=" + pay + " pt=107")
    return "( " + " ".join(p for p in (video, sound, meta) if p) + " )"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--port", type=int, default=0)
    ap.add_argument("--address", default="127.0.0.1")
    ap.add_argument("--width", type=int, default=320)
    ap.add_argument("--height", type=int, default=240)
    ap.add_argument("--audio", choices=["aac", "pcma", "none"], default="aac")
    ap.add_argument("--rate", type=int, default=16000)
    ap.add_argument("--slices", type=int, default=4, choices=range(1, 17), metavar="1..16",
                    help="slices per picture (default 4)")
    ap.add_argument("--user", default="")
    ap.add_argument("--password-stdin", action="store_true",
                    help="read the password from the first line of stdin (kept off the command line)")
    ap.add_argument("--accounts-stdin", action="store_true",
                    help="read accounts from stdin, one \"NAME<TAB>PASSWORD\" line each, up to an empty line")
    ap.add_argument("--metadata", action="store_true",
                    help="add a metadata track fed by the stdin lines \"EVENT <text>\"")
    args = ap.parse_args()
    accounts = []
    if args.user:
        password = sys.stdin.readline().rstrip("\n") if args.password_stdin else ""
        accounts.append((args.user, password))
    if args.accounts_stdin:
        for line in sys.stdin:
            line = line.rstrip("\n")
            if not line:
                break
            name, _, password = line.partition("\t")
            if name:
                accounts.append((name, password))

    Gst.init(None)
    server = GstRtspServer.RTSPServer()
    server.set_address(args.address)
    server.set_service(str(args.port))
    mounts = server.get_mount_points()
    sources = []  # the metadata sources of the streams being served
    lock = threading.Lock()

    def on_configure(_factory, media):
        meta = media.get_element().get_by_name("meta")
        if meta is None:
            return
        # The server describes a stream only once every track has data: the track starts with
        # one item that names no event.
        meta.emit("push-buffer", Gst.Buffer.new_wrapped(klv_item("camsim")))
        with lock:
            sources.append(meta)

        def forget(*_):
            with lock:
                if meta in sources:
                    sources.remove(meta)

        media.connect("unprepared", forget)

    for ch in (0, 1):
        factory = GstRtspServer.RTSPMediaFactory()
        factory.set_launch(launch_line(args.width, args.height, args.audio, args.rate, args.metadata, args.slices))
        factory.set_shared(True)
        factory.connect("media-configure", on_configure)
        if accounts:
            perm = GstRtspServer.RTSPPermissions()
            perm.add_role_from_structure(Gst.Structure.new_from_string(
                "user, media.factory.access=(boolean)true, media.factory.construct=(boolean)true"))
            factory.set_permissions(perm)
        mounts.add_factory(f"/live/ch{ch}", factory)
    if accounts:
        auth = GstRtspServer.RTSPAuth()
        auth.set_supported_methods(GstRtsp.RTSPAuthMethod.DIGEST)
        token = GstRtspServer.RTSPToken()
        token.set_string("media.factory.role", "user")
        for name, password in accounts:
            auth.add_digest(name, password, token)
        server.set_auth(auth)

    loop = GLib.MainLoop()
    if server.attach(None) == 0:
        print("FAILED", flush=True)
        return 1
    print(f"READY {server.get_bound_port()}", flush=True)

    signal.signal(signal.SIGTERM, lambda *a: GLib.idle_add(loop.quit))

    def send_event(text):
        item = klv_item(text)
        with lock:
            targets = list(sources)
        for src in targets:
            buf = Gst.Buffer.new_wrapped(item)
            src.emit("push-buffer", buf)
        return False

    def watch_stdin():
        # The parent going away closes our stdin: stop with it.
        for line in sys.stdin:
            if line.startswith("EVENT "):
                GLib.idle_add(send_event, line[6:].rstrip("\n"))
        GLib.idle_add(loop.quit)

    threading.Thread(target=watch_stdin, daemon=True).start()
    loop.run()
    return 0


if __name__ == "__main__":
    sys.exit(main())
