#!/usr/bin/env python3
"""Checks every catalog against the texts of the sources, as lupdate finds them today.

Each catalog must hold every source text once, each finished (no "unfinished", "vanished" or
"obsolete" mark, no empty translation), with the same %1/%2 markers as its source, and one
access key where the source has one. Nothing else: a text the sources no longer use fails too,
so `cmake --build <dir> --target update_translations` is the fix for both.

Usage: check_catalogs.py LUPDATE SOURCE_DIR CATALOG...
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True


def messages(path):
    """(context, source) -> (translation element, comment) for one .ts file."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"))
            if key in found:
                raise SystemExit(f"{path}: {key} twice")
            found[key] = message.find("translation")
    return found


def access_keys(text):
    """The letters marked with "&", an "&&" being a plain ampersand."""
    return re.findall(r"&([^&])", text.replace("&&", ""))


def main():
    lupdate, sources, catalogs = sys.argv[1], sys.argv[2], sys.argv[3:]
    with tempfile.TemporaryDirectory() as scratch:
        fresh = os.path.join(scratch, "fresh.ts")
        subprocess.run([lupdate, "-silent", "-locations", "none", sources, "-ts", fresh],
                       check=True)
        wanted = set(messages(fresh))
    if not wanted:
        raise SystemExit(f"lupdate found no texts under {sources}")
    faults = []
    for path in catalogs:
        name = os.path.basename(path)
        have = messages(path)
        for key in sorted(wanted - set(have)):
            faults.append(f"{name}: missing {key}")
        for key in sorted(set(have) - wanted):
            faults.append(f"{name}: no longer in the sources: {key}")
        for key, translation in have.items():
            source = key[1]
            state = translation.get("type")
            text = translation.text or ""
            if state or not text.strip():
                faults.append(f"{name}: {state or 'empty'} {key}")
                continue
            if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", text)):
                faults.append(f"{name}: markers of {source!r} differ in {text!r}")
            if len(access_keys(source)) != len(access_keys(text)):
                faults.append(f"{name}: access keys of {source!r} differ in {text!r}")
        print(f"{name}: {len(have)} texts")
    if faults:
        print("\n".join(faults), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
