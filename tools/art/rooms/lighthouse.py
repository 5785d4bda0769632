"""Chapter 6: the lighthouse at the island's far end, in both times. Its chapel stands about the origin; the wine
cellar is below it and the lantern above. The arch of the chapel is north (+z), the crossbow looks north down the
cellar, and the lamp table of the lantern is seen from the south.

The lamp table's beams run in one plane, TABLE high; `BEAM` gives where each lamp, mirror and lamp head of it stands.
"""

import random

import numpy as np

from kit import architecture as build
from kit import furniture, items, mechanisms, props
from mesh import Mesh, arc, block, box, curve, cylinder, hoop, join, lamp, lathe, plate, prism, rectangle, sphere, tube
from room import Room
from symbols import sign

CHAPEL_HALF, CHAPEL_DEPTH, CHAPEL_HEIGHT = 3.0, 3.5, 4.6
CELLAR_FLOOR, CELLAR_HALF, CELLAR_DEPTH, CELLAR_HEIGHT = -3.6, 2.0, 4.5, 2.8
LANTERN_FLOOR, LANTERN_RADIUS = 5.4, 2.5
TABLE = LANTERN_FLOOR + 1.06  # The plane of the beams.

# On the lamp table, (x, z) from its middle: the two lamps, the three mirrors (the main one at its right stop) and the
# lamp heads that a beam may reach.
BEAM = {"LeftLamp": (-0.55, -0.35), "RightLamp": (0.55, -0.35), "LeftMirror": (-0.55, 0.05), "RightMirror": (0.55, 0.25),
        "MainMirror": (0.2, 0.05), "MainMirrorLeft": (-0.1, 0.05), "Lens": (-0.1, 0.42), "FalseLens": (0.2, 0.42),
        "KeeperLamp": (0.05, 0.25)}

# The arch's points, on its tympanum: the angel starts at the first and must end at the last, having left every other
# exactly once.
POINTS = {"Point1": (-0.9, 1.75), "Point2": (-0.9, 2.6), "Point3": (0, 3.1), "Point4": (0, 2.2), "Point5": (0.9, 2.6),
          "Point6": (0.9, 1.75)}
LINKS = (("Point1", "Point2"), ("Point1", "Point4"), ("Point2", "Point3"), ("Point2", "Point4"), ("Point3", "Point4"),
         ("Point3", "Point5"), ("Point4", "Point5"), ("Point4", "Point6"), ("Point5", "Point6"))
TYMPANUM_Z = CHAPEL_DEPTH - 0.12
SLIDERS_Y, SLIDER_XS = 0.95, (-0.7, 0, 0.7)
CLOCKWORK = (1.9, 0, -CHAPEL_DEPTH + 0.3)  # Against the south wall, facing north, so that its track runs along x.


def blob(material, radius, wobble=0.3, steps=9):
    """An irregular patch of flaked paint, soot or fallen plaster, facing -z."""
    return plate(material, [(radius * (1 + random.uniform(-wobble, wobble)) * np.cos(a), radius * (1 + random.uniform(-wobble, wobble)) * np.sin(a))
                            for a in np.linspace(0, 2 * np.pi, steps, endpoint=False)])


def painted_vault(past):
    """Her night sky on the vault: whole and gilt that night, sooted and flaking now."""
    vault = plate("BluePlaster" if past else "Plaster", rectangle(2 * CHAPEL_HALF, 2 * CHAPEL_DEPTH))
    stars = join(sign("Gilt", "star", random.uniform(0.06, 0.14)).turn(z=random.uniform(0, 72)).at(random.uniform(-2.8, 2.8), random.uniform(-3.3, 3.3), -0.003)
                 for _ in range(46))
    if past:
        return (vault + stars).turn(-90).at(y=CHAPEL_HEIGHT)
    # What is left of the paint, and the soot of thirty years of lamps.
    traces = join(blob("BluePlaster", random.uniform(0.25, 0.6)).at(random.uniform(-2.5, 2.5), random.uniform(-3, 3), -0.001 - 0.0003 * i) for i in range(9))
    soot = join(blob("Soot", random.uniform(0.3, 0.7)).at(x, z, -0.0045 - 0.0003 * i) for i, (x, z) in enumerate(((0, -0.4), (-2.6, 0), (2.6, 0), (0.4, 2.2))))
    return (vault + traces + soot).turn(-90).at(y=CHAPEL_HEIGHT)


def chapel_shell(past):
    walls = []
    face = "Plaster" if past else "Ashlar"
    arch = build.arch(3.2, 4.1, y=0)
    north = build.wall(face, 2 * CHAPEL_HALF, CHAPEL_HEIGHT, thickness=0) + build.voussoirs(1.6, 0.34, 0.16, 17, 0, 180).at(y=2.5, z=-0.02)
    north += (build.column(2.5, 0.19).at(-1.6, 0, -0.2) + build.column(2.5, 0.19).at(1.6, 0, -0.2))
    north += plate("Stone", arch).at(z=-0.06) + build.moulding("Stone", 3.6, 0.22, 0.18).at(y=1.35, z=-0.06)
    walls.append(north.at(z=CHAPEL_DEPTH))
    south_door = build.arch(1.3, 2.4)
    south = build.wall(face, 2 * CHAPEL_HALF, CHAPEL_HEIGHT, [south_door]) + build.arch_surround(1.3, 2.4, 0.22)
    if past:
        south += build.plank_door(1.3, 2.4).at(z=0.2)
    walls.append(south.at(z=CHAPEL_DEPTH).turn(y=180))
    windows = [build.arch(0.9, 2.2, z, 1.5) for z in (-1.6, 1.6)]
    for side in (90, 270):
        wall = build.wall(face, 2 * CHAPEL_DEPTH, CHAPEL_HEIGHT, windows) + join(build.window(0.9, 2.2, "Glass" if past else None).at(z, 1.5) for z in (-1.6, 1.6))
        wall += build.moulding("Stone", 2 * CHAPEL_DEPTH, 0.16, 0.12).at(y=CHAPEL_HEIGHT)
        if past:
            # Fresh limewash over an oak dado, and a painted band at the windows' feet.
            wall += build.wainscot(-CHAPEL_DEPTH + 0.1, CHAPEL_DEPTH - 0.1, 1.1, "Oak") + box("BluePlaster", 2 * CHAPEL_DEPTH, 0.12, 0.01).at(y=1.3)
        else:
            # Between and beside the windows.
            wall += join(blob("Plaster", random.uniform(0.3, 0.5)).at(x + random.uniform(-0.35, 0.35), y + random.uniform(-0.3, 0.3), -0.004) for x, y in ((-2.8, 1.6), (0, 1.3), (2.8, 2.2), (0, 3.4)))
            wall += build.ivy(1.6, 0.5, 40).at(-1.6, 1.3, -0.02)
        walls.append(wall.at(z=CHAPEL_HALF).turn(y=side))
    floor = plate("Flagstones", rectangle(2 * CHAPEL_HALF + 0.4, 2 * CHAPEL_DEPTH + 0.4), [rectangle(1.0, 1.3, -2.2, 2.6)]).lying()
    beams = join(box("Oak" if past else "Driftwood", 2 * CHAPEL_HALF, 0.26, 0.22, 0.02).at(0, CHAPEL_HEIGHT - 0.13, z) for z in np.linspace(-2.6, 2.6, 4))
    pews = join(furniture.bench(1.8, "Oak").at(x, 0, z) for x in (-1.4, 1.4) for z in (-1.9, -0.9))
    sconces = join(props.sconce(14 if past else 10).turn(y=side).at(x, 2.6, z) for x, z, side in ((-2.98, 0, 90), (2.98, 0, -90)))
    if past:
        # The night of the storm: the chandelier lit, a runner down the nave, hymn books and flowers, candles by the arch.
        life = props.chandelier(1.3, 90).at(0, CHAPEL_HEIGHT, 0.4) + plate("RedCloth", rectangle(0.9, 5.6, 0, -0.5)).lying().at(y=0.004)
        life += join(props.book(0.12, 0.17, 0.03, "RedLeather").turn(y=random.uniform(-20, 20)).at(x, 0.45, z) for x, z in ((-1.9, -1.95), (-1.1, -0.95), (1.2, -1.9), (1.8, -0.95)))
        life += join(props.potted_fern(0.7).at(x, 0, 2.9) for x in (-1.2, 1.2))
        life += join(props.candlestick(5).scale(1.6).at(x, 0, z) for x, z in ((-2.6, -3.1), (2.6, -0.2), (-2.6, 1.7)))
        life += props.candlestick(4).at(1.9, 0.45, -3.2) + box("BlueCloth", 0.5, 0.03, 0.4, 0.01).turn(y=12).at(1.5, 0.46, -0.9)
        dressing = pews + sconces + life
    else:
        # Thirty years on: the chandelier lies where it fell, a pew is shrouded and pages and plaster litter the floor.
        fallen = props.chandelier(1.3, 0).made_of(Flame="Ink").turn(z=84).at(0.9, 0.1, 0.6)
        rubble = join(build.rock(r * 1.4, r, r * 1.2, 6).made_of(Rock="Stone").at(random.gauss(2.4, 0.25), 0, random.gauss(-1.2, 0.6)) for r in np.linspace(0.05, 0.16, 6))
        dressing = (pews + sconces + props.litter(2, 2, 6).at(0.6, 0, -0.4) + fallen + rubble + props.dust_sheet(1.9, 0.5, 0.5).at(-1.4, 0, -1.9)
                    + props.litter(1, 1, 3).at(-2.2, 0, 0.4))
    return walls, floor + painted_vault(past) + beams, dressing


def tympanum(past):
    """The stone of the arch with its stars and the ways between them, at z = 0 facing the nave: a painted night sky in
    a gilt bead, each star in a ring and each way inlaid in a dark groove. Today the paint has flaked."""
    outline = build.arch(2.9, 2.75, y=1.3)
    stone = plate("Stone", outline).at(z=0.01)
    field = build.arch(2.6, 2.55, y=1.42)
    if past:
        sky = plate("BluePlaster", field).at(z=0.005)
    else:
        # Flakes of the old paint, each a little before the last so that none flickers where they overlap.
        sky = join(blob("BluePlaster", random.uniform(0.1, 0.26), 0.45, 11).at(random.uniform(-1.05, 1.05), random.uniform(1.55, 3.3), 0.006 - 0.0004 * i) for i in range(14))
    bead = tube("Gilt", [(x, y, -0.005) for x, y in field], 0.014, 4) + tube("Bronze", [(x, y, -0.005) for x, y in outline[1:-1]], 0.024, 5)
    dots = join(mechanisms.disc("Gilt", random.uniform(0.006, 0.012), 0.003, 6).at(x, y, 0.002)
                for x, y in ((random.uniform(-1.1, 1.1), random.uniform(1.5, 3.5)) for _ in range(60))
                if min(np.hypot(x - px, y - py) for px, py in POINTS.values()) > 0.2 and abs(x) < 1.25 - max(0, y - 2.7) ** 2)
    stars = join(sign("Gilt", "star", 0.16, 0.01).at(x, y, -0.005) + hoop("Bronze", 0.11, 0.008, 20, 4).at(x, y, -0.004) for x, y in POINTS.values())
    grooves = join(box("Ink", np.hypot(*np.subtract(POINTS[b], POINTS[a])), 0.034, 0.004).turn(z=np.degrees(np.arctan2(*np.subtract(POINTS[b], POINTS[a])[::-1])))
                   .at(*np.add(POINTS[a], POINTS[b]) / 2, -0.001) for a, b in LINKS)
    ways = join(tube("Bronze", [(*POINTS[a], -0.006), (*POINTS[b], -0.006)], 0.012, 4) for a, b in LINKS)
    moon = sign("Gilt", "moon", 0.22, 0.008).at(-0.95, 3.3, -0.004) + sign("Gilt", "sun", 0.24, 0.008).at(0.95, 3.3, -0.004)
    return (stone + sky + bead + dots + stars + grooves + ways + moon).light_detail(1.5)


def angel():
    """Stands on its point, wings spread, facing the nave."""
    robe = lathe("Ivory", [(0.05, -0.12), (0.035, 0.02), (0.02, 0.06), (0, 0.065)], 10)
    head = sphere("Ivory", 0.026, 10).at(y=0.09)
    wing = prism("Gilt", np.array([(0, 0), (0.14, 0.1), (0.16, 0.04), (0.1, -0.02), (0.04, -0.06)]), 0.008).at(0.015, 0.02, 0.01)
    return (robe + head + wing + wing.scale(-1, 1, 1) + hoop("Gilt", 0.03, 0.004, 16, 4).turn(x=-70).at(y=0.13)).light_detail(3)


def arch_base(past):
    """The sill below the tympanum, with a groove for each slider and a rosette above each."""
    sill = block("Stone", 3.0, 0.1, 0.3, 0.01).at(0, SLIDERS_Y - 0.18, -0.15) + box("Stone", 3.0, 0.8, 0.12).at(0, SLIDERS_Y - 0.5, -0.06)
    grooves = join(box("Iron", 0.36, 0.03, 0.02).at(x, SLIDERS_Y, -0.012) for x in SLIDER_XS)
    ticks = join(box("Gilt", 0.006, 0.035 if i % 2 else 0.05, 0.004).at(x - 0.15 + 0.075 * i, SLIDERS_Y - 0.06, -0.024) for x in SLIDER_XS for i in range(5))
    frieze = join(sign("Gilt", "star" if i % 2 else "wave", 0.07, 0.004).at(-1.35 + 0.15 * i, SLIDERS_Y - 0.42, -0.122) for i in range(19))
    # The handle's slot and the dial's seat stand proud of the tympanum, which lies 12 cm behind the sill's face.
    handle_groove = box("Iron", 0.36, 0.03, 0.012, 0.003).at(1.175, 1.45, -0.002) + box("Bronze", 0.4, 0.07, 0.006, 0.002).at(1.175, 1.45, 0.004)
    handle_groove += sign("Gilt", "arrow", 0.05).turn(z=-90).at(1.175, 1.51, 0.005) + mechanisms.disc("Bronze", 0.15, 0.012, 24).at(-1.25, 1.5, 0.008)
    # Each slider and its spiral on a walnut panel in a gilt frame, and a candle between the panels.
    panels = join(box("Walnut", 0.46, 0.3, 0.008).at(x, SLIDERS_Y + 0.08, -0.004) for x in SLIDER_XS)
    frames = join(box("Gilt", 0.48, 0.012, 0.01).at(x, SLIDERS_Y + 0.08 + dy, -0.008) for x in SLIDER_XS for dy in (-0.15, 0.15))
    frames += join(box("Gilt", 0.012, 0.31, 0.01).at(x + dx, SLIDERS_Y + 0.08, -0.008) for x in SLIDER_XS for dx in (-0.235, 0.235))
    candles = join(props.candlestick(3).at(x, SLIDERS_Y - 0.08, -0.2) for x in (-0.35, 0.35))
    return sill + grooves + ticks + frieze + handle_groove + panels + frames + candles


def spiral():
    turns = [(0.005 + 0.05 * t / 12) * np.array((np.cos(t), np.sin(t))) for t in np.linspace(0, 12, 40)]
    return tube("Gilt", [(x, y, -0.01) for x, y in turns], 0.005, 4) + mechanisms.disc("BlueEnamel", 0.07, 0.01, 20)


def stair_down():
    """A flight into the floor, in the chapel's north-west corner: its top step is at y = 0, going south."""
    well = plate("Ink", rectangle(1.0, 1.3)).lying().at(y=-1.2) + join(plate("Ashlar", rectangle(1.3, 1.2, 0, -0.6)).turn(y=a).at(*p) for a, p in ((0, (0, 0, 0.65)), (90, (0.5, 0, 0)), (270, (-0.5, 0, 0))))
    steps = join(block("Stone", 1.0, 0.02, 0.26).at(0, -0.18 * (i + 1), 0.5 - 0.26 * i) for i in range(5))
    rail = build.railing(1.3, 0.9).turn(y=90).at(0.52, 0, 0) + build.railing(1.0, 0.9).at(0, 0, -0.66)
    return well + steps + rail


def stair_up():
    """A winding stair about a newel, in the chapel's north-east corner, up through the vault."""
    newel = cylinder("Stone", 0.12, CHAPEL_HEIGHT, 10)
    treads = join(block("Stone", 0.75, 0.05, 0.3).at(0.48, 0, 0).turn(y=-i * 26).at(y=0.2 + i * 0.2) for i in range(22))
    rail = tube("Iron", [(0.86 * np.cos(np.radians(i * 26)), 1.1 + i * 0.2, -0.86 * np.sin(np.radians(i * 26))) for i in range(0, 22)], 0.015, 4)
    return newel + treads + rail


def clockwork(past):
    """The lantern's weight frame: a wheel, a weight in its track and the latch that the wheel lifts, on a panelled back
    with the gears and the chain that carry the wheel's turn to the latch."""
    wood = "Walnut" if past else "Driftwood"
    frame = block(wood, 1.2, 0.06, 0.4, 0.01) + block(wood, 0.07, 1.1, 0.4, 0.012).at(-0.565) + block(wood, 0.07, 1.1, 0.4, 0.012).at(0.565)
    frame += box(wood, 1.2, 0.06, 0.4, 0.01).at(y=1.1) + build.moulding(wood, 1.3, 0.07, 0.06).turn(y=180).at(0, 1.2, 0.0).at(z=-0.17)
    frame += block("Stone", 1.3, 0.08, 0.48, 0.015).at(y=-0.08)
    back = box(wood, 1.06, 1.04, 0.02).at(0, 0.58, 0.19) + build.panel(wood, 0.44, 0.4).at(0.22, 0.84, 0.18) + build.panel(wood, 0.44, 0.4).at(-0.22, 0.84, 0.18)
    studs = join(build.stud("Brass", 0.01).at(x, y, -0.2) for x in (-0.565, 0.565) for y in (0.12, 0.4, 0.68, 0.96))
    corners = join(box("Brass", 0.05, 0.05, 0.006, 0.002).turn(z=45).at(x, y, -0.202) for x in (-0.565, 0.565) for y in (0.06, 1.1))
    # The weight's track, a scale of ticks behind it and stops at either end.
    track = box("Iron", 1.08, 0.02, 0.03, 0.004).at(0, 0.31, 0.05) + box("Ivory", 0.9, 0.05, 0.004).at(0, 0.365, 0.17)
    track += join(box("Ink", 0.004, 0.03 if i % 2 else 0.045, 0.002).at(-0.4 + 0.1 * i, 0.365, 0.166) for i in range(9))
    track += join(block("Iron", 0.03, 0.08, 0.05, 0.006).at(x, 0.32, 0.05) for x in (-0.52, 0.52))
    stop = box("RedEnamel", 0.12, 0.04, 0.08, 0.006).at(0.11, 0.42, 0.05) + box("Iron", 0.02, 0.1, 0.02).at(0.11, 0.49, 0.08)
    # The wheel's shaft turns a gear behind it, that a pinion on the chain's drum; the chain hangs to the latch.
    gears = mechanisms.gear(28, 0.19, "Brass", 6).at(-0.3, 0.75, 0.12) + mechanisms.gear(12, 0.085, "Brass", 3).at(0.015, 0.93, 0.12)
    gears += cylinder("Iron", 0.015, 0.32, 8).facing().at(-0.3, 0.75, 0.02) + cylinder("Iron", 0.012, 0.32, 8).facing().at(0.015, 0.93, 0.02)
    drum = cylinder("Iron", 0.03, 0.36, 10).turn(z=90).at(0.17, 0.93, 0.06) + cylinder("Brass", 0.05, 0.015, 12).turn(z=90).at(0.35, 0.93, 0.06)
    chain = join(hoop("Iron", 0.011, 0.0035, 8, 3).turn(y=90 * (i % 2)).at(0.32, 0.91 - 0.024 * i, 0.05) for i in range(18))
    plaque = props.plaque(sign("Ink", "bell", 0.09), 0.16, 0.14, "Brass").at(0.08, 0.62, 0.17)
    lower = join(build.panel(wood, 0.44, 0.16).at(x, 0.17, 0.18) for x in (-0.22, 0.22)) + box("Brass", 1.06, 0.012, 0.01).at(0, 0.27, 0.175)
    mesh = frame + back + lower + studs + corners + track + stop + gears + drum + chain + plaque
    if past:
        mesh += props.oil_lamp(6).at(-0.45, 1.13, -0.05)
    else:
        mesh += props.litter(0.5, 0.3, 2).at(0, 0.005, -0.45)
    return mesh.light_detail(1.6)


def cellar_shell(past):
    floor = plate("Flagstones", rectangle(2 * CELLAR_HALF + 0.4, 2 * CELLAR_DEPTH + 0.4)).lying()
    vault = build.beamed_ceiling(2 * CELLAR_HALF, 2 * CELLAR_DEPTH, 6).at(y=CELLAR_HEIGHT)
    # That night the walls were fresh limewash over a tarred plinth; now the bare stone shows through.
    face = "Plaster" if past else "Ashlar"
    sides = join(build.wall(face, 2 * CELLAR_DEPTH, CELLAR_HEIGHT, thickness=0).at(z=CELLAR_HALF).turn(y=side) for side in (90, 270))
    ends = build.wall(face, 2 * CELLAR_HALF, CELLAR_HEIGHT, thickness=0).at(z=CELLAR_DEPTH)
    ends += build.wall(face, 2 * CELLAR_HALF, CELLAR_HEIGHT, [build.arch(1.1, 2.1)], 0.3).at(z=CELLAR_DEPTH).turn(y=180)
    if past:
        sides += join(box("Soot", 2 * CELLAR_DEPTH, 0.35, 0.01).at(0, 0.175, -0.005).at(z=CELLAR_HALF).turn(y=side) for side in (90, 270))
    barrels = join((furniture.barrel(0.85) + mechanisms.disc("Driftwood" if not past else "Oak", 0.25, 0.02, 12).turn(x=90).at(y=0.01)).turn(z=90).at(0, 0.36, 0).turn(y=90).at(x, 0, z)
                   for x in (-1.5, 1.5) for z in (-1.6, -0.6, 0.4, 1.4))
    racks = join(block("Oak", 0.5, 0.1, 3.8).at(x, 0, -0.1) for x in (-1.5, 1.5))
    shelf = block("Oak", 1.6, 0.72, 0.4).at(-0.35, 0, CELLAR_DEPTH - 0.4) + box("Oak", 1.8, 0.04, 0.5).at(-0.35, 0.74, CELLAR_DEPTH - 0.4)
    shelf += build.panel("Oak", 0.7, 0.5).at(-0.75, 0.36, CELLAR_DEPTH - 0.605) + build.panel("Oak", 0.7, 0.5).at(0.05, 0.36, CELLAR_DEPTH - 0.605)
    lamps = join(props.wall_lantern(30 if past else 18).turn(y=side).at(x, 1.9, z) for x, z, side in ((-1.98, -2.5, 90), (1.98, 2.6, -90)))
    # The shelf's bottles and its candle, and a rack of bottles against the end wall to the right.
    bottles = join(props.bottle(random.uniform(0.24, 0.3)).at(x, 0.76, CELLAR_DEPTH - 0.45) for x in (-1.0, -0.85, 0.3))
    light = props.candlestick(12 if past else 9).at(-0.6, 0.76, CELLAR_DEPTH - 0.45)
    rack = join(block("Oak", 0.04, 0.84, 0.3).at(1.3 + dx, 0, CELLAR_DEPTH - 0.2) for dx in (-0.44, 0.44))
    rack += join(box("Oak", 0.9, 0.03, 0.3).at(1.3, 0.1 + 0.24 * row, CELLAR_DEPTH - 0.2) for row in range(4))
    rack += join(props.bottle(0.26).turn(x=90).at(1.3 + dx, 0.165 + 0.24 * row, CELLAR_DEPTH - 0.33) for dx in (-0.3, -0.1, 0.1, 0.3) for row in range(3)
                 if past or (dx, row) not in ((-0.1, 0), (0.3, 1), (-0.3, 2)))
    dressing = barrels + racks + shelf + lamps + bottles + light + rack + side_shelves(past)
    if past:
        # In use: taps in the casks and a cup under one, a lantern on its hook, a basket of bottles and a lit candle by
        # the door; the page not yet on the shelf.
        taps = join(tube("Brass", [(x * 0.78, 0.36, z), (x * 0.66, 0.36, z), (x * 0.66, 0.3, z)], 0.012, 5) for x in (-1.5, 1.5) for z in (-1.6, 0.4))
        cup = lathe("Copper", [(0, 0), (0.035, 0), (0.04, 0.08), (0.036, 0.08)], 10).at(-1.03, 0.1, -1.6)
        hung = props.lantern(25).at(0, CELLAR_HEIGHT - 0.75, 0.6) + tube("Iron", [(0, CELLAR_HEIGHT - 0.25, 0.6), (0, CELLAR_HEIGHT, 0.6)], 0.008, 4)
        basket = furniture.crate(0.4).at(0.8, 0, -2.6) + join(props.bottle(0.26).at(0.8 + dx, 0.38, -2.6 + dz) for dx in (-0.09, 0.09) for dz in (-0.09, 0.09))
        door = props.candlestick(8).scale(1.5).at(-1.0, 0, -CELLAR_DEPTH + 0.35) + props.bottle().at(0.6, 0.74, CELLAR_DEPTH - 0.4)
        return floor, vault + sides + ends, dressing + taps + cup + hung + basket + door
    broken = join(box("BottleGlass", random.uniform(0.02, 0.05), 0.004, random.uniform(0.02, 0.04)).turn(y=random.uniform(0, 180)).at(1.2 + random.gauss(0, 0.1), 0.003, CELLAR_DEPTH - 0.6 + random.gauss(0, 0.1)) for _ in range(7))
    # Its lantern has long gone out and hangs askew on its hook.
    hung = props.lantern(0).made_of(LampGlass="Ivory").turn(z=9).at(0, CELLAR_HEIGHT - 0.75, 0.6) + tube("Iron", [(0, CELLAR_HEIGHT - 0.25, 0.6), (0, CELLAR_HEIGHT, 0.6)], 0.008, 4)
    return floor, vault + sides + ends, dressing + broken + hung + props.litter(2, 3, 5).at(0, 0.005, 0) + props.dust_sheet(0.5, 0.45, 0.5).at(-0.9, 0, -2.8)


def side_shelves(past):
    """Boards on iron brackets along both long walls above the casks, with bottles, jars and a ledger."""
    mesh = Mesh()
    for side in (-1, 1):
        wall = side * CELLAR_HALF
        for y in (1.45, 1.85):
            mesh += box("Oak", 0.26, 0.03, 3.0, 0.006).at(wall - side * 0.13, y, -0.2)
            mesh += join(box("Iron", 0.2, 0.03, 0.02, 0.004).turn(z=side * 35).at(wall - side * 0.08, y - 0.08, z) for z in (-1.5, -0.2, 1.1))
            for i, z in enumerate(np.linspace(-1.5, 1.1, 7)):
                if not past and random.random() < 0.35:
                    continue
                mesh += (props.bottle(random.uniform(0.22, 0.3)) if i % 3 else props.vase(0.18, "Copper" if y > 1.6 else "Ivory")).at(wall - side * 0.13, y + 0.015, z + random.uniform(-0.08, 0.08))
        mesh += props.book(0.17, 0.24, 0.05, "BrownLeather").turn(y=90).at(wall - side * 0.13, 1.865, -1.05)
    if not past:
        mesh += props.bottle(0.26).turn(z=90).at(1.6, 0.035, -1.2)
    return mesh


def jug(full=True):
    profile = [(0.0, 0), (0.09, 0.005), (0.13, 0.1), (0.12, 0.24), (0.055, 0.32), (0.045, 0.38), (0.06, 0.4), (0.05, 0.41), (0, 0.41)]
    body = lathe("Copper" if full else "Verdigris", profile, 14)
    return body + tube("Copper", [(0.1, 0.34, 0), (0.16, 0.26, 0), (0.12, 0.14, 0)], 0.012, 4)


def shards():
    random.seed("shards")
    return join(box("Copper", random.uniform(0.04, 0.09), 0.006, random.uniform(0.03, 0.07)).turn(y=random.uniform(0, 180), z=random.uniform(-20, 20))
                .at(random.gauss(0, 0.08), 0.004, random.gauss(0, 0.08)) for _ in range(9)) + sphere("RedCloth", 0.18, 10).scale(1, 0.02, 1)


def bell():
    profile = [(0, 0.02), (0.16, 0), (0.13, 0.07), (0.1, 0.22), (0.06, 0.28), (0, 0.29)]
    return lathe("Bronze", profile, 16).at(y=-0.29) + tube("Iron", [(0, 0, 0), (0, 0.35, 0)], 0.012, 4)


def target_disc():
    rings = join(hoop(colour, r, 0.012, 24, 4) for colour, r in (("RedEnamel", 0.2), ("Ivory", 0.13), ("RedEnamel", 0.06)))
    return mechanisms.disc("Oak", 0.23, 0.04, 24) + rings.at(z=-0.042)


def crossbow_base():
    """The iron post on its tripod, and the walnut stand that carries the two levers."""
    post = lathe("Iron", [(0.16, 0), (0.16, 0.04), (0.1, 0.07), (0.06, 0.12), (0.045, 0.5), (0.06, 0.53), (0.045, 0.56), (0.04, 0.95), (0.07, 0.98), (0.07, 1.0)], 12)
    feet = join(box("Iron", 0.05, 0.05, 0.42, 0.01).turn(x=-8).at(0, 0.04, -0.2).turn(y=a) for a in (0, 120, 240))
    collar = hoop("Brass", 0.05, 0.01, 16, 4).lying().at(y=0.55) + hoop("Brass", 0.07, 0.01, 16, 4).lying().at(y=0.97)
    stand = block("Walnut", 0.8, 0.66, 0.34, 0.015).at(0, 0, 0.4) + box("Walnut", 0.86, 0.04, 0.4, 0.01).at(0, 0.68, 0.4)
    stand += build.panel("Walnut", 0.3, 0.44).at(-0.19, 0.33, 0.227) + build.panel("Walnut", 0.3, 0.44).at(0.19, 0.33, 0.227)
    # Each lever stands on an iron pillar before a brass quadrant, notched where it comes to rest.
    pillars = join(box("Iron", 0.04, 0.32, 0.04, 0.006).at(x, 0.84, 0.15) for x in (-0.3, 0.3))
    quadrants = join(prism("Brass", [(0, 0)] + arc(0.13, a0, a1, 8), 0.01, bevel=0.003).at(x, 1.02, 0.19) for x, a0, a1 in ((-0.3, 90, 180), (0.3, 30, 90)))
    notches = join(box("Ink", 0.004, 0.03, 0.002).turn(z=a - 90).at(x + 0.115 * np.cos(np.radians(a)), 1.02 + 0.115 * np.sin(np.radians(a)), 0.178)
                   for x, angles in ((-0.3, (90, 180)), (0.3, (30, 90))) for a in angles)
    return post + feet + collar + stand + pillars + quadrants + notches


def crossbow():
    """Turns about y on its post; it shoots along -z."""
    butt = prism("Walnut", [(0.1, -0.05), (0.1, 0.03), (-0.26, 0.09), (-0.52, 0.02), (-0.54, -0.12), (-0.4, -0.1), (-0.2, -0.05)], 0.06, bevel=0.012)
    stock = butt.turn(y=90).at(x=0.03) + box("Walnut", 0.08, 0.07, 0.5, 0.012).at(0, 0.05, -0.02)
    fittings = join(box("Brass", 0.09, 0.082, 0.018, 0.004).at(0, 0.05, z) for z in (-0.22, 0.0, 0.2)) + box("Brass", 0.062, 0.06, 0.01, 0.004).at(0, 0.0, 0.54)
    prod = tube("Iron", curve([(-0.36, 0.06, -0.1), (-0.2, 0.07, -0.2), (0, 0.07, -0.24), (0.2, 0.07, -0.2), (0.36, 0.06, -0.1)], 3), 0.015, 6)
    prod += join(lathe("Brass", [(0.02, 0), (0.012, 0.03), (0, 0.035)], 6).turn(z=90 * side).at(0.36 * side, 0.06, -0.1) for side in (-1, 1))
    string = tube("Rope", [(-0.36, 0.06, -0.1), (0, 0.07, 0.05), (0.36, 0.06, -0.1)], 0.004, 4)
    stirrup = tube("Iron", [(-0.05, 0.06, -0.24), (-0.06, 0.02, -0.34), (0, 0.0, -0.36), (0.06, 0.02, -0.34), (0.05, 0.06, -0.24)], 0.008, 4)
    magazine = box("Oak", 0.09, 0.06, 0.3, 0.006).at(0, 0.11, 0.02) + join(box("Brass", 0.095, 0.066, 0.012, 0.003).at(0, 0.11, z) for z in (-0.12, 0.16))
    trigger = tube("Iron", [(0, 0.0, 0.12), (0, -0.06, 0.14), (0, -0.08, 0.1)], 0.006, 4)
    crank = hoop("Iron", 0.05, 0.007, 12, 4).turn(y=90).at(0.05, 0.05, 0.34) + tube("Iron", [(0.05, 0.05, 0.34), (0.05, 0.1, 0.34), (0.09, 0.1, 0.34)], 0.007, 4)
    sight = box("Brass", 0.008, 0.05, 0.008).at(0, 0.14, -0.12) + hoop("Brass", 0.015, 0.003, 10, 3).at(0, 0.17, -0.12)
    pivot = cylinder("Brass", 0.05, 0.06, 12, 0.008).at(y=-0.06) + hoop("Brass", 0.05, 0.008, 16, 4).lying().at(y=0.0)
    return stock + fittings + prod + string + stirrup + magazine + trigger + crank + sight + pivot


def quarrel():
    return tube("Oak", [(0, 0, 0.12), (0, 0, -0.12)], 0.005, 4) + lathe("Iron", [(0.008, 0), (0, 0.03)], 4).turn(x=-90).at(z=-0.12)


def lamp_table(past):
    """The lamp table, its rim and its two lamps."""
    top = block("Walnut", 1.5, 0.05, 1.1).at(y=0.96) + join(furniture.turned_leg(0.96).at(x, 0, z) for x in (-0.68, 0.68) for z in (-0.48, 0.48))
    rim = join(box("Brass", *size).at(x, 1.03, z) for x, z, size in ((0, 0.53, (1.5, 0.06, 0.02)), (0, -0.53, (1.5, 0.06, 0.02)),
                                                                  (0.74, 0, (0.02, 0.06, 1.1)), (-0.74, 0, (0.02, 0.06, 1.1))))
    lamps = join(_beam_lamp(past).at(x, 0.96, z) for x, z in (BEAM["LeftLamp"], BEAM["RightLamp"]))
    rails = box("Iron", 0.46, 0.012, 0.03).at(0.05, 1.0, BEAM["MainMirror"][1] - 0.06)
    return top + rim + lamps + rails


def _beam_lamp(lit):
    body = lathe("Brass", [(0.05, 0), (0.055, 0.015), (0.05, 0.03), (0.055, 0.06), (0.04, 0.1), (0.045, 0.14), (0, 0.15)], 12)
    chimney = lathe("Glass", [(0.028, 0.15), (0.034, 0.19), (0.02, 0.26)], 10) + lathe("Brass", [(0.024, 0.26), (0.026, 0.28), (0, 0.29)], 10)
    reflector = lathe("Silver", [(0.012, 0), (0.03, 0.012), (0.036, 0.02)], 10).turn(x=90).at(0, 0.1, 0.02)
    return body + chimney + reflector + cylinder("LampGlass", 0.02, 0.03, 8).turn(x=90).at(0, 0.1, 0.04) + lamp(4 if lit else 2, halo=0.3).at(0, 0.1, 0.06)


def mirror():
    """A mirror upright on its turning foot: its glass lies along x."""
    glass = box("Silver", 0.16, 0.09, 0.008).at(y=0.1)
    frame = join(box("Brass", 0.17, 0.01, 0.012).at(y=y) for y in (0.055, 0.145)) + cylinder("Brass", 0.035, 0.05, 12)
    return glass + frame


def lamp_head(radius=0.05, lens="LampGlass"):
    """A brass drum with its lens to one side, banded, under a domed cap."""
    drum = lathe("Brass", [(0.03, 0), (radius, 0.02), (radius, 0.09), (radius * 0.85, 0.095)], 14)
    cap = lathe("Bronze", [(radius * 0.85, 0.095), (radius * 0.6, 0.12), (0.012, 0.135), (0.016, 0.15), (0, 0.16)], 14)
    bands = join(hoop("Bronze", radius + 0.002, 0.004, 20, 4).lying().at(y=y) for y in (0.025, 0.088))
    return drum + cap + bands + cylinder(lens, radius * 0.85, 0.01, 12).turn(x=-90).at(0, 0.06, -radius)


def lantern_shell(past):
    parapet = lathe("Stone", [(LANTERN_RADIUS + 0.2, 0), (LANTERN_RADIUS + 0.2, 1.0), (LANTERN_RADIUS, 1.0), (LANTERN_RADIUS, 0)], 16)
    glass = lathe("Glass", [(LANTERN_RADIUS + 0.05, 3.2), (LANTERN_RADIUS + 0.05, 1.0)], 16)
    bars = join(tube("Iron", [(LANTERN_RADIUS, 1.0, 0), (LANTERN_RADIUS, 3.2, 0)], 0.02, 4).turn(y=a) for a in np.linspace(0, 360, 16, endpoint=False))
    roof = lathe("Verdigris", [(0, 4.7), (0.3, 4.6), (LANTERN_RADIUS + 0.3, 3.2)], 16)
    floor = plate("Planks", arc(LANTERN_RADIUS + 0.1, steps=16), [rectangle(0.8, 0.8, -1.8, -1.5)]).lying()
    floor += build.railing(0.8, 0.9).at(-1.8, 0, -1.1) + build.railing(0.8, 0.9).turn(y=90).at(-1.4, 0, -1.5) + plate("Ink", rectangle(0.8, 0.8)).lying().at(-1.8, -0.8, -1.5)
    gallery = plate("Stone", arc(LANTERN_RADIUS + 1.2, steps=16), [arc(LANTERN_RADIUS + 0.2, steps=16)]).lying()
    rail = tube("Iron", [(x, 1.05, z) for x, z in arc(LANTERN_RADIUS + 1.15, steps=16)], 0.02, 4, closed=True)
    lens = lathe("LampGlass" if past else "BottleGlass", [(0, 1.3), (0.35, 1.5), (0.4, 2.1), (0.35, 2.7), (0, 2.9)], 12) + lathe("Brass", [(0.42, 1.25), (0.42, 1.32), (0, 1.32)], 12)
    lens += join(hoop("Brass", r, 0.012, 20, 4).lying().at(y=y) for r, y in ((0.36, 1.55), (0.4, 1.85), (0.41, 2.1), (0.4, 2.35), (0.36, 2.65)))
    lens += join(tube("Brass", [(0.36, 1.5, 0), (0.41, 2.1, 0), (0.36, 2.7, 0)], 0.01, 4).turn(y=a) for a in range(0, 360, 45))
    lens += lathe("Iron", [(0.2, 0), (0.12, 0.2), (0.1, 1.25), (0.3, 1.28)], 8) + lamp(120 if past else 0, "ffd29a", 0.2, halo=2).at(y=2.1)
    return floor + parapet + gallery + rail, glass + bars, roof, lens.at(0, 0, 1.4)



def lighthouse(past):
    random.seed("lighthouse")
    name = "LighthousePast" if past else "Lighthouse"
    room = Room(name, (0, 0, 200) if past else (0, 0, 0), "Dusk", ambient="2a2c34", exposure=1.7 if past else 1.5)
    room.probes = [(0, 1.6, 0), (0, 1.6, 2.4), (-2.2, 1.0, 0), (0, CELLAR_FLOOR + 1.3, -2.5), (0, CELLAR_FLOOR + 1.3, 2.8),
                   (0, LANTERN_FLOOR + 1.4, -1.2), (0, LANTERN_FLOOR + 1.4, 1.2)]
    room.reflections = {"Lantern": ((0, TABLE + 0.4, -0.8), (-LANTERN_RADIUS, LANTERN_FLOOR, -LANTERN_RADIUS), (LANTERN_RADIUS, LANTERN_FLOOR + 3.3, LANTERN_RADIUS))}
    walls, shell, dressing = chapel_shell(past)
    for i, wall in enumerate(walls):
        room.scenery(f"ChapelWall{i}", wall)
    room.scenery("ChapelFloor", shell)
    room.scenery("ChapelDressing", dressing)
    room.scenery("Tympanum", tympanum(past).at(z=TYMPANUM_Z), arch_base(past).at(z=TYMPANUM_Z))
    room.scenery("Clockwork", clockwork(past).turn(y=180).at(*CLOCKWORK))
    room.scenery("Stairs", stair_down().at(-2.2, 0, 2.6), stair_up().at(2.25, 0, 2.65))
    floor, vault, things = cellar_shell(past)
    room.scenery("CellarFloor", floor.at(y=CELLAR_FLOOR), vault.at(y=CELLAR_FLOOR))
    room.scenery("CellarDressing", things.at(y=CELLAR_FLOOR))
    ground, glazing, roof, lens = lantern_shell(past)
    room.scenery("LanternFloor", ground.at(y=LANTERN_FLOOR))
    room.scenery("LanternGlazing", glazing.at(y=LANTERN_FLOOR), roof.at(y=LANTERN_FLOOR))
    room.scenery("GreatLens", lens.at(y=LANTERN_FLOOR))
    room.scenery("LampTable", lamp_table(past).at(y=LANTERN_FLOOR))
    if past:
        add_past_things(room)
    else:
        add_puzzles(room)
    if past:
        # The night of the storm: every lamp and candle lit.
        room.light("POINT", (0, 3.0, 0.4), "ffd6a0", 70, 0.8)
        room.light("POINT", (0, CELLAR_FLOOR + 2.0, 1.5), "ffd29a", 45, 0.6)
        room.light("POINT", (0, CELLAR_FLOOR + 2.0, -2.0), "ffd29a", 30, 0.6)
    room.light("SUN", (0, 0, 0), "9ab4ff", 1.6, 3, (0.4, -0.5, 0.75))
    room.light("POINT", (0, 3.6, 0), "ffe0b8", 90, 0.6)
    room.light("POINT", (0, 2.4, 2.2), "ffe0b8", 45, 0.4)
    room.light("POINT", (0, CELLAR_FLOOR + 2.2, 0), "ffd8a8", 40, 0.5)
    room.light("POINT", (0, LANTERN_FLOOR + 2.4, -0.5), "c8d4ff" if not past else "ffd8a8", 50, 0.6)
    for eye, target, view in (((0, 1.6, -2.8), (0, 2.2, 3.5), "chapel"), ((0, CELLAR_FLOOR + 1.35, -3.9), (0, CELLAR_FLOOR + 1.1, 4), "cellar"),
                              ((0, TABLE + 0.75, -1.2), (0, TABLE, 0.1), "table")):
        room.views[view] = eye, target
    return room


def add_puzzles(room):
    # The lamp table's moving mirrors and heads.
    for key in ("Lens", "FalseLens", "KeeperLamp"):
        x, z = BEAM[key]
        room.part(key + "Head", lamp_head(0.07 if key == "Lens" else 0.05).light_detail(3), (x, TABLE - 0.1, z), (0, 180, 0) if key != "KeeperLamp" else (0, -90, 0))
    x, z = BEAM["MainMirror"]
    room.part("MainMirror", mirror().light_detail(3), (x, TABLE - 0.1, z), (0, -45, 0), casts_shadow=True)
    for key in ("LeftMirror", "RightMirror"):
        room.part(key, mirror().light_detail(3), handled=True)
    room.part("MirrorLever", mechanisms.lever(0.22).light_detail(3), handled=True)
    room.part("MirrorRod", box("Iron", 0.3, 0.012, 0.012).light_detail(2), (0.05, TABLE - 0.07, BEAM["MainMirror"][1] - 0.11))
    for i, x in enumerate((-0.12, 0.05, 0.22)):
        room.part(f"MirrorCog{i + 1}", mechanisms.gear(12, 0.03, spokes=3).turn(y=90).light_detail(3), (x, TABLE - 0.08, BEAM["MainMirror"][1] - 0.16))
    # The arch: its angel, the arrow, the dial and handle, and the sliders with their spirals.
    room.part("Angel", angel(), (*POINTS["Point1"], TYMPANUM_Z - 0.05))
    # The arrow points along its z and shows its face along its y, the way it is turned toward each star.
    arrow = sign("RedEnamel", "arrow", 0.16, 0.008).turn(x=90)
    arrow += arrow.turn(z=180)
    room.part("AngelArrow", arrow.light_detail(3), (0, 0.2, -0.04), (-90, 0, 0), parent=room.parts["Angel"])
    room.part("AngelDial", mechanisms.dial(("arrow", "arrow", "arrow", "arrow", "arrow", "arrow"), 0.12, "Brass", "BlueEnamel", "Gilt").light_detail(3), handled=True)
    room.part("AngelHandle", (cylinder("Brass", 0.04, 0.05, 16, 0.008).turn(x=-90) + hoop("Gilt", 0.033, 0.004, 16, 4).at(z=-0.051) + sign("RedEnamel", "arrow", 0.045).turn(z=-90).at(z=-0.052)).light_detail(3), handled=True)
    for i, x in enumerate(SLIDER_XS):
        room.part(f"Spiral{i + 1}", spiral().light_detail(3), (x, SLIDERS_Y + 0.14, TYMPANUM_Z - 0.02))
        knob = cylinder("Brass", 0.034, 0.05, 16, 0.008).turn(x=-90) + hoop("Gilt", 0.03, 0.004, 16, 4).at(z=-0.051) + mechanisms.pointer(0.035, "Gilt").turn(z=180).at(0, -0.045, -0.051)
        room.part(f"ArchSlider{i + 1}", knob.light_detail(3), handled=True)
    # The weight frame.
    room.part("WeightWheel", mechanisms.hand_wheel(0.16).light_detail(3), handled=True)
    room.part("Counterweight", (box("Iron", 0.07, 0.09, 0.07, 0.01) + sign("Gilt", "bell", 0.04).at(z=-0.036)).light_detail(3), handled=True)
    room.part("Latch", (box("Brass", 0.16, 0.03, 0.05, 0.006) + cylinder("Iron", 0.012, 0.06, 6).turn(x=90).at(0.07, 0, -0.03)).light_detail(3),
              (CLOCKWORK[0] - 0.32, 0.45, CLOCKWORK[2] - 0.05), (0, 180, 0))
    # The cellar: the crossbow, its levers, its quarrels, the jugs, the bell and the disc.
    base = (0, CELLAR_FLOOR, -CELLAR_DEPTH + 0.9)
    room.scenery("CrossbowPost", crossbow_base().at(*base))
    turn = room.part("CrossbowTurn", crossbow().light_detail(2), (base[0], base[1] + 1.08, base[2]), casts_shadow=True)
    for i in range(10):
        room.part(f"Quarrel{i + 1}", quarrel().light_detail(2), ((i - 4.5) * 0.008, 0.15 + (i % 2) * 0.008, 0.02), parent=turn)
    room.part("CrossbowLever", mechanisms.lever(0.26).light_detail(3), handled=True)
    room.part("LoadLever", mechanisms.lever(0.3).light_detail(3), handled=True)
    for i, z in enumerate((3.55, 3.85)):
        room.part(f"Jug{i + 1}", jug().light_detail(2), (0, CELLAR_FLOOR + 0.9, z), casts_shadow=True)
        room.part(f"Shards{i + 1}", shards().light_detail(2), (0, CELLAR_FLOOR + 0.9, z))
    room.part("Bell", bell().light_detail(2), (1.1, CELLAR_FLOOR + 1.45, 3.6), casts_shadow=True)
    room.scenery("BellBracket", tube("Iron", [(1.1, CELLAR_FLOOR + 1.8, 3.6), (1.1, CELLAR_FLOOR + 1.8, 4.5)], 0.02, 4))
    room.part("TargetDisc", target_disc().light_detail(2), (-1.0, CELLAR_FLOOR + 1.25, CELLAR_DEPTH - 0.02))
    room.part("Page", items.diary().light_detail(2), (0, CELLAR_FLOOR + 0.76, CELLAR_DEPTH - 0.25), (0, 160, 0))


def add_past_things(room):
    """The night of the storm: her mirrors set, the lamp lit, her coat and the open diary."""
    for key, yaw in (("LeftMirror", -45), ("RightMirror", 45), ("MainMirrorLeft", -45)):
        x, z = BEAM[key]
        room.part(key, mirror(), (x, TABLE - 0.1, z), (0, yaw, 0))
    for key in ("Lens", "KeeperLamp"):
        x, z = BEAM[key]
        room.part(key + "Head", lamp_head(0.07 if key == "Lens" else 0.05), (x, TABLE - 0.1, z), (0, 180 if key == "Lens" else -90, 0))
    room.part("Coat", (box("BlueCloth", 0.5, 0.9, 0.08, 0.03).at(y=0.45)).turn(z=4), (-1.6, LANTERN_FLOOR + 0.05, 1.2), (0, 40, 0))
    room.part("OpenDiary", items.diary(), (0.4, TABLE - 0.02, -0.35), (0, 20, 0))
    room.part("Telescope", props.tripod_telescope(), (1.4, LANTERN_FLOOR, 1.1), (0, 30, 0))
    for i, x in enumerate(SLIDER_XS):
        room.part(f"Spiral{i + 1}", spiral(), (x, SLIDERS_Y + 0.14, TYMPANUM_Z - 0.02))
    room.part("AngelThen", angel(), (*POINTS["Point6"], TYMPANUM_Z - 0.05))
    for i, z in enumerate((3.55, 3.85)):
        room.part(f"JugThen{i + 1}", jug(), (0, CELLAR_FLOOR + 0.9, z))
