#!/usr/bin/python3
"""Fails when a catalog is missing, unfinished or out of step with the sources.

Usage: catalogs_test.py CATALOG_DIR LANGUAGES -- LUPDATE_COMMAND...

LANGUAGES is the program's list, separated by commas. Each catalog must
translate every text, keep every placeholder and accelerator of its source,
give the window's accelerators distinct letters, and name the direction the
language is written in. The extraction is run afresh on the sources: a text
added or changed there and not extracted into the catalogs fails the test.
"""

import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

RIGHT_TO_LEFT = {"ar", "fa", "he"}
PLACEHOLDER = re.compile(r"%[1-9]")


def messages(path):
    """(context, source, disambiguation) -> message element, for one catalog."""
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = message
    return found


def accelerator(text):
    """The accelerator letter of a caption, "" for none; None when malformed."""
    marks = [m.start() for m in re.finditer(r"&(?!&)", text.replace("&&", ""))]
    if not marks:
        return ""
    stripped = text.replace("&&", "")
    if len(marks) > 1 or marks[0] + 1 >= len(stripped) or stripped[marks[0] + 1].isspace():
        return None
    return stripped[marks[0] + 1].lower()


def translations_of(message):
    translation = message.find("translation")
    if message.get("numerus") == "yes":
        return [form.text or "" for form in translation.iter("numerusform")]
    return [translation.text or ""]


def check_catalog(language, path, expected):
    faults = []
    found = messages(path)
    for key in sorted(set(expected) - set(found)):
        faults.append(f"not extracted: {key[0]} “{key[1]}”")
    accelerators = {}
    for key, message in found.items():
        context, source, _ = key
        where = f"{context} “{source}”"
        if key not in expected:
            faults.append(f"no longer in the sources: {where}")
        elif message.findtext("extracomment") != expected[key].findtext("extracomment"):
            faults.append(f"translator's note changed in the sources: {where}")
        kind = message.find("translation").get("type")
        if kind in {"unfinished", "vanished", "obsolete"}:
            faults.append(f"{kind}: {where}")
            continue
        for text in translations_of(message):
            if not text.strip():
                faults.append(f"empty translation: {where}")
                continue
            if sorted(PLACEHOLDER.findall(text)) != sorted(set(PLACEHOLDER.findall(source))):
                faults.append(f"placeholders differ: {where} → “{text}”")
            if text != text.strip() or text.strip() == "":
                faults.append(f"white space at an end: {where} → “{text}”")
            source_key, text_key = accelerator(source), accelerator(text)
            if text_key is None or bool(source_key) != bool(text_key):
                faults.append(f"accelerator differs: {where} → “{text}”")
            elif text_key:
                accelerators.setdefault((context, text_key), []).append(text)
        if source == "QT_LAYOUT_DIRECTION":
            wanted = "RTL" if language.split("_")[0] in RIGHT_TO_LEFT else "LTR"
            if translations_of(message) != [wanted]:
                faults.append(f"QT_LAYOUT_DIRECTION must be {wanted}")
    for (context, key), captions in sorted(accelerators.items()):
        if len(captions) > 1:
            faults.append(f"accelerator “{key}” used twice in {context}: {captions}")
    return faults


def main():
    separator = sys.argv.index("--")
    catalog_dir = Path(sys.argv[1])
    languages = [language for language in re.split("[,;]", sys.argv[2]) if language]
    lupdate = sys.argv[separator + 1:]

    with tempfile.TemporaryDirectory() as scratch:
        fresh = Path(scratch) / "number-tool_de.ts"
        subprocess.run([*lupdate, "-silent", "-ts", str(fresh)], check=True)
        expected = messages(fresh)

    faults = []
    present = {path.stem.removeprefix("number-tool_") for path in catalog_dir.glob("number-tool_*.ts")}
    for language in sorted(set(languages) - present):
        faults.append(f"{language}: no catalog")
    for language in sorted(present - set(languages)):
        faults.append(f"{language}: a catalog for a language the build leaves out")
    for language in sorted(set(languages) & present):
        path = catalog_dir / f"number-tool_{language}.ts"
        faults += [f"{language}: {fault}" for fault in check_catalog(language, path, expected)]

    for fault in faults:
        print(fault)
    print(f"{len(languages)} catalogs, {len(expected)} texts each, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
