#!/usr/bin/env python3
"""Checks every catalog against the texts of the sources, as lupdate finds them today.

Each catalog must hold every source text once, each finished (no "unfinished", "vanished" or
"obsolete" mark, no empty translation), with the same %1/%2 markers as its source, and one
access key where the source has one. Nothing else: a text the sources no longer use fails too,
so `cmake --build <dir> --target update_translations` is the fix for both.

Each catalog's language must also have its lines in the desktop entry (Name, GenericName,
Comment, Keywords) and in the AppStream file (the summary, every paragraph of the description
and the screenshot's caption).

Usage: check_catalogs.py LUPDATE SOURCE_DIR DESKTOP_ENTRY METAINFO CATALOG...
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


def desktop_faults(path, languages):
    """The desktop entry's keys that a language lacks."""
    with open(path, encoding="utf-8") as entry:
        keys = {line.split("=", 1)[0] for line in entry if "=" in line}
    return [f"{os.path.basename(path)}: no {key}[{language}]"
            for language in languages
            for key in ("Name", "GenericName", "Comment", "Keywords")
            if f"{key}[{language}]" not in keys]


def metainfo_faults(path, languages):
    """The AppStream texts that a language lacks: each English one needs one in every language."""
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    root = ET.parse(path).getroot()
    faults = []
    for parent in [root] + list(root.iter()):
        for tag in ("summary", "caption", "p"):
            texts = [child for child in parent if child.tag == tag]
            english = [child for child in texts if lang not in child.attrib]
            for language in languages:
                have = [child for child in texts if child.get(lang) == language]
                if len(have) != len(english):
                    faults.append(f"{os.path.basename(path)}: {len(have)} of {len(english)} "
                                  f"<{tag}> in <{parent.tag}> for {language}")
    return faults


def main():
    lupdate, sources, desktop, metainfo = sys.argv[1:5]
    catalogs = sys.argv[5:]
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
    languages = [os.path.basename(path)[len("tarvel_"):-len(".ts")] for path in catalogs]
    faults += desktop_faults(desktop, languages)
    faults += metainfo_faults(metainfo, languages)
    if faults:
        print("\n".join(faults), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
