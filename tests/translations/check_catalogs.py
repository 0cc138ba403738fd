#!/usr/bin/env python3
"""Checks every catalog against the texts of the sources, as lupdate finds them today.

Each catalog must hold every source text once, each finished (no "unfinished", "vanished" or
"obsolete" mark, no empty translation), with the same %1/%2 markers as its source, and one
access key where the source has one. A text that counts (%n) has as many forms as the language
has plural forms, each filled in. Nothing else: a text the sources no longer use fails too, so
`cmake --build <dir> --target update_translations` is the fix for both.

plurals_en.ts, English's own forms of the texts that count, holds those texts and no others.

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
    """(context, source) -> translation element for one .ts file."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"))
            if key in found:
                raise SystemExit(f"{path}: {key} twice")
            found[key] = message.find("translation")
    return found


def fresh_catalog(lupdate, sources, scratch, language=None):
    """The messages lupdate makes from the sources, with a language's plural forms when given."""
    fresh = os.path.join(scratch, f"fresh_{language or 'all'}.ts")
    command = [lupdate, "-silent", "-locations", "none", sources, "-ts", fresh]
    if language:
        command += ["-target-language", language, "-pluralonly"]
    subprocess.run(command, check=True)
    return messages(fresh)


def texts_of(translation):
    """The translated text, or each of its plural forms."""
    forms = translation.findall("numerusform")
    return [form.text or "" for form in forms] if forms else [translation.text or ""]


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
    faults = []
    languages = []
    with tempfile.TemporaryDirectory() as scratch:
        wanted = set(fresh_catalog(lupdate, sources, scratch))
        if not wanted:
            raise SystemExit(f"lupdate found no texts under {sources}")
        for path in catalogs:
            name = os.path.basename(path)
            language = name[name.index("_") + 1:-len(".ts")]
            # The plural forms lupdate gives the language: one text each for its numbers.
            plurals = {key: len(texts_of(translation))
                       for key, translation in
                       fresh_catalog(lupdate, sources, scratch, language).items()}
            if name.startswith("plurals_"):
                expected = set(plurals)
            else:
                expected = wanted
                languages.append(language)
            have = messages(path)
            for key in sorted(expected - set(have)):
                faults.append(f"{name}: missing {key}")
            for key in sorted(set(have) - expected):
                faults.append(f"{name}: no longer in the sources: {key}")
            for key, translation in have.items():
                source = key[1]
                state = translation.get("type")
                texts = texts_of(translation)
                if state or not all(text.strip() for text in texts):
                    faults.append(f"{name}: {state or 'empty'} {key}")
                    continue
                if key in plurals and len(texts) != plurals[key]:
                    faults.append(f"{name}: {len(texts)} forms of {source!r}, "
                                  f"{plurals[key]} in {language}")
                for text in texts:
                    if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", text)):
                        faults.append(f"{name}: markers of {source!r} differ in {text!r}")
                    if len(access_keys(source)) != len(access_keys(text)):
                        faults.append(f"{name}: access keys of {source!r} differ in {text!r}")
            print(f"{name}: {len(have)} texts")
    faults += desktop_faults(desktop, languages)
    faults += metainfo_faults(metainfo, languages)
    if faults:
        print("\n".join(faults), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
