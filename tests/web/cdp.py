"""A headless Chromium driven over the DevTools protocol, for the browser build's tests."""
import base64
import json
import os
import shutil
import subprocess
import tempfile
import time

import websocket

# What a busy machine may take before anything the tests wait for is called stuck.
STALL_SECONDS = 240
# Frames the page draws a second when nothing holds it back: a pump of S seconds lets it draw S times
# this many, however long a busy machine takes to draw them.
FRAME_RATE = 60
# Counts the page's frames from its first script on, so waits are in frames and not in wall time.
FRAME_COUNTER = "window.framesDrawn = 0; (function tick() { framesDrawn++; requestAnimationFrame(tick); })();"


class Browser:
    """Starts the system's chromium headless with WebGL 2 on SwiftShader; one page to drive."""

    def __init__(self, binary="chromium", profile=None):
        self.profile = profile or tempfile.mkdtemp(prefix="asedio-chromium-")
        self.owns_profile = profile is None
        # Chromium refuses to start as root with its sandbox; anyone else keeps it.
        sandbox = ["--no-sandbox"] if os.geteuid() == 0 else []
        args = [binary, "--headless=new", *sandbox, "--no-first-run", "--no-default-browser-check",
                "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
                "--disable-background-timer-throttling",
                "--disable-renderer-backgrounding", "--remote-debugging-port=0",
                f"--user-data-dir={self.profile}", "about:blank"]
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.time() + STALL_SECONDS
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if time.time() > deadline or self.process.poll() is not None:
                raise RuntimeError("chromium did not start its DevTools endpoint")
            time.sleep(0.05)
        with open(port_file) as f:
            port = f.readline().strip()
        self.port = int(port)
        self.page = None

    def open_page(self):
        import urllib.request
        with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/list") as r:
            targets = json.load(r)
        page = next(t for t in targets if t["type"] == "page")
        self.page = Page(page["webSocketDebuggerUrl"])
        return self.page

    def close(self):
        if self.page:
            self.page.close()
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        if self.owns_profile:
            shutil.rmtree(self.profile, ignore_errors=True)


class Page:
    """One tab: commands, events, console messages and exceptions seen so far."""

    def __init__(self, url):
        self.ws = websocket.create_connection(url, timeout=STALL_SECONDS, suppress_origin=True)
        self.next_id = 0
        self.console = []  # (level, text)
        self.exceptions = []
        for domain in ("Page", "Runtime", "Log"):
            self.send(f"{domain}.enable")
        self.send("Page.addScriptToEvaluateOnNewDocument", source=FRAME_COUNTER)
        self.eval(FRAME_COUNTER + " true")

    def close(self):
        self.ws.close()

    def _event(self, message):
        method = message.get("method")
        params = message.get("params", {})
        if method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", []))
            self.console.append((params.get("type"), text))
        elif method == "Runtime.exceptionThrown":
            details = params.get("exceptionDetails", {})
            self.exceptions.append(details.get("exception", {}).get("description") or details.get("text"))
        elif method == "Log.entryAdded":
            entry = params.get("entry", {})
            self.console.append((entry.get("level"), entry.get("text")))

    def send(self, method, **params):
        self.next_id += 1
        wanted = self.next_id
        self.ws.send(json.dumps({"id": wanted, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == wanted:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            self._event(message)

    def _read_events(self, seconds):
        end = time.time() + seconds
        while time.time() < end:
            self.ws.settimeout(max(0.01, end - time.time()))
            try:
                self._event(json.loads(self.ws.recv()))
            except websocket.WebSocketTimeoutException:
                break
        self.ws.settimeout(STALL_SECONDS)

    def frames_drawn(self):
        return self.eval("window.framesDrawn || 0")

    def pump(self, seconds):
        """Lets the page run for `seconds` and for as many frames as it draws in that time when
        unhindered, reading events meanwhile: a busy machine takes longer, the page sees the same."""
        drawn = self.frames_drawn()
        wanted = drawn + max(1, round(seconds * FRAME_RATE))
        end = time.time() + seconds
        stall = time.time() + STALL_SECONDS
        self._read_events(seconds)
        while True:
            now_drawn = self.frames_drawn()
            if now_drawn >= wanted and time.time() >= end:
                return
            if now_drawn > drawn:
                drawn, stall = now_drawn, time.time() + STALL_SECONDS
            elif time.time() > stall:
                raise TimeoutError(f"the page drew no frame for {STALL_SECONDS} s")
            self._read_events(0.02)

    def eval(self, expression):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"page script failed: {result['exceptionDetails']}")
        return result.get("result", {}).get("value")

    def wait_for(self, expression, timeout=STALL_SECONDS, step=0.1):
        """Waits for `expression` to hold; `timeout` only bounds a page that is stuck."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            value = self.eval(expression)
            if value:
                return value
            self.pump(step)
        raise TimeoutError(f"timed out waiting for {expression}")

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))
        return path

    def phone(self, width, height, scale=3):
        """A phone held in landscape: that viewport, touch events, a coarse pointer."""
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=scale, mobile=True,
                  screenOrientation={"type": "landscapePrimary", "angle": 90})
        self.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.send("Emulation.setEmitTouchEventsForMouse", enabled=False)

    def desktop(self, width, height):
        """A desktop browser: that viewport, a mouse, no touch."""
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1, mobile=False)
        self.send("Emulation.setTouchEmulationEnabled", enabled=False)

    def click(self, x, y, hold=0.1):
        """The mouse moved there, pressed and let go: the game sees each in its own frame."""
        self.send("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        self.pump(0.05)
        self.send("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y, button="left", clickCount=1)
        self.pump(hold)
        self.send("Input.dispatchMouseEvent", type="mouseReleased", x=x, y=y, button="left", clickCount=1)

    def tap(self, x, y, hold=0.1):
        self.touch("touchStart", [(x, y)])
        self.pump(hold)
        self.touch("touchEnd", [])

    def touch(self, kind, points):
        self.send("Input.dispatchTouchEvent", type=kind,
                  touchPoints=[{"x": x, "y": y, "id": i} for i, (x, y) in enumerate(points)])

    def key(self, key, code, key_code, hold=0.1):
        """A key pressed and let go; `key_code` is the legacy keyCode pages (and SDL) read."""
        fields = dict(key=key, code=code, windowsVirtualKeyCode=key_code, nativeVirtualKeyCode=key_code)
        self.send("Input.dispatchKeyEvent", type="rawKeyDown", **fields)
        self.pump(hold)
        self.send("Input.dispatchKeyEvent", type="keyUp", **fields)
