#!/usr/bin/python3
"""A mail server for the tests, on 127.0.0.1: STARTTLS with a certificate
made for the test, login required, every accepted mail stored as DIR/N.eml.

The file DIR/mode says how DATA is answered and is read at each mail:
"ok" (or no file) accepts, "451" or "550" refuses with that code,
"slow S" waits S seconds before accepting, and "hang" holds the mail
(creating DIR/holding) as long as the mode stays "hang", then refuses it
with 451. DIR/ready holds the port once the
server listens. Beside each N.eml the server writes what a mail program
would show: N.subject, N.body (the text part), N.name (the attachment's file
name) and N.attachment (its decoded bytes)."""

import argparse
import asyncio
import email
import email.policy
import os
import socket
import ssl
import subprocess
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def make_certificate(folder):
    cert, key = os.path.join(folder, "cert.pem"), os.path.join(folder, "key.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert,
                    "-days", "2", "-subj", "/CN=localhost", "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1"],
                   check=True, capture_output=True)
    return cert, key


class Handler:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    def mode(self):
        try:
            with open(os.path.join(self.folder, "mode")) as f:
                return f.read().strip()
        except OSError:
            return "ok"

    async def handle_DATA(self, server, session, envelope):
        mode = self.mode()
        if mode == "hang":
            open(os.path.join(self.folder, "holding"), "w").close()
            while self.mode() == "hang":
                await asyncio.sleep(0.05)
            return "451 held too long by the test server"
        if mode.startswith("slow"):
            await asyncio.sleep(float(mode.split()[1]))
        elif mode in ("451", "550"):
            return f"{mode} refused by the test server"
        self.count += 1
        name = os.path.join(self.folder, f"{time.time_ns()}-{self.count}.eml")
        message = email.message_from_bytes(envelope.original_content, policy=email.policy.default)
        body = message.get_body(preferencelist=("plain",))
        text = body.get_content().replace("\r\n", "\n") if body else ""
        shown = {".subject": str(message["subject"]).encode(), ".body": text.encode()}
        for part in message.iter_attachments():
            shown[".name"] = part.get_filename().encode()
            shown[".attachment"] = part.get_content()
        for suffix, content in shown.items():
            with open(name + suffix, "wb") as f:
                f.write(content)
        with open(name + ".tmp", "wb") as f:
            f.write(envelope.original_content)
        os.rename(name + ".tmp", name)
        return "250 OK"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dir", required=True)
    parser.add_argument("--user", default="owner")
    parser.add_argument("--password", default="secret")
    parser.add_argument("--port", type=int, default=0)
    args = parser.parse_args()
    cert, key = make_certificate(args.dir)
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)

    def authenticate(server, session, envelope, mechanism, data):
        ok = isinstance(data, LoginPassword) and data.login.decode() == args.user and \
            data.password.decode() == args.password
        return AuthResult(success=ok, handled=False)

    port = args.port or free_port()
    controller = Controller(Handler(args.dir), hostname="127.0.0.1", port=port, tls_context=context,
                            require_starttls=True, auth_required=True, auth_require_tls=True,
                            authenticator=authenticate)
    controller.start()
    with open(os.path.join(args.dir, "ready.tmp"), "w") as f:
        f.write(str(port))
    os.rename(os.path.join(args.dir, "ready.tmp"), os.path.join(args.dir, "ready"))
    try:
        while True:
            time.sleep(3600)
    finally:
        controller.stop()


if __name__ == "__main__":
    main()
