#!/usr/bin/env python3
"""Writes whole-game.txt: chapter 0's script up to the map, then every chapter's part, in order.

Run it after changing a part:  tests/playthroughs/stitch.py
With --check it only says whether whole-game.txt is up to date.
"""
import html
import pathlib
import re
import sys

here = pathlib.Path(__file__).resolve().parent
root = here.parent.parent
whole = here / "whole-game.txt"
marker = "# The map offers chapter 1 now."


def title(chapter):
    pack = (root / "content/Languages/EN.xml").read_text(encoding="utf-8")
    found = re.search(rf'<text key="D_CHAPTER_{chapter}_TITLE">([^<]*)</text>', pack)
    if not found:
        sys.exit(f"no title for chapter {chapter} in the English pack")
    return html.unescape(found.group(1))


def stitched():
    text = whole.read_text(encoding="utf-8")
    head = text[: text.index(marker)]
    parts = sorted(here.glob("parts/chapter-*.txt"), key=lambda p: int(p.stem.split("-")[1]))
    chapters = [int(p.stem.split("-")[1]) for p in parts]
    out = [head.rstrip("\n")]
    for index, (chapter, part) in enumerate(zip(chapters, parts)):
        if index:
            out.append(f'until text "{title(chapter)}" within 10')
        out.append("")
        out.append(f"# The map offers chapter {chapter} now.")
        out.append("double-tap Enter")
        lines = part.read_text(encoding="utf-8").rstrip("\n").split("\n")
        out.extend(lines[1:])  # the first line says what the part is
    return "\n".join(out) + "\n"


if __name__ == "__main__":
    text = stitched()
    if "--check" in sys.argv[1:]:
        if whole.read_text(encoding="utf-8") != text:
            sys.exit("whole-game.txt is not its parts stitched: run tests/playthroughs/stitch.py")
    else:
        whole.write_text(text, encoding="utf-8")
