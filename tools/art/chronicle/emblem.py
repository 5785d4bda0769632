"""The splash screen's emblem: the island in a brass wheel, over the game's name."""

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from chronicle.drawings import island, rays
from chronicle.ink import FINE, HEIGHT, WIDTH, Sheet, ellipse
from output import place

BRASS = (230, 200, 133)
FONT = "/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Regular.otf"


def wheel(s):
    angles = np.radians(np.arange(193) * 360 / 192)
    reach = 200 + np.resize([7, 7, -3, -3], 193)
    s.line(np.stack([reach * np.cos(angles), reach * np.sin(angles)], 1), 2.4)
    s.line(ellipse(0, 0, 184), 2.4)
    rays(s, 0, 0, 170, 184, 96)


def make():
    sheet = Sheet()
    with sheet.at(0, -68):
        wheel(sheet)
        with sheet.at(0, 68, 0.6):
            island(sheet)
        for row, reach in enumerate((130, 105, 70)):
            along = np.linspace(-reach, reach, 60)
            sheet.line(np.stack([along, 92 + 20 * row + 3 * np.sin(along / 7)], 1), 2)
    ImageDraw.Draw(sheet.ink).text((WIDTH * FINE / 2, 525 * FINE), "Z E L P H", 255, ImageFont.truetype(FONT, 88 * FINE), "ms")
    emblem = Image.new("RGB", (HEIGHT * FINE,) * 2, BRASS)
    emblem.putalpha(sheet.ink.crop(((WIDTH - HEIGHT) * FINE // 2, 0, (WIDTH + HEIGHT) * FINE // 2, HEIGHT * FINE)))
    emblem.save(place("UI/Art/Emblem.png"), optimize=True)
