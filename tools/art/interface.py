"""The frames, knobs and icons of the interface, at two texels to a unit. Shapes are signed distances in units."""

import numpy as np

from noise import mix, rgb
from output import write_picture

TEXELS_PER_UNIT = 2
DUSK, DEEP, PAPER = rgb("172131"), rgb("0b101a"), rgb("ffffff")
BRASS, BRIGHT, TARNISH = rgb("c39c55"), rgb("f6e2ac"), rgb("6b5026")


class Sprite:
    """A picture built up in layers, with x to the right and y up from its centre."""

    def __init__(self, width, height):
        across, down = (((np.arange(size * TEXELS_PER_UNIT) + 0.5) / TEXELS_PER_UNIT - size / 2) for size in (width, height))
        self.x, self.y = np.meshgrid(across, -down)
        self.colour, self.alpha = np.zeros(self.x.shape + (3,)), np.zeros(self.x.shape)

    def wash(self, colour, alpha):
        alpha = np.maximum(alpha, 1e-6)
        self.alpha = alpha + self.alpha * (1 - alpha)
        self.colour = mix(self.colour, colour, alpha / self.alpha)
        return self

    def fill(self, shape, colour, opacity=1.0):
        # Beyond the edge the colour goes on unseen, or filtering would draw a dark fringe.
        return self.wash(colour, opacity * np.clip(0.5 - shape * TEXELS_PER_UNIT, 1e-3, 1))

    def shadow(self, shape, reach, opacity):
        return self.wash(DEEP * 0.3, opacity * np.clip(1 - shape / reach, 0, 1) ** 2.5)

    def brass(self, shape, bevel=1.5):
        """Raised metal, lit from the upper left."""
        down, across = np.gradient(np.sqrt(np.clip(-shape / bevel, 0, 1)))
        light = np.clip((down * 0.8 + across * 0.5) * bevel * TEXELS_PER_UNIT, -1, 1)
        return self.fill(shape, mix(mix(BRASS, BRIGHT, light), TARNISH, -light))

    def disc(self, radius, x=0, y=0):
        return np.hypot(self.x - x, self.y - y) - radius

    def box(self, half_width, half_height, x=0, y=0):
        return np.maximum(abs(self.x - x) - half_width, abs(self.y - y) - half_height)

    def diamond(self, radius, x=0, y=0):
        return (abs(self.x - x) + abs(self.y - y) - radius) / np.sqrt(2)

    def notched(self, half, notch):
        """A square with a quarter circle bitten out of each corner."""
        return np.maximum(self.box(half, half), notch - np.hypot(abs(self.x) - half, abs(self.y) - half))

    def stroke(self, points, width):
        distances = []
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            along = np.clip(((self.x - x0) * (x1 - x0) + (self.y - y0) * (y1 - y0)) / ((x1 - x0) ** 2 + (y1 - y0) ** 2), 0, 1)
            distances.append(np.hypot(self.x - x0 - along * (x1 - x0), self.y - y0 - along * (y1 - y0)))
        return np.min(distances, axis=0) - width / 2

    def save(self, name):
        write_picture(f"UI/Sprites/{name}.png", np.dstack([self.colour, self.alpha]))


def outline(shape, width, inset=0):
    return abs(shape + inset + width / 2) - width / 2


def panels():
    s = Sprite(128, 128)
    body = s.notched(48, 13)
    s.shadow(body, 16, 0.6).fill(body, DUSK * 0.72, 0.95).brass(outline(body, 2), 1).fill(outline(body, 1, 6), BRASS, 0.4)
    s.brass(np.hypot(abs(s.x) - 45, abs(s.y) - 45) - 3, 3).save("Panel")

    s = Sprite(48, 48)
    body = s.notched(23, 6)
    s.fill(body, DUSK, 0.86).fill(outline(body, 1), BRASS, 0.7).save("Plate")

    s = Sprite(48, 48)
    s.fill(body, mix(BRASS * 0.42, BRASS * 0.8, 1 + body / 9), 0.72).fill(outline(body, 1.5), BRIGHT).save("PlateLit")

    s = Sprite(16, 16)
    s.fill(s.box(7, 7), DEEP, 0.85).fill(outline(s.box(7, 7), 1), BRASS, 0.55).save("Well")

    s = Sprite(16, 16)
    s.brass(outline(s.box(8, 8), 2), 1).save("Frame")

    s = Sprite(128, 128)
    fall = np.prod([np.sin(np.clip((64 - abs(axis)) / 60, 0, 1) * np.pi / 2) ** 2 for axis in (s.x, s.y)], axis=0)
    s.wash(PAPER, fall).save("Shade")


def ornaments():
    s = Sprite(320, 16)
    line = np.maximum(abs(s.y) - 0.7, 24 - abs(s.x))
    s.fill(line, BRASS, np.clip((158 - abs(s.x)) / 90, 0, 1))
    s.brass(np.minimum(s.diamond(6), np.hypot(abs(s.x) - 15, s.y) - 2), 3).save("Rule")

    s = Sprite(32, 32)
    s.shadow(s.disc(11), 5, 0.7).brass(s.disc(11), 4).fill(outline(s.disc(5.5), 1), TARNISH).fill(s.disc(2), DUSK).save("Knob")

    s = Sprite(128, 128)
    angle, radius = np.arctan2(s.y, s.x), np.hypot(s.x, s.y)
    rim = np.maximum((radius - 55 - np.clip(np.cos(angle * 16) * 9, -5, 5)) * 0.6, 39 - radius)
    spokes = np.maximum(abs(np.sin(angle * 2.5)) * radius / 2.5 - 3.5, radius - 42)
    s.brass(np.maximum(np.min([rim, spokes, radius - 14], axis=0), 5 - radius), 3).save("Gear")

    s = Sprite(64, 64)
    s.shadow(s.disc(27), 5, 0.6).fill(s.disc(27), DUSK, 0.88).brass(outline(s.disc(27), 2.5), 1.2).save("Disc")

    s = Sprite(64, 64)
    s.fill(s.disc(26), mix(BRASS * 0.42, BRASS * 0.8, 1 + s.disc(26) / 12), 0.72).fill(outline(s.disc(27), 2), BRIGHT).save("DiscLit")

    s = Sprite(96, 96)
    s.fill(outline(s.disc(46), 2.5), BRIGHT).save("Ring")


def icons():
    shapes = {
        "Next": lambda s: s.stroke([(-3, 9), (5, 0), (-3, -9)], 3),
        "Back": lambda s: np.minimum(s.stroke([(-2, 8), (-10, 0), (-2, -8)], 3), s.stroke([(-9, 0), (10, 0)], 3)),
        "Pause": lambda s: np.minimum(s.box(2.5, 9, -5), s.box(2.5, 9, 5)),
        "Page": lambda s: outline(s.diamond(7), 1.2),
        "PageShown": lambda s: s.diamond(9),
        "Unticked": lambda s: outline(s.box(10, 10), 1.5),
        "Ticked": lambda s: np.minimum(outline(s.box(10, 10), 1.5), s.stroke([(-5, 0), (-1, -4.5), (5.5, 5)], 2.6)),
    }
    for name, shape in shapes.items():
        s = Sprite(32, 32)
        s.brass(shape(s), 1.5).save(name)


def make():
    panels()
    ornaments()
    icons()
