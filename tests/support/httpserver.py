#!/usr/bin/python3
"""HTTP server for the update download tests: listens on 127.0.0.1 at an
ephemeral port (printed as "PORT <n>") and serves fixed documents; the two
archives are also written to <outdir> so the tests can compare sizes.
"/files/<name>" serves the file <name> that a test put into <outdir>; when the file
<name>.trickle beside it holds a number of milliseconds, one byte per that interval."""

import argparse
import io
import os
import threading
import time
import zipfile
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

UPDATE_INFO = ("Programm\t01.02.2030 12:30\textra\r\n"
               "katalog.sf6\t15.01.2020 08:00:05\r\n"
               "dritte Zeile\t01.01.2099\r\n").encode("cp1252")
NEWS_ANSI = "Neue Gläser\r\nab März".encode("cp1252")
NEWS_UTF8_BOM = b"\xef\xbb\xbf" + "Neue Gläser\r\nab März €".encode("utf-8")


def archive(members):
    data = io.BytesIO()
    with zipfile.ZipFile(data, "w", zipfile.ZIP_DEFLATED) as z:
        for name, content in members:
            z.writestr(name, content)
    return data.getvalue()


class Handler(BaseHTTPRequestHandler):
    documents = {}
    outdir = ""
    never_answer = threading.Event()

    def log_message(self, *args):
        pass

    def send(self, status, body, headers=()):
        self.send_response(status)
        for key, value in headers:
            self.send_header(key, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        if self.path == "/headers":
            lines = ["%s %s" % (self.command, self.path)]
            lines += ["%s: %s" % (k, v) for k, v in self.headers.items()]
            self.send(200, "\r\n".join(lines).encode("utf-8"))
        elif self.path.startswith("/redirect/"):
            left = int(self.path.rsplit("/", 1)[1])
            if left == 0:
                self.send(200, b"angekommen")
            else:
                self.send(302, b"", [("Location", "/redirect/%d" % (left - 1))])
        elif self.path == "/truncated":
            # Promises more than it sends, then hangs up.
            self.send_response(200)
            self.send_header("Content-Length", "1000")
            self.end_headers()
            self.wfile.write(b"Neue Gl\xe4ser\r\nab")
            self.wfile.flush()
            self.close_connection = True
        elif self.path == "/hang":
            # Holds the connection open without a byte of reply.
            self.never_answer.wait(600)
        elif self.path.startswith("/files/"):
            name = os.path.join(self.outdir, os.path.basename(self.path))
            if os.path.isfile(name + ".trickle"):
                with open(name + ".trickle") as f:
                    pause = float(f.read()) / 1000
                with open(name, "rb") as f:
                    body = f.read()
                self.send_response(200)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                try:
                    for i in range(len(body)):
                        self.wfile.write(body[i:i + 1])
                        self.wfile.flush()
                        time.sleep(pause)
                except ConnectionError:
                    pass
            elif os.path.isfile(name):
                with open(name, "rb") as f:
                    self.send(200, f.read())
            else:
                self.send(404, b"nicht gefunden")
        elif self.path in self.documents:
            self.send(200, self.documents[self.path])
        else:
            self.send(404, b"nicht gefunden")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--outdir", required=True)
    args = parser.parse_args()
    data_zip = archive([("katalog.sf6", b"neu"), ("sub/tief/datei.txt", b"unten")])
    evil_zip = archive([("harmlos.txt", b"gut"), ("../ausserhalb.txt", b"boese")])
    for name, content in (("data.zip", data_zip), ("evil.zip", evil_zip)):
        with open(os.path.join(args.outdir, name), "wb") as f:
            f.write(content)
    Handler.outdir = args.outdir
    Handler.documents = {
        "/update.info": UPDATE_INFO,
        "/news-ansi.txt": NEWS_ANSI,
        "/news-bom.txt": NEWS_UTF8_BOM,
        "/data.zip": data_zip,
        "/evil.zip": evil_zip,
        "/kein.zip": b"das ist kein Archiv",
    }
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print("PORT %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
