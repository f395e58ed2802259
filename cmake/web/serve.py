#!/usr/bin/env python3
"""Serves the browser build's folder on the loopback address only: serve.py FOLDER [PORT].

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


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        self.serve(with_body=True)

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
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Handler, directory=folder))
    print(f"asedio: serving on http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
