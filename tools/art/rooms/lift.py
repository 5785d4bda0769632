"""Chapter 5: the tide lift down the island's western cliff, today and thirty years ago.

At the top, a yard and a winding house stand behind the cliff's edge, and a timber gantry reaches out over it with the
great wheel. The cabin hangs from one side of the wheel and the counterweight's rope from the other; 12 m below, a quay
runs along the cliff's foot, with the cart shed, the tide well under the counterweight and the mouth of a sea cave.
A weight that falls into the well hauls the cabin up; a cabin let go runs down by its own weight.
"""

import random
from dataclasses import replace

import numpy as np
from mathutils import Vector, noise

import skies
from kit import architecture as build
from kit import furniture, mechanisms, props
from mesh import Mesh, arc, block, board, box, cylinder, evenly, hoop, join, lamp, lathe, plate, prism, rectangle, sheet, sphere, tube
from room import Room
from symbols import sign

TRAVEL = 12  # From the upper stop down to the quay.
SHAFT = (0, 0, 1.6)  # The cabin's floor at the upper stop.
WHEEL = (0.7, 5.6, 1.75)  # The great wheel's hub; the ropes hang from either side of its rim.
WHEEL_RADIUS = 1.7
CABIN_ROPE_X = WHEEL[0] - WHEEL_RADIUS  # Beside the cabin, which is clamped to it.
WEIGHT_X = WHEEL[0] + WHEEL_RADIUS
PINION = (WHEEL[0] + (WHEEL_RADIUS + 0.6) * 0.7071, WHEEL[1] + (WHEEL_RADIUS + 0.6) * 0.7071, 1.6)
CABIN = 1.8, 2.5, 1.7  # Width, height, depth.

# The ring lock on the gantry's left post: three arches, top first, each with five marks.
RING_LOCK = (-2.1, 1.45, 0.22)
ARCH = [(-0.24, 0), (-0.12, 0.06), (0, 0.08), (0.12, 0.06), (0.24, 0)]
ARCH_HEIGHTS = (0.2, 0, -0.2)
ARCH_SIGNS = (("moon", "star", "sun", "eye", "drop"), ("boat", "fish", "anchor", "wave", "gull"),
              ("tower", "key", "bell", "pine", "gull"))
RING_CODE = (3, 1, 4)  # The notch, from the left, on which each ring opens the lock.

# The gate plate on the gantry's right, whose three tiles each slide down a forked groove; the gate opens when each
# rests at the end that thirty years ago held it. In the plate's space, x right and y up.
GATE_PLATE = (2.55, 1.45, 0.22)
TILES = (("anchor", -0.17, "left"), ("gull", 0, "right"), ("fish", 0.17, "left"))


def groove(x):
    return {"A": (x, 0.2), "B": (x, 0.02), "left": (x - 0.045, -0.15), "right": (x + 0.045, -0.15)}


# The bolts of the shed's door: three sliders on the front post, each up its groove to a sign; the plaque over the door
# gives them. In the panel's space.
SHED_PANEL = (6.7, -10.9, 1.82)
SHED_SIGNS = ("sun", "moon", "star")  # From the top of each groove.
SHED_CODE = ("sun", "moon", "sun")


# The quay, and the cart's yard on it.
QUAY = -TRAVEL
WELL = (WEIGHT_X, QUAY, WHEEL[2])
YARD = (5.2, QUAY + 0.02, 2.9)  # The junction, where the rails' graph lies: the cart's mount.
# Three ways run from the junction to the well's points: the straight, a near loop and a far one. Each loop has a track
# box in its middle stretch: the near one turns the yard's gear, which opens the far loop; the far one turns the well's
# gear, which opens the spur. The chalked plan on the shed's post gives the order.
STOPS = {"J": (0, 0, 0), "W": (-2.8, 0, 0), "G": (-2.8, 0, -1.15), "S": (0, 0, -2.0),
         "A1": (-0.7, 0, 0.6), "A2": (-2.1, 0, 0.6), "B1": (-0.6, 0, 1.2), "B2": (-2.2, 0, 1.2)}
RAILS = {"West": ("J", "W"), "Spur": ("W", "G"), "Shed": ("J", "S"), "NearIn": ("J", "A1"), "Near": ("A1", "A2"),
         "NearOut": ("A2", "W"), "FarIn": ("J", "B1"), "Far": ("B1", "B2"), "FarOut": ("B2", "W")}
YARD_GEAR = (0.5, 0, 0.8)  # Beside the far loop's points, as the well's gear is beside the spur's.
CHALK_PLAN = (3.72, QUAY + 1.3, 1.8)  # On the shed's right-hand post.
SHED = (5.2, QUAY, 0.7)
WEIGHT_RING = (-3.4, QUAY + 1.25, 0.3)

# The pillar in the sea cave: three squared stones on a plinth, which a disc chooses and a crank turns a quarter at a
# time; the carving on the cave's back wall shows the sides that they once showed. Top stone first.
PILLAR = (-4.5, QUAY, -3.6)
PILLAR_SIGNS = (("moon", "gull", "star", "sun"), ("bell", "key", "fish", "pine"), ("tower", "eye", "wave", "anchor"))
PILLAR_CODE = ("gull", "fish", "anchor")
PILLAR_CHOICES = ((0, 1), (1, 2), (2,))  # The stones that each of the disc's marks turns.
PILLAR_POST = (-3.85, QUAY + 0.85, -3.42)  # The disc's middle on the post's face; the crank below it.

# Beside the carving, a mirror rides a rail along the cave's back wall toward the sun that marks its place; two pins
# that levers lift bar its way. In the rail's space, x to the viewer's right from the mirror's start.
MIRROR_RAIL = (-5.3, QUAY + 1.3, -5.86)
MIRROR_LENGTH = 0.5
MIRROR_STOPS = (0.15, 0.33)

# The turning column on its plinth in the top yard: three blocks, the upper two turned by the top block's band and the
# lower two by the bottom one's; the plaque beside it shows the signs that should face the yard. Top block first.
COLUMN = (1.4, 0.62, -1.6)
COLUMN_SIGNS = (("boat", "moon", "key", "wave"), ("star", "bell", "eye", "drop"), ("pine", "sun", "tower", "diamond"))
COLUMN_CODE = ("boat", "star", "pine")
COLUMN_TURNS = (90, -90, 180)  # How far from its sign each block starts.


def column_block_height(index):
    return COLUMN[1] + 0.078 + (2 - index) * 0.156


def column_stand():
    plinth = block("Ashlar", 0.32, 0.6, 0.32, 0.015).at(y=-0.62) + cylinder("Iron", 0.13, 0.02, 16, 0.005).at(y=-0.02)
    clue = props.plaque(join(sign("Ink", name, 0.07).at(y=y) for name, y in zip(COLUMN_CODE, (0.09, 0, -0.09))), 0.11, 0.29, "Ivory")
    return plinth + clue.turn(y=180).at(0, -0.27, 0.162)


# The keeper's abacus in the top yard, on a post left of the lift: a frame of three rods with a bead on each, held in a
# yoke that turns on the post, and tipped over in the yoke by the crank on the post's side. The lock's shutter is latched
# until the frame stands upside down with its beads as the plaque on the post draws them. In the frame's space, x right
# and y up, its crest at the top.
ABACUS = (-1.3, 0, -1.5)
ABACUS_HEIGHT = 1.2  # The frame's middle, on the yoke's pivots.
ABACUS_RODS = (0.08, 0, -0.08)
ABACUS_STOPS = (-0.12, -0.04, 0.04, 0.12)  # Where a bead rests on its rod.
ABACUS_CODE = (0.04, -0.12, 0.12)  # Where each rod's bead belongs, top rod first.


def abacus_stand():
    post = block("Oak", 0.09, 0.86, 0.09, 0.008) + block("Ashlar", 0.3, 0.08, 0.3, 0.01) + cylinder("Brass", 0.07, 0.03, 16, 0.004).at(y=0.86)
    axle = cylinder("Iron", 0.012, 0.06, 8).turn(z=90).at(0.07, 0.4, 0)
    # The plaque draws the frame as it stood when the shutter was let go: turned over, its crest below.
    frame = join(box("Ink", w, h, 0.002).at(x, y) for w, h, x, y in ((0.15, 0.006, 0, 0.06), (0.15, 0.006, 0, -0.06), (0.006, 0.12, -0.072, 0), (0.006, 0.12, 0.072, 0)))
    rods = join(box("Ink", 0.14, 0.002, 0.002).at(0, -y * 0.55) for y in ABACUS_RODS)
    beads = join(cylinder("RedEnamel", 0.011, 0.002, 14).facing().at(-x * 0.55, -y * 0.55) for x, y in zip(ABACUS_CODE, ABACUS_RODS))
    crest = sign("Ink", "sun", 0.035).turn(z=180).at(0, -0.085)
    clue = props.plaque(frame + rods + beads + crest, 0.2, 0.24, "Ivory")
    return post + axle + clue.at(0, 0.62, -0.05)


def abacus_yoke():
    """Turns about y on the post's top; the frame hangs between its arms."""
    collar = cylinder("Brass", 0.075, 0.04, 16, 0.004) + join(sphere("Brass", 0.012, 8).at(0.08, 0.02, 0).turn(y=90 * i) for i in range(4))
    arms = join(box("Oak", 0.03, 0.34, 0.04, 0.006).at(x, 0.2, 0) for x in (-0.245, 0.245)) + box("Oak", 0.52, 0.03, 0.04, 0.006).at(y=0.04)
    pivots = join(cylinder("Brass", 0.018, 0.03, 10).turn(z=90).at(x, ABACUS_HEIGHT - 0.86, 0) for x in (-0.235, 0.22))
    return collar + arms + pivots


def abacus_frame():
    """About its middle; its face is toward -z and the back is marked differently, so that a turn shows."""
    rails = join(box("Walnut", 0.44, 0.035, 0.035, 0.006).at(0, y, 0) for y in (0.13, -0.13)) + join(box("Walnut", 0.035, 0.29, 0.035, 0.006).at(x, 0, 0) for x in (-0.2, 0.2))
    rods = join(cylinder("Brass", 0.004, 0.4, 6).turn(z=90).at(0.2, y, 0) for y in ABACUS_RODS)
    marks = join(box("Ink", 0.004, 0.008, 0.002).at(x, 0.113, -0.018) for x in ABACUS_STOPS)
    crest = box("Walnut", 0.12, 0.06, 0.03, 0.008).at(0, 0.175, 0) + sign("Gilt", "sun", 0.045).at(0, 0.175, -0.016)
    back = sign("Gilt", "moon", 0.045).turn(y=180).at(0, 0.175, 0.016)
    return rails + rods + marks + crest + back


def abacus_crank():
    """A ribbed roller on the post's side, turned about z, with a handle on its outer face toward -z."""
    roller = cylinder("Brass", 0.04, 0.05, 20, 0.004).facing().at(z=0.005)
    ribs = join(box("Walnut", 0.012, 0.012, 0.046, 0.003).at(0, 0.041, -0.02).turn(z=30 * i) for i in range(12))
    handle = box("Brass", 0.012, 0.05, 0.01, 0.003).at(0, 0.022, -0.05) + cylinder("Walnut", 0.01, 0.04, 10).facing().at(0, 0.044, -0.055)
    return roller + ribs + handle


def abacus_bead():
    return lathe("RedEnamel", [(0.004, -0.017), (0.017, -0.012), (0.021, 0), (0.017, 0.012), (0.004, 0.017)], 14).turn(z=90)


# The turret on the quay beside the weight ring: a square tower on a turntable with a ball of enamel on each corner of
# its top, and a brass bar along each top edge that turns half round about the face's middle and so swaps that face's
# two balls. The bar of the face toward the quay turns at the button; the plaque on the plinth draws the balls from
# above, the door at the bottom. In the turret's space the door faces +z; corners clockwise from the front left.
TURRET = (-2.35, QUAY, 0.6)
TURRET_HALF = 0.14  # The walls'; the balls stand out beyond the corners.
TURRET_REACH = 0.18
TURRET_TOP = 0.95  # Above the quay, where the balls and bars stand.
TURRET_CORNERS = ((TURRET_REACH, TURRET_REACH), (-TURRET_REACH, TURRET_REACH), (-TURRET_REACH, -TURRET_REACH), (TURRET_REACH, -TURRET_REACH))
TURRET_BALLS = ("Gilt", "RedEnamel", "GreenEnamel", "BlueEnamel")  # As they start, by corner.
TURRET_CODE = ("Gilt", "GreenEnamel", "BlueEnamel", "RedEnamel")
TURRET_BUTTON = (0.2, 0.56, 0.381)  # On the front of the post beside the plinth, in the plinth's space.


def turret_plinth():
    plinth = block("Ashlar", 0.5, 0.42, 0.5, 0.015)
    post = block("Ashlar", 0.09, 0.62, 0.08, 0.01).at(TURRET_BUTTON[0], 0, TURRET_BUTTON[2] - 0.041)
    seen = [(-x, -z) for x, z in TURRET_CORNERS]  # From above with the door below: x to the left, as the quay sees it.
    square = join(box("Ink", w, h, 0.002).at(x, y) for w, h, x, y in ((0.15, 0.005, 0, 0.075), (0.15, 0.005, 0, -0.075), (0.005, 0.15, -0.075, 0), (0.005, 0.15, 0.075, 0)))
    door = box("Ink", 0.04, 0.012, 0.002).at(0, -0.068)
    balls = join(cylinder(m, 0.016, 0.002, 14).facing().at(x * 0.075 / TURRET_REACH, y * 0.075 / TURRET_REACH, -0.001) for m, (x, y) in zip(TURRET_CODE, seen))
    clue = props.plaque(square + door + balls, 0.2, 0.2, "Ivory").turn(y=180).at(-0.07, 0.22, 0.254)
    return plinth + post + clue


def turret():
    """Turns about y on the plinth; the door faces +z."""
    body = block("Ashlar", 2 * TURRET_HALF, TURRET_TOP - 0.45, 2 * TURRET_HALF, 0.01).at(y=0.03) + cylinder("Iron", 0.2, 0.03, 20, 0.004)
    cornice = box("Stone", 2 * TURRET_HALF + 0.02, 0.025, 2 * TURRET_HALF + 0.02, 0.004).at(y=TURRET_TOP - 0.44)
    door = (box("Oak", 0.09, 0.13, 0.01, 0.002).at(0, 0.095, TURRET_HALF + 0.003) + cylinder("Oak", 0.045, 0.01, 12).facing().at(0, 0.16, TURRET_HALF + 0.008)
            + join(box("Iron", 0.094, 0.008, 0.004).at(0, y, TURRET_HALF + 0.009) for y in (0.07, 0.13)))
    slits = join(box("Ink", 0.014, 0.06, 0.004).at(0, 0.34, TURRET_HALF + 0.001).turn(y=90 * i) for i in (1, 2, 3))
    top = TURRET_TOP - 0.42
    posts = join(tube("Iron", [(x * 0.76, top - 0.08, z * 0.76), (x * 0.9, top - 0.06, z * 0.9), (x, top - 0.035, z)], 0.007, 5) for x, z in TURRET_CORNERS)
    # Low merlons inside the edges, so that the balls at the back stay in view from the quay.
    merlons = join(box("Ashlar", 0.05, 0.04, 0.03, 0.004).at(x, top + 0.02, TURRET_HALF - 0.015).turn(y=90 * i) for i in range(4) for x in (-0.09, 0, 0.09))
    pole = cylinder("Iron", 0.006, 0.22, 6).at(y=top) + sphere("Gilt", 0.014, 10).at(y=top + 0.225)
    return body + cornice + door + slits + posts + merlons + pole


def turret_bar():
    """Along x about its hub; it looks the same turned half round about z."""
    return box("Brass", 2 * TURRET_REACH - 0.07, 0.014, 0.014, 0.004) + cylinder("Brass", 0.022, 0.02, 14, 0.004).facing().at(z=-0.01)


def turret_ball(material):
    return sphere(material, 0.03, 16)


def turret_button():
    """Stands out of the post toward -z."""
    return cylinder("Brass", 0.03, 0.012, 16, 0.003).facing() + cylinder("RedEnamel", 0.02, 0.016, 14, 0.005).facing().at(z=-0.012)


def ring_shutter():
    """Hinged at its left edge, over the ring lock's board."""
    plate_ = box("Iron", 0.74, 0.74, 0.02, 0.006).at(0.37, 0, 0)
    straps = join(box("Iron", 0.7, 0.04, 0.012, 0.004).at(0.37, y, -0.014) for y in (0.25, -0.25))
    catch = box("Brass", 0.05, 0.08, 0.02, 0.005).at(0.7, 0, -0.018) + sign("Gilt", "sun", 0.06).at(0.37, 0, -0.012)
    return plate_ + straps + catch


def weight_bar():
    """Across the weight ring, hinged at its right end; it swings up once the turret is set."""
    return box("Iron", 0.62, 0.05, 0.03, 0.006).at(-0.31, 0, 0) + cylinder("Iron", 0.025, 0.04, 10).facing() + hoop("Iron", 0.02, 0.006, 8).at(-0.6, -0.035, 0)


# The bird cage on the gantry's right post, above the wheel of the well's trap doors: a brass drum that turns about its
# middle, with a board of grooves inside. Each of three loose cubes lies in a groove bent at a corner and slides to
# either end; the cage's catch frees the wheel once every cube rests at its star. In the cage's space, x right, y up
# and its front toward -z; a cell of the board's grid is CAGE_PITCH across.
BIRD_CAGE = (3.0, QUAY + 1.62, 0.74)
CAGE_PITCH = 0.07
CAGE_GROOVE = 0.048  # Its width: the cubes are 0.04 across.
CAGE_CUBE = 0.04
# Each groove: its corner's cell, the cell at the end by the star and the cell at the end by the moon, and where its
# cube starts.
CAGE_GROOVES = (((0, 1), (0, 0), (1, 1), "moon"), ((-1, 0), (-1, -1), (-2, 0), "moon"), ((1, -1), (0, -1), (1, 0), "corner"))
CAGE_CELLS = [(i, j) for j in (1, 0, -1) for i in (-2, -1, 0, 1)]


def cage_cell(cell):
    """The middle of a cell of the cage's board."""
    return ((cell[0] + 0.5) * CAGE_PITCH, cell[1] * CAGE_PITCH)


def cage_walls():
    """The solid blocks of the board, as (middle, size) in the cage's plane: around each cell of a groove a strip on
    every side that opens into no other cell of it, a post in the corner between two open sides, and every cell that
    no groove has."""
    walls, half, rim = [], CAGE_PITCH / 2, (CAGE_PITCH - CAGE_GROOVE) / 2
    grooved = {}
    for corner, star, moon, _ in CAGE_GROOVES:
        for cell, neighbours in ((corner, (star, moon)), (star, (corner,)), (moon, (corner,))):
            grooved[cell] = [(n[0] - cell[0], n[1] - cell[1]) for n in neighbours]
    for cell in CAGE_CELLS:
        x, y = cage_cell(cell)
        if cell not in grooved:
            walls.append(((x, y), (CAGE_PITCH, CAGE_PITCH)))
            continue
        open_sides = grooved[cell]
        for side in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            if side in open_sides:
                continue
            middle = (x + side[0] * (half - rim / 2), y + side[1] * (half - rim / 2))
            walls.append((middle, (rim, CAGE_PITCH) if side[0] else (CAGE_PITCH, rim)))
        if len(open_sides) == 2:
            (ax, ay), (bx, by) = open_sides
            walls.append(((x + (ax + bx) * (half - rim / 2), y + (ay + by) * (half - rim / 2)), (rim, rim)))
    return walls


def cage_cube_start(groove):
    corner, _, moon, start = groove
    x, y = cage_cell(corner if start == "corner" else moon)
    return x, y - (CAGE_GROOVE - CAGE_CUBE) / 2


def bird_cage():
    """Turns about z. A drum of brass wires round the board; the ring at its top shows which way is up."""
    radius, depth = 0.2, 0.09
    board_ = cylinder("Ivory", radius - 0.012, 0.012, 32, 0.003).facing().at(z=0.038)
    blocks = join(box("Walnut", w, h, CAGE_GROOVE + 0.002, 0.002).at(x, y, 0.001) for (x, y), (w, h) in cage_walls())
    marks = Mesh()
    for corner, star, moon, _ in CAGE_GROOVES:
        marks += sign("Ink", "star", 0.032).at(*cage_cell(star), 0.0255)
        marks += sign("Ink", "moon", 0.032).at(*cage_cell(moon), 0.0255)
    hoops = join(hoop("Brass", radius, 0.006, 40, 6).at(z=z) for z in (-depth / 2, depth / 2))
    bars = join(tube("Brass", [(radius * np.cos(a), radius * np.sin(a), -depth / 2), (radius * np.cos(a), radius * np.sin(a), depth / 2)], 0.0025, 4)
                for a in np.radians(np.arange(0, 360, 12)))
    front = join(tube("Brass", [(x, -np.sqrt(radius ** 2 - x ** 2), -depth / 2), (x, np.sqrt(radius ** 2 - x ** 2), -depth / 2)], 0.0015, 4)
                 for x in np.arange(-0.18, 0.19, 0.03))
    hub = mechanisms.disc("Brass", 0.012, 0.012).at(z=-depth / 2 - 0.004)  # Small, to leave the star beside the middle in sight.
    top = hoop("Brass", 0.03, 0.005, 16, 6).at(0, radius + 0.03, 0).turn(y=90) + sphere("Brass", 0.012, 8).at(0, radius + 0.004, 0)
    return board_ + blocks + marks + hoops + bars + front + hub + top


def cage_cube():
    return box("Brass", CAGE_CUBE, CAGE_CUBE, CAGE_CUBE, 0.004) + sign("Ink", "star", 0.022).at(z=-CAGE_CUBE / 2 - 0.0005)


def cage_stand():
    """The bracket on the post that carries the cage, the catch that pins the wheel below it, and the plaque beside
    it with the stars that every cube should lie by."""
    bracket = box("Iron", 0.05, 0.05, 0.04, 0.006).at(0, 0, 0.062) + mechanisms.disc("Iron", 0.03, 0.01).at(z=0.05)
    clue = props.plaque(join(sign("Ink", "star", 0.045).at(x) for x in (-0.06, 0, 0.06)), 0.2, 0.08, "Ivory")
    return bracket + clue.at(0, 0.285, 0.08) + props.wall_lantern(30).at(0, 0.68, 0.08)


def cage_catch():
    """Hangs from the cage down to the wheel's rim; rises to free it."""
    return tube("Brass", [(0, 0, 0), (0, -0.2, 0)], 0.007, 6) + box("Iron", 0.03, 0.02, 0.03, 0.004).at(y=-0.2)


def pillar_stone_height(index):
    return PILLAR[1] + 0.5 + (2 - index) * 0.205


def cliff(past):
    """The rock face from the quay to the top, with the cave's mouth left of the lift."""
    face = Mesh()
    for x in np.arange(-14, 15, 2.6):
        for y in np.arange(QUAY - 0.5, -4.5, 2.4):
            if -6.5 < x < -2.5 and y < QUAY + 2.6:
                continue  # The cave's mouth.
            face += build.rock(3.4, 2.8, 2.6, 12).at(x + random.uniform(-0.4, 0.4), y - 0.6, random.uniform(-1.5, -1.2))
        face += build.rock(3.4, 3.2, 3.6, 12).at(x + random.uniform(-0.4, 0.4), -7.4, random.uniform(-1.8, -1.5))
    mouth = (build.voussoirs(1.9, 0.5, 0.6, 13, -10, 190, "Rock").at(-4.5, QUAY + 1.6, -0.4)
             + build.floor("WetFlagstones", 4, 6).at(-4.5, QUAY + 0.01, -3.2))
    # The yard's litter and the quay's dressing are placed after this from the shared stream; these draws keep them
    # where the stages' views were framed on them.
    for _ in range(84):
        random.random()
    lantern = props.wall_lantern(0 if past else 45).turn(y=-90).at(cave_side(-1, QUAY + 1.9, -2.6), QUAY + 1.9, -2.6)
    return seen_from_the_sea(face.made_of(Rock="CliffRock")).light_detail(0.25) + mouth + cave_walls() + lantern


def seen_from_the_sea(mesh):
    """The mesh with its texture laid on from the front, which is how the cliff is seen: wrapped round a stone, it
    would be drawn out where the stone bulges."""
    return Mesh([replace(patch, uv=patch.points[:, :2]) for patch in mesh.patches], mesh.lamps)


TIDE = QUAY + 0.75  # How high the sea reaches into the cave.
CAVE_BACK = -6.0
_CAVE_NOISE = Vector((17.3, 4.1, 9.6))


def _cave_lump(x, y, z, reach):
    """How far the rock stands out of the cave's plain shape at a point, from 0 to `reach`: broad bulges, and knobs
    and ledges on them."""
    point = Vector((x, y, z))
    lump = (noise.noise(point * 0.45 + _CAVE_NOISE) * 0.55 + noise.noise(point * 1.1 + _CAVE_NOISE) * 0.3
            + noise.noise(point * 2.6 + _CAVE_NOISE) * 0.15 + noise.noise(point * 5.5 + _CAVE_NOISE) * 0.05)
    return reach * np.clip(0.5 + lump, 0, 1)


def _cave_reach(y):
    """Low down the rock is worn smooth by the sea; higher up it juts out further."""
    return 0.14 + 0.26 * float(np.clip((y - QUAY - 0.9) / 1.2, 0, 1))


def cave_tide(along):
    """The tide line's height at a distance along a wall: it rises and falls with the rock."""
    return TIDE + 0.09 * noise.noise(Vector((along * 1.3, 0.5, 0)) + _CAVE_NOISE)


def _cave_section(z):
    """The cave's plain cross-section at z, from the left wall's foot over the roof to the right wall's: its middle,
    its half width and the height where the roof springs. It widens at the mouth into the ring of stones."""
    mouth = float(np.clip((z + 1.6) / 1.0, 0, 1))
    return -4.625 + 0.125 * mouth, 1.925 + 0.075 * mouth, QUAY + 1.5 + 0.1 * mouth


def _cave_path(z):
    """Points along the cross-section as (x, y), evenly spaced and as many at every z: the left wall's foot up to the
    tide line, from there over the roof to the right wall's tide line, and down to its foot; and the inward normal at
    each. The first and last pieces share their ends with the middle one."""
    middle, half, spring = _cave_section(z)
    foot = QUAY - 0.3
    left, right = cave_tide(z), cave_tide(z + 20)
    over = np.array([(middle - half, left), (middle - half, spring), *[(middle - half * np.cos(a), spring + half * np.sin(a)) for a in np.linspace(0, np.pi, 40)[1:-1]],
                     (middle + half, spring), (middle + half, right)])
    over, length = evenly(over, CAVE_OVER)
    points = np.concatenate([[(middle - half, y) for y in np.linspace(foot, left, CAVE_WET)[:-1]], over,
                             [(middle + half, y) for y in np.linspace(right, foot, CAVE_WET)[1:]]])
    inward = np.stack([middle - points[:, 0], np.where(points[:, 1] > spring, spring - points[:, 1], 0)], axis=1)
    return points, inward / np.maximum(np.linalg.norm(inward, axis=1, keepdims=True), 1e-9), length


CAVE_SPACING = 0.14
CAVE_WET = int((TIDE - QUAY + 0.3) / CAVE_SPACING) + 1
CAVE_OVER = int(9.0 / CAVE_SPACING)


def cave_side(side, y, z):
    """Where the left (-1) or right (1) wall's rock face is, across, at a height and depth."""
    middle, half, _ = _cave_section(z)
    base = middle + side * half
    return base - side * _cave_lump(base, y, z, _cave_reach(y))


def cave_back(x, y):
    """Where the back wall's face is, along z. It stays nearly flat behind the carving and the mirror's rail."""
    plain = float(np.clip(max(abs(x + 4.6) - 1.0, y - QUAY - 2.4, 0) / 0.6, 0, 1))
    return CAVE_BACK - _cave_lump(x, y, CAVE_BACK, 0.05 + 0.25 * plain)


def cave_walls():
    """The cave as one surface of rock: its walls and roof from the ring of stones at its mouth to the back wall, wet
    below the tide line, in even steps so that the rock's texture keeps its size."""
    zs = np.linspace(-0.55, CAVE_BACK - 0.35, int((CAVE_BACK + 0.2) / -CAVE_SPACING) + 1)
    rows = []
    for z in zs:
        points, inward, length = _cave_path(z)
        rows.append([(x + nx * lump, y + ny * lump, z) for (x, y), (nx, ny) in zip(points, inward) for lump in [_cave_lump(x, y, z, _cave_reach(y))]])
    rows, depth = np.array(rows), abs(zs[-1] - zs[0])
    wet = TIDE - QUAY + 0.3
    walls = (sheet("WetRock", rows[:, :CAVE_WET], (wet, depth), (1, 0, 0)) + sheet("CaveRock", rows[:, CAVE_WET - 1:-CAVE_WET + 1], (length, depth), (0, -1, 0))
             + sheet("WetRock", rows[:, -CAVE_WET:], (wet, depth), (-1, 0, 0)))
    xs = np.linspace(-6.9, -2.3, int(4.6 / CAVE_SPACING) + 1)
    tides = [cave_tide(x + 40) for x in xs]
    below = np.array([np.linspace(QUAY - 0.3, tide, CAVE_WET) for tide in tides]).T
    above = np.array([np.linspace(tide, QUAY + 3.7, int((QUAY + 3.7 - TIDE) / CAVE_SPACING) + 1) for tide in tides]).T
    back_wall = (sheet("WetRock", [[(x, y, cave_back(x, y)) for x, y in zip(xs, row)] for row in below], (4.6, wet), (0, 0, 1))
                 + sheet("CaveRock", [[(x, y, cave_back(x, y)) for x, y in zip(xs, row)] for row in above], (4.6, QUAY + 3.7 - TIDE), (0, 0, 1)))
    return (walls + back_wall).light_detail(0.5)


def boulder(width, height, depth, material, rng):
    """A smooth, lumpy stone that sinks a little into the ground on y = 0, its texture laid over it from above."""
    offset = Vector([rng.uniform(0, 99) for _ in range(3)])
    across = np.linspace(-1, 1, 13)
    rows = []
    for v in across:
        row = []
        for u in across:
            x, z = u * np.sqrt(1 - v * v / 2), v * np.sqrt(1 - u * u / 2)  # The square's grid, laid on a disc.
            y = max(1 - x * x - z * z, 0) ** 0.55 - 0.1
            lump = 1 + noise.noise(Vector((x, y, z)) * 1.6 + offset) * 0.18 + noise.noise(Vector((x, y, z)) * 4 + offset) * 0.05
            row.append((x * width / 2 * lump, y * height * lump, z * depth / 2 * lump))
        rows.append(row)
    return sheet(material, rows, (width * 1.3, depth * 1.3), (0, 1, 0))


def sea_cave(past):
    """What the tide and the fishermen left in the cave: the tide line on its walls, a pool by the left wall, nets,
    crates and the lanterns that light the pillar and the mirror's rail."""
    rng = random.Random("sea cave")
    # The walls are wet below the tide line, which barnacles and weed mark on the back wall.
    xs = np.linspace(-6.3, -2.9, 30)
    heights = np.array([cave_tide(x + 40) + rng.uniform(-0.04, 0.03) for x in xs])
    shells = tube("Barnacles", [(x, y, cave_back(x, y) + 0.02) for x, y in zip(xs, heights)], 0.026, 3)
    shells += join(box("Weed", rng.uniform(0.03, 0.06), rng.uniform(0.1, 0.28), 0.01).at(x, y - 0.1, cave_back(x, y - 0.1) + 0.025) for x, y in zip(xs[1::2], heights[1::2]))
    # A pool that the ebb leaves along the left wall, with its rim of boulders.
    outline = [(-6.5, -4.9), (-5.9, -4.7), (-5.55, -3.9), (-5.65, -2.6), (-5.5, -1.5), (-5.9, -0.7), (-6.5, -0.6)]
    pool = plate("Water", outline).turn(x=90).at(y=QUAY + 0.03)
    rim = join(boulder(s, s * 0.5, s * 1.2, "WetRock", rng).turn(y=rng.uniform(0, 360)).at(x + 0.1, QUAY, z) for (x, z), s in zip(outline[1:-1], (0.35, 0.3, 0.4, 0.28, 0.36)))
    rim += join(boulder(s, s * 0.45, s * 1.4, "WetRock", rng).turn(y=rng.uniform(-20, 20)).at(cave_side(1, QUAY, z) - 0.1, QUAY, z) for z, s in ((-1.3, 0.55), (-4.3, 0.45)))
    net = fishing_net(1.5, 1.5).turn(y=90).at(-3.15, QUAY + 2.1, -4.5)
    gear = (furniture.crate(0.55).turn(y=8).at(-3.15, QUAY, -5.45) + furniture.crate(0.42).turn(y=-14).at(-3.2, QUAY + 0.55, -5.45)
            + props.rope_coil().at(-3.05, QUAY, -2.5) + furniture.barrel(0.8).at(-6.15, QUAY, -5.45)
            + props.rope((-3.1, QUAY + 2.1, -5.25), (-3.1, QUAY + 2.1, -3.75), 0.3, 0.012))
    # The net's pegs are driven into the rock.
    pegs = join(tube("Iron", [(cave_side(1, QUAY + 2.1, z) + 0.05, QUAY + 2.1, z), (-3.2, QUAY + 2.1, z)], 0.015, 6) for z in (-5.25, -3.75))
    # Lanterns, then as now: one hung over the pillar, one on the crates and one on the barrel beside the mirror's rail.
    hung = props.lantern(30).at(-3.55, QUAY + 1.7, -2.85) + tube("Iron", [(-3.55, QUAY + 2.2, -2.85), (-3.55, QUAY + 3.4, -2.85)], 0.008, 4)
    lamps = hung + props.lantern(22).at(-3.2, QUAY + 0.97, -5.45) + props.lantern(34).turn(y=30).at(-6.15, QUAY + 0.8, -5.45)
    if past:
        gear += furniture.crate(0.5).turn(y=30).at(-5.9, QUAY, -1.0) + props.rowing_boat().scale(0.7).turn(y=4).at(-6.0, QUAY - 0.22, -2.8)
    return (shells + pool + rim).light_detail(0.5) + net + gear + pegs + lamps


def fishing_net(width, drop, mesh=0.1):
    """Hangs from its top edge along x, sagging toward -z, in knotted cords."""
    columns, rows = int(width / mesh) + 1, int(drop / mesh) + 1
    xs, ys = np.linspace(-width / 2, width / 2, columns), np.linspace(0, -drop, rows)

    def knot(x, y):
        gather = 1 - 0.25 * np.sin(np.pi * -y / drop)  # Drawn together where it hangs from the two pegs.
        return (x * gather, y - 0.12 * np.cos(np.pi * x / width) ** 2 * -y / drop, -0.06 * np.sin(np.pi * -y / drop) - 0.02)

    cords = join(tube("Net", [knot(x, y) for y in ys], 0.004, 3) for x in xs[::2]) + join(tube("Net", [knot(x, y) for x in xs], 0.004, 3) for y in ys[::2])
    floats = join(sphere("Oak", 0.035, 6).scale(1, 0.7, 1).at(*knot(x, 0)) for x in xs[1::3])
    return cords + floats


def cave_lights(past):
    """Cool daylight from the sea through the cave's mouth, against the lanterns' warmth inside."""
    colour, energy = ("d8e6ff", 420) if past else ("7ea4e8", 230)
    return [("AREA", (-4.5, QUAY + 2.1, -0.3), colour, energy, 2.8, (0, -0.35, -1))]


def quay_lamps(past):
    """A lamp post on the quay, and a lantern on the gantry's post beside the turret, so that its enamels read at dusk."""
    beside = props.wall_lantern(0 if past else 220).turn(y=90).at(-1.31, QUAY + 1.55, 0.55)
    return props.lamp_post(2.3, 0 if past else 50).at(-1.45, QUAY, 2.95) + beside


def top_yard(past):
    """The flagstones behind the edge, the winding house and a low wall."""
    ground = build.floor("Flagstones", 12, 8.4).at(0, 0, -4) + build.floor("Rock", 40, 30).at(0, -0.02, -22)
    house = (build.wall("Ashlar", 7, 3.4, [build.arch(1.2, 2.3, -1.8)]).at(0, 0, -6.5)
             + build.gable_roof(7.4, 4.6, 1.6).turn(y=90).at(0, 3.4, -8.6)
             + build.wall("Ashlar", 4.2, 3.4).turn(y=-90).at(-3.5, 0, -8.6) + build.wall("Ashlar", 4.2, 3.4).turn(y=90).at(3.5, 0, -8.6))
    if past:
        house += build.plank_door(1.2, 2.3).at(-1.8, 0, -6.52) + props.wall_lantern(30).at(-0.9, 2.3, -6.5)
    else:
        house += build.plank_door(1.2, 2.3).turn(y=-70).at(-2.4, 0, -6.45) + props.litter(2, 1.2, 4).at(1, 0.01, -5.6)
    wall = build.parapet(4.2).at(-4.1, 0, -0.2) + build.parapet(3.2).at(5.2, 0, -0.2)
    dressing = (props.rope_coil().at(3.1, 0, -2.2) + furniture.barrel().at(-4.4, 0, -3) + furniture.crate(0.6).turn(y=20).at(4.3, 0, -3.4)
                + props.lamp_post(2.6, 0 if past else 45).at(-3.2, 0, -1.2))
    return ground + house + wall.light_detail(0.5) + dressing


def gantry(past):
    """The timber frame over the edge, and the guides that run down the face."""
    wood = "Oak" if past else "Driftwood"
    posts = join(block(wood, 0.22, 6.4 + TRAVEL, 0.22, 0.01).at(x, QUAY, z) for x in (-1.2, 3.0) for z in (0.55, 2.65))
    beams = join(box(wood, 4.6, 0.24, 0.24, 0.01).at(0.9, y, z) for y in (0.05, 3.2, 6.3) for z in (0.55, 2.65))
    ties = join(box(wood, 0.24, 0.24, 2.3, 0.01).at(x, y, 1.6) for x in (-1.2, 3.0) for y in (0.05, 3.2, 6.3))
    braces = join(box(wood, 0.12, 2.9, 0.12).turn(z=side * 24).at(x, -1.6 - k * 3, z) for x, side in ((-1.2, 1), (3.0, -1))
                  for z in (0.55, 2.65) for k in range(4))
    deck = build.floor("Planks", 1.6, 1.0).at(0, 0.17, 0.3) + build.railing(1.6, 1).at(-1.9, 0.17, 1.6).turn(y=0)
    axle = cylinder("Iron", 0.07, 2.3, 10).turn(x=90).at(WHEEL[0], WHEEL[1], 0.45)
    bearings = join(block("Iron", 0.3, 0.3, 0.3, 0.02).at(WHEEL[0], WHEEL[1] - 0.15, z) for z in (0.55, 2.65))
    ropes = (tube("Rope", [(CABIN_ROPE_X, WHEEL[1], WHEEL[2]), (CABIN_ROPE_X, QUAY + 0.2, WHEEL[2])], 0.022, 5)
             + tube("Rope", [(WEIGHT_X, WHEEL[1], WHEEL[2]), (WEIGHT_X, QUAY + 0.9, WHEEL[2])], 0.022, 5))
    top = box("Iron", 4.6, 0.12, 0.3, 0.02).at(0.9, WHEEL[1] + WHEEL_RADIUS + 0.25, 2.65)
    return (posts + beams + ties + braces).light_detail(0.4) + deck + axle + bearings + ropes + top


def quay(past):
    """The stone quay along the cliff's foot, the well with its kerb, the cart shed and the sea."""
    ground = build.floor("Flagstones", 16, 6.4).at(1, QUAY, 3) + block("Ashlar", 16, 1.2, 0.5, 0.02).at(1, QUAY - 1.2, 6.2)
    kerb = join(block("Stone", 1.3, 0.12, 0.2, 0.01).turn(y=a).at(*np.add(WELL, rotation_offset(a, 0.62))) for a in (0, 90, 180, 270))
    well = plate("Ink", rectangle(1.1, 1.1)).lying().at(WELL[0], QUAY + 0.005, WELL[2])
    posts = join(block("Oak" if past else "Driftwood", 0.16, 2.4, 0.16, 0.01).at(SHED[0] + x, QUAY, SHED[2] + z) for x in (-1.5, 1.5) for z in (-1.2, 1.0))
    shed = (posts + build.wall("Planks", 3.2, 2.5, thickness=0).turn(y=180).at(SHED[0], QUAY, SHED[2] - 1.3)
            + build.gable_roof(3.6, 2.8, 0.7, "Slate").turn(y=90).at(SHED[0], QUAY + 2.4, SHED[2] - 0.1))
    # A lantern hangs in the shed, over where the cart stands.
    shed += props.lantern(0 if past else 28).at(SHED[0] + 0.3, QUAY + 1.55, SHED[2] + 0.5) + tube("Iron", [(SHED[0] + 0.3, QUAY + 2.05, SHED[2] + 0.5), (SHED[0] + 0.3, QUAY + 2.5, SHED[2] + 0.5)], 0.008, 4)
    dressing = (props.mooring_post().at(-1.5, QUAY, 5.8) + props.mooring_post().at(6.5, QUAY, 5.8) + furniture.crate(0.5).at(7.3, QUAY, 1.4)
                + props.wall_lantern(0 if past else 35).turn(y=180).at(-1.8, QUAY + 2.4, -0.3))
    if past:
        dressing += props.rowing_boat().turn(y=80).at(2, QUAY - 0.6, 8)
    else:
        stones = random.Random("quay stones")  # Clear of the cart's rails.
        dressing += join(boulder(s, s * 0.6, s, "Stone", stones).at(x, QUAY, z) for s, x, z in ((0.2, -0.9, 4.4), (0.3, 0.8, 5.3), (0.25, 1.7, 3.8), (0.35, 6.9, 4.6)))
    return ground + kerb + well + shed.light_detail(0.3) + dressing


def rotation_offset(angle, distance):
    return (distance * np.sin(np.radians(angle)), 0, distance * np.cos(np.radians(angle)))


def cabin(past):
    """Stands on its floor's middle, open at the back toward the cliff so that the player steps in from the yard."""
    width, height, depth = CABIN
    wood = "Oak" if past else "Driftwood"
    floor = box(wood, width, 0.08, depth, 0.01).at(y=0.04)
    roof = box("Iron", width + 0.1, 0.06, depth + 0.1, 0.01).at(y=height)
    corners = join(block("Iron", 0.06, height, 0.06).at(x, 0, z) for x in (-width / 2, width / 2) for z in (-depth / 2, depth / 2))
    rails = join(box("Brass", width, 0.04, 0.04).at(0, y, depth / 2) for y in (0.5, 1.05))
    rails += join(box("Brass", 0.04, 0.04, depth).at(x, y, 0) for x in (-width / 2, width / 2) for y in (0.5, 1.05))
    panels = join(box(wood, width, 0.5, 0.03).at(0, 0.3, depth / 2) for _ in range(1))
    panels += join(box(wood, 0.03, 0.5, depth).at(x, 0.3, 0) for x in (-width / 2, width / 2))
    clamps = join(box("Iron", 0.16, 0.12, 0.14, 0.01).at(CABIN_ROPE_X + 0.05, y, WHEEL[2] - SHAFT[2]) for y in (0.3, height - 0.2))
    hanger = clamps + box("Iron", 0.12, 0.06, 0.06).at(-width / 2 - 0.03, height - 0.2, WHEEL[2] - SHAFT[2])
    console = block("Iron", 0.7, 1.0, 0.3, 0.01).at(0.45, 0, depth / 2 - 0.3) + box("Brass", 0.76, 0.04, 0.36).at(0.45, 1.0, depth / 2 - 0.3)
    plate_ = box("Iron", 0.36, 0.36, 0.02).at(0.3, 1.2, depth / 2 - 0.14)
    return floor + roof + corners + rails + panels + hanger + console + plate_ + lamp(0 if past else 6).at(0, height - 0.1, 0)


# The ballast panel at the front of the cabin, left of the console: a peg in a board of six holes, three columns of
# two, and the weight on its hanger that shows where the peg stands. In the cabin's space.
BALLAST = (-0.45, 1.0, 0.8)
BALLAST_HOLES = [(x, y) for y in (0.25, 0) for x in (-0.2, 0, 0.2)]
BALLAST_SCALES = (-0.2, 0, 0.2)  # Above the columns; the needles run from y = 0.36 to 0.56.


def ballast_board():
    board = box("Oak", 0.62, 0.68, 0.03, 0.008).at(0, 0.2, 0.02)
    holes = join(lathe("Ink", [(0.022, 0), (0.022, 0.004), (0, 0.004)], 12).facing().at(x, y, 0.004) for x, y in BALLAST_HOLES)
    scales = join(box("Brass", 0.008, 0.2, 0.006).at(x, 0.46, 0) + box("Gilt", 0.04, 0.006, 0.006).at(x, 0.46, -0.002)
                  for x in BALLAST_SCALES)
    hanger = tube("Iron", [(0.27, 0.45, -0.02), (0.27, 0.5, -0.06), (0.36, 0.5, -0.06)], 0.006, 4)
    return board + holes + scales + hanger


def ballast_peg():
    return lathe("Brass", [(0.018, 0), (0.018, 0.03), (0.024, 0.035), (0.01, 0.05), (0, 0.052)], 10).facing()


def ballast_weight():
    """Hangs from its ring and swings about z."""
    return (tube("Iron", [(0, 0, 0), (0, -0.08, 0)], 0.004, 4) + lathe("Bronze", [(0, -0.08), (0.03, -0.09), (0.035, -0.13), (0, -0.15)], 10)
            + hoop("Iron", 0.012, 0.003, 8).at(0, 0.01, 0))


def needle():
    return mechanisms.pointer(0.03).turn(z=90).at(0.02, 0, -0.004)


def counterweight():
    """A cast block on a four-wheeled cart; hangs from its ring."""
    body = block("Iron", 0.7, 0.5, 0.5, 0.03).at(y=0.2) + hoop("Iron", 0.07, 0.02, 12).at(0, 0.78, 0)
    wheels = join(cylinder("Iron", 0.09, 0.05, 12).turn(z=90).at(x, 0.09, z) for x in (-0.3, 0.3) for z in (-0.2, 0.2))
    return body + box("Oak", 0.8, 0.06, 0.56).at(y=0.17) + wheels + sign("Gilt", "anchor", 0.2).at(0, 0.45, -0.26)


def ring_lock_board():
    """The board with its three arches, each with the marks of its five notches: a dark sign on an ivory roundel let
    into the oak, far enough below its notch that a ring resting there leaves it clear."""
    mesh = box("Oak", 0.7, 0.7, 0.04, 0.01).at(z=0.03) + join(hoop("Brass", 0.012, 0.005, 8).at(x, y) for x, y in rectangle(0.62, 0.62))
    for height, signs in zip(ARCH_HEIGHTS, ARCH_SIGNS):
        path = [(x, height + y, -0.02) for x, y in ARCH]
        mesh += tube("Iron", path, 0.008, 6)
        for (x, y), name in zip(ARCH, signs):
            roundel = plate("Ivory", arc(0.031, steps=20)) + hoop("Brass", 0.031, 0.0025, 20, 4) + sign("Ink", name, 0.044)
            mesh += roundel.at(x, height + y - 0.088, 0.0085)
    mesh += sign("Brass", "gear", 0.08).at(0.28, 0.28, 0.005) if False else Mesh()
    return mesh


def gate_plate():
    mesh = box("Oak", 0.56, 0.56, 0.04, 0.01).at(0, 0.02, 0.03) + join(hoop("Brass", 0.012, 0.005, 8).at(x, y) for x, y in rectangle(0.48, 0.48))
    for name, x, _ in TILES:
        g = groove(x)
        mesh += tube("Iron", [(*g["A"], -0.012), (*g["B"], -0.012)], 0.006, 5)
        mesh += join(tube("Iron", [(*g["B"], -0.012), (*g[end], -0.012)], 0.006, 5) for end in ("left", "right"))
    return mesh + join(sign("Gilt", mark, 0.03).at(x, -0.23, 0.005) for mark, x in (("moon", -0.21), ("sun", 0.21)))


def tile(name):
    return box("Brass", 0.06, 0.06, 0.012, 0.004) + sign("Ink", name, 0.04).at(z=-0.007)


def cabin_gate(past):
    """Hinged at its left end, across the front of the deck."""
    return build.railing(1.5, 1).at(0.75, 0, 0) + box("Iron", 1.5, 0.04, 0.04).at(0.75, 0.5, 0)


def shed_panel():
    mesh = box("Iron", 0.34, 0.36, 0.02, 0.006).at(z=0.01)
    for x in (-0.1, 0, 0.1):
        mesh += box("Ink", 0.014, 0.26, 0.004).at(x, 0, -0.001)
        mesh += join(sign("Gilt", name, 0.026).at(x + 0.035, y, -0.002) for name, y in zip(SHED_SIGNS, (0.12, 0, -0.12)))
    return mesh


def shed_door(width, height):
    """The cart shed's door, hung at x = 0 and reaching toward +x, its face z = 0: weathered boards, ledged and braced
    behind, with strap hinges and a ring to pull it by in front."""
    count = 9
    pitch = width / count
    rng = random.Random("shed door")
    boards = join(box("Driftwood", pitch - 0.008, height - rng.uniform(0, 0.03), 0.035, 0.006).at((i + 0.5) * pitch, height / 2, 0.0175)
                  for i in range(count))
    ledges = join(box("Driftwood", width - 0.12, 0.16, 0.032, 0.008).at(width / 2, y, 0.051) for y in (0.28, height / 2, height - 0.28))
    rise, run = (height - 0.56) / 2 - 0.16, width - 0.4
    slope = np.degrees(np.arctan2(rise, run))
    braces = join(box("Driftwood", np.hypot(rise, run), 0.13, 0.03, 0.008).turn(z=slope).at(width / 2, y, 0.05)
                  for y in ((0.28 + height / 2) / 2, (height / 2 + height - 0.28) / 2))
    strap = prism("Iron", [(0, -0.03), (1.2, -0.018), (1.3, 0), (1.2, 0.018), (0, 0.03)], 0.008, bevel=0.003)
    strap += join(build.stud("Iron", 0.012).at(x, 0, -0.008) for x in np.linspace(0.06, 1.15, 6))
    hinges = join(strap.at(0.02, y, 0) + cylinder("Iron", 0.022, 0.16, 8).at(0, y - 0.08, -0.01) for y in (0.28, height / 2, height - 0.28))
    pull = hoop("Iron", 0.06, 0.009, 16, 5).at(width - 0.25, height / 2 - 0.09, -0.03) + mechanisms.disc("Iron", 0.035, 0.012).at(width - 0.25, height / 2, -0.006)
    return boards + ledges + braces + hinges + pull


def shed_bolt():
    return box("Brass", 0.04, 0.03, 0.02, 0.005) + sphere("Brass", 0.012, 8).at(z=-0.012)


def ring_bead():
    """A brass ring threaded on an arch; it faces along the arch."""
    return hoop("Brass", 0.03, 0.008, 16, 6).turn(y=90) + hoop("Gilt", 0.03, 0.004, 16, 4).turn(y=90).scale(1.02)


def weight_ring_stand():
    """The ring that hooks the counterweight's locks, on its post, with the stack beside it."""
    post = join(block("Iron", 0.1, 1.25, 0.1, 0.01).at(x, -1.25, 0.1) for x in (-0.3, 0.3)) + box("Iron", 0.7, 1.2, 0.04, 0.01).at(0, -0.28, 0.06)
    tracks = join(box("Brass", 0.012, 0.5, 0.012).at(x, -0.55, 0.03) for x in (-0.045, 0.045))
    rest = box("Brass", 0.1, 0.015, 0.03).at(0, -0.79, 0.02)
    return post + tracks + rest + join(sign("Gilt", "anchor", 0.05).at(x, -0.8, 0.035) for x in (-0.22, 0.22))


def weight_ring():
    """Turns about z; four sockets take the locks."""
    return (mechanisms.ring(("anchor", "wave", "gull", "fish"), 0.12, 0.24, "Iron", "Ink", "Gilt", 0.03)
            + join(block("Brass", 0.05, 0.05, 0.03).at(0, 0.26, -0.03).turn(z=a) for a in (0, 90, 180, 270)))


def weight_lock():
    """A latch that slides up its track into a socket of the ring."""
    return box("Brass", 0.06, 0.08, 0.03, 0.006) + sphere("Brass", 0.014, 8).at(0, 0, -0.02)


def disc_ring():
    return hoop("Brass", 0.035, 0.006, 16)


def rails_mesh():
    mesh = Mesh()
    for a, b in RAILS.values():
        a, b = np.array(STOPS[a]), np.array(STOPS[b])
        along = b - a
        length = np.linalg.norm(along)
        yaw = np.degrees(np.arctan2(along[0], along[2]))
        for side in (-0.12, 0.12):
            mesh += box("Iron", 0.03, 0.03, length + 0.06).at(side, 0.015, length / 2).turn(y=yaw).at(*a)
        mesh += join(box("Oak", 0.36, 0.02, 0.06).at(0, 0.005, t).turn(y=yaw).at(*a) for t in np.arange(0.1, length, 0.2))
    return mesh


def chalk_plan():
    """The yard drawn in chalk on a slate, as seen from the quay: the shed at the top, the well at the right, and the
    trips numbered in their order along their ways."""
    scale, middle = 0.24, np.array([1.4, 0.4])

    def at(stop):
        x, _, z = STOPS[stop]
        return (np.array([-x, -z]) - middle) * scale

    def arrow(a, b, number, offset):
        a, b = at(a), at(b)
        mid, along = (a + b) / 2, b - a
        head = sign("Ivory", "arrow", 0.08).turn(z=-np.degrees(np.arctan2(along[0], along[1]))).at(*mid, 0)
        return head + chalked(number).at(*(mid + offset), 0)

    def chalked(number):
        if number != "1":
            return sign("Ivory", number, 0.1)
        # Written as a stroke: the font's one comes out turned away from the light.
        return tube("Ivory", [(-0.022, 0.026, 0), (0.006, 0.05, 0), (0.006, -0.05, 0)], 0.01, 3) + tube("Ivory", [(-0.022, -0.05, 0), (0.032, -0.05, 0)], 0.008, 3)

    slate = prism("Ink", rectangle(0.9, 1.06), 0.02, bevel=0.004)
    slate += join(box("Oak", w, h, 0.03, 0.006).at(x, y, -0.01) for x, y, w, h in
                  ((0, 0.54, 0.96, 0.04), (0, -0.54, 0.96, 0.04), (0.46, 0, 0.04, 1.12), (-0.46, 0, 0.04, 1.12)))
    drawing = join(tube("Ivory", [(*at(a), 0), (*at(b), 0)], 0.006, 3) for a, b in RAILS.values())
    shed = at("S")
    drawing += tube("Ivory", [(x + shed[0], y + shed[1], 0) for x, y in ((-0.08, 0), (-0.08, 0.07), (0.08, 0.07), (0.08, 0))], 0.005, 3)
    drawing += hoop("Ivory", 0.05, 0.006, 12).at(*at("G"), 0)
    drawing += (arrow("A1", "A2", "1", (0, 0.07)) + arrow("W", "J", "2", (0, 0.07)) + arrow("B1", "B2", "3", (0, 0.07))
                + arrow("W", "G", "4", (-0.07, 0)))
    return slate + drawing.at(z=-0.022)


def points_gear():
    """Lies on the ground beside its points, turned about its own z."""
    return mechanisms.gear(12, 0.16, "Iron", 3) + sign("Gilt", "diamond", 0.05).at(0, 0.11, -0.03)


def pillar_base():
    plinth = block("Ashlar", 0.46, 0.4, 0.46, 0.02) + box("Ashlar", 0.4, 0.08, 0.4, 0.01).at(y=1.06)
    post = block("Ashlar", 0.3, 1.06, 0.16, 0.01).at(PILLAR_POST[0] - PILLAR[0], 0, PILLAR_POST[2] - PILLAR[2] - 0.08)
    post += tube("Brass", [(0, 0.05, 0), (0, -0.01, 0)], 0.008, 4).at(PILLAR_POST[0] - PILLAR[0], PILLAR_POST[1] - PILLAR[1] + 0.16, PILLAR_POST[2] - PILLAR[2] + 0.015)
    carving = props.plaque(join(sign("Ink", name, 0.12).at(y=y) for name, y in zip(PILLAR_CODE, (0.15, 0, -0.15))), 0.22, 0.46, "Stone")
    return plinth + post + carving.turn(y=180).at(0, 1.5, -2.2)


def mirror_board():
    """The board behind the rail, in the rail's space turned to face the cave."""
    board = box("Oak", MIRROR_LENGTH + 0.2, 0.34, 0.03, 0.008).at(MIRROR_LENGTH / 2, -0.06, 0.045)
    rail = tube("Brass", [(-0.02, 0, 0.012), (MIRROR_LENGTH + 0.02, 0, 0.012)], 0.006, 6)
    brackets = join(box("Iron", 0.014, 0.014, 0.03, 0.003).at(x, 0, 0.025) for x in (-0.03, MIRROR_LENGTH + 0.03))
    keepers = join(box("Iron", 0.03, 0.012, 0.02, 0.003).at(x, 0.05, 0.02) for x in MIRROR_STOPS)
    return board + rail + brackets + keepers + sign("Gilt", "sun", 0.05).at(MIRROR_LENGTH, 0.08, 0.028)


def lift(past):
    random.seed("lift")
    room = Room("LiftPast", (0, 0, 200), "Day", ambient="30343a", exposure=1.7) if past else Room("Lift", exposure=1.5)
    room.probes = [(0, 1.6, -2), (-2, 1.5, 0), (0, 1.6, 1.6), (0, QUAY + 1.6, 1.6), (3.5, QUAY + 1.4, 2.5), (-1.6, QUAY + 1.4, 1)]
    room.reflections = {"Top": ((0, 1.7, -2), (-6, 0, -8), (6, 8, 3)), "Quay": ((1, QUAY + 1.7, 2.5), (-7, QUAY - 1, -1), (9, QUAY + 6, 6))}
    room.backdrop = plate("Water", arc(2000, steps=24)).lying().at(y=QUAY - 0.6)
    room.scenery("Cliff", cliff(past))
    room.scenery("Yard", top_yard(past))
    room.scenery("Gantry", gantry(past))
    room.scenery("Quay", quay(past))
    room.scenery("Rails", rails_mesh().at(*YARD))
    room.part("RingLockBoard", ring_lock_board().light_detail(2), RING_LOCK, casts_shadow=True)
    room.part("WeightRingStand", weight_ring_stand().light_detail(2), WEIGHT_RING, (0, 180, 0), casts_shadow=True)
    if past:
        room.part("Cabin", cabin(past), SHAFT, casts_shadow=True)
        room.part("Counterweight", counterweight(), (WEIGHT_X, QUAY + 0.02, WELL[2]), casts_shadow=True)
        room.scenery("Wheels", mechanisms.gear(28, WHEEL_RADIUS, "Iron", 6).at(*WHEEL), mechanisms.gear(10, 0.6, "Bronze", 4).at(*PINION))
        for name, x, end in TILES:  # And the gate's tiles rested on their places.
            room.part(f"TileClue{name}", tile(name), np.add(GATE_PLATE, (*groove(x)[end], -0.02)))
        room.part("GatePlate", gate_plate().light_detail(2), GATE_PLATE, casts_shadow=True)
        room.part("CabinGate", cabin_gate(past), (-0.75, 0.17, 0.72), (0, -100, 0), casts_shadow=True)
        for number, (height, notch) in enumerate(zip(ARCH_HEIGHTS, RING_CODE), 1):  # Thirty years ago the lock stood open.
            x, y = ARCH[notch]
            room.part(f"RingClue{number}", ring_bead(), (RING_LOCK[0] + x, RING_LOCK[1] + height + y, RING_LOCK[2] - 0.02))
    else:
        cage = room.part("Cabin", cabin(past), SHAFT, casts_shadow=True)
        room.part("Lever", mechanisms.lever(0.3), handled=True)
        panel = room.part("BallastBoard", ballast_board().light_detail(2), BALLAST, parent=cage, casts_shadow=True)
        room.part("BallastPeg", ballast_peg(), handled=True)
        room.part("BallastWeight", ballast_weight(), (0.36, 0.36, -0.06), parent=panel)
        for side, x in zip(("Left", "Mid", "Right"), BALLAST_SCALES):
            room.part(f"BallastNeedle{side}", needle(), (x, 0.46, -0.006), parent=panel)
        room.part("Crank", mechanisms.hand_wheel(0.16), handled=True)
        for name, position in (("TrapDoorLeft", (WELL[0] - 0.55, QUAY + 0.01, WELL[2])), ("TrapDoorRight", (WELL[0] + 0.55, QUAY + 0.01, WELL[2]))):
            side = 1 if name.endswith("Left") else -1
            room.part(name, box("Planks", 0.55, 0.05, 1.1, 0.01).at(side * 0.275, 0.025, 0), position, casts_shadow=True)
        hook = tube("Iron", [(0, 0, 0), (0, -0.08, 0), (0.05, -0.14, 0), (0.03, -0.2, 0), (-0.02, -0.17, 0)], 0.012, 5)
        room.part("WeightRope", tube("Rope", [(0, 0, 0), (0, TRAVEL, 0)], 0.024, 5) + hook, (WEIGHT_X, QUAY + 0.95, WHEEL[2]))
        room.part("BigWheel", mechanisms.gear(28, WHEEL_RADIUS, "Iron", 6), WHEEL, casts_shadow=True)
        room.part("SmallWheel", mechanisms.gear(10, 0.6, "Bronze", 4), PINION, casts_shadow=True)
        room.part("GatePlate", gate_plate().light_detail(2), GATE_PLATE, casts_shadow=True)
        room.part("CabinGate", cabin_gate(past), (-0.75, 0.17, 0.72), casts_shadow=True)
        room.part("ShedPanel", shed_panel().light_detail(2), SHED_PANEL, (0, 180, 0), casts_shadow=True)
        for number in (1, 2, 3):
            room.part(f"ShedBolt{number}", shed_bolt(), handled=True)
        room.part("ShedDoor", shed_door(2.3, 2.1).turn(y=180).light_detail(1.5), (6.45, QUAY, 1.75), casts_shadow=True)
        room.part("ShedPlaque", props.plaque(join(sign("Ink", n, 0.09).at(x) for n, x in zip(SHED_CODE, (0.14, 0, -0.14))), 0.46, 0.15, "Ivory"),
                  (5.2, QUAY + 2.25, 1.8), (0, 180, 0))
        for name, _, _ in TILES:
            room.part(f"Tile{name.capitalize()}", tile(name), handled=True)
        for name in ("TopRing", "MiddleRing", "BottomRing"):
            room.part(name, ring_bead(), handled=True)
        room.part("RingLever", mechanisms.lever(0.22), handled=True)
        room.part("Cart", counterweight(), handled=True)
        room.part("WeightRing", weight_ring(), handled=True)
        for name in ("WeightLock1", "WeightLock2", "WeightLock3"):
            room.part(name, weight_lock(), handled=True)
        room.scenery("Pillar", pillar_base().at(*PILLAR))
        for index, (name, signs) in enumerate(zip(("StackTop", "StackMid", "StackLow"), PILLAR_SIGNS)):
            room.part(name, mechanisms.stacked_stone(signs), (PILLAR[0], pillar_stone_height(index), PILLAR[2]), (0, 180, 0), casts_shadow=True)
        room.scenery("ColumnStand", column_stand().at(*COLUMN))
        for index, (name, signs, turn) in enumerate(zip(("CubeTop", "CubeMid", "CubeLow"), COLUMN_SIGNS, COLUMN_TURNS)):
            room.part(name, mechanisms.turning_cube(signs), (COLUMN[0], column_block_height(index), COLUMN[2]), (0, 180 + turn, 0), casts_shadow=True)
        room.part("CubeUpper", mechanisms.cube_collar(height=0.06), handled=True)
        room.part("CubeLower", mechanisms.cube_collar(height=-0.06), handled=True)
        room.scenery("MirrorBoard", mirror_board().turn(y=180).at(*MIRROR_RAIL).light_detail(2))
        for number, x in enumerate(MIRROR_STOPS, 1):
            room.part(f"MirrorStop{number}", mechanisms.rail_stop(), (MIRROR_RAIL[0] - x, MIRROR_RAIL[1], MIRROR_RAIL[2]), (0, 180, 0), casts_shadow=True)
            room.part(f"StopLever{number}", mechanisms.lever(0.1), handled=True)
        room.part("MirrorRider", mechanisms.rail_mirror(), handled=True)
        room.part("StackDial", mechanisms.stack_selector(PILLAR_CHOICES, 0.13), handled=True)
        room.part("StackCrank", mechanisms.hand_wheel(0.07), handled=True)
        room.scenery("BirdCageStand", cage_stand().turn(y=180).at(*BIRD_CAGE))
        room.part("BirdCage", bird_cage(), handled=True)
        for number, cube in enumerate(CAGE_GROOVES, 1):
            x, y = cage_cube_start(cube)
            room.part(f"CageCube{number}", cage_cube(), (BIRD_CAGE[0] - x, BIRD_CAGE[1] + y, BIRD_CAGE[2]), (0, 180, 0), casts_shadow=True)
        room.part("CageCatch", cage_catch(), (BIRD_CAGE[0], BIRD_CAGE[1] - 0.21, 0.675), casts_shadow=True)
        room.part("PopButton", cylinder("RedEnamel", 0.03, 0.03, 12, 0.008).facing() + disc_ring(), handled=True)
        room.scenery("AbacusStand", abacus_stand().at(*ABACUS))
        room.part("AbacusTurn", abacus_yoke(), handled=True)
        room.part("AbacusFrame", abacus_frame(), handled=True)
        room.part("AbacusBead", abacus_bead(), handled=True)
        room.part("AbacusTilt", abacus_crank(), handled=True)
        room.part("RingShutter", ring_shutter().light_detail(2), (RING_LOCK[0] - 0.37, RING_LOCK[1], RING_LOCK[2] - 0.08), casts_shadow=True)
        room.scenery("TurretPlinth", turret_plinth().at(*TURRET))
        room.part("TurretTurn", turret(), handled=True)
        room.part("TurretBar", turret_bar(), handled=True)
        for material in TURRET_BALLS:
            room.part(f"TurretBall{material}", turret_ball(material), handled=True)
        room.part("TurretButton", turret_button(), handled=True)
        room.part("WeightBar", weight_bar(), (WEIGHT_RING[0] - 0.31, WEIGHT_RING[1], WEIGHT_RING[2] + 0.08), (0, 180, 0), casts_shadow=True)
        for name, x, z in (("WellGear", YARD[0] - 3.25, YARD[2] + 0.46), ("YardGear", YARD[0] + YARD_GEAR[0], YARD[2] + YARD_GEAR[2])):
            room.scenery(name + "Post", block("Iron", 0.06, 0.3, 0.06).at(x, QUAY, z + 0.04))
            room.part(name, points_gear(), (x, QUAY + 0.42, z), (0, 180, 0), casts_shadow=True)
        room.scenery("ChalkPlan", chalk_plan().turn(y=180).at(*CHALK_PLAN))
    room.scenery("CaveDressing", sea_cave(past))
    room.scenery("QuayLamps", quay_lamps(past))
    # Light for the handled pieces in the cave and on the turret, which the light map does not reach.
    room.probes += [(-4.1, QUAY + 1.0, -3.0), (-5.2, QUAY + 1.35, -4.9), (-2.35, QUAY + 1.0, 0.6)]
    room.reflections["Cave"] = ((-4.5, QUAY + 1.2, -3.2), (-6.7, QUAY - 0.5, -6.1), (-2.3, QUAY + 3.4, -0.3))
    for light in cave_lights(past):
        room.light(*light)
    if past:
        room.light("SUN", (0, 0, 0), "fff0d8", 4.5, 2, -skies.SUN)
    else:
        room.light("SUN", (0, 0, 0), "ffb48a", 2.6, 3, -skies.SUN)
        room.light("POINT", (-1.8, QUAY + 2.6, 0.4), "ffcf9a", 60, 0.5)
        room.light("POINT", (-3.2, 3, -1.2), "ffcf9a", 40, 0.5)
        room.light("POINT", (BIRD_CAGE[0], BIRD_CAGE[1] + 0.5, BIRD_CAGE[2] + 0.45), "ffcf9a", 12, 0.2)
    room.views = {"yard": ((0, 1.6, -3.5), (0, 1.5, 3)), "quay": ((1, QUAY + 1.6, 4.5), (0, QUAY + 1, -1)),
                  "ride": ((0, -5, 1.6), (0, -5.5, 8)), "lock": ((-2.1, 1.5, -0.6), (-2.1, 1.45, 0.3)),
                  "pillar": ((-4.2, QUAY + 1.4, -1.9), (-4.4, QUAY + 0.9, -3.8)),
                  "column": ((1.4, 1.45, -0.8), (1.4, 0.85, -1.6)),
                  "abacus": ((-1.3, 1.3, -2.85), (-1.3, 0.85, -1.5)), "turret": ((-2.35, QUAY + 1.25, 2.15), (-2.35, QUAY + 0.55, 0.75)), "rail": ((-5.55, QUAY + 1.35, -5.0), (-5.55, QUAY + 1.25, -5.9)),
                  "cage": ((3.0, QUAY + 1.65, 1.45), (3.0, QUAY + 1.55, 0.7))}
    return room
