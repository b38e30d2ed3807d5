#!/usr/bin/python3
"""A scripted RTSP peer for tests: answers one client at a time over TCP with a single metadata
track and, after PLAY, sends each text given on the command line as one interleaved RTP packet.

  --then stay    keep the connection open after the texts (default)
  --then close   close the connection after the texts (the client reopens)
  --then garbage send bytes that are not RTSP or RTP, then close

Prints "READY <port>" once it listens; ends when stdin closes."""
import argparse
import socket
import struct
import sys
import threading
import time


def serve(conn, texts, then):
    conn.settimeout(10)
    buf = b""
    seq = 1
    while True:
        while b"\r\n\r\n" not in buf:
            data = conn.recv(4096)
            if not data:
                return
            buf += data
        head, buf = buf.split(b"\r\n\r\n", 1)
        lines = head.decode("latin-1").split("\r\n")
        method = lines[0].split(" ")[0]
        cseq = next((l.split(":", 1)[1].strip() for l in lines if l.lower().startswith("cseq:")), "0")
        extra, body = "", b""
        if method == "DESCRIBE":
            body = (b"v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=meta\r\nc=IN IP4 0.0.0.0\r\nt=0 0\r\n"
                    b"m=application 0 RTP/AVP 107\r\na=rtpmap:107 vnd.onvif.metadata/90000\r\n"
                    b"a=control:track1\r\n")
            extra = "Content-Type: application/sdp\r\nContent-Base: %s/\r\n" % lines[0].split(" ")[1]
        elif method == "SETUP":
            extra = "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\nSession: 12345678\r\n"
        elif method == "PLAY":
            extra = "Session: 12345678\r\nRange: npt=0.000-\r\n"
        reply = ("RTSP/1.0 200 OK\r\nCSeq: %s\r\n%sContent-Length: %d\r\n\r\n" % (cseq, extra, len(body))).encode()
        conn.sendall(reply + body)
        if method == "PLAY":
            break
    for text in texts:
        payload = text.encode()
        rtp = struct.pack("!BBHII", 0x80, 0x80 | 107, seq, seq * 3000, 0x1234) + payload
        seq += 1
        conn.sendall(b"$\x00" + struct.pack("!H", len(rtp)) + rtp)
        time.sleep(0.05)
    if then == "garbage":
        conn.sendall(b"$\x00\xff\xff" + bytes(range(256)) * 4)
        return
    if then == "close":
        return
    try:
        while conn.recv(4096):
            pass
    except OSError:
        pass


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--then", choices=["stay", "close", "garbage"], default="stay")
    ap.add_argument("texts", nargs="*")
    args = ap.parse_args()
    srv = socket.socket()
    srv.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    srv.bind(("127.0.0.1", 0))
    srv.listen(4)
    print("READY %d" % srv.getsockname()[1], flush=True)

    def accept_loop():
        while True:
            conn, _ = srv.accept()
            try:
                serve(conn, args.texts, args.then)
            except OSError:
                pass
            finally:
                conn.close()

    threading.Thread(target=accept_loop, daemon=True).start()
    while sys.stdin.readline():
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
