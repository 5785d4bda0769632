"""Walls, floors, openings, roofs and the ground that they stand on."""

import random

import numpy as np
from mathutils import Vector, noise

from mesh import (Mesh, arc, block, board, box, curve, cylinder, hoop, join, lathe, plate, prism, rectangle, sheet,
                  sphere, tube)


def arch(width, height, x=0, y=0, steps=10):
    """The outline of a round-headed opening that stands on (x, y)."""
    return [(x + width / 2, y), *arc(width / 2, 0, 180, steps, (x, y + height - width / 2)), (x - width / 2, y)]


def wall(material, width, height, openings=(), thickness=0.4):
    """A wall whose face is z = 0, with the reveals of its openings behind it. One of no thickness is the inside of
    a wall whose other side has the reveals."""
    face = plate(material, rectangle(width, height + 0.1, 0, height / 2 - 0.05), openings)
    return face + join(reveal("Stone", opening, thickness) for opening in openings if thickness)


def reveal(material, outline, depth):
    """The inside of an opening, from z = 0 backward."""
    return Mesh(prism(material, rectangle(99, 99), depth, [outline]).patches[2:]).at(z=depth)


def floor(material, width, depth):
    return plate(material, rectangle(width, depth)).lying()


def beamed_ceiling(width, depth, beams=5):
    """Hangs below y = 0."""
    timbers = join(box("Walnut", width, 0.24, 0.2, 0.015, "top left right").at(0, -0.12, z)
                   for z in np.linspace(-depth / 2, depth / 2, beams + 2)[1:-1])
    return (plate("Planks", rectangle(depth, width)).turn(-90, 90) + timbers).light_detail(0.5)


def moulding(material, length, height, depth):
    """A cornice along x that hangs below y = 0 against z = 0."""
    section = np.array([(0, 0), (1, 0), (1, -0.2), (0.75, -0.25), (0.6, -0.55), (0.25, -0.75), (0.2, -1), (0, -1)])
    return prism(material, section * (depth, height), length, back=True).at(z=length / 2).turn(y=90)


def panel(material, width, height):
    """A raised panel."""
    return prism(material, rectangle(width, height), 0.014, bevel=0.0139).scale(1, 1, 0.8)


def wainscot(left, right, height=1.15, material="Walnut"):
    width, count = right - left, max(1, round((right - left) / 0.55))
    pitch = width / count
    fields = [rectangle(pitch - 0.11, height - 0.34, (i + 0.5) * pitch - width / 2, height / 2 + 0.04) for i in range(count)]
    mesh = prism(material, rectangle(width, height, 0, height / 2), 0.035, fields)
    mesh += join(panel(material, pitch - 0.15, height - 0.38).at(*np.mean(field, axis=0), -0.008) for field in fields)
    mesh += plate(material, rectangle(width, height, 0, height / 2)).at(z=-0.008)
    mesh += board(material, width, 0.14, 0.055).at(y=0.07) + moulding(material, width, 0.06, 0.075).at(y=height + 0.03)
    return mesh.at(x=(left + right) / 2)


def voussoirs(radius, width, depth, count=9, start=0, end=180, material="Stone"):
    """Wedge-shaped stones about the origin."""
    angles = np.linspace(start, end, count + 1)
    return join(prism(material, arc(radius, a, b, 2) + arc(radius + width * (1, 1.18)[i % 2], b, a, 1),
                      depth * (1, 1.25)[i % 2], bevel=0.015) for i, (a, b) in enumerate(zip(angles, angles[1:])))


def arch_surround(width, height, stone=0.22, depth=0.07):
    spring = height - width / 2
    courses = max(2, round(spring / 0.36))
    jamb = join(prism("Stone", rectangle(reach, spring / courses, (width + reach) / 2, (i + 0.5) * spring / courses),
                      depth, bevel=0.015) for i in range(courses) for reach in [stone * (1.35, 1)[i % 2]])
    return jamb.mirrored() + voussoirs(width / 2, stone, depth, 9 if width > 1.2 else 7).at(y=spring)


def window(width, height, glass=None):
    """The frame, bars, sill and surround of `arch(width, height)`."""
    spring = height - width / 2
    bars = prism("Walnut", arch(width, height), 0.05, [arch(width - 0.1, height - 0.1, y=0.05)])
    bars += board("Walnut", 0.035, spring, 0.04).at(y=spring / 2)
    bars += join(board("Walnut", width, 0.028, 0.035).at(y=y) for y in np.linspace(0, spring, round(spring / 0.42) + 1)[1:])
    bars += join(board("Walnut", 0.025, width / 2, 0.03).at(y=width / 4).turn(z=a).at(y=spring) for a in (-45, 0, 45))
    sill = box("Stone", width + 0.5, 0.1, 0.3, 0.015).at(0, -0.045, 0)
    if glass:
        return bars + plate(glass, arch(width, height)).at(z=-0.01) + sill + arch_surround(width, height, 0.16)
    return bars.at(z=0.22) + sill + arch_surround(width, height, 0.16)


def curtain(material, width, height):
    """Hangs from y = 0 and is gathered toward x = 0."""
    drop, across = np.meshgrid(np.linspace(0, 1, 8), np.linspace(0, 1, 17), indexing="ij")
    spread = np.interp(drop, (0, 0.3, 0.57, 0.72, 1), (1, 0.85, 0.4, 0.5, 0.55))
    points = np.stack([across * width * spread, -drop * height, 0.04 * np.cos(across * 8 * np.pi) - 0.21], axis=-1)
    return sheet(material, points, (width * 1.5, height))


def curtains(material, width, height):
    rod = tube("Brass", [(0, 0, -0.21), (width / 2 + 0.06, 0, -0.21)], 0.016) + sphere("Brass", 0.04, 8).at(width / 2 + 0.08, 0, -0.21)
    return (curtain(material, width * 0.3, height).at(x=-width / 2) + rod).mirrored()


def column(height, radius=0.18, material="Stone"):
    r = radius
    shaft = lathe(material, [(r * 1.35, 0.14), (r * 1.35, 0.2), (r, 0.27), (r * 0.86, height - 0.32), (r * 1.05, height - 0.3),
                             (r * 0.9, height - 0.25), (r * 1.3, height - 0.1)], 12)
    return shaft + block(material, r * 2.9, 0.14, r * 2.9, 0.012) + box(material, r * 2.9, 0.1, r * 2.9, 0.012).at(y=height - 0.05)


def pier(width, height):
    cap = block("Stone", width + 0.16, 0.14, width + 0.16, 0.03, "") + block("Stone", width - 0.1, 0.1, width - 0.1, 0.03).at(y=0.14)
    return block("Ashlar", width, height, width, 0.02) + block("Stone", width + 0.1, 0.35, width + 0.1, 0.03) + cap.at(y=height)


def parapet(length, height=0.75):
    return block("Ashlar", length, height + 1.6, 0.36).at(y=-1.6) + block("Stone", length + 0.06, 0.11, 0.48, 0.025, "").at(y=height)


def steps(width, count, rise=0.16, tread=0.32, material="Stone"):
    """Climbs from z = 0 away from the viewer."""
    return join(block(material, width, rise, tread + 0.05, 0.018, "bottom back").at(0, i * rise, (i + 0.5) * tread)
                for i in range(count))


def railing(length, height, pitch=0.16):
    spear = lathe("Iron", [(0.011, 0), (0.011, height), (0.026, height + 0.03), (0, height + 0.14)], 4)
    rails = join(box("Iron", length, 0.035, 0.03, without="left right").at(y=y) for y in (0.12, height - 0.14))
    return rails + join(spear.at(x) for x in np.linspace(-length / 2, length / 2, round(length / pitch) + 1)[1:-1])


def scroll(size, thickness=0.01, material="Iron"):
    """A wrought curl that starts at the origin and winds up toward +x."""
    turn = np.linspace(0, 1, 14)
    radius, angle = size / 2 * (1 - 0.8 * turn), np.pi + turn * 3 * np.pi
    return tube(material, np.stack([size / 2 + radius * np.cos(angle), radius * np.sin(angle), turn * 0], axis=1), thickness, 4)


def gate_leaf(width, height):
    """Hinged at x = 0, and rising toward +x."""
    def top(x):
        return height + 0.35 * np.sin(x / width * np.pi / 2)

    bars = join(lathe("Iron", [(0.012, 0.08), (0.012, top(x) + 0.1), (0.03, top(x) + 0.13), (0, top(x) + 0.26)], 5).at(x)
                for x in np.linspace(0, width, 8)[1:-1])
    stiles = join(block("Iron", 0.04, top(x) - 0.04, 0.04).at(x, 0.06) for x in (0.02, width - 0.02))
    rails = join(box("Iron", width, 0.04, 0.035).at(width / 2, y) for y in (0.14, 0.85, 1.15))
    crest = tube("Iron", [(x, top(x), 0) for x in np.linspace(0, width, 7)], 0.022, 4)
    return bars + stiles + rails + crest + join(hoop("Brass", 0.115, 0.012, 12, 4).at(x, 1, -0.02)
                                                for x in np.linspace(0.18, width - 0.18, 3))


def plank_door(width, height, material="Oak"):
    """Fills `arch(width, height)`; its face is z = 0."""
    def top(x):
        return height - width / 2 + np.sqrt(max((width / 2) ** 2 - x * x, 0))

    edges = np.linspace(-width / 2, width / 2, 8)
    planks = join(prism(material, [(a, 0), (b, 0), (b, top(b)), ((a + b) / 2, top((a + b) / 2)), (a, top(a))], 0.07,
                        bevel=0.007, back=True) for a, b in zip(edges, edges[1:])).at(z=0.07)
    reach = width * 0.84
    strap = prism("Iron", [(0, -0.045), (reach - 0.14, -0.028), (reach - 0.09, -0.065), (reach, 0), (reach - 0.09, 0.065),
                           (reach - 0.14, 0.028), (0, 0.045)], 0.01, bevel=0.004)
    strap += join(stud("Iron", 0.016).at(x, 0, -0.01) for x in np.linspace(0.07, reach - 0.09, 6))
    return planks + join(strap.at(-width / 2, y) for y in (0.4, height - width / 2 + 0.12))


def stud(material, radius):
    return lathe(material, [(radius, 0), (radius * 0.7, radius * 0.5), (0, radius * 0.7)], 6).facing()


def gable_roof(width, depth, rise, material="Slate"):
    """Its ridge runs along z; its eaves are at y = 0."""
    slope, angle = np.hypot(width / 2, rise), np.degrees(np.arctan2(rise, width / 2))
    side = box(material, depth, slope, 0.1).at(y=-slope / 2).turn(90 - angle, 90)
    verge = box("Stone", slope + 0.1, 0.26, 0.4, 0.025).at(x=-slope / 2).turn(z=angle).at(z=-depth / 2)
    return (side + verge.at(y=0.02)).at(y=rise).mirrored()


def dome(radius, slit=16, ribs=12):
    """A copper dome seen from outside, with its slit toward the viewer."""
    profile = arc(radius, 0, 90, 8)
    shell = lathe("Verdigris", profile, 24, 180 + slit / 2, 540 - slit / 2) + lathe("Ink", arc(radius * 0.97, 0, 90, 6), 4, 160, 200)
    rib = tube("Verdigris", [(0, y, r) for r, y in profile], radius * 0.018, 4)
    finial = lathe("Brass", [(0.5, 0), (0.15, 0.25), (0.08, 0.7), (0.22, 0.9), (0.05, 1.1), (0, 2)], 8).at(y=radius - 0.05)
    return shell + finial + join(rib.turn(y=a) for a in np.linspace(180 + slit / 2, 540 - slit / 2, ribs + 1))


def rock(width, height, depth, sides=10):
    offset = Vector([random.uniform(0, 99) for _ in range(3)])

    def roughened(direction):
        lump = noise.noise(Vector(direction) * 1.3 + offset) * 0.5 + noise.cell(Vector(direction) * 2 + offset) * 0.12
        return np.array(direction) * (1 + lump) * (width / 2, height, depth / 2)

    rows = [[roughened((r * x, y, r * z)) for x, z in [*arc(1, steps=sides), (1, 0)]]
            for r, y in arc(1, -20, 88, sides // 2) + [(0, 1)]]
    return sheet("Rock", rows, ((width + depth) * 1.3, height + width / 3), closed=True)


def pine(height):
    def boughs(level, reach):
        tips = [(x * ragged, level - ragged * random.uniform(0.1, 0.5), z * ragged)
                for i, (x, z) in enumerate(arc(1, steps=22)) for ragged in [reach * random.uniform(0.8, 1.2) * (1, 0.5)[i % 2]]]
        tips.append(tips[0])
        return sheet("Needles", [tips, [(x * 0.05, level + 0.13, z * 0.05) for x, _, z in tips]], (0.8, 0.2), (0, 1, 0))

    tiers = join(boughs(0.2 + 0.69 * t, 0.25 - 0.21 * t).turn(y=random.uniform(0, 360)) for t in np.linspace(0, 1, 13))
    return (tiers + lathe("Needles", [(0.02, 0), (0.02, 0.18), (0.12, 0.2), (0, 0.95)], 6)).scale(height).light_detail(0.2)


def ivy(height, spread, leaves=130):
    """Climbs the wall z = 0."""
    leaf = plate("Leaves", [(0, 0.05), (0.06, 0.04), (0.045, -0.02), (0, -0.07), (-0.045, -0.02), (-0.06, 0.04)])
    stems = [curve([(random.gauss(0, spread * t * 0.5), height * reach * t, -0.02) for t in np.linspace(0, 1, 5)], 3)
             for reach in (1, 0.8, 0.6)]
    mesh = join(tube("Driftwood", stem, (0.018, 0.005), 3) for stem in stems)
    for _ in range(leaves):
        x, y, _ = random.choice(random.choice(stems))
        mesh += (leaf.scale(random.uniform(0.8, 1.5)).turn(random.uniform(0, 40), random.uniform(-30, 30), random.uniform(-50, 50))
                 .at(x + random.gauss(0, 0.13), y + random.gauss(0.1, 0.13), random.uniform(-0.13, -0.06)))
    return mesh


def fireplace():
    """A chimney piece 1.9 m wide, without its fire."""
    opening = [(0.52, 0.01), *arc(0.75, 46, 134, 6, (0, 0.35)), (-0.52, 0.01)]
    front = prism("Stone", rectangle(1.7, 1.35, 0, 0.675), 0.4, [opening], 0.012)
    pilaster = column(1.3, 0.075).at(0.74, 0, -0.46)
    mantel = moulding("Stone", 1.95, 0.16, 0.6).at(y=1.46)
    return (front + pilaster.mirrored() + mantel + plate("Soot", rectangle(1.1, 1.2, 0, 0.6)).at(z=-0.02)
            + block("Stone", 2, 0.05, 0.85, 0.012).at(z=-0.425))
