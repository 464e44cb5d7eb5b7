#!/usr/bin/env python3
"""The update feed of the tests: an HTTP server on 127.0.0.1 and a free port.

usage: feed_server.py FOLDER LOG

A request for /SCENARIO/.../NAME is answered with the file FOLDER/SCENARIO/NAME
(404 when there is none). Three scenarios are not files: "hang" accepts the request
and never answers, "big" answers with a body of 10 MB that ends when the connection
closes, "biglength" with the same body announced by its Content-Length. Two more
answer every request with the test feed of "offer" turned bad: "redirect" as the
body of a 302 that points at it, "longversion" with the offer's version replaced by
500,000 digits. Each request's path and
User-Agent are appended to LOG as one line "PATH<TAB>USER-AGENT". The port is
written to standard output as the first line once the server listens.
"""
import http.server
import os
import sys
import threading
import time

FOLDER = sys.argv[1]
LOG = sys.argv[2]


class FeedHandler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        with open(LOG, "a", encoding="utf-8") as log:
            log.write("%s\t%s\n" % (self.path, self.headers.get("User-Agent", "")))
        pieces = [p for p in self.path.split("?")[0].split("/") if p]
        scenario = pieces[0] if pieces else ""
        if scenario == "hang":
            time.sleep(120)
            return
        if scenario in ("big", "biglength"):
            size = 10 * 1000 * 1000
            self.send_response(200)
            if scenario == "biglength":
                self.send_header("Content-Length", str(size))
            self.end_headers()
            chunk = b"[" * 65536
            sent = 0
            try:
                while sent < size:
                    part = chunk[: min(len(chunk), size - sent)]
                    self.wfile.write(part)
                    sent += len(part)
            except (BrokenPipeError, ConnectionResetError):
                pass
            return
        if scenario in ("redirect", "longversion"):
            with open(os.path.join(FOLDER, "offer", "remote_lat.json.test"), "rb") as f:
                body = f.read()
            if scenario == "redirect":
                self.send_response(302)
                self.send_header("Location", "/offer" + self.path[len("/redirect"):])
            else:
                body = body.replace(b'"1.9.0"', b'"' + b"1" * 500000 + b'"')
                self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return
        path = os.path.join(FOLDER, scenario, pieces[-1]) if len(pieces) > 1 else ""
        if not path or ".." in pieces or not os.path.isfile(path):
            self.send_error(404)
            return
        with open(path, "rb") as f:
            body = f.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True


def end_with_parent():
    """Ends the server when the test that started it is gone."""
    parent = os.getppid()
    while os.getppid() == parent:
        time.sleep(0.5)
    os._exit(0)


def main():
    threading.Thread(target=end_with_parent, daemon=True).start()
    server = Server(("127.0.0.1", 0), FeedHandler)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
