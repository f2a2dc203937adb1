#!/usr/bin/python3
"""SMTP server for the mail and transmission tests: listens on 127.0.0.1 at an ephemeral port
(printed as "PORT <n>"), logs every command to <outdir>/commands.log and stores
each accepted message raw and parsed by Python's email package.

Plain by default, and then it does not offer STARTTLS; --tls speaks TLS from the first byte,
--starttls offers the upgrade, --starttls-fault spoils it. AUTH is offered and taken also
without TLS, so that a client that sends it too early shows in the log.

--misbehave makes it no mail server at all but one that never ends its greeting: "tarpit"
sends one continuation line per --interval-ms, "endless-line" one line that never ends,
"endless-reply" continuation lines as fast as they are taken. It logs "GONE" when the
client has hung up."""

import argparse
import asyncio
import base64
import email
import email.policy
import hmac
import json
import os
import secrets
import ssl

from aiosmtpd.smtp import MISSING, SMTP, AuthResult, syntax

USER = b"kunde"
SECRET = b"geheim"


class Handler:
    def __init__(self, args):
        self.args = args
        self.count = 0

    def log(self, text):
        with open(os.path.join(self.args.outdir, "commands.log"), "a") as f:
            f.write(text + "\n")

    async def handle_HELO(self, server, session, envelope, hostname):
        self.log("HELO")
        if self.args.refuse_helo:
            return "550 5.7.1 HELO not accepted"
        session.host_name = hostname
        return "250 " + server.hostname

    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        self.log("EHLO")
        session.host_name = hostname
        return responses

    # Called once the upgrade's handshake has completed.
    def handle_STARTTLS(self, server, session, envelope):
        self.log("STARTTLS")
        return True

    async def handle_AUTH(self, server, session, envelope, args):
        self.log("AUTH " + args[0])
        return MISSING

    async def handle_MAIL(self, server, session, envelope, address, options):
        self.log("MAIL " + address)
        envelope.mail_from = address
        envelope.mail_options.extend(options)
        return "250 OK"

    async def handle_RCPT(self, server, session, envelope, address, options):
        self.log("RCPT " + address)
        if address in self.args.refuse_rcpt:
            return "550 5.1.1 Mailbox unavailable"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.log("DATA")
        # A slow server keeps the client waiting for the reply, and its event loop running.
        await asyncio.sleep(self.args.delay_data)
        # A held one until the test lets it answer, so the test acts while the client waits.
        while self.args.hold_data and not os.path.exists(os.path.join(self.args.outdir, "release")):
            await asyncio.sleep(0.02)
        # Refused after the whole message arrived, as a content filter does.
        if self.args.refuse_data:
            return "554 5.6.0 Message refused"
        self.count += 1
        stem = os.path.join(self.args.outdir, "mail-%d" % self.count)
        with open(stem + ".eml", "wb") as f:
            f.write(envelope.original_content)
        msg = email.message_from_bytes(envelope.original_content, policy=email.policy.default)
        parts = list(msg.iter_parts()) if msg.is_multipart() else []
        result = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "headers": {k: str(v) for k, v in msg.items()},
            "content_type": msg.get_content_type(),
            "date_valid": msg["Date"] is not None and msg["Date"].datetime is not None,
            "defects": [str(d) for d in msg.defects],
            "attachments": [],
        }
        for i, part in enumerate(parts):
            if part.get_content_disposition() == "attachment":
                path = "%s.att%d" % (stem, i)
                with open(path, "wb") as f:
                    f.write(part.get_payload(decode=True))
                result["attachments"].append({"filename": part.get_filename(), "file": path})
            elif part.get_content_type() == "text/plain":
                result["body"] = part.get_content()
                result["charset"] = part.get_content_charset()
        with open(stem + ".json", "w") as f:
            json.dump(result, f)
        return "250 OK"

    async def handle_QUIT(self, server, session, envelope):
        self.log("QUIT")
        return "554 5.0.0 QUIT refused" if self.args.refuse_quit else MISSING

    async def _cram(self, server, digestmod):
        challenge = ("<%s@lyr.test>" % secrets.token_hex(8)).encode()
        answer = await server.challenge_auth(challenge)
        if answer is MISSING:
            return AuthResult(success=False, handled=True)
        user, _, digest = answer.partition(b" ")
        expected = hmac.new(SECRET, challenge, digestmod).hexdigest().encode()
        return AuthResult(success=user == USER and hmac.compare_digest(digest, expected), handled=False)

    async def auth_CRAM__MD5(self, server, args):
        return await self._cram(server, "md5")

    async def auth_CRAM__SHA1(self, server, args):
        return await self._cram(server, "sha1")

    async def _token(self, server, args, expected):
        try:
            given = base64.b64decode(args[1], validate=True) if len(args) > 1 else b""
        except ValueError:
            given = b""
        if given == expected:
            return AuthResult(success=True)
        # Token methods explain the refusal in a challenge and wait for the client's answer.
        await server.challenge_auth(b'{"status":"401"}')
        return AuthResult(success=False, handled=False)

    async def auth_XOAUTH2(self, server, args):
        return await self._token(server, args, b"user=" + USER + b"\x01auth=Bearer " + SECRET + b"\x01\x01")

    async def auth_OAUTHBEARER(self, server, args):
        port = str(server.transport.get_extra_info("sockname")[1]).encode()
        return await self._token(server, args, b"n,a=" + USER + b",\x01host=127.0.0.1\x01port=" + port
                                 + b"\x01auth=Bearer " + SECRET + b"\x01\x01")


class Server(SMTP):
    def __init__(self, handler, fault, **kwargs):
        super().__init__(handler, **kwargs)
        self.fault = fault

    @syntax("STARTTLS", when="tls_context")
    async def smtp_STARTTLS(self, arg):
        if self.fault == "refuse":
            await self.push("454 4.7.0 TLS not available due to temporary reason")
        elif self.fault == "no-tls":
            # Agrees, then answers the client's handshake in plain text.
            await self.push("220 Ready to start TLS")
            await self._reader.read(1)
            await self.push("500 This is no TLS")
        else:
            await super().smtp_STARTTLS(arg)

    async def push(self, status):
        # A line slipped in behind the go-ahead, in the same packet, as a man in the middle would.
        if self.fault == "inject" and status == "220 Ready to start TLS":
            status += "\r\n250 injected"
        await super().push(status)


MISBEHAVIOUR = {
    "tarpit": (b"220-bitte warten\r\n", b"220-bitte warten\r\n"),
    "endless-line": (b"220 ", b"x" * 4096),
    "endless-reply": (b"", b"220-noch eine Zeile\r\n" * 256),
}


async def misbehave(handler, reader, writer):
    first, more = MISBEHAVIOUR[handler.args.misbehave]
    pause = handler.args.interval_ms / 1000 if handler.args.misbehave == "tarpit" else 0
    try:
        writer.write(first)
        while True:
            writer.write(more)
            await writer.drain()
            await asyncio.sleep(pause)
    except ConnectionError:
        pass
    handler.log("GONE")
    writer.close()


def authenticator(server, session, envelope, mechanism, auth_data):
    return AuthResult(success=auth_data.login == USER and auth_data.password == SECRET, handled=False)


async def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--outdir", required=True)
    parser.add_argument("--tls", nargs=2, metavar=("CERT", "KEY"))
    parser.add_argument("--starttls", nargs=2, metavar=("CERT", "KEY"))
    parser.add_argument("--starttls-fault", choices=["refuse", "no-tls", "inject"])
    parser.add_argument("--auth", action="store_true", help="require authentication")
    parser.add_argument("--refuse-rcpt", action="append", default=[])
    parser.add_argument("--refuse-helo", action="store_true")
    parser.add_argument("--refuse-quit", action="store_true")
    parser.add_argument("--refuse-data", action="store_true")
    parser.add_argument("--delay-data", type=float, default=0, metavar="SECONDS",
                        help="wait that long before answering the message")
    parser.add_argument("--misbehave", choices=sorted(MISBEHAVIOUR))
    parser.add_argument("--interval-ms", type=float, default=50)
    parser.add_argument("--hold-data", action="store_true",
                        help="answer messages only once the file 'release' is in the outdir")
    args = parser.parse_args()

    def context(cert_and_key):
        if not cert_and_key:
            return None
        c = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        c.load_cert_chain(*cert_and_key)
        return c

    handler = Handler(args)
    loop = asyncio.get_running_loop()
    if args.misbehave:
        server = await asyncio.start_server(lambda r, w: misbehave(handler, r, w), "127.0.0.1", 0)
    else:
        server = await loop.create_server(
            lambda: Server(handler, args.starttls_fault, hostname="lyr.test", authenticator=authenticator,
                           auth_required=args.auth, auth_require_tls=False,
                           tls_context=context(args.starttls)),
            "127.0.0.1", 0, ssl=context(args.tls))
    print("PORT %d" % server.sockets[0].getsockname()[1], flush=True)
    await asyncio.Event().wait()


asyncio.run(main())
