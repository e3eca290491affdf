#!/usr/bin/env python3
"""Serves the browser edition's folder on 127.0.0.1 and prints its address.

usage: serve.py SITE [PORT]   (PORT 0: a free one)

Nothing but the folder's own files, with the types browsers want,
compressed with gzip for a browser that takes it (as web servers do), and
never cached by HTTP, so a rebuilt page shows at the next reload (the
site's service worker keeps its own copy). Tests and the bench use serve()
to start one in the background."""

import email.utils
import functools
import gzip
import http.server
import os
import sys
import threading

TYPES = {".html": "text/html", ".js": "text/javascript", ".css": "text/css",
         ".wasm": "application/wasm", ".png": "image/png",
         ".webmanifest": "application/manifest+json"}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    # One connection for many requests, each answer sent as soon as it is
    # written (no Nagle delay between its header and its body).
    protocol_version = "HTTP/1.1"
    disable_nagle_algorithm = True
    requests = None  # a list the paths asked for are added to, if set

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def do_GET(self):
        if self.requests is not None:
            self.requests.append(self.path)
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if "gzip" not in self.headers.get("Accept-Encoding", "") or not os.path.isfile(path):
            super().do_GET()
            return
        with open(path, "rb") as f:
            data = gzip.compress(f.read(), 6)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Last-Modified", email.utils.formatdate(os.path.getmtime(path), usegmt=True))
        self.end_headers()
        self.wfile.write(data)

    def log_message(self, *args):
        pass


class SiteServer(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A browser closing a connection it keeps open is no error.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def serve(site, port=0, requests=None):
    """A server of SITE in a thread of its own; its address is
    server.url. REQUESTS, a list, gets every path asked for."""
    handler = type("Handler", (SiteHandler,), {"requests": requests})
    server = SiteServer(
        ("127.0.0.1", port), functools.partial(handler, directory=site))
    server.url = f"http://127.0.0.1:{server.server_port}/"
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    site = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    try:
        server = serve(site, port)
    except OSError as error:
        sys.exit(f"serve.py: 127.0.0.1:{port}: {error.strerror}; another port serves it too "
                 "(scripts/web PORT), but the page keeps its edits per address")
    print(f"zukcfg in the browser: {server.url}  (Ctrl-C stops it)", flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        server.shutdown()


if __name__ == "__main__":
    main()
