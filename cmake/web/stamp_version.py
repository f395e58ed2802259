#!/usr/bin/env python3
"""Writes the browser build's service worker: stamp_version.py SITE_FOLDER TEMPLATE.

The version is a hash of every file the page is made of, so any change to the build is a new version
for the browser to fetch; the worker caches exactly those files. The worker is rewritten only when
its text changes.
"""
import hashlib
import json
import os
import sys

WORKER = "sw.js"


def site_files(site):
    names = []
    for root, _, files in os.walk(site):
        for name in files:
            path = os.path.relpath(os.path.join(root, name), site).replace(os.sep, "/")
            if path != WORKER and not path.endswith((".gz", ".br")) and not path.startswith("."):
                names.append(path)
    return sorted(names)


def main():
    site, template = sys.argv[1], sys.argv[2]
    names = site_files(site)
    digest = hashlib.sha256()
    for name in names:
        digest.update(name.encode() + b"\0")
        with open(os.path.join(site, name), "rb") as f:
            digest.update(hashlib.sha256(f.read()).digest())
    version = digest.hexdigest()[:16]
    with open(template) as f:
        text = f.read()
    text = text.replace("@VERSION@", version).replace("@FILES@", json.dumps(["./"] + names))
    target = os.path.join(site, WORKER)
    if os.path.exists(target):
        with open(target) as f:
            if f.read() == text:
                print(version)
                return 0
    with open(target + ".new", "w") as f:
        f.write(text)
    os.replace(target + ".new", target)
    print(version)
    return 0


if __name__ == "__main__":
    sys.exit(main())
