#!/usr/bin/python3
"""The RTSP side of camsim's address mode: GStreamer's RTSP server serving /live/ch0 and /live/ch1
with x264 H.264 video and AAC or G.711 A-law audio, with Digest authentication when a user is given.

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


def launch_line(width, height, audio, rate):
    video = (
        "videotestsrc is-live=true pattern=ball ! "
        f"video/x-raw,width={width},height={height},framerate=15/1 ! videoconvert ! "
        "x264enc tune=zerolatency speed-preset=ultrafast key-int-max=15 ! "
        "video/x-h264,profile=baseline ! rtph264pay name=pay0 pt=96 config-interval=-1"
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
        return "( " + video + " )"
    return "( " + video + " " + sound + " )"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--port", type=int, default=0)
    ap.add_argument("--address", default="127.0.0.1")
    ap.add_argument("--width", type=int, default=320)
    ap.add_argument("--height", type=int, default=240)
    ap.add_argument("--audio", choices=["aac", "pcma", "none"], default="aac")
    ap.add_argument("--rate", type=int, default=16000)
    ap.add_argument("--user", default="")
    ap.add_argument("--password-stdin", action="store_true",
                    help="read the password from the first line of stdin (kept off the command line)")
    args = ap.parse_args()
    password = sys.stdin.readline().rstrip("\n") if args.password_stdin else ""

    Gst.init(None)
    server = GstRtspServer.RTSPServer()
    server.set_address(args.address)
    server.set_service(str(args.port))
    mounts = server.get_mount_points()
    for ch in (0, 1):
        factory = GstRtspServer.RTSPMediaFactory()
        factory.set_launch(launch_line(args.width, args.height, args.audio, args.rate))
        factory.set_shared(True)
        if args.user:
            perm = GstRtspServer.RTSPPermissions()
            perm.add_role_from_structure(Gst.Structure.new_from_string(
                "user, media.factory.access=(boolean)true, media.factory.construct=(boolean)true"))
            factory.set_permissions(perm)
        mounts.add_factory(f"/live/ch{ch}", factory)
    if args.user:
        auth = GstRtspServer.RTSPAuth()
        auth.set_supported_methods(GstRtsp.RTSPAuthMethod.DIGEST)
        token = GstRtspServer.RTSPToken()
        token.set_string("media.factory.role", "user")
        auth.add_digest(args.user, password, token)
        server.set_auth(auth)

    loop = GLib.MainLoop()
    if server.attach(None) == 0:
        print("FAILED", flush=True)
        return 1
    print(f"READY {server.get_bound_port()}", flush=True)

    signal.signal(signal.SIGTERM, lambda *a: GLib.idle_add(loop.quit))

    def watch_stdin():
        # The parent going away closes our stdin: stop with it.
        while sys.stdin.readline():
            pass
        GLib.idle_add(loop.quit)

    threading.Thread(target=watch_stdin, daemon=True).start()
    loop.run()
    return 0


if __name__ == "__main__":
    sys.exit(main())
