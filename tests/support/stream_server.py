#!/usr/bin/python3
"""Radio stations, podcasts and playlists on loopback, for the stream tests.

    stream_server.py [--tls] [--log FILE]

Listens on a free port of 127.0.0.1, makes its media with ffmpeg (and, with
--tls, a self-signed certificate with openssl) in a temporary folder of its
own, then prints the port and the time its station's first song began (in
seconds since the epoch) on one line on stdout and serves until it gets
SIGTERM. Every request is appended to FILE as one line:
"GET /live.mp3 icy=1 range=bytes=0- proxied=0".

Paths:
  /live.mp3, /live.ogg   endless live streams paced in real time (a burst of
                         two seconds first, as stations send), with icy-name,
                         icy-genre, icy-br and, when asked for with
                         Icy-MetaData: 1, metadata after every second of
                         sound whose StreamTitle changes every 2 s ("Test
                         Artist - Song N")
  /drop.mp3?after=S&down=D  the live MP3 that drops the connection after S
                         seconds (3); for D seconds after a drop (0) it
                         answers 503, then plays again
  /stall.mp3?after=S     the live MP3 for S seconds (0) after its burst, then
                         nothing while the connection stays open
  /silent                accepts the request and never answers
  /redirect?hops=N&to=P  N redirects (302), then P
  /endless?n=K           redirects to itself for ever
  /podcast.mp3           a 20 s MP3 file with its length and range requests
  /radio.pls, /radio.m3u a playlist as radio directories hand out: the live
                         MP3, then a local path and a file: URI
  /endless.pls           a "playlist" that never ends
  anything else          404

A request whose line holds an absolute URL (as a client sends to a proxy) is
served by its path and logged with proxied=1.
"""

import argparse
import os
import shutil
import signal
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

STATION = "Bramble Test FM"
MEDIA_SECONDS = 10
BURST_SECONDS = 2
TITLE_SECONDS = 2
SLICE_SECONDS = 0.05

FFMPEG = ["ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "lavfi"]
RECIPES = {
    # Constant bit rate without a bit reservoir, no tags: the file loops
    # frame by frame.
    "live.mp3": ["-i", "sine=f=440:d=%d" % MEDIA_SECONDS, "-c:a", "libmp3lame", "-b:a", "64k",
                 "-reservoir", "0", "-write_xing", "0", "-id3v2_version", "0", "-f", "mp3"],
    # Looped, it is a chained Ogg stream, as stations send one.
    "live.ogg": ["-i", "sine=f=660:d=%d" % MEDIA_SECONDS, "-c:a", "libvorbis", "-b:a", "64k"],
    "podcast.mp3": ["-i", "sine=f=330:d=20", "-c:a", "libmp3lame", "-b:a", "64k"],
}


def make_media(folder):
    media = {}
    for name, args in RECIPES.items():
        path = os.path.join(folder, name)
        subprocess.run(FFMPEG + args + [path], check=True)
        with open(path, "rb") as f:
            media[name] = f.read()
    return media


def make_certificate(folder):
    cert, key = os.path.join(folder, "cert.pem"), os.path.join(folder, "key.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                    "-nodes", "-keyout", key, "-out", cert, "-days", "1", "-subj", "/CN=127.0.0.1",
                    "-addext", "subjectAltName=IP:127.0.0.1"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return cert, key


class StationClock:
    """The title sequence runs on the server's clock, so a listener who
    reconnects hears the song that is on now."""

    def __init__(self):
        self.start = time.time()

    def title(self):
        return "Test Artist - Song %d" % (int((time.time() - self.start) / TITLE_SECONDS) + 1)


class IcyWriter:
    """Audio bytes with a metadata block after every `interval` bytes."""

    def __init__(self, out, clock, interval):
        self.out, self.clock, self.interval = out, clock, interval
        self.until_meta = interval
        self.last_title = None

    def write(self, data):
        while data:
            if not self.interval:
                self.out.write(data)
                return
            piece, data = data[:self.until_meta], data[self.until_meta:]
            self.out.write(piece)
            self.until_meta -= len(piece)
            if self.until_meta == 0:
                self.out.write(self.metadata_block())
                self.until_meta = self.interval

    def metadata_block(self):
        title = self.clock.title()
        if title == self.last_title:
            return b"\0"
        self.last_title = title
        text = ("StreamTitle='%s';StreamUrl='';" % title).encode()
        blocks = (len(text) + 15) // 16
        return bytes([blocks]) + text.ljust(blocks * 16, b"\0")


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "BrambleTestServer/1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        proxied = self.path.startswith(("http://", "https://"))
        target = urllib.parse.urlsplit(self.path)
        path, query = target.path, dict(urllib.parse.parse_qsl(target.query))
        self.server.log("GET %s icy=%s range=%s proxied=%d" % (
            path + ("?" + target.query if target.query else ""), self.headers.get("Icy-MetaData", "0"),
            self.headers.get("Range", "-"), proxied))
        routes = {
            "/live.mp3": lambda: self.live("live.mp3", "audio/mpeg"),
            "/live.ogg": lambda: self.live("live.ogg", "application/ogg"),
            "/drop.mp3": lambda: self.drop(query),
            "/stall.mp3": lambda: self.live("live.mp3", "audio/mpeg", seconds=float(query.get("after", "0")),
                                            hold=True),
            "/silent": self.silent,
            "/redirect": lambda: self.redirect(query),
            "/endless": lambda: self.redirect_to("/endless?n=%d" % (int(query.get("n", "0")) + 1)),
            "/podcast.mp3": self.podcast,
            "/radio.pls": lambda: self.text(self.pls(), "audio/x-scpls"),
            "/radio.m3u": lambda: self.text(self.m3u(), "audio/x-mpegurl"),
            "/endless.pls": self.endless_text,
        }
        try:
            routes.get(path, self.not_found)()
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError, TimeoutError):
            self.close_connection = True

    def base_url(self):
        scheme = "https" if self.server.tls else "http"
        return "%s://127.0.0.1:%d" % (scheme, self.server.server_address[1])

    def live(self, name, content_type, seconds=None, hold=False):
        """Streams the looped file in real time: its burst, then for
        `seconds` (None: for ever); with hold, then nothing until the client
        goes."""
        self.protocol_version = "HTTP/1.0"
        self.close_connection = True
        data = self.server.media[name]
        rate = len(data) / MEDIA_SECONDS
        # A metadata block after every second of sound, as stations send.
        interval = int(rate) if self.headers.get("Icy-MetaData") == "1" else 0
        self.send_response(200)
        self.send_header("Content-Type", content_type)
        self.send_header("icy-name", STATION)
        self.send_header("icy-genre", "Test")
        self.send_header("icy-br", "64")
        if interval:
            self.send_header("icy-metaint", str(interval))
        self.send_header("Connection", "close")
        self.end_headers()
        writer = IcyWriter(self.wfile, self.server.clock, interval)
        start, sent = time.monotonic(), 0
        while True:
            elapsed = time.monotonic() - start
            if seconds is not None and elapsed >= seconds and sent > 0:
                if hold:
                    self.hold()
                return
            due = int(rate * (BURST_SECONDS + elapsed)) - sent
            while due > 0:
                at = sent % len(data)
                piece = data[at:at + min(due, len(data) - at)]
                writer.write(piece)
                sent += len(piece)
                due -= len(piece)
            self.wfile.flush()
            time.sleep(SLICE_SECONDS)

    def hold(self):
        """Keeps the connection open and silent until the client closes it."""
        self.connection.settimeout(None)
        while self.connection.recv(4096):
            pass

    def drop(self, query):
        down = float(query.get("down", "0"))
        if time.monotonic() - self.server.last_drop < down:
            self.error(503, "Service Unavailable")
            return
        self.live("live.mp3", "audio/mpeg", seconds=float(query.get("after", "3")))
        self.server.last_drop = time.monotonic()

    def silent(self):
        self.close_connection = True
        self.hold()

    def redirect(self, query):
        hops = int(query.get("hops", "1"))
        to = query.get("to", "/podcast.mp3")
        if hops <= 0:
            self.redirect_to(to)
        else:
            self.redirect_to("/redirect?" + urllib.parse.urlencode({"hops": hops - 1, "to": to}))

    def redirect_to(self, location):
        self.send_response(302)
        self.send_header("Location", location)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def podcast(self):
        data = self.server.media["podcast.mp3"]
        first, last = 0, len(data) - 1
        wanted = self.headers.get("Range", "")
        if wanted.startswith("bytes="):
            start, _, end = wanted[6:].partition("-")
            first = int(start) if start else 0
            last = min(int(end), last) if end else last
            if first > last:
                self.send_response(416)
                self.send_header("Content-Range", "bytes */%d" % len(data))
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            self.send_response(206)
            self.send_header("Content-Range", "bytes %d-%d/%d" % (first, last, len(data)))
        else:
            self.send_response(200)
        self.send_header("Content-Type", "audio/mpeg")
        self.send_header("Accept-Ranges", "bytes")
        self.send_header("Content-Length", str(last - first + 1))
        self.end_headers()
        self.wfile.write(data[first:last + 1])

    def pls(self):
        return ("[playlist]\r\nNumberOfEntries=3\r\n"
                "File1=%s/live.mp3\r\nTitle1=%s\r\nLength1=-1\r\n"
                "File2=/etc/hostname\r\nTitle2=A local file\r\nLength2=-1\r\n"
                "File3=file:///etc/hostname\r\nLength3=-1\r\nVersion=2\r\n") % (self.base_url(), STATION)

    def m3u(self):
        return ("#EXTM3U\r\n#EXTINF:-1,%s\r\n%s/live.mp3\r\n"
                "#EXTINF:-1,A local file\r\n/etc/hostname\r\nfile:///etc/hostname\r\n") % (STATION, self.base_url())

    def text(self, body, content_type):
        payload = body.encode()
        self.send_response(200)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(payload)))
        self.end_headers()
        self.wfile.write(payload)

    def endless_text(self):
        self.protocol_version = "HTTP/1.0"
        self.close_connection = True
        self.send_response(200)
        self.send_header("Content-Type", "audio/x-scpls")
        self.end_headers()
        self.wfile.write(b"[playlist]\r\n")
        line = b"; " + b"x" * 1000 + b"\r\n"
        while True:
            self.wfile.write(line * 64)
            time.sleep(0.001)

    def not_found(self):
        self.error(404, "Not Found")

    def error(self, code, text):
        body = ("%d %s\n" % (code, text)).encode()
        self.send_response(code, text)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


class Server(ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, media, log_path, tls_context):
        super().__init__(("127.0.0.1", 0), Handler)
        self.media, self.tls = media, tls_context is not None
        self.clock = StationClock()
        self.last_drop = -1e9
        self.log_lock = threading.Lock()
        self.log_path = log_path
        if tls_context:
            # The handshake happens in the request's thread, so a client that
            # refuses the certificate holds up nobody else.
            self.socket = tls_context.wrap_socket(self.socket, server_side=True, do_handshake_on_connect=False)

    def finish_request(self, request, client_address):
        if self.tls:
            try:
                request.do_handshake()
            except (ssl.SSLError, OSError):
                return
        super().finish_request(request, client_address)

    def handle_error(self, request, client_address):
        pass  # a client that went away mid-answer is part of the game

    def log(self, line):
        if not self.log_path:
            return
        with self.log_lock, open(self.log_path, "a") as f:
            f.write(line + "\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tls", action="store_true")
    parser.add_argument("--log")
    args = parser.parse_args()
    folder = tempfile.mkdtemp(prefix="bramble-streams-")
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    try:
        media = make_media(folder)
        context = None
        if args.tls:
            context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            context.load_cert_chain(*make_certificate(folder))
        server = Server(media, args.log, context)
        print(server.server_address[1], "%.3f" % server.clock.start, flush=True)
        server.serve_forever()
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
