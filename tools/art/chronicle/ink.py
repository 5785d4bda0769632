"""Pen, ink and watercolour on a torn page. Coordinates are pixels from the page's middle, y down."""

from contextlib import contextmanager

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from noise import noise, rgb, step

WIDTH, HEIGHT = 1280, 576
FINE = 2  # Ink is drawn this many times larger, then reduced.
MIDDLE = np.array([WIDTH, HEIGHT]) / 2
INK = rgb("2a1d18")


def cloud(seed, scale, roughness=1.0):
    return noise(WIDTH, seed, scale, roughness=roughness)[:HEIGHT].astype(np.float32)


def ellipse(x, y, width, height=None, start=0, end=360):
    angles = np.radians(np.linspace(start, end, 48))
    return np.stack([x + width * np.cos(angles), y + (height or width) * np.sin(angles)], axis=1)


def box(left, top, right, bottom):
    return np.array([(left, top), (right, top), (right, bottom), (left, bottom)], float)


def rounded(*points, closed=False):
    """A smooth line that cuts the corners of the given one."""
    line = np.array(points, float)
    for _ in range(3):
        here, ahead = (line, np.roll(line, -1, axis=0)) if closed else (line[:-1], line[1:])
        cut = np.stack([0.75 * here + 0.25 * ahead, 0.25 * here + 0.75 * ahead], axis=1).reshape(-1, 2)
        line = cut if closed else np.concatenate([line[:1], cut, line[-1:]])
    return line


def _unsteady(points):
    """The hand's wobble depends on the place alone, so that what stands still does not shiver."""
    x, y = points.T
    return points + 0.55 * np.stack([np.sin(y / 9 + x / 23) + np.sin(y / 3.7), np.sin(x / 11 - y / 19) + np.sin(x / 4.3)], 1)


def _divided(points, spacing=5):
    along = np.concatenate([[0], np.cumsum(np.hypot(*np.diff(points, axis=0).T))])
    at = np.union1d(np.linspace(0, along[-1], int(along[-1] / spacing) + 2), along)
    return np.stack([np.interp(at, along, axis) for axis in points.T], axis=1)


class Sheet:
    """One frame. What is drawn later lies in front."""

    def __init__(self):
        self.ink = Image.new("L", (WIDTH * FINE, HEIGHT * FINE))
        self.colour = Image.new("RGB", (WIDTH, HEIGHT), "white")
        self.pen, self.brush = ImageDraw.Draw(self.ink), ImageDraw.Draw(self.colour)
        self.origin, self.axes = MIDDLE, np.eye(2)

    @contextmanager
    def at(self, x, y, scale=1.0, turn=0.0):
        saved = self.origin, self.axes
        cos, sin = np.cos(np.radians(turn)), np.sin(np.radians(turn))
        self.origin, self.axes = self._on_page([(x, y)])[0], scale * np.array([[cos, sin], [-sin, cos]]) @ self.axes
        yield
        self.origin, self.axes = saved

    def line(self, points, weight=2.0):
        """A stroke that swells and thins with the pressure of the pen."""
        path = _unsteady(_divided(self._on_page(points)))
        heading = np.gradient(path, axis=0)
        across = heading[:, ::-1] * (1, -1) / (np.hypot(*heading.T)[:, None] + 1e-6)
        pressure = 1 + 0.3 * np.sin(path[:, 0] / 17 + path[:, 1] / 13)
        taper = 0.45 + 0.55 * np.sin(np.linspace(0, np.pi, len(path))).clip(0) ** 0.3
        half = across * (weight * pressure * taper / 2)[:, None]
        left, right = (path + half) * FINE, (path - half) * FINE
        for quad in np.concatenate([left[:-1], left[1:], right[1:], right[:-1]], axis=1).tolist():
            self.pen.polygon(quad, fill=int(255 * min(1, 0.3 + weight / 2.4)))

    def wash(self, points, colour):
        self.brush.polygon(self._on_page(points).ravel().tolist(), fill="#" + colour)

    def blot(self, points, darkness=255):
        self.pen.polygon((_unsteady(self._on_page(points)) * FINE).ravel().tolist(), fill=darkness)

    def shape(self, points, colour="ffffff", weight=2.4):
        """A coloured, outlined thing that hides what is behind it."""
        self.blot(points, 0)
        self.wash(points, colour)
        self.line(np.concatenate([points, points[:1]]), weight)

    def hatch(self, points, angle=60, spacing=7):
        """Shades an area with parallel strokes."""
        cos, sin = np.cos(np.radians(angle)), np.sin(np.radians(angle))
        turn = np.array([[cos, -sin], [sin, cos]])
        start = np.array(points, float) @ turn
        end = np.roll(start, -1, axis=0)
        for y in np.arange(start[:, 1].min() + spacing / 2, start[:, 1].max(), spacing):
            crossed = (start[:, 1] < y) != (end[:, 1] < y)
            a, b = start[crossed], end[crossed]
            xs = np.sort(a[:, 0] + (y - a[:, 1]) / (b[:, 1] - a[:, 1]) * (b[:, 0] - a[:, 0]))
            for left, right in xs.reshape(-1, 2):
                self.line(np.array([(left, y), (right - 0.2 * (right - left) * np.sin(y * 7) ** 2, y)]) @ turn.T, 0.9)

    def _on_page(self, points):
        return np.array(points, float) @ self.axes + self.origin


class Page:
    """The paper, into which a drawing soaks from the middle outward."""

    def __init__(self, seed):
        y, x = np.indices((HEIGHT, WIDTH), dtype=np.float32)
        margin = np.minimum(np.minimum(x, WIDTH - x), np.minimum(y, HEIGHT - y))
        edge = margin - 12 + 2.5 * cloud(1, 14)
        stains = 0.018 * cloud(2, 5) + 0.008 * cloud(3, 120) - 0.2 * np.exp(-edge.clip(0) / 26)
        self.paper = rgb("ecdfc2") * (1 + stains[..., None] * (1, 1.3, 1.9)) * step(0, 1.5, edge)[..., None]
        self.inside = step(24, 62, margin + 9 * cloud(seed + 10, 9))
        self.distance = np.hypot((x - MIDDLE[0]) / 1.7, y - MIDDLE[1]) / 480 + 0.09 * cloud(seed + 20, 7)
        self.pigment = (0.85 + 0.12 * cloud(seed + 30, 6, 1.4) + 0.04 * cloud(4, 150)).clip(0.3)

    def develop(self, sheet, seconds):
        ink = np.asarray(sheet.ink.reduce(FINE), np.float32) / 255 * self._soaked(seconds / 1.9)
        wash = 1 - np.asarray(sheet.colour.filter(ImageFilter.GaussianBlur(1.6)), np.float32) / 255
        tint = 1 - wash * (self.pigment * self._soaked((seconds - 0.6) / 2.3))[..., None]
        return ((self.paper * tint.clip(0) * (1 - ink[..., None] * (1 - INK))).clip(0, 1) * 255).astype(np.uint8)

    def _soaked(self, reach):
        return self.inside * step(0, 0.14, reach - self.distance)
