"""The rest of the astronomer's island, beyond the lodge and the observatory, as the stills show it from afar.

The lodge's face is z = 0 and the causeway runs toward -z; the island climbs away from it toward +x and +z: the walled
garden behind the observatory, the workshop under the garden's tower, the high ground with the lift down its cliff,
and the lighthouse at the far end. All of it is laid out along x, and then bent away from the causeway about the
observatory's tower.
"""

import random

import numpy as np

from kit import architecture as build
from kit import furniture, mechanisms, props
from mesh import join, plate, rectangle, rotation

SEA_LEVEL = -1.0
LEDGE = SEA_LEVEL + 0.9  # The foot of the cliff.
TERRACE = 3.2  # The garden's lawn.
HEIGHTS = 11.0  # The top of the cliff.
HEADLAND = 13.0  # The lighthouse's ground.

TOWER = np.array([0, 0, 12.5])
BEND = -25  # Degrees about y.


def bent(point):
    return tuple(rotation(0, BEND, 0) @ (np.array(point) - TOWER) + TOWER)


# Where each place is marked on the map.
PLACES = {name: bent(point) for name, point in {"Garden": (12.5, 5.5, 15.5), "Workshop": (22.5, 2.5, 8.5), "Lift": (31, 6, 11.2),
                                                "Lighthouse": (46, 18.5, 44)}.items()}


def ground():
    terrace = build.crag([(3, 10), (10, 8), (17, 7.5), (24, 8), (27, 12), (26, 22), (21, 28), (12, 30), (4, 27), (2, 18)], TERRACE)
    shelf = build.crag([(17, 2), (26, 1), (31, 4), (30, 11), (24, 13), (18, 10)], 0)
    shoulder = build.crag([(21, 21), (25, 18), (28, 20), (28, 27), (25, 30), (21, 28)], 7, batter=0.3)
    heights = build.crag([(27, 18), (31, 15.5), (35, 16.5), (39, 15.8), (44, 17), (48, 20), (50, 26), (49, 33), (46, 38), (40, 40),
                          (33, 37), (28, 29)], HEIGHTS, batter=0.22)
    headland = build.crag([(38, 38), (44, 35), (50, 37), (53, 42), (51, 48), (45, 51), (39, 48), (37, 43)], HEADLAND, batter=0.25)
    ledge = build.crag([(27, 10), (35, 8.5), (43, 10), (46, 13), (40, 14.5), (29, 14.5)], LEDGE, foot=-2.5)
    rocks = [build.rock(size * 1.3, size * random.uniform(0.4, 0.7), size * 1.2, 8).turn(y=random.uniform(0, 90)).at(x, SEA_LEVEL - 0.3, z)
             for x, z, size in ((21, -1, 3), (32, 1, 2.2), (48, 9, 3.5), (52, 16, 3.5), (54, 29, 4), (56, 41, 4.2), (49, 54, 4.5),
                                (38, 53, 3), (29, 40, 3.5), (18, 32, 3), (6, 31, 2.8), (-4, 24, 3), (47, 14.5, 2.5))]
    gorse = [build.bush(random.uniform(1.2, 2.4), random.uniform(0.5, 0.9)).at(x, y, z)
             for x, y, z in ((30, HEIGHTS, 19), (37, HEIGHTS, 19.5), (43, HEIGHTS, 20), (47, HEIGHTS, 22), (29, 7, 22), (25, 7, 24),
                             (34, HEIGHTS, 33), (42, HEADLAND, 40), (49, HEADLAND, 41), (26, TERRACE, 26))]
    return terrace + shelf + shoulder + heights + headland + ledge + join(rocks) + join(gorse)


def sea_cave(width, height):
    """A dark mouth at the water among fallen rocks, facing -z."""
    mouth = plate("Ink", build.arch(width, height, steps=8))
    sides = join(build.rock(width * 0.9, height * 1.1, width * 0.8, 8).at(x * width * 0.75, -0.6, 0.3) for x in (-1, 1))
    lintel = build.rock(width * 1.8, height * 0.5, width, 8).scale(1, -1, 1).at(0, height + height * 0.45, 0.4)
    return mouth + sides + lintel


def garden():
    """A walled garden on the terrace: its glasshouse behind the low front wall, its tower at the front corner."""
    width, depth = 16, 14
    centre = np.array([13.5, TERRACE, 18.5])
    walls = (build.parapet(width, 1.2).at(z=-depth / 2) + build.parapet(width, 2.2).at(z=depth / 2)
             + build.parapet(depth, 2.2).turn(y=90).at(-width / 2, 0, 0) + build.parapet(depth, 2.2).turn(y=90).at(width / 2, 0, 0))
    gate = build.pier(0.7, 2.8).at(3.3, 0, -depth / 2) + build.pier(0.7, 2.8).at(5.7, 0, -depth / 2)
    paths = build.floor("Flagstones", 1.6, depth - 0.6).at(y=0.03, x=4.5) + build.floor("Flagstones", width - 0.6, 1.6).at(y=0.03, z=1.5)
    beds = join(build.bush(4.5, 0.7, 3.2).at(x, 0, 4.5) for x in (-4.5, 0.5))
    trees = join(build.tree(random.uniform(5, 6)).at(x, 0, z) for x, z in ((6, 5), (-6, 4.5), (6.2, -1.5), (-2, 5.5)))
    sundial = furniture.pedestal(0.95, 0.3).at(4.5, 0, 1.5) + props.armillary(0.3).at(4.5, 0.95, 1.5)
    house = build.glasshouse(4.6, 10, 4.8).turn(y=90).at(-1.5, 0, -3.6)
    tower = build.folly_tower(11, 2).at(width / 2, -0.5, -depth / 2)
    lights = props.lamp_post(2.6, 40).at(3.3, 0, -depth / 2 - 0.8) + props.lamp_post(2.6, 40).at(5.7, 0, -depth / 2 - 0.8)
    return (walls + gate + paths + beds + trees + sundial + house + tower + lights).at(*centre)


def workshop():
    """Under the garden's tower, on the shelf by the shore: the workshop, its store and the drain below it."""
    shop = build.workshop(9, 7).turn(y=-15).at(23, 0, 8)
    drain = (plate("Soot", build.arch(1.4, 1.4)) + build.arch_surround(1.4, 1.4, 0.3, 0.12)).at(26.5, SEA_LEVEL + 0.1, 1.9)
    outfall = plate("Water", rectangle(1.2, 2.5)).lying().turn(x=-25).at(26.5, SEA_LEVEL, 1)
    yard = join(furniture.barrel().at(x, 0, z) for x, z in ((18.5, 5), (19.2, 4.4))) + furniture.crate(0.8).turn(y=30).at(19, 0, 6)
    path = build.steps(1.6, 14, 0.16, 0.45).turn(y=-90).at(18.5, 0, 11.5)
    return shop + drain + outfall + yard + path + props.lamp_post(2.6, 40).at(20, 0, 4.6)


def lift():
    """The lift's tower on the ledge at the cliff's foot, its bridge to the top, the sea caves and the cart sheds."""
    tower = mechanisms.cliff_lift(HEIGHTS - LEDGE + 0.2, 4.5).at(31, LEDGE, 11.2)
    caves = sea_cave(3.2, 3.4).turn(y=-35).at(48.5, SEA_LEVEL - 0.4, 18.5) + sea_cave(2.4, 2.6).turn(y=-5).at(26.5, SEA_LEVEL - 0.4, 15)
    sheds = build.shed(3.2, 4.2, 2.4).turn(y=-8).at(37, LEDGE, 11.8) + build.shed(3, 3.6, 2.2).turn(y=-8).at(40.7, LEDGE, 12.6)
    track = join(build.floor("Iron", 0.08, 9).turn(y=82).at(35.5, LEDGE + 0.02, 10.2 + dz) for dz in (-0.35, 0.35))
    wheels = join(props.band("Iron", 0.25, 0.08).turn(z=90).at(x, 0.1, z) for x in (-0.5, 0.5) for z in (-0.45, 0.45))
    cart = (furniture.crate(1).scale(1.2, 0.7, 1) + wheels).at(35, LEDGE + 0.2, 10)
    return tower + caves + sheds + track + cart + props.lamp_post(2.6, 40).at(34.5, LEDGE, 10.2)


def lighthouse():
    """On the headland at the far end: the lighthouse, the chapel's arch below it and the doors of the cellar."""
    light = build.lighthouse(15, 2.2).at(46, HEADLAND - 0.3, 44)
    keeper = build.shed(4.2, 3.6, 2.8, "Plaster").turn(y=30).at(42, HEADLAND, 46.5)
    chapel = build.chapel_ruin(6, 7.5).turn(y=-25).at(40, HEIGHTS - 0.3, 29)
    cellar = build.cellar_doors().turn(y=-25).at(44, HEIGHTS - 0.1, 28.5)
    path = join(build.floor("Flagstones", 1.4, 5).turn(y=a).at(x, HEIGHTS + 0.02, z) for x, z, a in ((36, 22, 50), (39.5, 24.5, 60)))
    pines = join(build.pine(h).at(x, y, z) for x, y, z, h in ((31, HEIGHTS, 27, 6), (34, HEIGHTS, 31, 7.5), (30.5, HEIGHTS, 22, 5),
                                                            (47, HEIGHTS, 24, 5), (25, 7, 27, 6), (48, HEADLAND, 39, 4.5)))
    return light + keeper + chapel + cellar + path + pines


def island():
    random.seed("island")
    return (ground() + garden() + workshop() + lift() + lighthouse()).at(*-TOWER).turn(y=BEND).at(*TOWER)
