"""The tiling surfaces. Each gives its colour and its height in texels; grain runs along u."""

import numpy as np

from noise import cells, grid, mix, noise, ramp, rgb, sample, step
from output import place, write_blocks, write_picture


def _grain(size, seed):
    """Wood figure in about [0, 1]."""
    _, v = grid(size)
    rings = (v * 22 + noise(size, seed, 3, (4, 1), 0.6) * 1.1) % 1
    late_wood = step(0, 0.8, rings) * step(1, 0.85, rings)
    fibres = noise(size, seed + 1, 130, (26, 1))
    return 0.62 - 0.2 * late_wood + 0.075 * fibres + 0.075 * noise(size, seed + 2, 6, (6, 1))


def _courses(size, rows, columns, seed, wobble=0.0):
    """Staggered blocks: a random number for each block, and the distance to its edge."""
    u, v = grid(size)
    u, v = (u + wobble * noise(size, seed, 14)) % 1, (v + wobble * noise(size, seed + 1, 14)) % 1
    random = np.random.default_rng(seed)
    row = (v * rows).astype(int) % rows
    along = ((u + (np.arange(rows) * 0.618)[row]) % 1) * columns
    along += 0.1 * np.sin(along * 2 * np.pi / columns + random.uniform(0, 6, rows)[row]) * (columns - 1)
    edge = np.minimum((0.5 - abs(along % 1 - 0.5)) / columns, (0.5 - abs(v * rows % 1 - 0.5)) / rows)
    return random.uniform(size=(rows, columns))[row, np.floor(along).astype(int) % columns], edge


WOOD = {0.1: "3a2414", 0.5: "7d5532", 0.9: "b08453"}


def wood(size=1024):
    grain = _grain(size, 1)
    return ramp(grain, WOOD), grain * 1.2


def planks(size=1024):
    u, v = grid(size)
    board, edge = _courses(size, 10, 1, 4)
    grain = sample(_grain(size, 5), u + board * 7, v * 2 + board * 3)
    gap = step(0.0004, 0.003, edge)
    wear = 1 + 0.05 * noise(size, 6, 4)
    return ramp(grain + (board - 0.5) * 0.3, WOOD) * (wear * (0.25 + 0.75 * gap))[..., None], grain + gap * 3


def _masonry(block, edge, seed, stops, joint):
    size = len(block)
    mottle, grit = noise(size, seed, 10, roughness=1.5), noise(size, seed + 1, 160)
    chipped = edge - 0.0016 * np.maximum(noise(size, seed + 2, 30), 0)
    face = step(joint * 0.4, joint * 1.3, chipped)
    colour = ramp(0.2 + block * 0.6 + mottle * 0.12, stops) * (1 + 0.035 * grit)[..., None]
    colour *= (0.8 + 0.2 * step(0, joint * 6, chipped))[..., None]
    height = step(0, joint * 3.5, chipped) * 7 + face * (mottle * 1.3 + grit * 0.2)
    return mix(rgb("4b463f") * (1 + 0.1 * grit)[..., None], colour, face), height


def ashlar(size=1024):
    stops = {0: "7b766e", 0.4: "999184", 0.7: "a89c88", 1: "b9b0a0"}
    return _masonry(*_courses(size, 8, 4, 10, 0.0012), 11, stops, 0.003)


def flagstones(size=1024):
    u, v = grid(size)
    cell, edge = cells(u + 0.003 * noise(size, 20, 10), v + 0.003 * noise(size, 21, 10), 6, 22)
    stops = {0: "666767", 0.5: "85827b", 1: "a09888"}
    colour, height = _masonry(np.random.default_rng(23).uniform(size=36)[cell], edge, 24, stops, 0.004)
    return mix(colour, rgb("444e2e"), step(0.014, 0, edge) * step(-0.3, 1.2, noise(size, 27, 5))), height


def stone(size=512):
    mottle, grit = noise(size, 30, 5, roughness=1.7), noise(size, 31, 110)
    pits = step(2, 3, noise(size, 32, 60))
    colour = ramp(0.5 + mottle * 0.13 + grit * 0.05 - pits * 0.3, {0: "746e64", 0.5: "a39b8c", 1: "c4bcab"})
    return colour, mottle * 0.9 + grit * 0.2 - pits


def rock(size=512):
    strata, lumps = noise(size, 40, 7, (3, 1), 1.3), noise(size, 41, 6, roughness=1.4)
    cracks = step(0.14, 0, abs(noise(size, 42, 3, (2, 1), 0.9)))
    colour = ramp(0.5 + strata * 0.14 + lumps * 0.08 - cracks * 0.25, {0: "333335", 0.5: "626059", 1: "8e887a"})
    return mix(colour, rgb("535c38"), step(0.7, 2, noise(size, 43, 5, roughness=2)) * 0.7), strata * 4 + lumps * 3 - cracks * 3


def plaster(size=512):
    stains, trowel = noise(size, 50, 3, roughness=1.7), noise(size, 51, 30, roughness=1.4)
    cracks = step(0.025, 0, abs(noise(size, 52, 2, roughness=1))) * step(0.4, 1.4, noise(size, 53, 2))
    shade = 0.6 + stains * 0.08 + trowel * 0.035 - cracks * 0.4
    return ramp(shade, {0: "938a78", 0.6: "d5cdbb", 1: "ebe5d6"}), trowel * 0.4 - cracks


def tiles(size=1024):
    u, v = grid(size)
    across, down = (u + v) * 3, (u - v) * 3
    dark = (np.floor(across) + np.floor(down)) % 2
    edge = np.minimum(0.5 - abs(across % 1 - 0.5), 0.5 - abs(down % 1 - 0.5))
    veins = step(0.22, 0, abs(sample(noise(size, 60, 3, roughness=1.1), u + dark * 0.4, v)))
    shade = 0.55 + noise(size, 61, 8, roughness=1.5) * 0.1
    colour = mix(ramp(shade - veins * 0.25, {0: "948a78", 1: "ddd3bd"}),
                 ramp(shade + veins * 0.3, {0: "232e30", 1: "4c5c5a"}), dark)
    grout = step(0.002, 0.012, edge)
    return mix(rgb("38332c"), colour, grout), grout * 2


def metal(size=512):
    """Nearly white, so that a tint makes brass, silver or copper of it."""
    tarnish, brushing = noise(size, 70, 4, roughness=1.8), noise(size, 71, 120, (14, 1))
    shade = 0.72 + tarnish * 0.065 + brushing * 0.008 - step(2.2, 3.2, noise(size, 72, 60)) * 0.25
    return ramp(shade, {0: "6a6558", 0.7: "dedad0", 1: "fbf9f3"}), noise(size, 73, 9, roughness=0.6) * 0.14


def iron(size=512):
    hammered, rust = noise(size, 80, 14, roughness=0.5), step(0.6, 2, noise(size, 81, 5, roughness=2.2))
    colour = ramp(0.5 + noise(size, 82, 20, roughness=2) * 0.14, {0: "333538", 1: "65686c"})
    return mix(colour, rgb("6e452b"), rust * 0.8), hammered * 0.9 + rust * noise(size, 83, 100) * 0.3


def verdigris(size=512):
    sheet, edge = _courses(size, 4, 4, 90)
    streaks = noise(size, 91, 16, (1, 7), 1.5)
    seam = step(0.002, 0.008, edge)
    colour = ramp(0.4 + sheet * 0.25 + streaks * 0.12, {0: "3c4a40", 0.5: "558a7a", 1: "8dbba6"})
    return colour * (0.6 + 0.4 * seam)[..., None], streaks * 0.2 - seam * 2


def paper(size=512):
    foxing, fibres = noise(size, 100, 3, roughness=1.8), noise(size, 101, 120)
    return ramp(0.62 + foxing * 0.09 + fibres * 0.025, {0: "b39a6c", 0.6: "e4d6b4", 1: "f3ebd5"}), foxing * 0.5 + fibres * 0.06


def leather(size=512):
    pebbles, wear = abs(noise(size, 110, 60, roughness=0.5)), noise(size, 111, 4, roughness=1.8)
    return ramp(0.55 + wear * 0.1 + pebbles * 0.07, {0: "777777", 1: "eeeeee"}), np.sqrt(pebbles) * 0.6


def cloth(size=512):
    u, v = grid(size)
    weave = np.sin(u * 2 * np.pi * 80) * np.sin(v * 2 * np.pi * 80)
    threads = noise(size, 120, 90, (16, 1)) + noise(size, 121, 90, (1, 16))
    return ramp(0.65 + weave * 0.06 + threads * 0.05, {0: "777777", 1: "eeeeee"}), weave * 0.3 + threads * 0.1


def water(size=512):
    swell = noise(size, 130, 9, (2.2, 1), 0.75)
    return ramp(0.5 + swell * 0.1, {0: "0b1a24", 1: "1c3844"}), swell * 1.7


def foliage(size=512):
    """Small leaves heaped on one another, each lit from above and shading those below it."""
    random = np.random.default_rng(140)
    colour = np.tile(rgb("1c2a14"), (size, size, 1))
    height = np.full((size, size), -1.0)
    reach = 16
    offsets = np.arange(-reach, reach + 1)
    across, down = np.meshgrid(offsets, offsets)
    for layer in np.linspace(0, 1, 1400):
        x, y = random.uniform(0, size, 2)
        angle, length = random.uniform(0, np.pi), random.uniform(9, 15)
        along = (across * np.cos(angle) + down * np.sin(angle)) / length
        side = (-across * np.sin(angle) + down * np.cos(angle)) / (length * 0.42)
        inside = along ** 2 + side ** 2 < 1
        rows, columns = (int(y) + down[inside]) % size, (int(x) + across[inside]) % size
        dome = np.sqrt(1 - along[inside] ** 2 - side[inside] ** 2)
        vein = np.exp(-(side[inside] * 9) ** 2) * (abs(along[inside]) < 0.9)
        shade = random.uniform(0.25, 1) * 0.55 + layer * 0.45
        leaf = ramp(shade + dome * 0.25 - vein * 0.08 - (down[inside] / reach) * 0.08, {0: "24361a", 0.5: "3f6129", 0.8: "5c8a3a", 1: "86ad55"})
        colour[rows, columns] = leaf
        height[rows, columns] = layer * 2 + dome * 1.4 - vein * 0.3
    gaps = step(-0.5, 0.5, height)
    return colour * (0.5 + 0.5 * gaps)[..., None], height * 1.5


def cave_rock(size=1024):
    """Rock that the sea has worn: broad lumps, broken cracks, pits and grit, the same every way so that it never
    streaks."""
    u, v = grid(size)
    big, middle = noise(size, 200, 3, roughness=1.3), noise(size, 201, 9, roughness=1.1)
    fine, grit = noise(size, 202, 40, roughness=0.9), noise(size, 203, 220)
    warp = 0.025 * noise(size, 208, 12), 0.025 * noise(size, 209, 12)
    cracks = step(0.06, 0, abs(sample(noise(size, 204, 4, roughness=0.8), u + warp[0], v + warp[1]))) * step(-0.2, 0.8, noise(size, 210, 3))
    cracks += 0.5 * step(0.04, 0, abs(sample(noise(size, 205, 11, roughness=0.8), u + warp[1], v + warp[0]))) * step(0.3, 1.2, noise(size, 211, 5))
    pits = step(1.6, 2.6, noise(size, 206, 80))
    shelves = np.floor(big * 2 + middle * 0.6) / 2  # Where layers have flaked away.
    shade = 0.5 + big * 0.05 + middle * 0.1 + fine * 0.06 + grit * 0.035 + (shelves - big) * 0.04 - cracks * 0.25 - pits * 0.16
    colour = ramp(shade, {0: "2a2927", 0.4: "57534b", 0.65: "7b7466", 1: "a39a88"})
    colour = mix(colour, rgb("6b5a45"), step(0.8, 2.2, noise(size, 207, 4, (1, 3))) * 0.45)
    return colour, big * 3 + shelves * 2 + middle * 3 + fine * 1.4 + grit * 0.3 - cracks * 2 - pits * 1.5


SURFACES = [wood, planks, ashlar, flagstones, stone, rock, plaster, tiles, metal, iron, verdigris, paper, leather,
            cloth, water, foliage, cave_rock]


# Surfaces whose relief tilts their normals by less than the blocks' steps (a 32nd of the way across), and which shine
# enough for a step to show: their normal maps keep their pixels.
FINE_RELIEF = {"Metal"}


def write_surface(name, colour, height):
    """Writes a colour map and a normal map. Some relief is painted in, since baked light has no direction."""
    rightward = (np.roll(height, -1, 1) - np.roll(height, 1, 1)) / 2
    upward = (np.roll(height, 1, 0) - np.roll(height, -1, 0)) / 2
    normal = np.stack([-rightward, -upward, np.ones_like(height)], axis=-1)
    normal /= np.linalg.norm(normal, axis=-1, keepdims=True)
    write_blocks(f"Textures/{name}.dds", colour * (1 + 0.25 * normal[..., 1:2]))
    if name in FINE_RELIEF:
        place(f"Textures/{name}Normal.dds").unlink(missing_ok=True)
        write_picture(f"Textures/{name}Normal.png", normal * 0.5 + 0.5)
    else:
        write_blocks(f"Textures/{name}Normal.dds", normal * 0.5 + 0.5)


def make():
    for surface in SURFACES:
        write_surface(surface.__name__.title().replace("_", ""), *surface())
