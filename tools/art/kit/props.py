"""Lamps, books, instruments and the other things that lie about."""

import random

import numpy as np

from kit.architecture import scroll
from mesh import (Mesh, arc, block, box, curve, cylinder, hoop, join, lamp, lathe, picture, plate, prism, rectangle,
                  sheet, sphere, tube)
from pictures import SPINE_COUNT

LEATHERS = ("RedLeather", "GreenLeather", "BrownLeather")


def flame(height):
    return lathe("Flame", np.array([(0, 0), (0.2, 0.22), (0.13, 0.55), (0, 1)]) * height, 5)


def candle(height=0.14, watts=0):
    return cylinder("Ivory", 0.013, height, 6) + (flame(0.04) + lamp(watts, radius=0.02, halo=0.25).at(y=0.03)).at(y=height + 0.004)


def candlestick(watts=2):
    profile = [(0.055, 0), (0.05, 0.012), (0.012, 0.03), (0.02, 0.07), (0.009, 0.1), (0.012, 0.15), (0.03, 0.17), (0, 0.17)]
    return lathe("Brass", profile, 8) + candle(random.uniform(0.08, 0.15), watts).at(y=0.17)


def lantern(watts=40):
    """Stands on y = 0 and is 0.5 m high."""
    glass = lathe("LampGlass", [(0.07, 0.04), (0.115, 0.3)], 6)
    frame = tube("Iron", [(0, 0.04, 0.072), (0, 0.3, 0.118)], 0.008, 4).around(6)
    cap = lathe("Iron", [(0.11, 0.3), (0.145, 0.3), (0.05, 0.39), (0.035, 0.44), (0.05, 0.45), (0, 0.5)], 6)
    return glass + frame + cap + lathe("Iron", [(0, 0), (0.05, 0.02), (0.055, 0.04), (0, 0.04)], 6) + lamp(watts, halo=1.3).at(y=0.19)


def wall_lantern(watts=40):
    arm = tube("Iron", [(0, 0, 0), (0, 0, -0.34)], 0.014, 4) + scroll(0.26).turn(y=90).at(0, -0.1, -0.02)
    return arm + box("Iron", 0.07, 0.4, 0.02, 0.006).at(y=-0.08) + lantern(watts).at(z=-0.34)


def lamp_post(height=2.5, watts=60):
    profile = [(0.12, 0), (0.12, 0.1), (0.075, 0.18), (0.065, 0.7), (0.085, 0.75), (0.04, 0.85), (0.028, height - 0.1), (0.06, height)]
    return lathe("Iron", profile, 8) + lantern(watts).scale(1.25).at(y=height)


def _lamp_globe(watts):
    glass = lathe("LampGlass", [*arc(0.075, -65, 62, 6, (0, 0.068)), (0.027, 0.155), (0.027, 0.19)], 12)
    return glass + lamp(watts, radius=0.06, halo=0.7).at(y=0.09)


def sconce(watts=14):
    arm = tube("Brass", curve([(0, -0.08, 0), (0, -0.16, -0.1), (0, -0.13, -0.22), (0, -0.03, -0.24)], 3), 0.01, 5)
    cup = lathe("Brass", [(0.01, -0.04), (0.04, -0.01), (0.035, 0.005)], 8) + _lamp_globe(watts)
    return arm + cup.at(z=-0.24) + cylinder("Brass", 0.06, 0.02, 10, 0.01).facing().at(y=-0.08)


def oil_lamp(watts=8):
    profile = [(0.075, 0), (0.07, 0.015), (0.02, 0.04), (0.015, 0.11), (0.06, 0.14), (0.065, 0.175), (0.025, 0.2), (0.035, 0.23)]
    return lathe("Brass", profile, 12) + _lamp_globe(watts).at(y=0.23)


def chandelier(drop=0.9, watts=70):
    """Hangs from y = 0."""
    arm = tube("Brass", curve([(0.04, 0.05, 0), (0.2, -0.09, 0), (0.42, -0.06, 0), (0.48, 0.06, 0)], 3), 0.011, 4)
    arm += (lathe("Brass", [(0, 0), (0.05, 0.02), (0, 0.02)], 6) + candle(0.15, watts / 6)).at(0.48, 0.06)
    stem = lathe("Brass", [(0, -0.2), (0.07, -0.14), (0.075, -0.08), (0.025, -0.02), (0.055, 0.06), (0.02, 0.16), (0.035, 0.3),
                           (0.01, 0.36), (0.01, drop - 0.05), (0.1, drop)], 8)
    return (stem + arm.around(6)).at(y=-drop)


def tongue(height, lean, material="Fire"):
    """A lick of flame, round and rising to a curled tip."""
    profile = np.array([(0, 0), (0.15, 0.05), (0.19, 0.18), (0.16, 0.38), (0.1, 0.6), (0.045, 0.82), (0, 1)]) * height
    return lathe(material, profile[:4], 8) + lathe(material, profile[3:] - (0, profile[3][1]), 8).turn(z=lean).at(y=profile[3][1])


def fire(watts=30):
    logs = join(cylinder("Soot", 0.05, 0.5, 6).at(y=-0.25).turn(0, y, 90 + z).at(0, height, depth)
                for y, z, height, depth in ((8, 0, 0.1, -0.07), (-10, 0, 0.1, 0.06), (20, 12, 0.19, 0)))
    # Tall tongues behind, shorter ones before them, and a yellow heart low down among the logs.
    rows = ((np.linspace(-0.2, 0.2, 6), 0.05, 0.42, "Fire"), (np.linspace(-0.15, 0.15, 4), -0.04, 0.28, "Fire"),
            (np.linspace(-0.1, 0.1, 3), -0.01, 0.18, "Flame"))
    flames = join(tongue(height * random.uniform(0.75, 1) * (1 - abs(x)), random.uniform(-25, 25), material)
                  .scale(random.uniform(0.8, 1.1), 1, 0.75).turn(z=random.uniform(-8, 8)).at(x, 0.14, depth + random.uniform(-0.02, 0.02))
                  for xs, depth, height, material in rows for x in xs)
    grate = join(block("Iron", 0.016, 0.2, 0.016).at(x, 0, -0.16) for x in np.linspace(-0.3, 0.3, 7))
    grate += box("Iron", 0.66, 0.02, 0.02).at(0, 0.15, -0.16)
    # The haze comes a fifth of its width toward the eye: it stays behind the grate.
    return logs + flames + grate + sphere("Embers", 0.3, 8).scale(1, 0.25, 0.5) + lamp(watts, "ff8a3c", 0.1, 0.6).at(0, 0.3, 0.06)


def _shelved_book(thickness, height):
    column, row = random.randrange(SPINE_COUNT // 2), random.randrange(2)
    spine = picture("Spines", thickness, height, (column * 2 / SPINE_COUNT, row / 2, (column + 1) * 2 / SPINE_COUNT, (row + 1) / 2))
    return (spine + box("BrownLeather", thickness, height, 0.19, without="front back bottom").at(z=0.095)).at(thickness / 2, height / 2)


def book_row(width, height, filled=0.9):
    """Books from x = 0 rightward, with their spines at z = 0."""
    books, x = Mesh(), 0
    while x < width - 0.08:
        thickness, tall = random.uniform(0.04, 0.07), height * random.uniform(0.66, 0.98)
        if random.random() > filled and x < width - 0.2:
            books += _shelved_book(thickness, tall).turn(z=16).at(x + tall * 0.28)
            x += tall * 0.28 + thickness + random.uniform(0.03, 0.3) / filled
        for _ in range(random.randint(1, 3)):
            if x + thickness < width:
                books += _shelved_book(thickness - 0.002, tall).at(x, 0, random.uniform(0, 0.02))
                x += thickness
    return books


def book(width=0.17, length=0.24, thickness=0.04, cover=None):
    """Lies closed, with its spine to the left."""
    cover = cover or random.choice(LEATHERS)
    boards = join(box(cover, width, 0.005, length).at(y=y) for y in (0.0025, thickness - 0.0025))
    spine = lathe(cover, [(0, 0), (thickness / 2, 0), (thickness / 2, length), (0, length)], 4, 180, 360)
    return (boards + spine.scale(0.5, 1, 1).facing().at(-width / 2, thickness / 2, length / 2)
            + block("Paper", width - 0.008, thickness - 0.006, length - 0.012, without="top bottom").at(y=0.003))


def book_pile(count):
    return join(book(0.2 - 0.012 * i, 0.28 - 0.016 * i).turn(y=random.uniform(-20, 20)).at(y=0.04 * i) for i in range(count))


def page(width=0.2, length=0.27, material="Handwriting"):
    """A loose sheet that curls a little and faces the viewer."""
    x, y = np.meshgrid(np.linspace(-0.5, 0.5, 3), np.linspace(-0.5, 0.5, 5))
    return sheet(material, np.stack([x * width, y * length, -0.002 - abs(y + x * 0.3) ** 3 * 0.05], axis=-1), (width, length),
                 whole_picture=True)


def paper_roll(length=0.5):
    return (cylinder("Paper", 0.025, length, 7) + lathe("RedCloth", [(0.027, length * 0.47), (0.027, length * 0.53)], 7))


def inkwell():
    feather = plate("Ivory", [(0, 0.08), (0.018, 0.13), (0.02, 0.22), (0, 0.29), (-0.012, 0.2), (-0.008, 0.12)])
    quill = feather + feather.scale(1, 1, -1).at(z=0.001) + cylinder("Ivory", 0.002, 0.1, 4)
    return (lathe("BottleGlass", [(0.034, 0), (0.036, 0.035), (0.016, 0.05)], 8) + cylinder("Brass", 0.018, 0.012, 8).at(y=0.048)
            + quill.turn(z=-22).at(y=0.02))


def bottle(height=0.28, material="BottleGlass"):
    return lathe(material, np.array([(0.14, 0), (0.15, 0.55), (0.05, 0.74), (0.05, 0.96), (0.065, 1), (0, 1)]) * height, 8)


def vase(height=0.35, material="BlueEnamel"):
    profile = [(0.17, 0), (0.14, 0.06), (0.28, 0.35), (0.31, 0.58), (0.13, 0.8), (0.12, 0.9), (0.19, 1), (0, 0.9)]
    return lathe(material, np.array(profile) * height, 10)


def potted_fern(height=0.7):
    def frond(reach):
        spine = curve([(0, 0, 0), (reach * 0.3, height * 0.8, 0), (reach * 0.75, height * 0.85, 0), (reach, height * 0.5, 0)], 2)
        widths = (0.005, 0.025, 0.055, 0.065, 0.055, 0.035, 0.002)
        rows = np.array([[point + (0, 0, side * width) for side in (-1, 1)] for point, width in zip(spine, widths)])
        return sheet("Leaves", rows, (0.1, height), (0, 1, 0)) + sheet("Leaves", rows - (0, 0.003, 0), (0.1, height), (0, -1, 0))

    fronds = join(frond(random.uniform(0.3, 0.8) * height).scale(random.uniform(0.6, 1.1)).turn(y=i * 137) for i in range(13))
    return lathe("Copper", [(0.1, 0), (0.17, 0.12), (0.16, 0.26), (0.18, 0.28), (0, 0.25)], 10) + fronds.at(y=0.24)


def hourglass(height=0.2):
    ends = join(cylinder("Walnut", 0.28, 0.06, 8).at(y=y) for y in (0, 0.94))
    glass = lathe("Ivory", [(0.16, 0.06), (0.19, 0.25), (0.02, 0.5), (0.19, 0.75), (0.16, 0.94)], 8)
    return (ends + glass + cylinder("Brass", 0.018, 1, 4).at(x=0.235).around(3)).scale(height)


def band(material, radius, width, sides=24):
    """A flat-sectioned ring about y."""
    inner = radius - width * 0.35
    return lathe(material, [(inner, -width / 2), (radius, -width / 2), (radius, width / 2), (inner, width / 2), (inner, -width / 2)], sides)


def armillary(radius=0.25, sides=16):
    rings = (band("Brass", 1, 0.09, sides).facing() + band("Brass", 0.95, 0.09, sides).turn(z=90) + band("Bronze", 0.9, 0.09, sides)
             + band("Copper", 0.86, 0.2, sides).turn(x=24) + sphere("Brass", 0.17, 8)
             + lathe("Brass", [(0.02, -1.2), (0.02, 1.2), (0.07, 1.2), (0, 1.45)], 5))
    stand = lathe("Bronze", [(0.5, 0), (0.45, 0.07), (0.12, 0.18), (0.18, 0.32), (0.07, 0.52)], 10)
    return (stand + rings.turn(z=-28).at(y=1.5)).scale(radius)


def globe(radius=0.28, height=0.95):
    rows = [[(r * x, y, r * z) for x, z in [*arc(1, steps=16), (1, 0)]] for r, y in arc(radius, -89, 89, 10)]
    ball = sheet("Globe", rows, (radius * 6, radius * 3), closed=True, whole_picture=True)
    leg = tube("Walnut", curve([(radius + 0.04, height, 0), (radius * 0.9, height - radius, 0), (0.07, height * 0.4, 0),
                                (radius, 0, 0)], 3), 0.022, 5)
    return ((ball + band("Brass", radius + 0.025, 0.02, 20).facing()).turn(z=23) + band("Walnut", radius + 0.07, 0.05, 20)).at(y=height) + leg.around(3)


def telescope_tube(length, radius, sides=12):
    """Points along +y from its balance point."""
    def section(material, wide, start, end):
        return lathe(material, np.array([(0, start), (wide, start), (wide, end), (0, end)]) * (radius, length), sides)

    barrel = section("Brass", 0.22, -0.5, -0.4) + section("Brass", 0.6, -0.42, -0.28) + section("BlueEnamel", 0.9, -0.3, 0.4)
    return barrel + section("Brass", 1.08, 0.38, 0.5) + join(section("Brass", 1, at, at + 0.025) for at in (-0.31, -0.06, 0.05))


def tripod_telescope():
    leg = tube("Oak", [(0.04, 1.25, 0), (0.42, 0, 0)], (0.025, 0.014), 5)
    return leg.around(3) + cylinder("Brass", 0.06, 0.14, 8, 0.02).at(y=1.22) + telescope_tube(1.2, 0.055).turn(x=68).at(y=1.41)


def rope(start, end, sag=0.25, radius=0.018):
    t = np.linspace(0, 1, 8)[:, None]
    return tube("Rope", np.array(start) * (1 - t) + np.array(end) * t - t * (1 - t) * (0, 4 * sag, 0), radius, 5)


def rope_coil():
    turn = np.linspace(0, 1, 40)
    radius = 0.24 - 0.06 * turn
    return tube("Rope", np.stack([radius * np.cos(turn * 22), 0.025 + turn * 0.12, radius * np.sin(turn * 22)], axis=1), 0.022, 4)


def mooring_post(height=0.95):
    post = lathe("Driftwood", [(0.1, -1.6), (0.095, height - 0.03), (0.07, height), (0, height + 0.005)], 8)
    return post + join(hoop("Rope", 0.105, 0.018, 8, 4).lying().at(y=height - drop) for drop in (0.14, 0.175))


def rowing_boat():
    """Floats on y = 0 with its bow toward +z."""
    along, around = np.meshgrid(np.linspace(-1, 1, 11), np.linspace(-1, 1, 7) * np.pi / 2)
    beam = 0.62 * (1 - abs(along) ** 2.4) + 0.01
    hull = np.stack([beam * np.sin(around), 0.42 + 0.16 * along**2 - 0.4 * np.cos(around) ** 0.6 * (1 + 0.1 * along**2), along * 1.7], axis=-1)
    shell = sheet("Planks", hull * (1, 1.25, 1) - (0, 0.13, 0), (3.4, 2), (0, -1, 0)) + sheet("Planks", hull * (0.94, 1, 0.98), (3.4, 2), (0, 1, 0))
    thwarts = join(box("Driftwood", width, 0.035, 0.22).at(0, 0.34, z) for width, z in ((0.96, -0.8), (1.14, 0), (0.96, 0.8)))
    oar = tube("Oak", [(0.2, 0.4, -1.1), (-0.1, 0.42, 0.6), (-0.2, 0.55, 1.3)], (0.02, 0.02, 0.05), 5)
    return shell + tube("Driftwood", hull[0], 0.04, 4).mirrored() + thwarts + oar


def ships_bell():
    profile = [(0, 0.03), (0.11, 0), (0.085, 0.05), (0.065, 0.16), (0.04, 0.2), (0.012, 0.21), (0.012, 0.27)]
    return (lathe("Brass", profile, 12).at(0, -0.27, -0.2) + tube("Iron", [(0, 0, 0), (0, 0, -0.24)], 0.014, 4)
            + tube("Rope", [(0, -0.25, -0.2), (0.005, -0.55, -0.2)], 0.01, 4))


def plaque(content, width, height, material="Brass"):
    """A screwed-on plate that bears a flat mesh."""
    screws = join(cylinder("Iron", 0.005, 0.002, 6).facing().at(x, y, -0.008) for x, y in rectangle(width - 0.03, height - 0.03))
    return prism(material, rectangle(width, height), 0.008, bevel=0.003) + screws + content.at(z=-0.008)


def dust_sheet(width, height, depth):
    """Cloth over something that is not seen."""
    angle = np.linspace(0, 2 * np.pi, 33)
    squarish = (abs(np.cos(angle)) ** 4 + abs(np.sin(angle)) ** 4) ** -0.25
    rows = [np.stack([np.cos(angle) * reach * width / 2, y * height + angle * 0, np.sin(angle) * reach * depth / 2], axis=1)
            for r, y in ((1.2, 0.005), (1.05, 0.12), (1, 0.5), (0.97, 0.85), (0.85, 0.96), (0.4, 1), (0, 1))
            for reach in [squarish * r * (1 + 0.09 * (1 - y) * (np.sin(angle * 8) + np.sin(angle * 5 + 1)))]]
    return sheet("Canvas", rows, ((width + depth) * 2, height + width / 2), closed=True)


def litter(width, depth, pages=6):
    """Pages and books, strewn about."""
    def dropped(mesh, y):
        return mesh.turn(y=random.uniform(0, 360)).at(random.uniform(-width, width) / 2, y, random.uniform(-depth, depth) / 2)

    return join(dropped(page().lying(), 0.004 + i * 0.001) for i in range(pages)) + join(dropped(book(), 0) for _ in range(pages // 3))


def banner(content, width, height, material="BlueCloth"):
    """Hangs about its middle, and bears a flat mesh."""
    outline = [(-width / 2, height / 2), (-width / 2, -height / 2), (0, -height * 0.75), (width / 2, -height / 2), (width / 2, height / 2)]
    hem = plate("Gilt", np.array(outline) * 0.95, [np.array(outline) * 0.92]).at(z=-0.001)
    rod = tube("Brass", [(0, 0, 0), (width / 2 + 0.04, 0, 0)], 0.014) + sphere("Brass", 0.028, 6).at(x=width / 2 + 0.05)
    return (plate(material, outline) + hem + content + rod.mirrored().at(y=height / 2)).at(z=-0.04)


def orrery():
    """Stands on y = 0."""
    def planet(i, material):
        reach, level = 0.11 + 0.07 * i, 0.24 - 0.025 * i
        arm = tube("Brass", [(0, level, 0), (reach, level, 0), (reach, 0.33, 0)], 0.004, 4)
        return (arm + sphere(material, 0.018 + 0.005 * i, 8).at(reach, 0.34)).turn(y=i * 140)

    base = lathe("Bronze", [(0.16, 0), (0.15, 0.03), (0.12, 0.04), (0.12, 0.09), (0.03, 0.1), (0.012, 0.3)], 12)
    return base + sphere("Brass", 0.055).at(y=0.34) + join(planet(*entry) for entry in enumerate(("Copper", "Ivory", "BlueEnamel", "RedEnamel")))
