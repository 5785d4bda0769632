"""The diary's pages: each drawing with the player's notes about it, written out once for every language pack.

The notes are the packs' DIARY_<PAGE>_TITLE, above the drawing, and DIARY_<PAGE>_NOTE, below it. A page is ink on a
clear ground, 544 by 768, at LocalisedTextures/Diary<Page>/<the pack's title>.png."""

import re
from pathlib import Path
from xml.etree import ElementTree

import numpy as np
from PIL import ImageFont

from mesh import rectangle
from output import write_picture
from pictures import DOOR_CODE, INK, RED_INK, Canvas, plain

LANGUAGES = Path(__file__).resolve().parent.parent.parent / "content" / "Languages"
FONTS = "/usr/share/fonts/opentype"
HAND = f"{FONTS}/ebgaramond/EBGaramond12-Italic.otf"
# Japanese and Chinese need their own cuts of the same face, as the game's labels use.
CJK_HAND = {"JA": (f"{FONTS}/noto/NotoSerifCJK-Regular.ttc", 0), "ZH": (f"{FONTS}/noto/NotoSerifCJK-Regular.ttc", 2)}
PHRASE = re.compile(r"[^、。，：；！？]+[、。，：；！？]?")
NO_LINE_START = set("、。，．・：；！？）」』】〉》…,.:;!?)")
WIDTH = 1.2  # of the page's written lines, in the canvas's units; the page shows from -0.71 to 0.71


def packs():
    for path in sorted(LANGUAGES.glob("*.xml")):
        root = ElementTree.parse(path).getroot()
        yield path.stem, root.get("title"), {item.get("key")[2:]: item.text or "" for item in root}


def wrapped(words, font, width, by_letter):
    """The lines of a text that fill the width, broken at spaces, or after a phrase, and never before a closing mark."""
    if by_letter:
        # Phrases end at their marks; one longer than a line breaks between any two letters.
        phrases = PHRASE.findall(words)
        pieces = [piece for phrase in phrases for piece in (list(phrase) if font.getlength(phrase) > width else [phrase])]
    else:
        # A mark that French sets after a space stays with its word.
        pieces = re.sub(r" ([:;!?»])", "\u00a0\\1", words).split(" ")
    lines, line = [], ""
    for piece in pieces:
        joined = line + piece if by_letter or not line else f"{line} {piece}"
        if line and font.getlength(joined) > width and not (by_letter and piece in NO_LINE_START):
            lines.append(line)
            line = piece.lstrip() if by_letter else piece
        else:
            line = joined
    return lines + [line] if line else lines


def balanced(words, font, width, by_letter):
    """As few lines as fill the width, each about as long as the others."""
    lines = wrapped(words, font, width, by_letter)
    # Nor so narrow that a phrase which fits a line has to break.
    phrases = [font.getlength(phrase) for phrase in PHRASE.findall(words)] if by_letter else [0]
    least = max([length for length in phrases if length <= width] or [0])
    while width * 0.97 >= least and len(narrower := wrapped(words, font, width * 0.97, by_letter)) == len(lines):
        lines, width = narrower, width * 0.97
    return lines


class Page(Canvas):
    def __init__(self, mark):
        super().__init__(plain(768, "ffffff"))
        self.face, self.index = CJK_HAND.get(mark, (HAND, 0))
        self.by_letter = mark in CJK_HAND

    def notes(self, words, top, bottom, height=0.075):
        """Writes the text as large as fits between two heights, up to the given height of a line."""
        while True:
            font = ImageFont.truetype(self.face, int(height * self.size / 2), index=self.index)
            lines = balanced(words, font, WIDTH * self.size / 2, self.by_letter)
            step = height * 1.3
            if len(lines) * step <= top - bottom or height < 0.04:
                break
            height *= 0.94
        y = top - step / 2 - (top - bottom - len(lines) * step) / 2
        for line in lines:
            left, _ = self._pixels([(-WIDTH / 2, y)])[0]
            self.draw.text((left, self._pixels([(0, y)])[0][1]), line, "#" + INK, font, "lm")
            y -= step


def key_drawing(page):
    """The two halves of the Keeper's key, and how they join."""
    for side in (-1, 1):
        page.circle(0.15, 0.012, centre=(side * 0.2, 0.33))
        page.sign("star", (side * 0.2, 0.33), 0.09)
    page.line(rectangle(0.1, 0.3, 0, 0.29), 0.012, closed=True)
    page.sign("arrow", (0, 0.03), 0.08, RED_INK)
    page.line([(-0.02, -0.09), (0.02, -0.09), (0.02, -0.16), (0.04, -0.16), (0.04, -0.42), (0.17, -0.42), (0.17, -0.47),
               (0.12, -0.47), (0.12, -0.51), (0.17, -0.51), (0.17, -0.56), (-0.04, -0.56), (-0.04, -0.16), (-0.02, -0.16)],
              0.012, closed=True)
    return (0.93, 0.52), (-0.62, -0.93)


def chest_drawing(page):
    """The sea chest, and the chart whose route opens it."""
    page.line(rectangle(0.9, 0.5, 0, 0.3), 0.012, closed=True)
    page.compass((0.33, 0.16), 0.08)
    page.line([(-0.45, -0.62), (0.45, -0.62), (0.45, -0.25), (0.38, -0.14), (-0.38, -0.14), (-0.45, -0.25)], 0.012,
              closed=True)
    page.line([(-0.45, -0.25), (0.45, -0.25)], 0.008)
    for numeral, x, y in (("I", -0.28, 0.23), ("II", 0, 0.42), ("III", 0.26, 0.35)):
        page.text(numeral, (x, y), 0.13, RED_INK)
        page.circle(0.11, 0.01, centre=(x, -0.44))
        page.text("?", (x, -0.44), 0.15, RED_INK)
        page.line([(x, y - 0.08), (x, -0.32)], 0.004, RED_INK)
    return (0.93, 0.58), (-0.67, -0.93)


def door_drawing(page):
    """The rings of the star door, set."""
    for radius in (0.5, 0.35, 0.2, 0.05):
        page.circle(radius, 0.01, centre=(0, -0.1))
    for name, y in zip(DOOR_CODE, (0.325, 0.175, 0.025)):
        page.sign(name, (0, y), 0.06, RED_INK)
    page.fill([(0, 0.41), (0.05, 0.51), (-0.05, 0.51)])
    return (0.93, 0.55), (-0.63, -0.93)


def workshop_drawing(page):
    """Her sketch from the safe: the Keeper's gear train, and the drain's way under the island to the sea."""
    for radius, centre, teeth in ((0.22, (-0.18, 0.3), 14), (0.13, (0.17, 0.45), 9), (0.09, (0.2, 0.16), 7)):
        page.circle(radius, 0.01, centre=centre)
        page.circle(radius * 0.25, 0.008, centre=centre)
        for tooth in range(teeth):
            angle = 2 * np.pi * tooth / teeth
            inner, outer = radius, radius + 0.035
            page.line([(centre[0] + inner * np.cos(angle), centre[1] + inner * np.sin(angle)),
                       (centre[0] + outer * np.cos(angle), centre[1] + outer * np.sin(angle))], 0.012)
    page.line([(-0.5, -0.12), (-0.2, -0.2), (0.05, -0.14), (0.25, -0.3), (0.5, -0.34)], 0.01)
    page.line([(-0.5, -0.22), (-0.2, -0.3), (0.05, -0.24), (0.25, -0.4), (0.5, -0.44)], 0.01)
    page.sign("wave", (0.42, -0.56), 0.07, RED_INK)
    page.sign("arrow", (0.32, -0.2), 0.05, RED_INK)
    return (0.93, 0.62), (-0.66, -0.93)


def garden_drawing(page):
    """Her plan of the walled garden: its two gates, the fountain, the folly and the glasshouse, and her way across it
    in red, from the star gate to the far gate."""
    scale = 0.066

    def at(x, z):
        return x * scale, (z - 2) * scale - 0.03

    for wall in (((-7, -5), (-0.8, -5)), ((0.8, -5), (7, -5)), ((-7, 9), (-1.2, 9)), ((1.2, 9), (7, 9)),
                 ((-7, -5), (-7, 9)), ((7, -5), (7, 9))):
        page.line([at(*end) for end in wall], 0.012)
    page.circle(1.35 * scale, 0.01, centre=at(0, 2.6))
    page.circle(0.5 * scale, 0.008, centre=at(0, 2.6))
    page.circle(1.25 * scale, 0.01, centre=at(-5.3, 7.3))
    page.circle(0.5 * scale, 0.008, centre=at(-5.3, 7.3))
    page.line(rectangle(4 * scale, 6 * scale, *at(5, 5)), 0.01, closed=True)
    page.sign("star", at(0, -5.9), 0.045)
    way = [(0, -5), (0, 0.6), (-1.7, 1.6), (-1.7, 3.6), (0, 4.6), (0, 9)]
    for start, end in zip(way, way[1:]):
        steps = max(2, int(np.hypot(end[0] - start[0], end[1] - start[1]) / 0.5))
        for k in range(0, steps, 2):
            a, b = (np.add(start, np.subtract(end, start) * (k + f) / steps) for f in (0, 1))
            page.line([at(*a), at(*b)], 0.008, RED_INK)
    page.sign("moon", at(0, 9.9), 0.045, RED_INK)
    return (0.93, 0.56), (-0.65, -0.93)


def lift_drawing(page):
    """Her drawing of the tide lift: the cabin on its cliff, the rope over the great wheel, and the weight over the well."""
    page.line([(-0.55, 0.62), (-0.3, 0.62), (-0.26, 0.3), (-0.32, 0.0), (-0.24, -0.3), (-0.3, -0.5), (-0.55, -0.5)], 0.01)
    page.circle(0.12, 0.012, centre=(0.0, 0.5))
    page.circle(0.03, 0.008, centre=(0.0, 0.5))
    page.line([(-0.12, 0.5), (-0.12, 0.12)], 0.006)
    page.line(rectangle(0.16, 0.2, -0.12, 0.02), 0.012, closed=True)
    page.line([(0.12, 0.5), (0.12, -0.12)], 0.006)
    page.fill(rectangle(0.1, 0.1, 0.12, -0.17))
    page.line([(0.04, -0.4), (0.04, -0.58), (0.2, -0.58), (0.2, -0.4)], 0.01)
    page.sign("arrow", (0.04, 0.02), 0.04, RED_INK)
    page.sign("wave", (-0.42, -0.58), 0.06, RED_INK)
    return (0.93, 0.66), (-0.66, -0.93)


def _ink(page):
    """The upright middle of a page on white, with the white made clear."""
    drawing = page.array()[:, 112:-112]
    opacity = np.clip((1 - drawing.min(axis=2, keepdims=True)) / 0.88, 0, 1)
    return np.concatenate([(drawing - 1 + opacity) / np.maximum(opacity, 1e-3), opacity], axis=2)


def make():
    for mark, title, texts in packs():
        for name, draw in (("Key", key_drawing), ("Chest", chest_drawing), ("Door", door_drawing),
                           ("Garden", garden_drawing), ("Workshop", workshop_drawing), ("Lift", lift_drawing)):
            page = Page(mark)
            (top, above), (below, bottom) = draw(page)
            page.notes(texts[f"DIARY_{name.upper()}_TITLE"], top, above)
            page.notes(texts[f"DIARY_{name.upper()}_NOTE"], below, bottom)
            write_picture(f"LocalisedTextures/Diary{name}/{title}.png", _ink(page))
