#!/usr/bin/env python3
"""The browser build played in headless Chromium on a phone-sized landscape screen, by touch:
consent -> menu -> a changed setting -> Pueblo, where the stick moves and firing spends ammunition;
then a reload, which skips the consent notice and keeps the setting; the browser's Back from the map
choice to the start panel; then quitting from the menu.
Last, the same page on a desktop browser: no touch controls, the full-screen button, pointer lock
after a click, firing with the mouse, and the P key's screenshot offered as a download.
On both, the match pauses whenever the player cannot be playing (the page hidden, the phone upright,
the focus or the pointer lock lost, the WebGL context lost) and draws again once the context is back.
Then, on a copy of the site in a fresh browser: what is served and how, installability, an offline
start, an update while a match runs, and the player's data exported and imported (a damaged import refused).
Last, a match played on the page with keys, mouse turns and shots, left for the menu: its replay is
re-played by the desktop build (build/dev/asedio, or ASEDIO_NATIVE), which must reach the same state
at every game second.
Online last: the page, served with its /api/ passed to a real services server on the loopback address,
signs up with the generated name and plays that match again; the server must verify it, with the
page's player on its board at the re-played score, and the page's board and achievements show it.

browser_test.py SITE_FOLDER OUTPUT_FOLDER. Screenshots of the consent notice, the menu and the match
are left in OUTPUT_FOLDER, with timings.json (the first frame after the page started loading).
"""
import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import STALL_SECONDS, Browser  # noqa: E402
from png import colour_count, mean_difference  # noqa: E402

PHONE = (844, 390)


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)
    print(f"ok: {what}", flush=True)


def serve(site, services=None):
    """The site served on a free loopback port; with `services`, /api/ is passed to that server."""
    here = os.path.dirname(os.path.abspath(__file__))
    env = dict(os.environ)
    env.pop("ASEDIO_SERVICES", None)
    if services:
        env["ASEDIO_SERVICES"] = services
    server = subprocess.Popen([sys.executable, os.path.join(here, "..", "..", "cmake", "web", "serve.py"), site, "0"],
                              stdout=subprocess.PIPE, text=True, env=env)
    line = server.stdout.readline()
    return server, line.strip().split()[-1]


class Game:
    def __init__(self, page):
        self.page = page

    def scene(self):
        return self.page.eval("Module.ccall('asedio_scene', 'number', [], [])")

    def locate(self, name):
        return self.page.eval(f"Module.ccall('asedio_locate', 'number', ['string'], ['{name}']) ? asedioPage.located : null")

    def text(self, name):
        return self.page.eval(f"Module.ccall('asedio_text', 'number', ['string'], ['{name}']) ? asedioPage.text : null")

    def wait_scene(self, index, timeout=STALL_SECONDS):
        self.page.wait_for(f"window.Module && Module.calledRun && Module.ccall('asedio_scene', 'number', [], []) == {index}",
                           timeout=timeout)

    def wait_shown(self, name, timeout=STALL_SECONDS):
        deadline = time.time() + timeout
        while time.time() < deadline:
            at = self.locate(name)
            if at:
                return at
            self.page.pump(0.1)
        raise Failure(f"{name} never showed")

    def tap(self, name):
        x, y = self.wait_shown(name)
        self.page.tap(x, y)
        self.page.pump(0.3)

    def click(self, name):
        x, y = self.wait_shown(name)
        self.page.click(x, y)
        self.page.pump(0.3)

    def match(self):
        """{paused, timeScale, menu, health, gameTime} in a match, else None."""
        return self.page.eval("Module.ccall('asedio_match', 'number', [], []) ? asedioPage.match : null")

    def shown_layout(self):
        for name in ("TextStaticJoystick", "TextDynamicJoystick", "TextDual"):
            if self.text(name) is not None:
                return name
        return None


# ---- The match pauses whenever the player cannot be playing ----
#
# Each reason is the browser's own event, driven over the DevTools protocol where it can be:
#   hidden      a new tab opened in front (Target.createTarget) hides the page, as a tab or app
#               switch does (a blur comes first; the page's list of reasons shows the hidden page
#               asked for the pause as well); closing it shows the page again;
#   upright     the screen emulated in portrait (Emulation.setDeviceMetricsOverride, portraitPrimary);
#   blur        a FocusEvent 'blur' dispatched on the window: headless Chromium has no way to take
#               a shown page's focus away (another window, focus emulation switched on and off: the
#               page keeps it), and a tab in front hides the page too;
#   lock lost   Document.prototype.exitPointerLock called behind the game's back: the browser's
#               Escape, which headless Chromium does not act on, lets go of the lock the same way.
# A hidden page draws no frames, so its pause is read at once, and its paused seconds are counted
# once it shows again.

PAUSE_FRAMES = 2  # the pause is in by the next frame or two (a media query settles at a frame)


def listen_to_the_page(page):
    """Notes the page's events; each one restarts the pause's frame count, so the count runs from the
    browser's event (which may come a frame after the protocol's command) to the pause menu."""
    page.eval("window.pageEvents = []; function seen(what) { pageEvents.push(what); window.pauseFrom = framesDrawn; }"
              " ['blur', 'focus'].forEach(function (t) { window.addEventListener(t, function () { seen(t); }); });"
              " document.addEventListener('visibilitychange', function () { seen(document.visibilityState); });"
              " matchMedia('(orientation: portrait)').addEventListener('change', function (e) {"
              " if (e.matches) seen('portrait'); }); true")


PAUSE_WATCH = ("window.pauseFrom = framesDrawn; window.pauseSeenAt = null; (function watch() {"
               " var m = Module.ccall('asedio_match', 'number', [], []) ? asedioPage.match : null;"
               " if (m && m.paused && m.menu) pauseSeenAt = framesDrawn; else requestAnimationFrame(watch); })(); true")


def watch_for_the_pause(page):
    """From now on the page notes the frame at which it first shows the pause menu, so the count
    does not hang on how soon this script looks."""
    page.eval(PAUSE_WATCH)


def wait_paused(page, game, what):
    """Waits for the pause menu to be up and says how many frames it took since watch_for_the_pause
    (a hidden page draws none, so its count is read when the pause is seen)."""
    deadline = time.time() + STALL_SECONDS
    while time.time() < deadline:
        state = game.match()
        if state and state["paused"] and state["menu"]:
            frames = page.eval("(pauseSeenAt === null ? framesDrawn : pauseSeenAt) - pauseFrom")
            return state, frames
        time.sleep(0.01)
    raise Failure(f"{what}: the match never paused")


def check_paused_stays(page, game, what, before, seconds=3.0):
    """Several game seconds' worth of frames: the match stays paused, with nothing lost."""
    page.pump(seconds)
    state = game.match()
    check(state["paused"] and state["menu"] and state["timeScale"] == 0 and state["gameTime"] == before["gameTime"]
          and state["health"] == before["health"],
          f"{what}: still paused after {seconds:.0f} s of frames, no game time passed, health kept ({before} -> {state})")


def check_away_pauses_by_touch(page, game):
    def hide():
        page.hidden_tab = page.send("Target.createTarget", url="about:blank")["targetId"]

    def show():
        page.send("Target.closeTarget", targetId=page.hidden_tab)
        page.wait_for("document.visibilityState == 'visible'")

    def upright():
        page.send("Emulation.setDeviceMetricsOverride", width=PHONE[1], height=PHONE[0], deviceScaleFactor=3,
                  mobile=True, screenOrientation={"type": "portraitPrimary", "angle": 0})

    def blur():
        page.eval("window.dispatchEvent(new FocusEvent('blur')); true")

    # (what, how the player leaves, how they come back, the browser's event, the page's reason)
    cases = [
        ("the page hidden (a tab in front)", hide, show, "hidden", "hidden"),
        ("the phone held upright", upright, lambda: page.phone(*PHONE), "portrait", "upright"),
        ("the window's focus lost", blur, lambda: None, "blur", "blur"),
    ]
    listen_to_the_page(page)
    for what, leave, come_back, event, reason in cases:
        running = game.match()
        check(running and not running["paused"] and running["timeScale"] > 0, f"{what}: the match runs before")
        page.eval("pageEvents.length = 0; asedioPage.awayReasons.length = 0; true")
        watch_for_the_pause(page)
        leave()
        state, frames = wait_paused(page, game, what)
        check(frames <= PAUSE_FRAMES and state["timeScale"] == 0,
              f"{what}: paused with the pause menu up within {frames} frame(s)")
        seen, reasons = page.eval("pageEvents"), page.eval("asedioPage.awayReasons")
        # A tab switch blurs the page too, and first: the hidden page must have called for the pause
        # itself (the same call pauses for every reason, as the other cases show).
        check(event in seen and reason in reasons, f"{what}: the page saw its {event} and paused for it ({seen}, {reasons})")
        come_back()
        check_paused_stays(page, game, what, state)
        game.tap("ButtonContinuar")
        page.pump(0.3)
        resumed = game.match()
        check(not resumed["paused"] and resumed["timeScale"] > 0, f"{what}: CONTINUAR plays on")


def lose_context(page):
    page.eval("window.contextEvents = []; window.loseContext = Module.canvas.getContext('webgl2')"
              ".getExtension('WEBGL_lose_context');"
              " ['webglcontextlost', 'webglcontextrestored'].forEach(function (t) {"
              " Module.canvas.addEventListener(t, function () { contextEvents.push(t);"
              # The browser tells of the loss a little later: the pause is counted from its event.
              " if (t == 'webglcontextlost') window.pauseFrom = framesDrawn; }); });"
              " loseContext.loseContext(); true")
    page.wait_for("contextEvents.indexOf('webglcontextlost') >= 0")


def restore_context(page):
    page.eval("loseContext.restoreContext(); true")
    page.wait_for("contextEvents.indexOf('webglcontextrestored') >= 0")
    page.pump(1.0)


def check_desktop_pauses_and_context(page, game, out):
    check(page.eval("document.pointerLockElement === Module.canvas"), "the pointer is locked for looking")
    running = game.match()
    watch_for_the_pause(page)
    page.eval("asedioPage.awayReasons.length = 0; Document.prototype.exitPointerLock.call(document); true")
    state, frames = wait_paused(page, game, "pointer lock lost")
    check(frames <= PAUSE_FRAMES, f"the pointer lock lost: paused with the pause menu up within {frames} frame(s)")
    reasons = page.eval("asedioPage.awayReasons")
    check(reasons == ["pointer lock"], f"the pointer lock lost: the page paused for it ({reasons})")
    check_paused_stays(page, game, "the pointer lock lost", state)
    before = page.screenshot(os.path.join(out, "paused.png"))

    # Lost while paused, then restored: every GPU object made anew draws the same still scene.
    lose_context(page)
    page.pump(1.0)
    check(game.match()["paused"], "the WebGL context lost: the match stays paused")
    lost = page.screenshot(os.path.join(out, "lost.png"))
    gone = mean_difference(open(before, "rb").read(), open(lost, "rb").read())
    check(gone > 5.0, f"without its context the canvas shows nothing of the frame (mean difference {gone:.2f})")
    restore_context(page)
    after = page.screenshot(os.path.join(out, "restored.png"))
    difference = mean_difference(open(before, "rb").read(), open(after, "rb").read())
    check(difference < 2.0, f"after the context is restored the paused frame is drawn again as before (mean difference {difference:.2f})")

    game.click("ButtonContinuar")
    page.pump(0.3)
    check(not game.match()["paused"], "CONTINUAR plays on")
    # The click that takes the pointer lock back is the page's: no shot.
    ammo_before = game.text("TextMunicionArma")
    page.click(640, 360)
    page.pump(0.3)
    check(page.eval("document.pointerLockElement === Module.canvas"), "a click locks the pointer again")
    ammo_after = game.text("TextMunicionArma")
    check(ammo_after == ammo_before, f"the locking click fires no shot ({ammo_before} -> {ammo_after})")

    # Lost while playing: the match pauses at once and draws again once the context is back.
    running = game.match()
    watch_for_the_pause(page)
    page.eval("asedioPage.awayReasons.length = 0; true")
    lose_context(page)
    state, frames = wait_paused(page, game, "context lost")
    check(frames <= PAUSE_FRAMES, f"the WebGL context lost: paused with the pause menu up within {frames} frame(s)")
    page.pump(0.3)
    reasons = page.eval("asedioPage.awayReasons")
    # The paused game lets go of the pointer lock itself, which is no reason of the page's.
    check(reasons == ["context lost"] and page.eval("document.pointerLockElement === null"),
          f"the WebGL context lost: the page paused for it, and the game let go of the lock itself ({reasons})")
    check_paused_stays(page, game, "the WebGL context lost", state, seconds=1.0)
    restore_context(page)
    shot = page.screenshot(os.path.join(out, "restored-menu.png"))
    check(colour_count(open(shot, "rb").read()) >= 8, "after the context is restored the pause menu is drawn")
    game.click("ButtonContinuar")
    page.pump(1.0)
    check(not game.match()["paused"] and running["health"] == game.match()["health"], "CONTINUAR plays on after the context loss")
    shot = page.screenshot(os.path.join(out, "restored-playing.png"))
    check(colour_count(open(shot, "rb").read()) >= 24, "the match's scene is drawn again after the context loss (many colours)")


def load(page, url):
    page.send("Page.navigate", url=url)
    page.wait_for("window.asedioPage && asedioPage.firstFrameAt > 0")
    return page.eval("asedioPage.firstFrameAt")


# ---- Installed and offline: the manifest, the service worker, an update, what is served ----

SITE_BUDGET = 2 * 1024 * 1024  # the page's first visit, gzip-compressed


def served(url, name, etag=None):
    """GET with gzip accepted: (status, headers, body size on the wire)."""
    import urllib.error
    import urllib.request
    headers = {"Accept-Encoding": "gzip"}
    if etag:
        headers["If-None-Match"] = etag
    try:
        with urllib.request.urlopen(urllib.request.Request(url + name, headers=headers), timeout=STALL_SECONDS) as r:
            return r.status, r.headers, len(r.read())
    except urllib.error.HTTPError as e:
        return e.code, e.headers, 0


def check_serving(url, out, timings):
    transfer = {}
    for name, kind in (("index.html", "text/html"), ("asedio.js", "text/javascript"), ("asedio.wasm", "application/wasm"),
                       ("asedio.data", "application/octet-stream"), ("manifest.webmanifest", "application/manifest+json"),
                       ("sw.js", "text/javascript")):
        status, headers, size = served(url, name)
        check(status == 200 and headers.get("Content-Type", "").startswith(kind) and headers.get("Content-Encoding") == "gzip",
              f"{name} is served as {kind}, gzip-compressed ({size} bytes)")
        cache = headers.get("Cache-Control", "")
        if name in ("index.html", "sw.js"):
            check(cache == "no-cache", f"{name} is asked for at every visit ({cache})")
        else:
            check("must-revalidate" in cache and headers.get("ETag"), f"{name} is revalidated ({cache})")
            again, _, _ = served(url, name, headers.get("ETag"))
            check(again == 304, f"{name} unchanged is not sent again ({again})")
        transfer[name] = size
    timings["transfer_gzip_bytes"] = transfer
    total = sum(transfer.values())
    check(total < SITE_BUDGET, f"the first visit transfers {total / 1e6:.2f} MB gzip (under {SITE_BUDGET / 1e6:.1f} MB)")


def settle(page, expression, timeout=STALL_SECONDS):
    """Waits for `expression` across the page's own reloads (a script may find its document gone)."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        try:
            if page.eval(expression):
                return
        except RuntimeError:
            pass
        page._read_events(0.2)
    raise TimeoutError(f"timed out waiting for {expression}")


def play_pueblo(page, game):
    if game.locate("BotonAceptaPrivacidad"):
        game.click("BotonAceptaPrivacidad")
    game.wait_scene(1)
    if game.locate("BotonJugar"):
        game.click("BotonJugar")
    game.click("BotonPueblo")
    game.wait_scene(2)
    game.wait_shown("TextMunicionArma")


def installed_and_offline(site, out, timings):
    import shutil
    import tempfile
    here = os.path.dirname(os.path.abspath(__file__))
    stamp = os.path.join(here, "..", "..", "cmake", "web", "stamp_version.py")
    template = os.path.join(here, "..", "..", "cmake", "web", "sw.js.in")
    # A copy of the site, since this section puts a new version in its place while a page plays.
    copy = tempfile.mkdtemp(prefix="asedio-site-")
    shutil.copytree(site, copy, dirs_exist_ok=True)
    server, url = serve(copy)
    browser = Browser()
    try:
        check_serving(url, out, timings)
        page = browser.open_page()
        page.desktop(1280, 720)
        game = Game(page)
        load(page, url + "?fixed-step")
        game.wait_scene(0)
        settle(page, "navigator.serviceWorker.getRegistration().then(r => !!(r && r.active && r.active.state == 'activated'))")
        check(True, "the service worker has cached this version")
        check(any("asedio: persistent storage" in text for _, text in page.console),
              "the page asks for persistent storage and logs the answer")
        errors = page.send("Page.getInstallabilityErrors").get("installabilityErrors", [])
        check(errors == [], f"the page is installable ({errors})")
        page.screenshot(os.path.join(out, "installable.png"))

        # Offline: the page comes from the worker's cache and a match starts.
        page.send("Network.enable")
        page.send("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1, uploadThroughput=-1)
        load(page, url + "?fixed-step")
        check(page.eval("!!navigator.serviceWorker.controller"), "offline, the page is served by its service worker")
        play_pueblo(page, game)
        page.pump(1.0)
        page.screenshot(os.path.join(out, "offline-match.png"))
        check(game.scene() == 2, "with the network off the game starts a match")
        page.send("Network.emulateNetworkConditions", offline=False, latency=0, downloadThroughput=-1, uploadThroughput=-1)

        # A new version arrives while the match runs: fetched in the background, not taken.
        old = page.eval("caches.keys()")
        with open(os.path.join(copy, "index.html")) as f:
            text = f.read()
        with open(os.path.join(copy, "index.html"), "w") as f:
            f.write(text.replace("</body>", "<!-- asedio: the next version -->\n</body>"))
        subprocess.run([sys.executable, stamp, copy, template], check=True, stdout=subprocess.DEVNULL)
        page.eval("navigator.serviceWorker.getRegistration().then(r => r.update()).then(() => true, () => true)")
        settle(page, "navigator.serviceWorker.getRegistration().then(r => !!(r.waiting))")
        check(True, "the new version is fetched in the background and waits")
        frames = page.frames_drawn()
        page.pump(1.0)
        fetched = page.eval("fetch('index.html').then(r => r.text()).then(t => t.includes('the next version'))")
        kept = page.eval("caches.keys()")
        check(game.scene() == 2 and page.frames_drawn() > frames, "the running match plays on")
        check(not fetched and all(key in kept for key in old),
              f"the running page keeps its own version's files ({old} kept in {kept})")

        # The next start (the tab closed, the game opened again) takes the new version and drops the old one.
        page.send("Page.navigate", url="about:blank")
        page._read_events(1.0)
        page.send("Page.navigate", url=url + "?fixed-step")
        try:
            settle(page, "window.asedioPage && asedioPage.firstFrameAt > 0 && document.body.innerHTML.includes('the next version')")
        except TimeoutError:
            state = page.eval("navigator.serviceWorker.getRegistration().then(r => [!!r.waiting, !!r.installing,"
                              " !!navigator.serviceWorker.controller, r.waiting && r.waiting.state])")
            logged = [text for _, text in page.console if text.startswith("asedio:")]
            raise Failure(f"the next start did not take the new version ({state}; {logged[-4:]})")
        new = page.eval("caches.keys()")
        check(len(new) == 1 and new != old, f"the next start plays the new version, its old cache removed ({old} -> {new})")

        player_data_round_trip(page, game, out)
        problems = [text for level, text in page.console if level == "error"] + page.exceptions
        check(not problems, "no console error installed and offline" + ("" if not problems else f": {problems}"))
    finally:
        browser.close()
        server.terminate()
        shutil.rmtree(copy, ignore_errors=True)


# ---- The player's data out and back in: export, import, a damaged import refused ----

def offered_download(page, game, button):
    """Presses `button` and returns (name, bytes) of the one download the page offers."""
    import base64
    page.eval("window.offeredFiles = []; HTMLAnchorElement.prototype.click = (function (click) {"
              " return function () { offeredFiles.push([this.download, this.href]); }; })"
              "(HTMLAnchorElement.prototype.click); true")
    game.click(button)
    settle(page, "offeredFiles.length > 0")
    name, href = page.eval("offeredFiles[0]")
    data = page.eval(f"fetch('{href}').then(r => r.arrayBuffer()).then(b => {{ var a = new Uint8Array(b), s = '';"
                     " for (var i = 0; i < a.length; i++) s += String.fromCharCode(a[i]); return btoa(s); })")
    return name, base64.b64decode(data)


def import_file(page, game, path):
    """Presses IMPORTAR DATOS and answers the file picker with `path`."""
    page.send("Page.setInterceptFileChooserDialog", enabled=True)
    game.click("BotonImportarDatos")
    node = page.send("Runtime.evaluate", expression="document.getElementById('asedio-import')")["result"]
    page.send("DOM.setFileInputFiles", files=[os.path.abspath(path)], objectId=node["objectId"])
    page.send("Page.setInterceptFileChooserDialog", enabled=False)


def open_settings(game):
    if game.locate("BotonAjustes"):
        game.click("BotonAjustes")
    else:
        game.click("BotonAjustesEscenas")


def player_data_round_trip(page, game, out):
    game.wait_scene(1)
    page.pump(0.5)
    open_settings(game)
    game.click("ButtonControlMen")
    exported_layout = game.shown_layout()
    page.screenshot(os.path.join(out, "settings-data.png"))
    check(game.locate("BotonExportarDatos") and game.locate("BotonImportarDatos"),
          "the settings panel offers EXPORTAR DATOS and IMPORTAR DATOS")
    name, archive = offered_download(page, game, "BotonExportarDatos")
    check(name.endswith(".asedio") and archive.startswith(b"asedio-datos 1\n") and b"prefs.db" in archive,
          f"EXPORTAR DATOS offers the player's data as one file ({name}, {len(archive)} bytes)")
    game.click("ButtonControlMen")
    changed = game.shown_layout()
    check(changed != exported_layout, f"the layout changed after the export ({exported_layout} -> {changed})")
    game.click("BotonCerrarSettings")
    page.pump(0.5)

    saved = os.path.join(out, name)
    with open(saved, "wb") as f:
        f.write(archive)
    open_settings(game)
    import_file(page, game, saved)
    settle(page, "document.querySelector('#notice span').textContent.includes('Datos importados')")
    game.wait_scene(1)
    page.pump(0.5)
    open_settings(game)
    check(game.shown_layout() == exported_layout, f"after the import the settings are the exported ones ({exported_layout})")

    # Refused files: what was wrong is named, and the settings stay.
    at = archive.index(b"SQLite format 3") + 300
    damaged = archive[:at] + bytes([archive[at] ^ 0x5A]) + archive[at + 1:]
    for what, data, named in (("a changed byte", damaged, "suma de control"),
                              ("a foreign file", b"\x89PNG\r\n\x1a\n not a copy", "no es una copia de datos")):
        path = os.path.join(out, "refused.asedio")
        with open(path, "wb") as f:
            f.write(data)
        page.eval("document.querySelector('#notice span').textContent = ''; true")
        import_file(page, game, path)
        settle(page, f"document.querySelector('#notice span').textContent.includes('{named}')")
        message = page.eval("document.querySelector('#notice span').textContent")
        page.pump(0.5)
        check(game.scene() == 1 and game.shown_layout() == exported_layout,
              f"an import of {what} is refused ({message}) and the settings are kept")
    page.screenshot(os.path.join(out, "import-refused.png"))
    game.click("BotonCerrarSettings")


# ---- The same match on the desktop: the page's replay re-played by the native build ----

KEYS = {"w": ("KeyW", 87), "a": ("KeyA", 65), "s": ("KeyS", 83), "d": ("KeyD", 68)}
MATCH_SECONDS = 24  # game seconds of scripted play (the page steps 1/60 s a frame)


def native_program():
    """The desktop build that re-plays the page's match: ASEDIO_NATIVE, else build/dev/asedio, built
    when missing (.ci/run has built it already with scripts/test)."""
    given = os.environ.get("ASEDIO_NATIVE")
    if given:
        return given
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    program = os.path.join(root, "build", "dev", "asedio")
    if not os.path.exists(program):
        subprocess.run([os.path.join(root, "scripts", "build"), "dev"], check=True)
    return program


def hold_key(page, key, down):
    code, key_code = KEYS[key]
    page.send("Input.dispatchKeyEvent", type="rawKeyDown" if down else "keyUp", key=key, code=code,
              windowsVirtualKeyCode=key_code, nativeVirtualKeyCode=key_code)


def turn(page, at, dx, dy, steps, seconds):
    """The mouse moved by (dx, dy) pixels in `steps` moves over `seconds`; with the pointer locked
    the game reads each move's movementX/Y. Returns where the mouse ends."""
    x, y = at
    for _ in range(steps):
        x, y = x + dx / steps, y + dy / steps
        page.send("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        page.pump(seconds / steps)
    return x, y


def fire(page, at, seconds):
    page.send("Input.dispatchMouseEvent", type="mousePressed", x=at[0], y=at[1], button="left", clickCount=1)
    page.pump(seconds)
    page.send("Input.dispatchMouseEvent", type="mouseReleased", x=at[0], y=at[1], button="left", clickCount=1)


def scripted_match(page, game, what):
    """A match on Pueblo played with keys, mouse turns and bursts of fire, then left for the menu
    through the pause menu. Returns the pause's match state, the game time it started at and the
    replay the page kept ({name, base64})."""
    play_pueblo(page, game)
    page.eval("window.turns = 0; document.addEventListener('mousemove', function (e) {"
              " if (e.movementX || e.movementY) turns++; }); true")
    start = game.match()["gameTime"]
    at = (640, 360)
    page.click(*at)  # the page's click: it takes the pointer lock, and fires nothing
    page.pump(0.3)
    check(page.eval("document.pointerLockElement === Module.canvas"), f"{what}: the pointer is locked for looking")
    ammo = [game.text("TextMunicionArma")]
    # Walk, strafe and back off while looking around, with bursts of fire between.
    for key, dx, dy in (("w", 240, 0), ("d", -160, 30), ("w", -200, -20), ("a", 320, -10), ("s", -120, 0)):
        hold_key(page, key, True)
        at = turn(page, at, dx, dy, steps=12, seconds=2.4)
        fire(page, at, 1.2)
        hold_key(page, key, False)
        ammo.append(game.text("TextMunicionArma"))
        page.pump(0.4)
    page.pump(max(0.0, MATCH_SECONDS - (game.match()["gameTime"] - start)))
    turns = page.eval("turns")
    check(turns >= 40 and len(set(ammo)) > 1, f"{what}: the mouse turned the view ({turns} moves) and fired ({ammo})")

    # Left for the menu through the pause menu: the recorder finishes the match and keeps its replay.
    watch_for_the_pause(page)
    page.eval("Document.prototype.exitPointerLock.call(document); true")
    paused, _ = wait_paused(page, game, what)
    played = paused["gameTime"] - start
    game.click("ButtonMenu")
    game.wait_scene(1)
    page.pump(0.5)
    check(played >= MATCH_SECONDS - 1, f"{what}: {played:.1f} game seconds played on Pueblo, then MENÚ")
    found = page.eval("Module.ccall('asedio_latest_replay', 'number', [], []) ? asedioPage.replay : null")
    check(found and found["name"].endswith(".replay") and "Pueblo" in found["name"],
          f"the page kept the match's replay ({found and found['name']})")
    return paused, start, found


def same_match_on_the_desktop(site, out):
    import base64
    server, url = serve(site)
    browser = Browser()
    try:
        page = browser.open_page()
        page.desktop(1280, 720)
        game = Game(page)
        load(page, url + "?fixed-step")
        paused, _, found = scripted_match(page, game, "replayed match")
        replay = os.path.join(out, "browser-match.replay")
        with open(replay, "wb") as f:
            f.write(base64.b64decode(found["base64"]))
        problems = [text for level, text in page.console if level == "error"] + page.exceptions
        check(not problems, "no console error in the replayed match" + ("" if not problems else f": {problems}"))
    finally:
        browser.close()
        server.terminate()

    report = native_replay(replay)
    check(report["map"] == "Pueblo" and report["end"] == "left" and abs(report["game_seconds"] - paused["gameTime"]) < 0.002,
          f"the re-play ran to the page's last frame ({report['game_seconds']} s, the page paused at {paused['gameTime']:.3f} s)")


def native_replay(replay):
    """The desktop build's re-play of `replay`: its report, once it has reached the recorded state at
    every game second."""
    program = native_program()
    run = subprocess.run([program, "--replay", replay, "--report", "json"], capture_output=True, text=True, timeout=STALL_SECONDS)
    print(f"native re-play of {replay} ({os.path.getsize(replay)} bytes): exit {run.returncode}", flush=True)
    print(run.stdout.strip(), flush=True)
    if run.stderr.strip():
        print(run.stderr.strip(), flush=True)
    check(run.returncode == 0, "the desktop build re-plays the page's match to the same state at every game second")
    return json.loads(run.stdout)


# ---- Online: the page signs up, its match is submitted through the browser's fetch and verified ----

VERDICT_SECONDS = 120  # a short match re-plays in a second or two; a busy machine may take longer


def services_program():
    """The services server: ASEDIO_SERVICES_PROGRAM, else build/dev/asedio-services, built when missing."""
    given = os.environ.get("ASEDIO_SERVICES_PROGRAM")
    if given:
        return given
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    program = os.path.join(root, "build", "dev", "asedio-services")
    if not os.path.exists(program):
        subprocess.run([os.path.join(root, "scripts", "build"), "dev"], check=True)
    return program


def free_port():
    import socket
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def api(base, path):
    """GET `path` of the services server straight, not through the page: (status, JSON or None)."""
    import urllib.error
    import urllib.request
    try:
        with urllib.request.urlopen(base + path, timeout=10) as r:
            return r.status, json.loads(r.read() or b"null")
    except urllib.error.HTTPError as e:
        return e.code, None


def start_services(data, log):
    """The real services server on a free loopback port, its rate limits lifted (one page and this test
    make every request); returns (process, base URL) once it answers."""
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    port = free_port()
    base = f"http://127.0.0.1:{port}"
    process = subprocess.Popen([services_program(), "--port", str(port), "--data-dir", data, "--workers", "2",
                                "--requests-per-minute", "1000000", "--scores-per-minute", "1000000"],
                               cwd=root, stdout=log, stderr=subprocess.STDOUT)
    deadline = time.time() + 60
    while time.time() < deadline:
        if process.poll() is not None:
            raise Failure(f"the services server exited with {process.returncode} (log in {log.name})")
        try:
            if api(base, "/api/v1/health")[0] == 200:
                return process, base
        except OSError:
            pass
        time.sleep(0.1)
    process.terminate()
    raise Failure("the services server did not answer within a minute")


def wait_text(page, game, name, wanted, timeout=STALL_SECONDS):
    """Waits until the label `name` shows text for which `wanted` holds; returns that text."""
    deadline = time.time() + timeout
    text = None
    while time.time() < deadline:
        text = game.text(name)
        if text is not None and wanted(text):
            return text
        page.pump(0.2)
    raise Failure(f"{name} never showed what was waited for (last: {text!r})")


def online(site, out):
    import base64
    import shutil
    import tempfile
    data = tempfile.mkdtemp(prefix="asedio-services-")
    log = open(os.path.join(out, "services.log"), "wb")
    services = server = browser = None
    try:
        services, base = start_services(data, log)
        server, url = serve(site, services=base)
        site_base = url.rstrip("/")
        browser = Browser()
        page = browser.open_page()
        page.desktop(1280, 720)
        game = Game(page)
        # The page's client is pointed at its own origin: the site's server passes /api/ on.
        load(page, url + "?fixed-step&servicios=" + site_base)
        game.wait_scene(0)
        game.click("BotonAceptaPrivacidad")
        game.wait_scene(1)
        page.pump(0.5)

        game.click("SingIn")
        game.wait_shown("AcceptButton")
        name = game.text("OfferedName")
        page.screenshot(os.path.join(out, "online-signup.png"))
        check(name and name.startswith("Jugador"), f"online: INICIAR SESIÓN offers a generated name ({name})")
        game.click("AcceptButton")
        deadline = time.time() + STALL_SECONDS
        while game.locate("AcceptButton") and time.time() < deadline:
            page.pump(0.2)
        status = game.text("Status") if game.locate("AcceptButton") else None
        check(not game.locate("AcceptButton"), f"online: the server took the name and the panel closed ({status})")
        stored = page.eval("FS.readdir('/data').indexOf('services-player.json') >= 0")
        check(stored, "online: the player is kept in the page's storage (services-player.json)")

        paused, _, found = scripted_match(page, game, "online match")
        replay = os.path.join(out, "online-match.replay")
        with open(replay, "wb") as f:
            f.write(base64.b64decode(found["base64"]))

        # The server's own word, asked straight: the page's player on the board once the re-play is done.
        deadline = time.time() + VERDICT_SECONDS
        entry = score = None
        while time.time() < deadline:
            status, board = api(base, "/api/v1/leaderboard?limit=100")
            entry = next((e for e in (board or {}).get("entries", []) if e["name"] == name), None)
            status, score = api(base, "/api/v1/scores/1")
            if entry and score and score.get("state") != "pending":
                break
            page.pump(0.5)
        check(score and score.get("state") == "verified",
              f"online: the server verified the page's match ({score})")
        check(entry is not None, f"online: {name} is on the server's board ({entry})")
        health = api(base, "/api/v1/health")[1]
        check(health and health["pending"] == 0, f"online: nothing waits on the server ({health})")

        # The score is the server's re-play's, which the desktop build's re-play agrees with.
        report = native_replay(replay)
        check(entry["score"] == score["score"] == report["score"] and entry["waves"] == report["waves"]
              and entry["map"] == "Pueblo",
              f"online: the board shows the re-played score ({entry['score']} points, {entry['waves']} waves on"
              f" {entry['map']}; the desktop build's re-play: {report['score']})")

        # What the player sees of it: a match left for the menu has no results screen, so the verdict
        # is read where the player finds it, the board and the achievements.
        game.click("ObScore")
        row = wait_text(page, game, f"Row {entry['rank']}", lambda t: "(tú)" in t)
        page.pump(0.5)
        page.screenshot(os.path.join(out, "online-leaderboard.png"))
        check(name in row and f"{entry['score']} puntos" in row,
              f"online: CLASIFICACIÓN shows the player's own row ({row})")
        game.click("CloseButton")
        page.pump(0.5)
        game.click("Logros")
        record = wait_text(page, game, "Status", lambda t: t != "Cargando...")
        page.pump(0.5)
        page.screenshot(os.path.join(out, "online-verdict.png"))
        check(record == f"{name} - mejor puesto {entry['rank']}",
              f"online: LOGROS shows the verified score's place ({record})")
        game.click("CloseButton")
        page.pump(0.3)

        problems = [text for level, text in page.console if level == "error"] + page.exceptions
        check(not problems, "no console error online" + ("" if not problems else f": {problems}"))
    finally:
        if browser:
            browser.close()
        if server:
            server.terminate()
        if services:
            services.terminate()
            try:
                services.wait(timeout=30)
            except subprocess.TimeoutExpired:
                services.kill()
                services.wait()
        log.close()
        shutil.rmtree(data, ignore_errors=True)


def main():
    site, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    server, url = serve(site)
    # The page steps its game a fixed 1/60 s a frame, and the pauses here count frames: on a busy
    # machine the test plays the same match, only slower.
    url += "?fixed-step"
    browser = Browser()
    timings = {}
    try:
        page = browser.open_page()
        page.phone(*PHONE)
        game = Game(page)

        timings["first_frame_ms"] = load(page, url)
        game.wait_scene(0)
        page.pump(0.5)
        shot = page.screenshot(os.path.join(out, "consent.png"))
        # How soon is measured, not judged here: a busy machine is slower (docs/web.md has the figures).
        print(f"first frame {timings['first_frame_ms']:.0f} ms after the page started loading", flush=True)
        check(colour_count(open(shot, "rb").read()) >= 4, "the consent notice is drawn (not a flat fill)")
        check(page.eval("getComputedStyle(document.getElementById('turn')).display == 'none'"), "no turn-your-phone notice in landscape")
        page.phone(PHONE[1], PHONE[0])
        page.pump(0.3)
        check(page.eval("getComputedStyle(document.getElementById('turn')).display != 'none'"), "held upright, the page asks to turn the phone")
        page.phone(*PHONE)
        page.pump(0.3)

        audio = "Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state"
        check(page.eval(audio) == "suspended", "no sound before the player's first touch (the browser holds it)")
        page.tap(PHONE[0] * 0.5, PHONE[1] * 0.95)
        page.pump(0.3)
        check(page.eval(audio) == "running", "the first touch starts the sound")

        page.eval("window.opened = []; window.open = (function (open) {"
                  " return function (url, target, features) { opened.push([url, target]); return null; }; })(window.open); true")
        game.tap("BotonPoliticaPrivacidad")
        page.pump(0.3)
        opened = page.eval("opened")
        check(len(opened) == 1 and opened[0][0].startswith(("http://", "https://")) and opened[0][1] == "_blank",
              f"the privacy policy opens in a new tab ({opened})")

        game.tap("BotonAceptaPrivacidad")
        game.wait_scene(1)
        page.pump(0.5)
        page.screenshot(os.path.join(out, "menu.png"))
        check(True, "consent accepted by touch: the menu is up")

        game.tap("BotonAjustes")
        before = game.shown_layout()
        # The browser's storage refuses the next write back: the save is logged and goes with the next.
        page.eval("window.refusals = 1; IDBFS.syncfs = (function (sync) { return function (mount, populate, done) {"
                  " if (!populate && refusals > 0) { refusals--; return done(new Error('refused by the test')); }"
                  " return sync.apply(this, arguments); }; })(IDBFS.syncfs); true")
        # Two steps back through the three layouts (they wrap around) end on one that is not the
        # first one shown, so a reload that forgot the choice is told apart from one that kept it.
        game.tap("ButtonControlMen")
        after = game.shown_layout()
        page.screenshot(os.path.join(out, "settings.png"))
        check(before and after and before != after, f"touch layout changed in the settings ({before} -> {after})")
        game.tap("BotonCerrarSettings")  # the settings are saved as the panel closes
        page.wait_for("refusals == 0")
        page.pump(0.5)
        check(any("could not be written to the browser's storage" in text for _, text in page.console),
              "a refused write back is logged")
        # The next save carries the refused one along: the layout chosen now is what a reload finds.
        page.pump(0.5)
        if not game.locate("BotonAjustesEscenas"):
            game.tap("BotonAjustes")
        else:
            game.tap("BotonAjustesEscenas")
        first = after
        game.tap("ButtonControlMen")
        after = game.shown_layout()
        check(after not in (first, before), f"touch layout changed again ({first} -> {after})")
        game.tap("BotonCerrarSettings")

        page.pump(0.5)
        if game.locate("BotonJugar"):  # the settings close onto the map choice or the start panel
            game.tap("BotonJugar")
        game.tap("BotonPueblo")
        game.wait_scene(2)
        ammo_before = None
        deadline = time.time() + STALL_SECONDS
        while ammo_before is None and time.time() < deadline:
            ammo_before = game.text("TextMunicionArma")
            page.pump(0.2)
        check(ammo_before is not None, f"the match's HUD shows the ammunition ({ammo_before})")
        page.pump(1.0)

        # The stick: a thumb on the left half, dragged right; the fire button held on the right.
        stick_name = {"TextDynamicJoystick": "JoystickMovilStick", "TextStaticJoystick": "JoystickFijoStick"}.get(after)
        check(stick_name is not None, f"the chosen layout ({after}) has a stick to move")
        w, h = PHONE
        thumb = game.locate("JoystickFijo") if stick_name == "JoystickFijoStick" else [w * 0.2, h * 0.7]
        fire = game.wait_shown("BotonDisparo")
        page.touch("touchStart", [tuple(thumb)])
        page.pump(0.2)
        moved_from = game.locate(stick_name) if stick_name else None
        page.touch("touchMove", [(thumb[0] + 40, thumb[1] - 10)])
        page.pump(0.3)
        moved_to = game.locate(stick_name) if stick_name else None
        page.touch("touchMove", [(thumb[0] + 40, thumb[1] - 10), tuple(fire)])
        page.pump(1.5)
        page.screenshot(os.path.join(out, "match.png"))
        page.touch("touchEnd", [])
        page.pump(0.3)
        ammo_after = game.text("TextMunicionArma")
        if stick_name:
            check(moved_from and moved_to and abs(moved_to[0] - moved_from[0]) > 5,
                  f"the touch stick follows the thumb ({moved_from} -> {moved_to})")
        check(ammo_after != ammo_before, f"firing by touch spends ammunition ({ammo_before} -> {ammo_after})")
        shot = open(os.path.join(out, "match.png"), "rb").read()
        check(colour_count(shot, box=(0, 0, w, h)) >= 24, "the match shows the scene (many colours)")
        check_away_pauses_by_touch(page, game)

        # A dense phone screen: the canvas holds its CSS pixels, not the screen's three to one.
        canvas = page.eval("[Module.canvas.width, Module.canvas.height]")
        check(canvas == list(PHONE), f"the phone's canvas holds its CSS pixels ({canvas})")

        # A reload keeps what was saved: no consent notice, the same touch layout.
        timings["reload_first_frame_ms"] = load(page, url)
        game.wait_scene(1)
        check(True, "after a reload the consent notice is skipped")
        game.tap("BotonAjustes")
        check(game.shown_layout() == after, f"after a reload the touch layout is still {after}")

        # Hidden with the settings panel open (a phone's home button, the tab closed): what the panel
        # holds is saved and written back before the page can end.
        page.eval("window.writes = 0; IDBFS.syncfs = (function (sync) { return function (mount, populate, done) {"
                  " return sync.call(this, mount, populate, function (err) { if (!populate && !err) writes++; done(err); });"
                  " }; })(IDBFS.syncfs); true")
        game.tap("ButtonControlMen")
        held = game.shown_layout()
        check(held and held != after, f"touch layout changed with the panel left open ({after} -> {held})")
        page.eval("window.dispatchEvent(new Event('pagehide')); true")
        page.wait_for("writes > 0")
        load(page, url)
        game.wait_scene(1)
        game.tap("BotonAjustes")
        check(game.shown_layout() == held, f"hidden with the settings panel open, the layout chosen is kept ({held})")
        game.tap("BotonCerrarSettings")

        # The browser's Back (a phone's back button) is the game's Back key: the settings closed onto
        # the map choice, and Back leads from there to the start panel, not out of the page.
        page.pump(0.5)
        check(game.locate("BotonVolverEscenas") is not None, "the map choice shows its way back")
        page.eval("window.sameDocument = true; history.back(); true")
        page.pump(0.5)
        check(page.eval("window.sameDocument === true"), "the browser's Back stays on the game's page")
        check(game.locate("BotonSalir") is not None and game.locate("BotonPueblo") is None,
              "the browser's Back leads from the map choice to the start panel")
        check(game.locate("BotonSalirSi") is None, "the same Back does not ask to leave as well")

        # A page cannot close itself: quitting comes back to the menu with a message.
        game.tap("BotonSalir")
        game.tap("BotonSalirSi")
        page.pump(1.0)
        check(game.scene() == 1, "quitting returns to the menu")
        check("cierra la pestaña" in (page.eval("document.querySelector('#notice span').textContent") or ""),
              "quitting shows how to leave")

        # A desktop browser: mouse and keyboard, so no touch controls; the view takes the pointer.
        page.desktop(1280, 720)
        load(page, url)
        game.wait_scene(1)
        if game.locate("BotonJugar"):
            game.click("BotonJugar")
        game.click("BotonPueblo")
        game.wait_scene(2)
        game.wait_shown("TextMunicionArma")
        page.pump(1.0)
        check(game.locate("BotonDisparo") is None, "no touch controls on a desktop browser")
        box = page.eval("(function (r) { return [r.left + r.width / 2, r.top + r.height / 2]; })"
                        "(document.getElementById('full').getBoundingClientRect())")
        page.click(*box)
        page.pump(0.3)
        check(page.eval("document.fullscreenElement === document.documentElement"), "the page's button goes full screen")
        page.eval("document.exitFullscreen().then(function () { return true; })")
        page.pump(0.3)
        # The button's click let the pointer lock the game had asked for be taken; leaving full screen
        # lets go of it, which the game did not ask for, so the match paused.
        if game.match()["menu"]:
            game.click("ButtonContinuar")
        page.click(640, 360)
        page.pump(0.3)
        check(page.eval("document.pointerLockElement === Module.canvas"), "a click locks the pointer for looking")
        ammo_before = game.text("TextMunicionArma")
        page.click(640, 360, hold=1.0)
        page.pump(0.3)
        ammo_after = game.text("TextMunicionArma")
        check(ammo_after != ammo_before, f"the mouse fires ({ammo_before} -> {ammo_after})")
        page.eval("window.offered = []; HTMLAnchorElement.prototype.click = (function (click) {"
                  " return function () { offered.push(this.download); return click.call(this); }; })"
                  "(HTMLAnchorElement.prototype.click); true")
        page.key("p", "KeyP", 80)
        page.pump(1.0)
        offered = page.eval("offered")
        kept = page.eval("FS.readdir('/data/screenshots').filter(function (f) { return f.endsWith('.png'); })")
        check(len(offered) == 1 and offered[0].endswith(".png") and offered[0] in kept,
              f"P offers the screenshot as a download and keeps it ({offered}, {kept})")
        check_desktop_pauses_and_context(page, game, out)

        errors = [text for level, text in page.console if level == "error"] + page.exceptions
        check(not errors, "no console error" + ("" if not errors else f": {errors}"))

        installed_and_offline(site, out, timings)
        same_match_on_the_desktop(site, out)
        online(site, out)
    finally:
        with open(os.path.join(out, "timings.json"), "w") as f:
            json.dump(timings, f, indent=1)
        browser.close()
        server.terminate()
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (Failure, TimeoutError) as e:
        print(f"FAIL: {e}", file=sys.stderr)
        sys.exit(1)
