#!/usr/bin/env python3
"""Reads an HTML report with Python's HTML parser: every element that is not
void must be closed in order, each inline SVG must be well-formed XML, and
the text (without the SVG) is printed for the caller to search. Exit status
1 with the reason on standard error otherwise."""
import re
import sys
import xml.etree.ElementTree as ElementTree
from html.parser import HTMLParser

VOID = {"meta", "br", "hr", "img", "input", "link", "col", "area", "base", "wbr", "source"}


class Checker(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.open = []
        self.text = []
        self.faults = []

    def handle_starttag(self, tag, attrs):
        if tag not in VOID:
            self.open.append((tag, self.getpos()))

    def handle_startendtag(self, tag, attrs):
        pass

    def handle_endtag(self, tag):
        if not self.open or self.open[-1][0] != tag:
            self.faults.append("line %d: </%s> closes %s" % (
                self.getpos()[0], tag, self.open[-1] if self.open else "nothing"))
            return
        self.open.pop()

    def handle_data(self, data):
        if not any(tag in ("svg", "style", "title") for tag, _ in self.open):
            self.text.append(data)


def main():
    with open(sys.argv[1], encoding="utf-8") as file:
        html = file.read()
    if not html.startswith("<!DOCTYPE html>"):
        print("no HTML5 doctype", file=sys.stderr)
        return 1
    checker = Checker()
    checker.feed(html)
    checker.close()
    faults = checker.faults + ["<%s> at line %d never closed" % (tag, pos[0])
                               for tag, pos in checker.open]
    for svg in re.findall(r"<svg\b.*?</svg>", html, re.S):
        try:
            ElementTree.fromstring(svg)
        except ElementTree.ParseError as error:
            faults.append("SVG not well-formed: %s" % error)
    if faults:
        print("\n".join(faults), file=sys.stderr)
        return 1
    sys.stdout.write(" ".join(" ".join(checker.text).split()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
