#!/usr/bin/env python3
"""Checks the sheaf documents that sift_sheaf_output_test wrote into a folder.

For every case <n> the folder holds <n>.texts (the case's text in hexadecimal) and
documents <n>.<sheaf|flat><kind>.xml and .json. Each document must pass a strict
parser (expat for XML, the json module after a strict UTF-8 decoding for JSON), and
the mark of its gap and the surface of its word must each be the case's text as the
stored bytes read as text would: what the document cannot carry reads as U+FFFD.

Usage: sift_sheaf_output_test.py FOLDER; exit status 0 when every document passes.
"""
import json
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

XML_FORBIDDEN = re.compile("[\x00-\x08\x0b\x0c\x0e-\x1f\ufffe\uffff]")


def xml_expected(raw):
    return XML_FORBIDDEN.sub("\ufffd", raw.decode("utf-8", "replace"))


def xml_text(text):
    """Character data as a parser reports it: line ends become line feeds."""
    return text.replace("\r\n", "\n").replace("\r", "\n")


def xml_attribute(text):
    """An attribute value as a parser reports it: white space becomes blanks."""
    return re.sub("[\t\n]", " ", xml_text(text))


def tokenized_attribute(text):
    """The DTD declares marks as an enumeration, "(CDATA)", not as CDATA: a parser
    also strips its blanks at both ends and joins runs of blanks into one."""
    return re.sub(" +", " ", xml_attribute(text)).strip(" ")


def check_xml(path, raw):
    root = ET.fromstring(path.read_bytes())  # raises on a document that is not well-formed
    expected = xml_expected(raw)
    gaps = [mo for mo in root.iter("matched_object") if mo.get("object_type_name") == "pow_m"]
    surfaces = [f for f in root.iter("feature") if f.get("feature_name") == "surface"]
    if len(gaps) != 1 or len(surfaces) != 1:
        return "%d gaps and %d surfaces" % (len(gaps), len(surfaces))
    if (gaps[0].get("marks") or "") != tokenized_attribute(expected):
        return "marks %r, expected %r" % (gaps[0].get("marks"), tokenized_attribute(expected))
    if (surfaces[0].text or "") != xml_text(expected):
        return "surface %r, expected %r" % (surfaces[0].text, xml_text(expected))
    return None


def matched_objects(value):
    """Every JSON object that is a matched object, in document order."""
    found = []
    stack = [value]
    while stack:
        item = stack.pop()
        if isinstance(item, dict):
            if "object_type_name" in item and "monad_set" in item:
                found.append(item)
            stack.extend(reversed(list(item.values())))
        elif isinstance(item, list):
            stack.extend(reversed(item))
    return found


def check_json(path, raw):
    # A strict UTF-8 decoding first: json.loads on bytes would let encoded
    # surrogates through.
    document = json.loads(path.read_bytes().decode("utf-8"))
    expected = raw.decode("utf-8", "replace")
    objects = matched_objects(document)
    gaps = [mo for mo in objects if mo["object_type_name"] == "pow_m"]
    words = [mo for mo in objects if mo["object_type_name"] == "word"]
    if len(gaps) != 1 or len(words) != 1:
        return "%d gaps and %d words" % (len(gaps), len(words))
    if gaps[0].get("marks", "") != expected:
        return "marks %r, expected %r" % (gaps[0].get("marks"), expected)
    surface = words[0]["features"][0]["feature_value"]
    if surface != expected:
        return "surface %r, expected %r" % (surface, expected)
    return None


def main(folder):
    failures = 0
    documents = 0
    for text_file in sorted(pathlib.Path(folder).glob("*.texts")):
        raw = bytes.fromhex(text_file.read_text().strip())
        for path in sorted(pathlib.Path(folder).glob(text_file.stem + ".*.*")):
            checker = check_xml if path.suffix == ".xml" else check_json
            documents += 1
            try:
                problem = checker(path, raw)
            except Exception as error:  # a parser's refusal
                problem = "%s: %s" % (type(error).__name__, error)
            if problem:
                failures += 1
                if failures <= 10:
                    print("%s: %s" % (path.name, problem[:300]))
    print("%d documents, %d failed" % (documents, failures))
    return 0 if failures == 0 and documents > 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
