"""Charts, rugs and book spines. None holds words, so none needs translating."""

import random

import numpy as np
from PIL import Image, ImageDraw, ImageFont

import skies
import textures
from mesh import arc, curve, rectangle
from noise import grid, mix, noise, ramp, rgb, step
from output import write_blocks, write_picture
from symbols import FONT, SIGNS, star_outline

INK, RED_INK, GOLD = "33241a", "9c2a1e", "d9b56a"
CHART_MARKS = ("tower", "fish", "anchor")  # The route on the sea chart: the code of the lodge's strongbox.
DOOR_CODE = ("sun", "moon", "star")
SPINE_COUNT = 32


class Canvas:
    """Paints on a square picture, with (0, 0) at its middle, y up and edges at ±1."""

    def __init__(self, ground):
        self.size = len(ground) * 2
        self.image = Image.fromarray((np.clip(ground, 0, 1) * 255).astype(np.uint8)).resize((self.size,) * 2)
        self.draw = ImageDraw.Draw(self.image)

    def line(self, points, width, colour=INK, closed=False):
        points = self._pixels(points)
        self.draw.line(points + points[:2 * closed], "#" + colour, max(1, round(width * self.size / 2)), "curve")

    def fill(self, points, colour=INK):
        self.draw.polygon(self._pixels(points), "#" + colour)

    def circle(self, radius, width, colour=INK, centre=(0, 0)):
        self.line(arc(radius, steps=96, centre=centre), width, colour, closed=True)

    def sign(self, name, centre, radius, colour=INK):
        mask = Image.new("1", self.image.size)
        for shape in SIGNS[name]:
            for i, loop in enumerate(shape):
                ImageDraw.Draw(mask).polygon(self._pixels(np.array(loop) * radius + centre), int(i == 0))
        self.image.paste("#" + colour, mask=mask)

    def text(self, words, centre, height, colour=INK):
        font = ImageFont.truetype(FONT, int(height * self.size / 2))
        self.draw.text(self._pixels([centre])[0], words, "#" + colour, font, "mm", stroke_width=int(font.size / 50))

    def scribble(self, left, right, y, height=0.018, colour=INK):
        """A line of handwriting, too cramped to read."""
        while left < right - height * 4:
            count = min(random.randint(5, 15), int((right - left) / height / 0.7))
            tops = [random.choice((1, 1, 1, 0.7, 2.3)) if i % 2 else random.choice((0,) * 7 + (-1.2,)) for i in range(count)]
            self.line(curve([(left + (i * 0.7 + top * 0.55) * height, y + top * height) for i, top in enumerate(tops)]),
                      height * 0.22, colour)
            left += (count * 0.7 + 1.6) * height

    def compass(self, centre, radius, colour=INK):
        for points, reach in ((8, 0.62), (4, 1)):
            outline = np.array(star_outline(points, radius * reach, radius * 0.2)) + centre
            self.line(outline, radius * 0.025, colour, closed=True)
            for tip, notch in zip(outline[::2], outline[1::2]):
                self.fill([centre, tip, notch], colour)
        self.circle(radius * 0.72, radius * 0.02, colour, centre)

    def array(self):
        return np.asarray(self.image.resize((self.size // 2,) * 2, Image.Resampling.LANCZOS)) / 255

    def _pixels(self, points):
        return [((x + 1) * self.size / 2, (1 - y) * self.size / 2) for x, y in points]


def plain(size, colour):
    return np.ones((size, size, 1)) * rgb(colour)


def old_paper(size):
    u, v = grid(size)
    rim = step(0.36, 0.54, np.maximum(abs(u - 0.5), abs(v - 0.5)) + 0.015 * noise(size, 1, 8, roughness=2))
    return mix(textures.paper(size)[0], rgb("96733f"), rim * 0.6)


def _with_land(ground, land):
    ground = mix(ground, rgb("8fa9a0"), step(0.05, -0.05, land) * (0.3 + 0.35 * step(-0.9, 0, land)))
    ground = mix(ground, rgb("b99a5c"), step(-0.02, 0.02, land) * 0.6)
    return mix(ground, rgb(INK), step(0.045, 0.015, abs(land)) + 0.25 * step(0.03, 0, abs(land + 0.25)))


def sea_chart():
    u, v = grid(1024)
    land = noise(1024, 3, 5, roughness=1.2) * 0.4 - 1.3
    for x, y, reach in ((0, 0, 0.3), (0.84, 0.17, 0.11), (0.02, 1, 0.15), (0.45, 0, 0.15)):
        land += 2.6 * np.exp(-((u - x) ** 2 + (v - y) ** 2) / reach**2)
    canvas = Canvas(_with_land(old_paper(1024), land))
    for point in arc(3, steps=32, centre=(0.64, -0.64)):
        canvas.line([(0.64, -0.64), point], 0.002, "8b8468")
    canvas.compass((0.64, -0.64), 0.24)
    stops = [(-0.55, -0.22), (0.0, 0.3), (0.48, -0.05)]
    route = curve([(-0.75, -0.72), stops[0], (-0.35, 0.2), stops[1], (0.16, -0.05), stops[2], (0.72, 0.2), (0.68, 0.55)], 12)
    for dash in range(0, len(route) - 1, 2):
        canvas.line(route[dash:dash + 2], 0.014, RED_INK)
    for name, centre in (("bell", (-0.15, -0.62)), ("gull", (0.25, 0.68)), ("pine", (-0.72, 0.68))):
        canvas.sign(name, centre, 0.085, "5c5040")
    for numeral, name, (x, y) in zip(("I", "II", "III"), CHART_MARKS, stops):
        canvas.fill(arc(0.165, steps=48, centre=(x, y)), "eadfc0")
        canvas.circle(0.165, 0.01, RED_INK, (x, y))
        canvas.sign(name, (x, y), 0.12)
        canvas.text(numeral, (x, y - 0.26), 0.19, RED_INK)
    for side, width in ((1.92, 0.012), (1.87, 0.004)):
        canvas.line(rectangle(side, side), width, closed=True)
    return canvas.array()


def _constellations(canvas, count, reach, colour):
    for _ in range(count):
        start = np.array(arc(reach * random.random() ** 0.5, random.uniform(0, 360), 0, 1)[0])
        stars = start + np.cumsum([(random.gauss(0, 0.05), random.gauss(0, 0.05)) for _ in range(5)], axis=0)
        canvas.line(stars, 0.003, colour)
        for star in stars:
            canvas.fill(np.array(star_outline(4, 1, 0.35)) * random.uniform(0.01, 0.028) + star, "f4e9c8")


def star_chart():
    canvas = Canvas(ramp(0.5 + noise(1024, 5, 4, roughness=2) * 0.15, {0: "101c38", 1: "263c68"}))
    for radius, width in ((0.95, 0.012), (0.9, 0.004), (0.76, 0.006), (0.5, 0.002), (0.25, 0.002)):
        canvas.circle(radius, width, GOLD)
    for inner, outer in zip(arc(0.9, steps=120), arc(0.95, steps=120)):
        canvas.line([inner, outer], 0.003, GOLD)
    for spoke, centre in zip(arc(0.9, steps=12), arc(0.83, 15, 375, 12)):
        canvas.line([(0, 0), spoke], 0.002, "7d7458")
        canvas.sign("diamond", centre, 0.03, GOLD)
    _constellations(canvas, 24, 0.6, GOLD)
    return canvas.array()


def globe():
    canvas = Canvas(_with_land(textures.paper(512)[0], noise(512, 8, 3, roughness=1.2) - 0.4))
    for at in np.linspace(-1, 1, 13):
        canvas.line([(at, -1), (at, 1)], 0.003, "6d6450")
        canvas.line([(-1, at), (1, at)], 0.003, "6d6450")
    return canvas.array()


def _woven(canvas):
    size = canvas.size // 2
    return canvas.array() * (0.9 + 0.06 * noise(size, 2, 300) + 0.05 * noise(size, 3, 4, roughness=2))[..., None]


def round_rug():
    canvas = Canvas(plain(1024, "1f2c48"))
    for radius, colour in ((0.97, "b89858"), (0.955, "7a2626"), (0.78, "b89858"), (0.765, "1f2c48"), (0.7, "b89858"),
                           (0.69, "6d2224")):
        canvas.fill(arc(radius, steps=96), colour)
    for i, centre in enumerate(arc(0.868, steps=32)):
        canvas.fill(np.array(star_outline(8 if i % 2 else 4, 0.062, 0.028)) + centre, "c9b07a" if i % 2 else "27395c")
    for centre in arc(0.732, steps=72):
        canvas.fill(arc(0.012, steps=8, centre=centre), "c9b07a")
    canvas.fill(star_outline(16, 0.66, 0.5), "1f2c48")
    canvas.compass((0, 0), 0.6, "c9a965")
    return _woven(canvas)


def rug():
    canvas = Canvas(plain(512, "1f2c48"))
    for side, colour in ((1.92, "b89858"), (1.88, "27395c"), (1.52, "b89858"), (1.48, "7a2626")):
        canvas.fill(rectangle(side, side), colour)
    for x in np.linspace(-0.85, 0.85, 11):
        for y in np.linspace(-0.85, 0.85, 11):
            border = max(abs(x), abs(y)) > 0.8
            canvas.fill(np.array(star_outline(8 if border else 4, 0.06, 0.03)) + (x, y), "c9b07a" if border else "a8683f")
    for radius, colour in ((0.5, "b89858"), (0.47, "1f2c48"), (0.25, "b89858"), (0.2, "7a2626")):
        canvas.fill(star_outline(8, radius, radius * 0.72), colour)
    return _woven(canvas)


def spines():
    """Two rows of book spines."""
    canvas, width = Canvas(plain(512, INK)), 4 / SPINE_COUNT
    for i in range(SPINE_COUNT):
        x, y = -1 + (i // 2 + 0.5) * width, i % 2 - 0.5
        leather = random.choice(("6e2a22", "2f4a3a", "5e3d24", "2a3550", "8a6a40", "43281c", "b09c74", "7d4326"))
        canvas.fill(rectangle(width, 1, x, y), leather)
        canvas.fill(rectangle(width * 0.8, 0.17, x, y + 0.19), random.choice(("1c1512", "5a1c18", leather)))
        for band in random.choice(((-0.44, -0.41, 0.41, 0.44), (-0.42, -0.18, 0.06, 0.32, 0.44), (-0.4, 0.08, 0.3))):
            canvas.fill(rectangle(width, 0.012, x, y + band), "b99750")
        for line in (0.16, 0.21):
            canvas.scribble(x - width * 0.33, x + width * 0.45, y + line, 0.009, GOLD)
        canvas.sign(random.choice(("diamond", "star", "sun")), (x, y - 0.28), 0.025, "b99750")
    u, _ = grid(512)
    return _woven(canvas) * (0.55 + 0.5 * abs(np.sin(u * np.pi * SPINE_COUNT / 2)) ** 0.6)[..., None]


def clock_face():
    canvas = Canvas(textures.paper(512)[0])
    for radius in (0.95, 0.87, 0.52):
        canvas.circle(radius, 0.012)
    for inner, outer in zip(arc(0.87, steps=60), arc(0.95, steps=60)):
        canvas.line([inner, outer], 0.012)
    for numeral, centre in zip("XII XI X IX VIII VII VI V IV III II I".split(), arc(0.7, 90, 450, 12)):
        canvas.text(numeral, centre, 0.19)
    canvas.compass((0, 0), 0.4, "9a7c48")
    return canvas.array()


def handwriting():
    canvas = Canvas(old_paper(512))
    for y in np.linspace(0.72, -0.55, 12):
        canvas.scribble(-0.78, random.uniform(0.6, 0.85), y, 0.028)
    canvas.scribble(0.2, 0.7, -0.76, 0.05)
    return canvas.array()


def letter():
    """A blank sheet, for words that the game sets."""
    return old_paper(512)


def seascape():
    u, v = grid(512)
    strokes = noise(512, 4, 50, (3, 1)) * 0.004
    canvas = Canvas(skies.dusk(skies.unit(np.stack([u - 1.3, 0.68 - v + strokes, u + 0.3], axis=-1))))
    canvas.sign("boat", (0.3, -0.3), 0.2, "1c1a26")
    for centre, radius in (((-0.4, 0.3), 0.06), ((-0.22, 0.4), 0.04)):
        canvas.sign("gull", centre, radius, "1c1a26")
    return _woven(canvas)


PICTURES = [sea_chart, star_chart, globe, round_rug, rug, spines, clock_face, handwriting, letter, seascape]
WRITING = [handwriting, letter]  # read close by


def make():
    for paint in PICTURES:
        name = paint.__name__.title().replace("_", "")
        if paint in WRITING:
            write_picture(f"Textures/{name}.jpg", paint())
        else:
            write_blocks(f"Textures/{name}.dds", paint())
