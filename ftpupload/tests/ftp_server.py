#!/usr/bin/python3
"""A loopback FTP server for the uploader's tests, benchmark and try-out.

    ftp_server.py --root DIR --port-file FILE [--alive FILE] [--mode MODE]
                  [--log FILE] [--settings FILE] [--lifetime SECONDS]

MODE is one of
    normal       a server with the user "eva", password "geheim7", rooted at DIR
    stall        accepts connections and never says a word
    refuse       nothing listens on the port
    drop:N       as normal, but a transfer that has received N bytes breaks
                 off its data and control connections

The port goes into --port-file once the server listens (written whole, then
renamed). The server runs while --alive names an existing file, and never
longer than --lifetime seconds. --log receives one line per upload event
("stor <time> <name>", "received <time> <name> <bytes>") with monotonic times
in seconds, for throughput figures. --settings writes the uploader's settings
file for this server (scrambled as the uploader keeps them).
"""
import argparse
import os
import select
import socket
import sys
import time

USER = "eva"
PASSWORD = "geheim7"
SETTINGS_KEY = "KHBRXQMN73920518"


def scramble(text):
    """The uploader's own scrambler: each 1252 code XOR (key code + 96)."""
    codes = text.encode("cp1252")
    out = bytes(c ^ (ord(SETTINGS_KEY[i % len(SETTINGS_KEY)]) + 96) for i, c in enumerate(codes))
    if any(b < 32 for b in out):
        raise ValueError("the scrambler refuses " + repr(text))
    return out


def write_settings(path, server, location, user, password):
    lines = [b"[Settings]"]
    for key, value in (("Server", server), ("Folder", location), ("User", user), ("Pas", password)):
        lines.append(scramble(key) + b"=" + scramble(value))
    with open(path, "wb") as f:
        f.write(b"\r\n".join(lines) + b"\r\n")


def publish_port(args, port):
    if args.settings:
        server_name = "127.0.0.1:%d" % port
        write_settings(args.settings, server_name, server_name + "/html/", USER, PASSWORD)
    temp = args.port_file + ".neu"
    with open(temp, "w") as f:
        f.write(str(port))
    os.replace(temp, args.port_file)


def running(args, started):
    if time.monotonic() - started > args.lifetime:
        return False
    return args.alive is None or os.path.exists(args.alive)


def serve_stalling(args, started):
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    publish_port(args, listener.getsockname()[1])
    held = []
    while running(args, started):
        ready, _, _ = select.select([listener], [], [], 0.2)
        if ready:
            connection, _ = listener.accept()
            held.append(connection)


def serve_refusing(args):
    probe = socket.socket()
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]
    probe.close()
    publish_port(args, port)


def serve_ftp(args, started, drop_after):
    import logging
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import DTPHandler, FTPHandler
    from pyftpdlib.servers import FTPServer

    logging.basicConfig(level=logging.ERROR)
    log = open(args.log, "a", buffering=1) if args.log else None

    class DroppingDTPHandler(DTPHandler):
        def handle_read(self):
            super().handle_read()
            if drop_after is not None and self.tot_bytes_received >= drop_after:
                control = self.cmd_channel
                self.close()
                control.close()

        handle_read_event = handle_read

    class Handler(FTPHandler):
        def ftp_STOR(self, file, mode="w"):
            if log:
                log.write("stor %.6f %s\n" % (time.monotonic(), os.path.basename(file)))
            return super().ftp_STOR(file, mode)

        def on_file_received(self, file):
            if log:
                log.write("received %.6f %s %d\n" % (time.monotonic(), os.path.basename(file), os.path.getsize(file)))

    authorizer = DummyAuthorizer()
    authorizer.add_user(USER, PASSWORD, args.root, perm="elradfmwMT")
    Handler.authorizer = authorizer
    Handler.dtp_handler = DroppingDTPHandler
    Handler.banner = "Testserver bereit."
    Handler.passive_ports = None
    server = FTPServer(("127.0.0.1", 0), Handler)
    publish_port(args, server.socket.getsockname()[1])
    while running(args, started):
        server.serve_forever(timeout=0.2, blocking=False, handle_exit=False)
    server.close_all()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--alive")
    parser.add_argument("--mode", default="normal")
    parser.add_argument("--log")
    parser.add_argument("--settings")
    parser.add_argument("--lifetime", type=float, default=900)
    args = parser.parse_args()
    started = time.monotonic()
    if args.mode == "stall":
        serve_stalling(args, started)
    elif args.mode == "refuse":
        serve_refusing(args)
    elif args.mode == "normal":
        serve_ftp(args, started, None)
    elif args.mode.startswith("drop:"):
        serve_ftp(args, started, int(args.mode[5:]))
    else:
        sys.exit("unknown mode " + args.mode)


if __name__ == "__main__":
    main()
