#!/usr/bin/env python3
"""The page's twenty-zombie frame (index.html?bench) in headless Chromium, as a phone and as a desktop
browser side by side in one run: bench/web_frame_periods.py SITE [ROUNDS] [EXTRA-QUERY...].

Prints one JSON line per page: the frame work's and the frame period's median and 99th percentile,
and the pixels the 3D view was drawn at. A figure, not a test: docs/performance.md has the readings.
"""
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from cdp import Browser  # noqa: E402

PAGES = [("phone 844x390 dpr 3", lambda p: p.phone(844, 390, scale=3)),
         ("desktop 1280x720 dpr 1", lambda p: p.desktop(1280, 720))]


def main():
    site = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    queries = sys.argv[3:] or [""]
    here = os.path.dirname(os.path.abspath(__file__))
    server = subprocess.Popen([sys.executable, os.path.join(here, "..", "cmake", "web", "serve.py"), site, "0"],
                              stdout=subprocess.PIPE, text=True)
    url = server.stdout.readline().strip().split()[-1]
    # Paced by the display's 60 frames a second, as a page always is: Chromium's unpaced mode
    # (--disable-frame-rate-limit) runs the frame callbacks ahead of the GPU and stalls for whole
    # seconds, which measures nothing.
    browser = Browser()
    try:
        page = browser.open_page()
        for _ in range(rounds):
            for query in queries:
                for name, emulate in PAGES:
                    emulate(page)
                    page.send("Page.navigate", url=url + "?bench" + ("&" + query if query else ""))
                    page.wait_for("window.asedioPage && asedioPage.bench")
                    result = page.eval("asedioPage.bench")
                    result["page"] = name
                    result["query"] = query
                    print(json.dumps(result), flush=True)
    finally:
        browser.close()
        server.terminate()
    return 0


if __name__ == "__main__":
    sys.exit(main())
