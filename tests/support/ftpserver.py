"""An FTP server on the loopback address that fails on request.

usage: ftpserver.py FOLDER USER PASSWORD RATE LATENESS KEPT [FAULT...]

Each FAULT befalls one STOR, in order; later ones succeed. A FAULT that names a mode of the whole server
("mute", "deaf", "late", "SIZE 500", "SIZE 502", "SIZE 550", "write-only", "DELE silent", "no passive")
holds for every command instead. A slow transfer takes in RATE bytes a second; a late server answers
LATENESS seconds after it could; a file cut short keeps KEPT bytes. Prints its port, then the name in each
STOR, and ends when its standard input does. The verb of every command goes to standard error.
"""

import logging
import os
import socket
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer

folder, user, password, rate, lateness, kept, *faults = sys.argv[1:]
whole_server = (
    "mute", "deaf", "late", "SIZE 500", "SIZE 502", "SIZE 550", "write-only", "DELE silent", "no passive"
)
modes = {fault for fault in faults if fault in whole_server}
faults = [fault for fault in faults if fault not in modes]


class Transfer(ThrottledDTPHandler):
    auto_sized_buffers = False

    @property
    def read_limit(self):
        return int(rate) if self.cmd_channel.fault in ("slow", "slow line") else 0

    # A slow reader keeps a server's usual receive buffer, which the system would otherwise let grow on the
    # loopback to megabytes that the reader takes seconds to empty; a slow line has a small one, so that the
    # data waits on the sender's side.
    receive_buffers = {"slow": 128 * 1024, "slow line": 16 * 1024}

    def enable_receiving(self, type, cmd):
        size = self.receive_buffers.get(self.cmd_channel.fault)
        if size:
            self.socket.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, size)
        super().enable_receiving(type, cmd)

    def handle_read(self):
        super().handle_read()
        fault = self.cmd_channel.fault
        if fault == "cut":
            self.cmd_channel.close()
        elif fault == "aborted" and self.tot_bytes_received >= int(kept):
            self._resp = ("426 Connection closed; transfer aborted.", logging.debug)
            self.close()  # the data connection only
        elif fault == "closed early" and self.tot_bytes_received >= int(kept):
            self.handle_close()  # as if the client had ended the file: "226"
        elif fault == "stalled" and self.tot_bytes_received >= int(kept):
            self.del_channel()  # takes in nothing more

    handle_read_event = handle_read

    def close(self):
        if self.cmd_channel.fault == "truncated" and self.file_obj and not self.file_obj.closed:
            self.file_obj.truncate(min(self.file_obj.tell(), int(kept)))  # before the "226"
        super().close()


class Session(FTPHandler):
    auth_failed_timeout = 0.01
    authorizer = DummyAuthorizer()
    dtp_handler = Transfer
    fault = "none"

    def handle(self):
        if "mute" not in modes:
            super().handle()

    def pre_process_command(self, line, cmd, arg):
        print(cmd, file=sys.stderr, flush=True)
        super().pre_process_command(line, cmd, arg)

    def ftp_STOR(self, file, mode="w"):
        print(os.path.basename(file), flush=True)
        self.fault = faults.pop(0) if faults else "none"
        if self.fault == "refuse":
            return self.respond("550 Not now.")
        return super().ftp_STOR(file, mode)

    def ftp_SIZE(self, path):
        refusals = (("500", "Unknown command."), ("502", "Not implemented."), ("550", "Not enough privileges."))
        for code, reason in refusals:
            if "SIZE " + code in modes:
                return self.respond(f"{code} {reason}")
        return super().ftp_SIZE(path)

    def ftp_EPSV(self, line):
        if "no passive" in modes:
            return self.respond("425 No data connection.")
        return super().ftp_EPSV(line)

    def ftp_PASV(self, line):
        if "no passive" in modes:
            return self.respond("425 No data connection.")
        return super().ftp_PASV(line)

    def ftp_DELE(self, path):
        if "DELE silent" not in modes:
            return super().ftp_DELE(path)

    def respond(self, resp, *args, **kwargs):
        if resp.startswith("226") and self.fault == "unconfirmed":
            return
        if resp.startswith("226") and self.fault == "disowned":
            resp = "552 Out of room."
        if "late" in modes:
            self.ioloop.call_later(float(lateness), super().respond, resp, *args, **kwargs)
        else:
            super().respond(resp, *args, **kwargs)


def deaf_listener():
    """A port whose queue of connections is full, so that the system leaves a new caller unanswered."""
    listener = socket.create_server(("127.0.0.1", 0), backlog=0)
    filler = socket.create_connection(listener.getsockname())
    return listener, filler


logging.basicConfig(level=logging.ERROR)
if "deaf" in modes:
    sockets = deaf_listener()
    print(sockets[0].getsockname()[1], flush=True)
else:
    # A write-only account may store files and nothing else: no SIZE, no DELE, no renaming.
    Session.authorizer.add_user(user, password, folder, perm="ew" if "write-only" in modes else "elwd")
    server = FTPServer(("127.0.0.1", 0), Session)
    print(server.address[1], flush=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
sys.stdin.read()
os._exit(0)
