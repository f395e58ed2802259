#!/usr/bin/python3
"""Drives a real services server on the loopback address: load, and a kill -9 in the middle.

services_load.py ASEDIO ASEDIO_SERVICES SCRATCH [--database URL] [--submissions N] [--reads N] [--figures]

Records N distinct short bot matches with the game, starts the server on a free 127.0.0.1 port,
signs a player in, sends every replay at once while 2,000 board reads run beside them, and waits
until each submission has been verified: none may be lost, none rejected. Then it starts the server
again, sends a second batch, kills the server with SIGKILL as soon as it has accepted them, starts it
once more on the same data, and waits until every accepted one is verified too. With --figures it
prints the board reads' latencies (median, p99) and the verification rate, for docs/performance.md;
without, nothing it prints depends on time, and every wait is bounded. Exit 0 when all held.
"""
import argparse
import atexit
import concurrent.futures
import json
import os
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import time
import urllib.error
import urllib.request

WAIT_SECONDS = 600  # a bound for a slow, busy machine: what is checked is that it ends, not when


def fail(what):
    print(f"services_load: FAILED: {what}", file=sys.stderr)
    sys.exit(1)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def call(base, method, path, body=None, token=None, content_type="application/json"):
    request = urllib.request.Request(base + path, data=body, method=method)
    if body is not None:
        request.add_header("Content-Type", content_type)
    if token:
        request.add_header("Authorization", "Bearer " + token)
    try:
        with urllib.request.urlopen(request, timeout=60) as answer:
            return answer.status, answer.read()
    except urllib.error.HTTPError as answer:
        return answer.code, answer.read()


def record_matches(asedio, folder, count):
    """count distinct replays: short bot matches on their own seeds, four at a time."""
    def one(seed):
        data = os.path.join(folder, f"match-{seed}")
        subprocess.run([asedio, "--headless", "--bot", "--map", ["Pueblo", "Cuartel", "Cloacas"][seed % 3],
                        "--seed", str(seed), "--max-game-seconds", "3", "--data-dir", data],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        replays = os.path.join(data, "replays")
        names = [n for n in os.listdir(replays) if n.endswith(".replay")]
        with open(os.path.join(replays, names[0]), "rb") as f:
            return f.read()
    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        return list(pool.map(one, range(1, count + 1)))


STARTED = []


@atexit.register
def stop_what_was_started():
    """A failed check exits at once: no server it started may outlive it."""
    for process in STARTED:
        if process.poll() is None:
            process.kill()
            process.wait(timeout=60)


class Server:
    def __init__(self, binary, data, database):
        self.port = free_port()
        self.base = f"http://127.0.0.1:{self.port}"
        # One address and one player send everything here: the limits meant for the public are lifted.
        args = [binary, "--port", str(self.port), "--data-dir", data, "--requests-per-minute", "1000000",
                "--scores-per-minute", "1000000"]
        if database:
            args += ["--database", database]
        self.log = open(os.path.join(data, f"server-{self.port}.log"), "wb")
        self.process = subprocess.Popen(args, stdout=self.log, stderr=subprocess.STDOUT)
        STARTED.append(self.process)
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                fail(f"the server exited with {self.process.returncode} (log in {self.log.name})")
            try:
                if call(self.base, "GET", "/api/v1/health")[0] == 200:
                    return
            except OSError:
                pass
            time.sleep(0.05)
        fail("the server did not answer within a minute")

    def stop(self, kill=False):
        self.process.send_signal(signal.SIGKILL if kill else signal.SIGTERM)
        self.process.wait(timeout=60)
        self.log.close()


def sign_in(base, name):
    status, body = call(base, "POST", "/api/v1/players", json.dumps({"name": name}).encode())
    if status != 201:
        fail(f"sign-in answered {status}: {body!r}")
    return json.loads(body)["token"]


def submit_all(base, token, replays):
    def one(replay):
        status, body = call(base, "POST", "/api/v1/scores", replay, token, "application/octet-stream")
        if status not in (200, 202):
            fail(f"a submission answered {status}: {body!r}")
        return json.loads(body)["id"]
    with concurrent.futures.ThreadPoolExecutor(32) as pool:
        return list(pool.map(one, replays))


def wait_verified(base, ids):
    deadline = time.monotonic() + WAIT_SECONDS
    left = set(ids)
    while left and time.monotonic() < deadline:
        for score_id in sorted(left):
            status, body = call(base, "GET", f"/api/v1/scores/{score_id}")
            if status != 200:
                fail(f"score {score_id} answered {status}: {body!r}")
            state = json.loads(body)
            if state["state"] == "rejected":
                fail(f"score {score_id} was rejected: {state.get('reason')}")
            if state["state"] == "verified":
                left.discard(score_id)
        if left:
            time.sleep(0.2)
    if left:
        fail(f"{len(left)} of {len(ids)} submissions were never verified")


def read_boards(base, count):
    def one(i):
        started = time.perf_counter()
        status, body = call(base, "GET", "/api/v1/leaderboard?limit=10" + ("&map=Pueblo" if i % 2 else ""))
        if status != 200 or "entries" not in json.loads(body):
            fail(f"a board read answered {status}: {body!r}")
        return time.perf_counter() - started
    with concurrent.futures.ThreadPoolExecutor(16) as pool:
        return list(pool.map(one, range(count)))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("asedio")
    parser.add_argument("services")
    parser.add_argument("scratch")
    parser.add_argument("--database")
    parser.add_argument("--submissions", type=int, default=200)
    parser.add_argument("--reads", type=int, default=2000)
    parser.add_argument("--figures", action="store_true")
    a = parser.parse_args()
    # Each run from nothing: a server's data left by the last one would hold its player already.
    shutil.rmtree(a.scratch, ignore_errors=True)
    os.makedirs(a.scratch)
    kill_batch = max(10, a.submissions // 4)
    replays = record_matches(a.asedio, os.path.join(a.scratch, "matches"), a.submissions + kill_batch)
    data = os.path.join(a.scratch, "server")
    os.makedirs(data, exist_ok=True)

    server = Server(a.services, data, a.database)
    token = sign_in(server.base, "Carga")
    started = time.perf_counter()
    with concurrent.futures.ThreadPoolExecutor(2) as pool:
        submitted = pool.submit(submit_all, server.base, token, replays[:a.submissions])
        reads = pool.submit(read_boards, server.base, a.reads)
        ids, latencies = submitted.result(), reads.result()
    if len(set(ids)) != a.submissions:
        fail(f"{a.submissions} distinct replays got {len(set(ids))} ids")
    wait_verified(server.base, ids)
    verifying = time.perf_counter() - started
    print(f"services_load: {a.submissions} submissions verified, none lost; {a.reads} board reads answered")
    if a.figures:
        latencies.sort()
        print(f"services_load: board reads median {statistics.median(latencies) * 1e3:.2f} ms, "
              f"p99 {latencies[int(len(latencies) * 0.99) - 1] * 1e3:.2f} ms while verifying; "
              f"{a.submissions / verifying * 60:.0f} verified a minute")
    server.stop()

    server = Server(a.services, data, a.database)
    ids = submit_all(server.base, token, replays[a.submissions:])
    server.stop(kill=True)
    server = Server(a.services, data, a.database)
    wait_verified(server.base, ids)
    server.stop()
    print(f"services_load: killed with SIGKILL after accepting {len(ids)}; all verified after the restart")


if __name__ == "__main__":
    main()
