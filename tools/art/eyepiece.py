"""The eyepiece's button and dial."""

import numpy as np

from interface import BRASS, BRIGHT, DEEP, DUSK, PAPER, Sprite, outline
from noise import mix, rgb

GLOW, IVORY = rgb("6fd2ff"), rgb("efe6d2")


def arc(x, y, width, height, start, end):
    return [(x + width * np.cos(a), y + height * np.sin(a)) for a in np.radians(np.linspace(start, end, 20))]


SIX = arc(2, -2, 7, 11, 80, 180) + arc(0, -4, 5, 5, 175, 535)
DIGITS = [
    arc(0, 0, 5, 9, 0, 360),
    [(-3.5, 6), (0.5, 9), (0.5, -9), (-3.5, -9), (4.5, -9)],
    arc(0, 4.5, 4.6, 4.5, 165, -35) + [(-5, -9), (5, -9)],
    arc(0, 4.9, 4.2, 4.1, 155, -90) + arc(0, -4.1, 5, 4.9, 90, -160),
    [(2.5, -9), (2.5, 9), (-5.5, -4), (5.5, -4)],
    [(4.5, 9), (-3.2, 9)] + arc(-0.4, -3.4, 5.4, 5.6, 130, -150),
    SIX,
    [(-5, 9), (5, 9), (-1.5, -9)],
    arc(0, 4.9, 4.1, 4.1, -90, 270) + arc(0, -4.1, 5, 4.9, 91, 451),
    [(-x, -y) for x, y in SIX],
]


def digits():
    s = Sprite(20, 300).wash(IVORY, 1)
    for place, points in enumerate(DIGITS):
        s.fill(s.stroke([(x, y + 30 * place - 135) for x, y in points], 2.2), DEEP)
    s.save("Eyepiece/Digits")


def eyes():
    s = Sprite(44, 44)
    lids = np.maximum(s.disc(24, y=-13), s.disc(24, y=13))
    s.fill(lids, DEEP).fill(s.disc(8), mix(GLOW, DUSK, s.disc(0) / 14)).fill(s.disc(3.4), DEEP).fill(s.disc(1.4, -2.5, 3), PAPER)
    s.brass(outline(lids, 2.6), 1.3).save("Eyepiece/Opened")

    s = Sprite(44, 44)
    lashes = [s.stroke([(24 * np.sin(a), 18 - 24 * np.cos(a)), (30 * np.sin(a), 18 - 30 * np.cos(a))], 2)
              for a in np.radians([-36, -18, 0, 18, 36])]
    s.brass(np.min([s.stroke(arc(0, 18, 23, 23, 218, 322), 2.8), *lashes], axis=0), 1.3).save("Eyepiece/Closed")


def sun(s, height):
    angle = np.arctan2(s.y - height, s.x)
    rays = np.maximum(abs(s.disc(12.5, y=height)) - 2.5, abs(np.sin(angle * 6)) * 2 - 0.8)
    return np.minimum(s.disc(8, y=height), rays)


def day():
    """Morning is at the top, and noon, night and evening follow clockwise."""
    s = Sprite(128, 128)
    x, y = s.x, s.y
    for sky, light, kind in [("d9a48a", "fff0c0", "low"), ("5f9fd6", "ffe9a0", "high"), ("16224a", "e8eef8", "moon"),
                             ("8a4a5c", "ffb060", "low")]:
        quarter = np.maximum(s.disc(63), (abs(s.x) - s.y) * 0.7 - 0.4)
        s.fill(quarter, rgb(sky))
        if kind == "moon":
            stars = [s.diamond(1.8, *at) for at in [(-17, 46), (15, 49), (11, 36), (-12, 27)]]
            s.fill(np.min([np.maximum(s.disc(11, y=38), -s.disc(9.5, 5.5, 41)), *stars], axis=0), rgb(light))
        else:
            s.fill(sun(s, 39 if kind == "high" else 32), rgb(light))
        if kind == "low":
            s.fill(np.maximum(quarter, s.y - 31), DUSK * 1.6)
        s.x, s.y = -s.y, s.x
    s.x, s.y = x, y
    s.save("Eyepiece/Day")


def face():
    s = Sprite(168, 168)
    case, window = s.disc(74), np.max([s.disc(58), -s.disc(18), (abs(s.x) - s.y * 0.85) * 0.76], axis=0)
    s.wash(DEEP * 0.3, 0.6 * np.clip(1 - case / 9, 0, 1) ** 2.5 * (case > -2))
    s.fill(np.maximum(case, -window), mix(DUSK * 1.5, DEEP, s.disc(0) / 80))
    ticks = np.maximum(abs(s.disc(58)) - 2.5, abs(np.sin(np.arctan2(s.y, s.x) * 18)) * 3.2 - 0.5)
    s.fill(np.maximum(ticks, 3 - window), BRASS, 0.7).brass(outline(window, 2, -2), 1)
    s.brass(outline(s.box(43, 18, y=-26), 3), 1.5).brass(outline(case, 10), 4).fill(outline(case, 0.8, 5), DEEP, 0.35)
    s.brass(s.disc(6), 4).fill(np.maximum(s.diamond(7, y=64), s.y - 64), BRIGHT).save("Eyepiece/Face")


def glass():
    s = Sprite(128, 128)
    s.wash(PAPER, np.clip(1 - abs(s.disc(54)) / 8, 0, 1) * np.clip((s.y - s.x - 40) / 35, 0, 1)).save("Eyepiece/Shine")
    for name, body in [("Bubble", 0.05), ("BubbleFull", 0.25)]:
        s = Sprite(16, 16)
        s.fill(s.disc(7), GLOW, body).fill(outline(s.disc(7), 1.4), GLOW, 0.6).fill(s.disc(1.5, -2.5, 2.5), PAPER, 0.8)
        s.save(f"Eyepiece/{name}")


def make():
    for part in (digits, eyes, day, face, glass):
        part()
