#!/usr/bin/env python3
"""The release folder that scripts/release makes: the single file and the
site's zip are the build's own, the sums are right, and each works as the
README tells a user without a build: the single file copied anywhere and
opened from disk, the site unzipped and served.

usage: release_test.py RELEASE-DIR SITE ZUKCFG ZUKCNF"""

import hashlib
import os
import shutil
import sys
import tempfile
import zipfile

from browser import Page, run_tests
from walk import MENU, demo_record
from walk_test import single_file

RELEASE = os.path.abspath(sys.argv.pop(1)) if __name__ == "__main__" else None


def read(path):
    with open(path, "rb") as f:
        return f.read()


def the_sums_name_every_artefact_and_are_right(site, zukcfg, zukcnf):
    del site, zukcfg, zukcnf
    listed = {}
    for line in read(os.path.join(RELEASE, "SHA256SUMS")).decode().splitlines():
        digest, name = line.split("  ", 1)
        listed[name] = digest
    present = set(os.listdir(RELEASE)) - {"SHA256SUMS"}
    assert set(listed) == present, f"the sums name {sorted(listed)}, the folder {sorted(present)}"
    for name, digest in listed.items():
        assert hashlib.sha256(read(os.path.join(RELEASE, name))).hexdigest() == digest, name


def the_artefacts_are_the_builds_and_work_where_they_land(site, zukcfg, zukcnf):
    del zukcfg
    demo = demo_record(zukcnf)
    assert read(os.path.join(RELEASE, "zukcfg.html")) == read(single_file(site)), \
        "the single file is not the build's (the folder made before the last build?)"
    (archive,) = [name for name in os.listdir(RELEASE) if name.endswith("-site.zip")]
    with tempfile.TemporaryDirectory() as scratch:
        with zipfile.ZipFile(os.path.join(RELEASE, archive)) as zip_file:
            names = zip_file.namelist()
            folder = archive.removesuffix(".zip")
            assert sorted(names) == sorted(f"{folder}/{name}" for name in os.listdir(site)), \
                f"the zip holds {names}"
            zip_file.extractall(scratch)
        for name in os.listdir(site):
            assert read(os.path.join(scratch, folder, name)) == read(os.path.join(site, name)), \
                f"{name} is not the build's"
        # Downloaded somewhere and double-clicked; unzipped and served, and
        # its page opened from disk.
        downloaded = os.path.join(scratch, "Downloads", "zukcfg.html")
        os.makedirs(os.path.dirname(downloaded))
        shutil.copy(os.path.join(RELEASE, "zukcfg.html"), downloaded)
        unzipped = os.path.join(scratch, folder)
        for where in (downloaded, unzipped, os.path.join(unzipped, "index.html")):
            with Page(where) as page:
                page.open("demo.cnf", demo)
                page.wait_text(*MENU, f"{where}: the menu")
                assert not page.errors(), f"{where}: {page.errors()}"


TESTS = [the_sums_name_every_artefact_and_are_right,
         the_artefacts_are_the_builds_and_work_where_they_land]

if __name__ == "__main__":
    sys.exit(run_tests(TESTS))
