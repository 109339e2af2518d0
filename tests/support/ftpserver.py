"""An FTP server on the loopback address that fails on request.

usage: ftpserver.py FOLDER USER PASSWORD [FAULT...]

Each FAULT befalls one STOR, in order; later ones succeed. Prints its port, then the name in each
STOR, and ends when its standard input does. The verb of every command goes to standard error.
"""

import logging
import os
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer

folder, user, password, *faults = sys.argv[1:]


class Transfer(DTPHandler):
    def handle_read(self):
        super().handle_read()
        if self.cmd_channel.fault == "cut":
            self.cmd_channel.close()

    handle_read_event = handle_read


class Session(FTPHandler):
    auth_failed_timeout = 0.01
    authorizer = DummyAuthorizer()
    dtp_handler = Transfer
    fault = "none"

    def handle(self):
        if faults != ["mute"]:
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

    def respond(self, resp, *args, **kwargs):
        if resp.startswith("226") and self.fault == "unconfirmed":
            return
        if resp.startswith("226") and self.fault == "disowned":
            resp = "552 Out of room."
        super().respond(resp, *args, **kwargs)


logging.basicConfig(level=logging.ERROR)
Session.authorizer.add_user(user, password, folder, perm="ew")
server = FTPServer(("127.0.0.1", 0), Session)
print(server.address[1], flush=True)
threading.Thread(target=server.serve_forever, daemon=True).start()
sys.stdin.read()
os._exit(0)
