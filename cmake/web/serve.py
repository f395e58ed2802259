#!/usr/bin/env python3
"""Serves the browser build's folder on the loopback address only: serve.py FOLDER [PORT].

With ASEDIO_SERVICES=http://127.0.0.1:PORT set, requests under /api/ are passed to that services
server and its answers back, so the page reaches it from its own origin (no cross-origin rules to
open). Only a loopback server is passed to: this is a developer's server, not a public proxy.

Every file goes out gzip-compressed when the browser takes it (compressed once per version of the
file and kept in memory), with the Content-Type the browser insists on (application/wasm for
streaming compilation, application/manifest+json for installing) and an ETag to revalidate with.
"""
import functools
import gzip
import hashlib
import http.server
import os
import sys
import threading
import urllib.error
import urllib.parse
import urllib.request

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
         ".json": "application/json", ".webmanifest": "application/manifest+json",
         ".html": "text/html; charset=utf-8", ".png": "image/png"}
# Already compressed: gzip would only cost time.
STORED = {".png"}
# The page and its worker decide which version runs, so the browser asks for them every time; the
# rest of the build keeps its names across versions and is revalidated (a 304 when unchanged).
ALWAYS_ASKED = {"index.html", "sw.js"}

_compressed = {}
_compressed_lock = threading.Lock()


def gzipped(path, stamp, body):
    with _compressed_lock:
        kept = _compressed.get(path)
        if kept and kept[0] == stamp:
            return kept[1]
    packed = gzip.compress(body, compresslevel=9, mtime=0)
    with _compressed_lock:
        _compressed[path] = (stamp, packed)
    return packed


# Request bodies passed on are capped as the services server caps them.
MAX_FORWARDED_BODY = 8 * 1024 * 1024
FORWARDED_HEADERS = ("Content-Type", "Authorization")


def services_base():
    base = os.environ.get("ASEDIO_SERVICES", "").rstrip("/")
    if not base:
        return None
    parts = urllib.parse.urlsplit(base)
    if parts.scheme != "http" or parts.hostname not in ("127.0.0.1", "localhost", "::1"):
        sys.exit(f"serve.py: ASEDIO_SERVICES must be a loopback http:// address, not {base!r}")
    return base


class Handler(http.server.SimpleHTTPRequestHandler):
    services = None

    def do_GET(self):
        if self.forward_if_services():
            return
        self.serve(with_body=True)

    def do_POST(self):
        if not self.forward_if_services():
            self.send_error(405, "only the services take posts")

    def forward_if_services(self):
        if not self.services or not self.path.startswith("/api/"):
            return False
        length = int(self.headers.get("Content-Length") or 0)
        if length < 0 or length > MAX_FORWARDED_BODY:
            self.send_error(413, "request body too large")
            return True
        body = self.rfile.read(length) if length else None
        request = urllib.request.Request(self.services + self.path, data=body, method=self.command)
        for name in FORWARDED_HEADERS:
            if self.headers.get(name):
                request.add_header(name, self.headers[name])
        try:
            with urllib.request.urlopen(request, timeout=30) as answer:
                status, headers, payload = answer.status, answer.headers, answer.read()
        except urllib.error.HTTPError as answer:
            status, headers, payload = answer.code, answer.headers, answer.read()
        except (urllib.error.URLError, OSError) as failure:
            self.send_error(502, f"the services server does not answer: {failure}")
            return True
        self.send_response(status)
        for name in ("Content-Type", "Retry-After"):
            if headers.get(name):
                self.send_header(name, headers[name])
        self.send_header("Content-Length", str(len(payload)))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        self.wfile.write(payload)
        return True

    def do_HEAD(self):
        self.serve(with_body=False)

    def serve(self, with_body):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404, "not found")
            return
        with open(path, "rb") as f:
            body = f.read()
        info = os.stat(path)
        stamp = (info.st_mtime_ns, info.st_size)
        name = os.path.basename(path)
        extension = os.path.splitext(name)[1]
        tag = '"' + hashlib.sha256(body).hexdigest()[:20] + '"'
        encoding = None
        if extension not in STORED and "gzip" in self.headers.get("Accept-Encoding", ""):
            body = gzipped(path, stamp, body)
            encoding = "gzip"
            tag = tag[:-1] + '-gz"'
        if self.headers.get("If-None-Match") == tag:
            self.send_response(304)
            self.cache_headers(name, tag)
            self.end_headers()
            return
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(extension, "application/octet-stream"))
        self.send_header("Content-Length", str(len(body)))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.cache_headers(name, tag)
        self.end_headers()
        if with_body:
            self.wfile.write(body)

    def cache_headers(self, name, tag):
        self.send_header("ETag", tag)
        self.send_header("Vary", "Accept-Encoding")
        if name in ALWAYS_ASKED:
            self.send_header("Cache-Control", "no-cache")
        else:
            self.send_header("Cache-Control", "public, max-age=0, must-revalidate")

    def log_message(self, format, *args):
        pass


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    Handler.services = services_base()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Handler, directory=folder))
    print(f"asedio: serving on http://127.0.0.1:{server.server_address[1]}/", flush=True)
    if Handler.services:
        print(f"asedio: /api/ goes to the services server at {Handler.services}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
