#!/usr/bin/python3
"""A stand-in games server for looking at the game's online screens: answers the documented routes
from memory on 127.0.0.1 and stops by itself after --seconds.

  services_stub.py --port 8765 [--verdict verified|rejected|pending] [--seconds 120]
"""
import argparse
import json
import threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

parser = argparse.ArgumentParser()
parser.add_argument("--port", type=int, default=0)
parser.add_argument("--verdict", default="verified", choices=["verified", "rejected", "pending"])
parser.add_argument("--seconds", type=float, default=120)
args = parser.parse_args()

players = {}  # token -> name
scores = []   # dicts
asks = {}     # score id -> times asked


class Stub(BaseHTTPRequestHandler):
    def log_message(self, *_):
        pass

    def answer(self, status, body, kind="application/json"):
        data = body if isinstance(body, bytes) else json.dumps(body).encode()
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def player(self):
        auth = self.headers.get("Authorization", "")
        return players.get(auth[len("Bearer "):]) if auth.startswith("Bearer ") else None

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        if self.path == "/api/v1/players":
            name = json.loads(body)["name"]
            if name.lower() in (n.lower() for n in players.values()):
                return self.answer(409, {"error": "name taken"})
            token = "stub-token-%d" % (len(players) + 1)
            players[token] = name
            return self.answer(201, {"id": len(players), "name": name, "token": token})
        if self.path == "/api/v1/scores":
            if not self.player():
                return self.answer(401, {"error": "sign in first"})
            scores.append({"id": len(scores) + 1, "name": self.player(), "bytes": body})
            return self.answer(202, {"id": len(scores), "state": "pending"})
        self.answer(404, {"error": "no such route"})

    def do_GET(self):
        if self.path == "/api/v1/health":
            return self.answer(200, {"ok": True, "pending": 0})
        if self.path == "/api/v1/players/me":
            if not self.player():
                return self.answer(401, {"error": "sign in first"})
            return self.answer(200, {"id": 1, "name": self.player(), "best": {"rank": 2, "score": 900, "waves": 3, "map": "Pueblo"},
                                     "achievements": ["primera_sangre"]})
        if self.path.startswith("/api/v1/scores/"):
            sid = int(self.path.rsplit("/", 1)[1])
            asks[sid] = asks.get(sid, 0) + 1
            state = args.verdict if asks[sid] > 2 else "pending"
            out = {"id": sid, "state": state, "claimed": 900, "score": 900, "waves": 3, "map": "Pueblo"}
            if state == "verified":
                out["rank"] = 2
            if state == "rejected":
                out["reason"] = "la repetición no llega a esa puntuación"
            return self.answer(200, out)
        if self.path.startswith("/api/v1/leaderboard"):
            rows = [("Marta", 5120, 9, "Cuartel"), ("Jugador1234" if not players else list(players.values())[-1], 900, 3, "Pueblo"),
                    ("<b>Zed</b>", 610, 2, "Cloacas")]
            return self.answer(200, {"entries": [{"rank": i + 1, "name": n, "score": s, "waves": w, "map": m,
                                                  "replay": "/api/v1/replays/%d" % (i + 1)} for i, (n, s, w, m) in enumerate(rows)]})
        if self.path.startswith("/api/v1/replays/"):
            return self.answer(200, b"stub replay bytes", "application/octet-stream")
        self.answer(404, {"error": "no such route"})


server = ThreadingHTTPServer(("127.0.0.1", args.port), Stub)
print(server.server_address[1], flush=True)
threading.Timer(args.seconds, server.shutdown).start()
server.serve_forever()
