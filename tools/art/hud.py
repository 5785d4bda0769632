"""The sprites of the inventory, the diary's button, the hints and the tutorial's hand."""

import numpy as np

from interface import BRASS, BRIGHT, DUSK, PAPER, Sprite, outline
from noise import rgb

SAND, CREAM = rgb("e9cf8f"), rgb("efe6d2")
RING_FRAMES = 10


def union(*shapes):
    return np.min(shapes, axis=0)


def inventory():
    s = Sprite(96, 96)
    body = s.notched(41, 9)
    s.shadow(body, 7, 0.6).fill(body, DUSK, 0.86).brass(outline(body, 2), 1).save("Hud/Slot")

    s = Sprite(32, 32)
    s.fill(s.disc(12), DUSK).brass(union(outline(s.disc(12), 1.5), s.box(6.5, 1.5), s.box(1.5, 6.5)), 1).save("Hud/Plus")


def diary():
    s = Sprite(48, 48)
    cover = s.box(14, 18)
    s.brass(union(outline(cover, 2.2), s.box(1, 18, -9), s.diamond(6, 2.5, 3), s.box(5, 0.8, 2.5, -9)), 1.2).save("Hud/DiaryClosed")

    s = Sprite(48, 48)
    leaves = [s.stroke([(0, 10), (side * 9, 14), (side * 20, 13), (side * 20, -12), (side * 9, -11), (0, -15), (0, 10)], 2.2)
              for side in (-1, 1)]
    lines = [s.stroke([(side * 5, y), (side * 15, y + 1.5)], 1.2) for side in (-1, 1) for y in (-6, 0, 6)]
    s.brass(union(*leaves, *lines), 1.2).save("Hud/DiaryOpened")

    s = Sprite(128, 128)
    s.wash(PAPER, np.exp(-(s.disc(34) / 12) ** 2)).save("Hud/Glow")


def hints():
    s = Sprite(48, 48)
    hook = [(8 * np.cos(a), 8 + 8 * np.sin(a)) for a in np.radians(np.linspace(180, -50, 14))] + [(0, -2.5), (0, -6.5)]
    s.brass(union(s.stroke(hook, 4), s.disc(2.8, 0, -14.5)), 1.6).save("Hud/Question")

    s = Sprite(32, 32)
    s.brass(s.stroke([(-8, 12), (8, 12), (1.2, 0), (8, -12), (-8, -12), (-1.2, 0), (-8, 12)], 1.6), 1).save("Hud/HourGlass")

    s = Sprite(12, 10)
    s.fill(np.maximum(abs(s.x) - (5 - s.y) * 0.58, abs(s.y) - 5), SAND).save("Hud/Sand")

    s = Sprite(64, 64)
    s.brass(s.diamond(4, 0, 27), 1.5).save("Hud/Pointer")


def hand():
    """The fingertip is in the middle."""
    s = Sprite(192, 192)
    shape = union(s.stroke([(0, -6), (7, -48)], 15), s.stroke([(19, -34), (20, -52)], 14), s.stroke([(32, -39), (32, -55)], 13),
                  s.stroke([(44, -46), (42, -60)], 12), s.stroke([(-17, -52), (6, -72)], 14), s.stroke([(18, -66), (29, -68)], 38))
    creases = union(*(s.stroke([(x, y), (x + 0.5, y - 11)], 1.2) for x, y in ((12.5, -36), (26, -38), (38.3, -44))))
    s.shadow(shape, 7, 0.6).fill(shape, CREAM, 0.96).fill(union(outline(shape, 1.6), creases), BRASS * 0.6)
    s.brass(s.stroke([(9, -87), (41, -85)], 8), 3).save("Hud/Hand")

    s = Sprite(48, 48)
    s.shadow(s.disc(14), 8, 0.4).fill(s.disc(14), CREAM, 0.55).fill(outline(s.disc(15), 2), BRIGHT).save("Hud/Print")

    for frame in range(RING_FRAMES):
        phase = frame / (RING_FRAMES - 1)
        s = Sprite(112, 112)
        s.fill(outline(s.disc(12 + 42 * np.sin(phase * np.pi / 2)), 5 - 3 * phase), BRIGHT, 1 - phase ** 2).save(f"Hud/Ring{frame}")


def make():
    inventory()
    diary()
    hints()
    hand()
