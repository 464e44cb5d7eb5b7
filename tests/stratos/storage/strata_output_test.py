#!/usr/bin/env python3
"""Checks the documents that strata_output_test wrote into a folder.

For every case <n> the folder holds <n>.texts (the case's texts, one per line in
hexadecimal) and documents named <n>.<form>.xml and <n>.<form>.json; a JSON form
named after an ISO 8859 part (ISO-8859-5) holds texts in that part, the others
UTF-8. Each document
must pass a strict parser (expat for XML, the json module after a strict UTF-8
decoding for JSON) and carry every text as the stored bytes read as text would:
a byte or sequence that the document's encoding cannot carry reads as U+FFFD,
and so does a character that XML does not allow.

Usage: strata_output_test.py FOLDER; exit status 0 when every document passes.
"""
import json
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

XML_FORBIDDEN = re.compile("[\x00-\x08\x0b\x0c\x0e-\x1f\ufffe\uffff]")


def xml_expected(raw, encoding):
    return XML_FORBIDDEN.sub("\ufffd", raw.decode(encoding, "replace"))


def xml_text(text):
    """Character data as a parser reports it: line ends become line feeds."""
    return text.replace("\r\n", "\n").replace("\r", "\n")


def xml_attribute(text):
    """An attribute value as a parser reports it: white space becomes blanks."""
    return re.sub("[\t\n]", " ", xml_text(text))


def check_xml(path, texts):
    document = path.read_bytes()
    encoding = re.match(rb"<\?xml version='1.0' encoding='([^']+)'", document).group(1).decode()
    root = ET.fromstring(document)  # raises on a document that is not well-formed
    expected = [xml_expected(raw, encoding) for raw in texts]
    elements = root.findall("t")
    if len(elements) != len(expected):
        return "%d texts, expected %d" % (len(elements), len(expected))
    for element, text in zip(elements, expected):
        if (element.text or "") != xml_text(text):
            return "character data %r, expected %r" % (element.text, xml_text(text))
        if element.get("v") != xml_attribute(text):
            return "attribute %r, expected %r" % (element.get("v"), xml_attribute(text))
    table = root.find("table")
    caption = table.find("theader/theadercolumn/tcaption").text or ""
    enum_type = table.find("theader/theadercolumn/ttype").get("enum_type")
    cells = [cell.text or "" for cell in table.findall("trow/tcolumn")]
    if caption != xml_text(expected[0]) or enum_type != xml_attribute(expected[-1]):
        return "table header %r %r" % (caption, enum_type)
    if cells != [xml_text(text) for text in expected]:
        return "table cells %r" % cells
    return None


def check_json(path, texts):
    # A strict UTF-8 decoding first: json.loads on bytes would let encoded
    # surrogates through.
    document = json.loads(path.read_bytes().decode("utf-8"), object_pairs_hook=list)
    document = dict(document)
    # The texts are in the character set the file is named after, UTF-8 by default.
    form = path.name.split(".")[1]
    encoding = form if form.startswith("ISO-8859-") else "utf-8"
    expected = [raw.decode(encoding, "replace") for raw in texts]
    if document["texts"] != expected:
        return "texts %r, expected %r" % (document["texts"], expected)
    # Keys are zero-terminated texts: they end at the first zero byte.
    keys = [key for key, _ in document["keys"]]
    expected_keys = [raw.split(b"\0")[0].decode(encoding, "replace") for raw in texts]
    if keys != expected_keys:
        return "keys %r, expected %r" % (keys, expected_keys)
    table = dict(document["table"])
    caption = dict(table["theader"][0])["tcaption"]
    cells = dict(table["trows"][0])["tcolumns"]
    if caption != expected[0] or cells != expected:
        return "table %r %r" % (caption, cells)
    return None


def main(folder):
    failures = 0
    documents = 0
    for text_file in sorted(pathlib.Path(folder).glob("*.texts")):
        texts = [bytes.fromhex(line) for line in text_file.read_text().splitlines()]
        case = text_file.stem
        for path in sorted(pathlib.Path(folder).glob(case + ".*.*")):
            checker = check_xml if path.suffix == ".xml" else check_json
            documents += 1
            try:
                problem = checker(path, texts)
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
