"""One local server for the tests. It prints its port, writes what it receives into a folder, and ends with its input.

usage: servers.py http|https|stall|mail|plain-mail FOLDER
"""
import asyncio, email, http.server, logging, os, pathlib, socket, ssl, subprocess, sys, threading, urllib.parse

kind, folder = sys.argv[1], pathlib.Path(sys.argv[2])


def keep(name, value):
    (folder / name).write_bytes(value.encode() if isinstance(value, str) else value)


def tls():
    """Its certificate is self-signed, and names 127.0.0.1 only."""
    subprocess.run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test"
                   " -addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out certificate.pem".split(),
                   cwd=folder, check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(folder / "certificate.pem", folder / "key.pem")
    return context


class Posts(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def do_POST(self):
        body = self.rfile.read(int(self.headers["Content-Length"]))
        keep("path", self.path)
        if self.headers.get_content_maintype() == "multipart":
            form = email.message_from_bytes(f"Content-Type: {self.headers['Content-Type']}\r\n\r\n".encode() + body)
            for part in form.get_payload():
                name = part.get_param("name", header="Content-Disposition")
                keep(name, part.get_payload(decode=True))
                keep(name + ".as", f"{part.get_filename()} {part.get_content_type()}")
        else:
            for name, value in urllib.parse.parse_qsl(body.decode()):
                keep(name, value)
        self.send_response(500 if self.path.startswith("/broken") else 200)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def log_message(self, *_):
        pass


class Mails:
    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content)
        keep("envelope", f"{envelope.mail_from} to {envelope.rcpt_tos[0]}: {message['Subject']}")
        for part in message.get_payload():
            keep(part.get_filename() or "body", part.get_payload(decode=True))
        return "250 OK"


def serve_mail(listener, context):
    from aiosmtpd.smtp import SMTP, AuthResult

    logging.disable()  # Clients are meant to refuse the certificate.

    def sign_in(server, session, envelope, mechanism, credentials):
        keep("login", credentials.login + b" " + credentials.password)
        return AuthResult(success=True)

    loop = asyncio.new_event_loop()
    loop.run_until_complete(loop.create_server(
        lambda: SMTP(Mails(), hostname="test", tls_context=context, authenticator=sign_in, auth_require_tls=False,
                     loop=loop), sock=listener))
    return loop.run_forever


def serve_posts(listener, context):
    server = http.server.HTTPServer(None, Posts, bind_and_activate=False)
    server.socket = context.wrap_socket(listener, server_side=True) if context else listener
    return server.serve_forever


listener = socket.create_server(("127.0.0.1", 0))
port = listener.getsockname()[1]
if kind != "stall":
    serve = serve_mail if "mail" in kind else serve_posts
    threading.Thread(target=serve(listener, tls() if kind in ("https", "mail") else None), daemon=True).start()
print(port, flush=True)
sys.stdin.read()
os._exit(0)
