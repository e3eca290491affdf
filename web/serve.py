#!/usr/bin/env python3
"""Serves the browser edition's folder on 127.0.0.1 and prints its address.

usage: serve.py SITE [PORT]   (PORT 0 or none: a free one)

Nothing but the folder's own files, with the types browsers want (the
.wasm as application/wasm, so that it compiles while it loads), never
cached, so a rebuilt page shows at the next reload. Tests and the bench
use serve() to start one in the background."""

import functools
import http.server
import sys
import threading

TYPES = {".html": "text/html", ".js": "text/javascript", ".css": "text/css",
         ".wasm": "application/wasm", ".png": "image/png"}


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
        super().do_GET()

    def log_message(self, *args):
        pass


def serve(site, port=0, requests=None):
    """A server of SITE in a thread of its own; its address is
    server.url. REQUESTS, a list, gets every path asked for."""
    handler = type("Handler", (SiteHandler,), {"requests": requests})
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", port), functools.partial(handler, directory=site))
    server.url = f"http://127.0.0.1:{server.server_port}/"
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    site = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 0
    server = serve(site, port)
    print(f"zukcfg in the browser: {server.url}  (Ctrl-C stops it)", flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        server.shutdown()


if __name__ == "__main__":
    main()
