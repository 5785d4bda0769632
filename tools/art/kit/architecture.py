"""Walls, floors, openings, roofs and the ground that they stand on."""

import random

import numpy as np
from mathutils import Vector, noise

from mesh import (Mesh, arc, block, board, box, curve, cylinder, hoop, join, lamp, lathe, plate, prism, rectangle, sheet,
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


def _resampled(outline, spacing):
    """A closed outline with points about `spacing` apart."""
    loop = np.array([*outline, outline[0]], float)
    lengths = np.linalg.norm(np.diff(loop, axis=0), axis=1)
    along = np.concatenate([[0], np.cumsum(lengths)])
    steps = np.linspace(0, along[-1], max(int(along[-1] / spacing), len(outline)) + 1)[:-1]
    return np.stack([np.interp(steps, along, loop[:, 0]), np.interp(steps, along, loop[:, 1])], axis=1)


def crag(outline, height, foot=-3.0, top="Leaves", batter=0.35):
    """Land whose broken rock sides rise from below the sea to a grassed top at y = height, over an outline of
    (x, z) points."""
    offset = Vector([random.uniform(0, 99) for _ in range(3)])
    loop = _resampled(outline, 1.2)
    middle = loop.mean(axis=0)
    outward = np.array([_unit_2d(p - middle) for p in loop])
    levels = np.linspace(0, 1, max(4, int((height - foot) / 1.6)) + 1)

    def row(level):
        y = foot + (height - foot) * level
        spread = batter * (height - foot) * (1 - level) ** 1.5 - 0.5 * level ** 8
        points = []
        for (x, z), (dx, dz) in zip(loop, outward):
            lump = (noise.noise(Vector((x * 0.07, y * 0.05, z * 0.07)) + offset) * 2.4 + noise.noise(Vector((x * 0.22, y * 0.3, z * 0.22)) + offset) * 1.2
                    + noise.noise(Vector((x * 0.3, y * 1.4, z * 0.3)) + offset) * 0.5 + noise.noise(Vector((x, y, z)) * 0.8 + offset) * 0.35)
            reach = spread + lump * (1 - level ** 6 * 0.7)
            points.append((x + dx * reach, y, z + dz * reach))
        return points + points[:1]

    rows = [row(level) for level in levels]
    perimeter = np.sum(np.linalg.norm(np.diff(np.array(rows[-1])[:, [0, 2]], axis=0), axis=1))
    sides = sheet("Rock", rows, (perimeter, height - foot), closed=True)
    lip = [(x, z) for x, _, z in rows[-1][:-1]]
    return sides + plate(top, lip).lying().at(y=height - 0.02)


def _unit_2d(vector):
    return np.array(vector) / max(np.linalg.norm(vector), 1e-9)


def bush(width, height, depth=None, material="Leaves"):
    """A lumpy mound of leaves that stands on y = 0."""
    depth = depth or width
    offset = Vector([random.uniform(0, 99) for _ in range(3)])

    def leafy(direction):
        lump = noise.noise(Vector(direction) * 2.2 + offset) * 0.22 + noise.noise(Vector(direction) * 6 + offset) * 0.08
        return np.array(direction) * (1 + lump) * (width / 2, height, depth / 2)

    rows = [[leafy((r * x, y, r * z)) for x, z in [*arc(1, steps=12), (1, 0)]] for r, y in arc(1, -10, 88, 6) + [(0, 1)]]
    return sheet(material, rows, ((width + depth) * 1.5, height * 1.5), closed=True)


def tree(height, spread=None):
    """A leafy tree: a crooked trunk and a few crowns."""
    spread = spread or height * 0.6
    lean = random.uniform(-0.15, 0.15), random.uniform(-0.15, 0.15)
    trunk = tube("Oak", [(0, 0, 0), (lean[0] * height * 0.5, height * 0.45, lean[1] * height * 0.5)], (height * 0.045, height * 0.03), 6)
    crowns = join(bush(spread * random.uniform(0.55, 0.8), height * random.uniform(0.35, 0.5))
                  .at(lean[0] * height * 0.5 + x * spread * 0.3, height * (0.4 + 0.12 * y), lean[1] * height * 0.5 + z * spread * 0.3)
                  for x, y, z in ((0, 1, 0), (-0.8, 0, 0.4), (0.7, 0.2, -0.3), (0.2, 0.5, 0.8)))
    return trunk + crowns


def glasshouse(width, length, height):
    """An iron-framed house of glass with a curved roof, along z, on a low stone plinth, lit within."""
    plinth, eaves = 0.6, height * 0.5
    vault = [(x, eaves + (y - eaves) * (height - eaves) / (width / 2)) for x, y in arc(width / 2, 0, 180, 12, (0, eaves))]
    profile = [(width / 2, plinth), *vault, (-width / 2, plinth)]
    ends = (-length / 2, length / 2)
    glass = sheet("Glass", [[(x, y, z) for x, y in profile] for z in ends], (2 * height + width, length), (0, 1, 0))
    glass += join(plate("Glass", profile).at(z=z) for z in ends)
    ribs = join(tube("Iron", [(x, y, z) for x, y in profile], 0.05, 4) for z in np.linspace(*ends, round(length / 1.2) + 1))
    purlins = join(tube("Iron", [(x, y, ends[0]), (x, y, ends[1])], 0.04, 4) for x, y in profile[::2])
    mullions = join(tube("Iron", [(x, plinth, z), (x, y, z)], 0.03, 4) for z in ends for x, y in vault[2:-2:2])
    cresting = tube("Iron", [(0, height + 0.25, ends[0]), (0, height + 0.25, ends[1])], 0.04, 4)
    cresting += join(tube("Iron", [(0, height, z), (0, height + 0.45, z)], 0.03, 4) for z in np.linspace(*ends, round(length / 0.8)))
    base = block("Ashlar", width + 0.3, plinth + 1, length + 0.3, 0.03).at(y=-1)
    plants = join(bush(random.uniform(0.8, 1.6), random.uniform(0.6, 1.4)).at(x, plinth, z)
                  for z in np.linspace(ends[0] + 1, ends[1] - 1, round(length / 1.4)) for x in (-width / 4, width / 4))
    palm = tree(height * 0.75, width * 0.45).at(0, plinth, 0)
    lamps = join(lamp(900, "ffc27a", 0.3).at(0, height * 0.6, z) for z in np.linspace(ends[0] * 0.6, ends[1] * 0.6, 3))
    return base + glass + ribs + purlins + mullions + cresting + plants + palm + lamps


def battlements(radius, count=12, height=0.7):
    """A ring of merlons on y = 0."""
    pitch = 2 * np.pi * radius / count
    merlon = block("Stone", pitch * 0.55, height, 0.5, 0.03).at(z=radius - 0.25)
    return join(merlon.turn(y=360 * i / count) for i in range(count))


def folly_tower(height, radius=2.2, watts=25):
    """A slim round tower of the garden's making, with a battlemented top, a stair turret and lit slits."""
    shaft = lathe("Ashlar", [(radius * 1.12, -1), (radius * 1.05, 1), (radius, height)], 18)
    corbels = lathe("Stone", [(radius, height - 0.1), (radius + 0.35, height + 0.3), (radius + 0.35, height + 0.45),
                              (radius - 0.3, height + 0.45)], 18)
    top = battlements(radius + 0.3, 12).at(y=height + 0.45)
    turret_height = height + 3
    turret = (lathe("Ashlar", [(0.8, height - 3), (0.8, turret_height)], 10) + lathe("Slate", [(1.05, turret_height), (0, turret_height + 2.6)], 10)
              + tube("Iron", [(0, turret_height + 2.5, 0), (0, turret_height + 3.6, 0)], 0.04, 4)).at(radius * 0.55, 0, radius * 0.55)
    slit = plate("WindowGlow", arch(0.35, 1.1)) + prism("Stone", arch(0.65, 1.35, y=-0.12), 0.12, [arch(0.35, 1.1)])
    slits = join(slit.at(0, y, -radius * 1.06 - 0.02).turn(y=a) for y, a in ((height * 0.35, 10), (height * 0.62, 60), (height * 0.62, -40), (height * 0.82, 0)))
    door = (plate("Oak", arch(1, 2)) + prism("Stone", arch(1.4, 2.3), 0.12, [arch(1, 2)])).at(0, 0, -radius * 1.12 - 0.01).turn(y=-20)
    glow = lamp(watts, "ffbe80", 0.2).at(y=height * 0.6) + lamp(watts, "ffbe80", 0.2).at(y=height * 0.3)
    return shaft + corbels + top + turret + slits + door + glow


def lighthouse(height, radius=2.4):
    """A tapering white tower with red bands, a gallery and a lit lantern, which stands on y = 0."""
    top = radius * 0.68
    def across(y):
        return radius + (top - radius) * y / height

    bands = np.linspace(0, height, 7)
    shaft = join(lathe(("Plaster", "RedPlaster")[i % 2], [(across(a), a), (across(b), b)], 24) for i, (a, b) in enumerate(zip(bands, bands[1:])))
    plinth = lathe("Ashlar", [(radius + 0.8, -1), (radius + 0.6, 1.2), (radius + 0.05, 1.2)], 24)
    gallery = lathe("Stone", [(top, height - 0.3), (top + 0.9, height + 0.05), (top + 0.9, height + 0.25), (0, height + 0.25)], 24)
    rail = (hoop("Iron", top + 0.8, 0.035, 24, 3).lying().at(y=height + 1.2)
            + lathe("Iron", [(0.025, 0), (0.025, 0.95)], 3).at(top + 0.8, height + 0.25).around(32))
    room = height + 0.25
    lantern = (lathe("Iron", [(top * 0.9, room), (top * 0.9, room + 0.8)], 12) + lathe("Glass", [(top * 0.8, room + 0.8), (top * 0.8, room + 2.8)], 12)
               + join(tube("Iron", [(0, room + 0.8, top * 0.8), (0, room + 2.8, top * 0.8)], 0.05, 4).turn(y=30 * i) for i in range(12))
               + lathe("Verdigris", [(top * 0.95, room + 2.8), (top * 0.4, room + 3.7), (0.15, room + 4.05), (0, room + 4.1)], 16)
               + sphere("Brass", 0.25, 8).at(y=room + 4.25) + tube("Iron", [(0, room + 4.3, 0), (0, room + 5.2, 0)], 0.04, 4))
    light = sphere("LampGlass", top * 0.42, 12).at(y=room + 1.8) + lamp(6000, "ffd9a0", top * 0.4, halo=4).at(y=room + 1.8)
    windows = join(plate("WindowGlow", arch(0.45, 1)).at(0, y, -across(y + 0.5) - 0.02).turn(y=a)
                   for y, a in ((height * 0.3, 20), (height * 0.55, -60), (height * 0.78, 40)))
    door = prism("Stone", arch(1.3, 2.4), 0.15, [arch(0.9, 2.1)]).at(0, 1.2, -radius - 0.05) + plate("Oak", arch(0.9, 2.1)).at(0, 1.2, -radius - 0.06)
    return plinth + shaft + gallery + rail + lantern + light + windows + door


def pointed_arch(width, height, x=0, y=0, steps=6):
    """The outline of a pointed opening that stands on (x, y)."""
    radius, spring = width, height - width * np.sqrt(3) / 2
    right = [(x + width / 2 - radius + radius * np.cos(a), y + spring + radius * np.sin(a)) for a in np.linspace(0, np.pi / 3, steps + 1)]
    left = [(2 * x - px, py) for px, py in right[::-1]]
    return [(x + width / 2, y), *right, *left[1:], (x - width / 2, y)]


def chapel_ruin(width=6.0, height=7.5):
    """The west wall of a roofless chapel, with its great pointed arch, and the broken stubs of its side walls."""
    opening = pointed_arch(width * 0.5, height * 0.62, y=-0.5)
    gable = prism("Ashlar", [(-width / 2, -1), (width / 2, -1), (width / 2, height * 0.7), (0.8, height), (-0.6, height * 0.97),
                             (-width / 2, height * 0.74)], 0.8, [opening], bevel=0.03)
    ring = prism("Stone", pointed_arch(width * 0.5 + 0.7, height * 0.62 + 0.4, y=-0.51), 0.25, [opening]).at(z=-0.8)
    rose = plate("Ink", arc(0.45, steps=12)).at(0, height * 0.8, -0.81) + hoop("Stone", 0.5, 0.08, 12, 4).at(0, height * 0.8, -0.82)
    stubs = join(block("Ashlar", 0.7, h, length, 0.03).at(x, 0, length / 2) for x, h, length in ((-width / 2 + 0.35, 3.2, 5), (width / 2 - 0.35, 1.8, 3.5)))
    fallen = join(block("Stone", 0.6, 0.4, 0.8, 0.05).turn(y=random.uniform(0, 90)).at(random.uniform(-2, 2), 0, random.uniform(1, 5)) for _ in range(5))
    return gable + ring + rose + stubs + fallen


def cellar_doors(width=1.6, length=1.8):
    """A pair of sloping cellar doors in a low stone curb, rising toward +z."""
    curb = block("Stone", width + 0.5, 0.45, length + 0.4, 0.03)
    leaves = join(box("Oak", width / 2 - 0.04, 0.06, length).at(x * width / 4) for x in (-1, 1)).turn(x=-12).at(y=0.55)
    return curb + leaves


def shed(width, depth, height, material="Planks"):
    """A timber shed with a slated gable roof whose ridge runs along z, and a wide door toward -z."""
    walls = block(material, width, height, depth, 0.02)
    door = plate("Soot", rectangle(width * 0.6, height * 0.85, 0, height * 0.425)).at(z=-depth / 2 - 0.02)
    return walls + door + gable_roof(width + 0.4, depth + 0.4, width * 0.35).at(y=height)


def sawtooth_roof(width, depth, teeth=3, rise=1.4):
    """North lights along x: slated slopes that fall toward +z, each with a glazed face toward -z. Its eaves are at
    y = 0."""
    pitch = depth / teeth
    slope, angle = np.hypot(pitch, rise), np.degrees(np.arctan2(rise, pitch))
    roof = Mesh()
    for i in range(teeth):
        start = -depth / 2 + i * pitch
        roof += box("Slate", width + 0.2, 0.12, slope).turn(x=angle).at(0, rise / 2, start + pitch / 2)
        roof += plate("WindowGlow", rectangle(width - 0.4, rise * 0.55, 0, rise * 0.5)).at(z=start - 0.02)
        roof += join(board("Iron", 0.06, rise, 0.06).at(x, rise / 2, start - 0.02) for x in np.linspace(-width / 2 + 0.2, width / 2 - 0.2, 12))
        roof += board("Iron", width, 0.06, 0.06).at(0, rise * 0.5, start - 0.02)
        roof += plate("Ashlar", [(start, 0), (start + pitch, 0), (start, rise)]).turn(y=-90).at(x=width / 2).mirrored()
    return roof


def chimney(height, width=0.9):
    return (block("RedPlaster", width, height, width, 0.03) + block("Stone", width + 0.25, 0.3, width + 0.25, 0.03).at(y=height)
            + cylinder("Soot", width * 0.2, 0.4, 8).at(y=height + 0.3))


def workshop(width, depth, height=4.2):
    """A stone workshop with north lights, a tall chimney, a wide arched door toward -z, and a lean-to store."""
    walls = block("Ashlar", width, height + 1.5, depth, 0.03).at(y=-1.5)
    door = (prism("Stone", arch(3.2, 3.4), 0.2, [arch(2.6, 3.1)]).at(z=-depth / 2) + plate("Oak", arch(2.6, 3.1)).at(z=-depth / 2 - 0.01)
            + lamp(40, "ffc080", 0.1).at(0, 3.6, -depth / 2 - 0.6) + plate("LampGlass", rectangle(0.2, 0.3)).at(0, 3.6, -depth / 2 - 0.02))
    windows = join(window(1, 1.8, "WindowGlow").at(x, 1.2, -depth / 2 - 0.01) for x in (-width / 3, width / 3))
    store_width = depth * 0.7
    store = (block("Planks", 3, height * 0.7, store_width) + box("Slate", 3.6, 0.12, store_width + 0.4).turn(z=-18).at(0, height * 0.7 + 0.4, 0)).at(width / 2 + 1.5, 0, depth / 6)
    return walls + door + windows + sawtooth_roof(width, depth).at(y=height) + chimney(height + 5).at(-width / 2 + 0.8, 0, depth / 2 - 0.8) + store
