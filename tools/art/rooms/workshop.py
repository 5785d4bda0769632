"""Chapter 3: the workshop under the tower, where the Keeper was built, about the middle of its floor, in both times.

Its walls are named by where they face from the middle: north (+z) holds the gate to the drain and the safe, east the
store's cabinet, south the workbench and west the forge and the lamp. `PUZZLES` gives where each puzzle's face is, on its
wall; the scene places the moving pieces there.
"""

import random
from dataclasses import dataclass

import numpy as np

from kit import architecture as build
from kit import figures, furniture, mechanisms, props
from kit.architecture import stud
from mesh import Mesh, arc, block, board, box, cylinder, hoop, join, lathe, plate, prism, rectangle, rotation, sphere, tube
from room import Room
from symbols import BOLD_FONT, sign, text, text_width

HALF_WIDTH, HALF_DEPTH, HEIGHT = 5, 3.5, 3.8
GATE = 1.4, 2.4

CABINET_SIGNS = ("star", "key", "bell", "moon")
CABINET_CODE = ("bell", "key")  # Left dial, right dial.
SAFE_NUMERALS = ("I", "II", "III", "IV", "V", "VI", "VII")
SAFE_CODE = (3, 1, 3)  # Notches from the top, one for each drum.
DRUMS = (-0.28, -0.04, 0.2)  # Across the safe's face.
SAFE_FACE = (-0.02, 0.114)  # A drum's face: how far its middle stands off the hub across, and its radius.
SAFE_NUMERAL_RADIUS = 0.088  # From the hub to the middle of each numeral, clear of the pointer's tip.
BOX_CODE = ("left", "right", "right", "left")
LAMP_CODE = (45, -45, -45, 45, -45)
STRONGBOX_SIGNS = ("sun", "moon", "star", "eye")
CHEST_CODE = ((90, 0, 90), (90, 90))  # The left bank's switches, then the right's.
DISC_RADII = (0.1, 0.17, 0.24)  # Where each disc's mark runs, innermost first.
DISC_CODE = (0, 90, 270)  # Where each mark must stand: degrees against the clock from the top.
CHOOSER = 0.075  # The radius of the discs' chooser, whose numeral under the pointer names the disc the ring turns.
LINKS = (-3.3, -2.7)  # Across the north wall: the two linked rings of thirty years ago, at the discs' height.


@dataclass
class Wall:
    distance: float
    yaw: float
    width: float

    def place(self, mesh):
        return mesh.at(z=self.distance).turn(y=self.yaw)

    def point(self, x, y, z):
        return tuple(np.round(rotation(0, self.yaw, 0) @ (x, y, z + self.distance), 4))


NORTH, EAST, SOUTH, WEST = Wall(HALF_DEPTH, 0, 2 * HALF_WIDTH), Wall(HALF_WIDTH, 90, 2 * HALF_DEPTH), Wall(HALF_DEPTH, 180, 2 * HALF_WIDTH), Wall(HALF_WIDTH, 270, 2 * HALF_DEPTH)

# The face of each puzzle: its wall, and its middle in the wall's space (x across, y up, z out of the wall is negative).
PUZZLES = {
    "Gate": (NORTH, (0, 1.2, -0.08)),
    "Safe": (NORTH, (3, 0.75, -0.62)),
    "Cabinet": (EAST, (0, 1.25, -0.47)),
    "Box": (SOUTH, (-1.2, 1.06, -0.87)),
    "Lamp": (WEST, (2.45, 1.25, -0.12)),
    "Strongbox": (EAST, (2.3, 1.2, -0.1)),
    "Chest": (SOUTH, (-2.2, 1.05, -0.55)),
    "Discs": (NORTH, (-3.1, 1.2, -0.06)),
    "Sight": (SOUTH, (3.9, 1.35, -0.12)),
    "Zodiac": (EAST, (-2.3, 1.45, -0.05)),
    "Desk": (NORTH, (1.75, 1.15, -0.3)),  # The front of the cubby on her writing desk, thirty years ago.
    "Wall": (NORTH, (1.65, 1.45, -0.03)),  # The wall of gears, today, on a board beside the gate.
}
ZODIAC_SIGNS = ("sun", "moon", "star", "eye", "wave", "fish", "boat", "anchor", "gull", "drop", "bell", "key")
ZODIAC = 0.19  # The selector's radius: as wide as the covers' locks allow, for twelve signs that each read on their own.
CORNERS = {"LB": (-1, -1), "RB": (1, -1), "RT": (1, 1), "LT": (-1, 1)}  # The covers about the zodiac, as seen.
COVER_CODE = {"LB": 90, "RB": 315, "RT": 0, "LT": 0}  # Their final angles, against the clock.
OUTLET = (-2.9, 0.2)  # The drain's outlet low in the west wall: the middle of its sill, across and up.
SHUTTER_HOLES = (0.5, 1, 0)
# The wall of gears, in its board's space: each set's wheels, and each rod's steps from its start to its mark, as seen.
GEAR_SETS = {"Left": -0.2, "Right": 0.2}  # Across, as the player sees them.
ROD_STEPS = {"Left": 3, "Right": 2}
ROD_STEP, ROD_FOOT, ROD_LENGTH = 0.06, -0.3, 0.35  # Where along its slot each of the sight's shutters has its hole in line.


def face(name, x=0, y=0, z=0):
    wall, (fx, fy, fz) = PUZZLES[name]
    return wall.point(fx + x, fy + y, fz + z)


def dressed_wall(wall, openings=(), spans=None):
    spans = spans or [(-wall.width / 2, wall.width / 2)]
    return (build.wall("Ashlar", wall.width, HEIGHT, openings) + join(build.wainscot(*span, 0.9, "Oak") for span in spans)
            + build.moulding("Stone", wall.width, 0.3, 0.2).at(y=HEIGHT))


def cubby(x, y, z):
    """Her cubby on the writing desk, its front at z: a walnut case whose niche is lined with red cloth, with a lip that
    the perfume stands on and her letters tied up at the back. The cover hangs in front of the niche."""
    niche_bottom, niche_top = 1.03, 1.19
    niche = rectangle(0.34, niche_top - niche_bottom, x, (niche_bottom + niche_top) / 2)
    case = prism("Walnut", rectangle(0.56, 0.42, x, 1.01), -z, [niche], bevel=0.006)
    case += box("Walnut", 0.6, 0.02, -z + 0.03, 0.005).at(x, 1.22, z / 2 - 0.015)  # Its top, over the front.
    case += box("Walnut", 0.36, 0.012, 0.07, 0.003).at(x, niche_bottom - 0.006, z - 0.02)  # The lip, over the latch.
    depth = 0.2
    lining = (plate("RedCloth", niche).at(z=z + depth) + plate("RedCloth", rectangle(0.34, depth)).lying().at(x, niche_bottom + 0.001, z + depth / 2)
              + plate("RedCloth", rectangle(depth, niche_top - niche_bottom)).turn(y=-90).at(x - 0.169, (niche_bottom + niche_top) / 2, z + depth / 2)
              + plate("RedCloth", rectangle(depth, niche_top - niche_bottom)).turn(y=90).at(x + 0.169, (niche_bottom + niche_top) / 2, z + depth / 2))
    rng = random.Random("cubby")
    letters = join(box("Paper", 0.13, 0.004, 0.085, 0.001).turn(y=rng.uniform(-8, 8)).at(0, 0.002 + 0.0045 * i, 0) for i in range(4))
    letters += box("RedCloth", 0.012, 0.02, 0.09).at(0.02, 0.009, 0) + box("RedCloth", 0.135, 0.02, 0.012).at(0, 0.009, 0.01)
    return case + lining + letters.turn(y=-12).at(x - 0.085, niche_bottom + 0.001, z + 0.12) + box("Brass", 0.2, 0.012, 0.02).at(x + 0.02, y - 0.17, z - 0.005)


def safe_numerals():
    """The numerals about a drum's hub, upright at the notches where its pointer stops, in bold type as large as lets the
    widest pair at the foot keep a clear space between them."""
    angles = np.radians(30 * np.arange(len(SAFE_NUMERALS)))
    centres = SAFE_NUMERAL_RADIUS * np.stack([-np.sin(angles), np.cos(angles)], axis=1)
    widths = np.array([text_width(numeral, BOLD_FONT) for numeral in SAFE_NUMERALS])

    def clear(height):
        for (a, b), wa, wb in zip(zip(centres, centres[1:]), widths, widths[1:]):
            dx, dy = np.abs(a - b)
            if dx < (wa + wb) * height / 2 + height * 0.5 and dy < height * 1.5:
                return False
        return True

    height = next(h for h in np.arange(0.024, 0.01, -0.0005) if clear(h))
    return join(text("Ink", numeral, height / 0.7, BOLD_FONT).at(x, y, -0.0005) for numeral, (x, y) in zip(SAFE_NUMERALS, centres))


def north_wall(past):
    opening = build.arch(*GATE)
    surround = build.arch_surround(*GATE, 0.24)
    shelves = join(board("Oak", 1.6, 0.04, 0.35).at(-3, y, -0.18) for y in (1.6, 2.1))
    wares = (join(mechanisms.gear(t, r).at(-3.5 + 0.42 * i, 1.62 + r, -0.25) for i, (t, r) in enumerate(((18, 0.12), (24, 0.16), (12, 0.08), (30, 0.19))))
             + props.bottle(0.22).at(-2.4, 2.12, -0.2) + props.book_row(0.6, 0.24, 0.6).at(-3.2, 2.12, -0.2))
    x, y, _ = PUZZLES["Discs"][1]
    discs = (prism("Bronze", rectangle(1.15, 0.7), 0.03, bevel=0.01).at(x + 0.25, y - 0.05, 0.025) + mechanisms.pointer(0.04, "Gilt").at(x, y + 0.31, -0.05)
             + join(stud("Brass", 0.012).at(x + 0.25 + dx, y - 0.05 + dy, 0) for dx, dy in rectangle(1.08, 0.62))
             + mechanisms.pointer(0.03, "Gilt").at(x + 0.52, y + 0.1 + CHOOSER + 0.008, -0.075)
             + box("Brass", 0.006, 0.006, 0.07).at(x + 0.52, y + 0.1 + CHOOSER + 0.032, -0.04) + box("Iron", 0.1, 0.06, 0.02).at(x + 0.52, y - 0.22, -0.01))
    safe = block("Iron", 0.9, 1.1, 0.6, 0.02).at(3, 0, -0.3) + box("Iron", 0.96, 0.06, 0.66, 0.02).at(3, 1.13, -0.3)
    # A drum's pointer turns against the clock from the top, a notch every 30 degrees, down to the bottom, so its face
    # stands off the hub towards the numerals.
    dials = join(cylinder("Ivory", SAFE_FACE[1], 0.01, 28).facing().at(3 + x + SAFE_FACE[0], 0.75, -0.6) for x in DRUMS)
    numerals = join(safe_numerals().at(3 + x, 0.75, -0.61) for x in DRUMS)
    gauge = box("Ink", 0.05, 0.5, 0.02).at(3.385, 0.65, -0.61) + box("Brass", 0.07, 0.52, 0.01, 0.003).at(3.385, 0.65, -0.605)
    track = box("Iron", 0.05, 0.5, 0.03).at(3.5, 0.75, -0.63)
    lamp_light = props.sconce(0 if past else 10).at(1.6, 2.3)
    mesh = (dressed_wall(NORTH, [opening], [(-HALF_WIDTH, -1.0), (1.0, HALF_WIDTH)]) + surround + shelves + wares + safe + dials + numerals + gauge + track
            + lamp_light + props.sconce(0 if past else 10).at(-1.6, 2.3))
    if past:
        # Her writing desk, and on it a cubby whose niche a cover closes; a latch beside it sets how far the cover swings.
        dx, dy, dz = PUZZLES["Desk"][1]
        mesh += furniture.table(1.2, 0.6, 0.8, "Walnut").at(dx, 0, -0.35) + cubby(dx, dy, dz) + props.inkwell().at(dx - 0.45, 0.8, -0.4)
    if past:
        # The linked rings where the discs will be, the box between them in which their marks take hold, and the bead's slot.
        box_ = join(box("Gilt", w, h, 0.01).at(LINKS[0] + dx, y + dy, -0.03) for w, h, dx, dy in ((0.42, 0.012, 0.3, 0.06), (0.42, 0.012, 0.3, -0.06), (0.012, 0.12, 0.09, 0), (0.012, 0.12, 0.51, 0)))
        mesh += (prism("Walnut", rectangle(1.0, 0.62), 0.03, bevel=0.01).at(LINKS[0] + 0.3, y - 0.08, 0.025) + box_
                 + box("Iron", 0.5, 0.02, 0.02).at(LINKS[0] + 0.3, y - 0.27, -0.03))
    else:
        mesh += discs
        # Chalk where the rings hung: each mark turned toward the other.
        mesh += join(hoop("Paper", 0.15, 0.004, 24, 4).at(x_, y) + sign("Paper", "arrow", 0.05).turn(z=-90 * side).at(x_ + 0.15 * side, y)
                     for x_, side in ((LINKS[0], 1), (LINKS[1], -1)))
    if past:
        # The astronomer's sketch of the discs, set.
        sketch = join(hoop("Ink", r, 0.003, 24, 4) + sign("Ink", "star", 0.03).at(-r * np.sin(np.radians(a)), r * np.cos(np.radians(a)))
                      for r, a in zip(np.array(DISC_RADII) * 0.5, DISC_CODE))
        mesh += furniture.framed(plate("Paper", rectangle(0.3, 0.3)) + sketch.at(z=-0.002), 0.3, 0.3).at(x - 0.9, 2.65, -0.01)
        code = "   ".join(SAFE_NUMERALS[n] for n in SAFE_CODE)
        mesh += props.plaque(text("Ink", code, 0.07), 0.5, 0.16, "Brass").at(3, 1.55, -0.01)
    else:
        mesh += props.litter(1.2, 0.8, 4).at(2.2, 0, -1) + jaw_board()
    return NORTH.place(mesh)


def drain():
    """Beyond the gate: steps down into the dark."""
    shell = build.reveal("Ashlar", build.arch(GATE[0] + 0.2, GATE[1] + 0.2), 3).at(z=HALF_DEPTH + 0.2).light_detail(0.4)
    end = plate("Soot", rectangle(GATE[0] + 0.4, GATE[1] + 1.2, 0, GATE[1] / 2 - 0.6)).at(z=HALF_DEPTH + 3.2)
    return (shell + end.light_detail(0.3) + build.steps(GATE[0], 6, 0.15, 0.3).at(0, -0.9, HALF_DEPTH + 1.6).turn(y=180).at(0, 0, 2 * HALF_DEPTH + 3.2)
            + plate("Soot", rectangle(GATE[0] + 0.2, 3)).lying().at(0, -0.9, HALF_DEPTH + 2.3).light_detail(0.3))


def gate_leaf():
    width, height = GATE[0] - 0.04, GATE[1] - GATE[0] / 2
    bars = join(cylinder("Iron", 0.016, height + GATE[0] / 2 - 0.1, 6).at(x, 0.02) for x in np.linspace(0.08, width - 0.08, 8))
    rails = join(box("Iron", width, 0.05, 0.03).at(width / 2, y) for y in (0.15, 1.05, height - 0.05))
    return (bars + rails).light_detail(1.5)


def east_wall(past):
    cabinet = (block("Walnut", 1.6, 2.17, 0.5).at(z=-0.25) + block("Walnut", 1.64, 0.1, 0.54, 0.012).at(z=-0.25)
               + box("Walnut", 1.67, 0.04, 0.57, 0.012).at(0, 2.18, -0.25))
    x, y, _ = PUZZLES["Strongbox"][1]
    strongbox = (block("Stone", 1.0, y - 0.5, 0.5, 0.02).at(x, 0, -0.25) + prism("Iron", rectangle(0.9, 0.85), 0.06, bevel=0.015).at(x, y, 0.0)
                 + sign("Gilt", "sun", 0.22, 0.01).at(x, y + 0.1, -0.065) + join(mechanisms.bolt_keeper().at(x + 0.05, y + dy, -0.06) for dy in (0.25, 0, -0.25)))
    crates = furniture.barrel().at(3.1, 0, -0.45)
    zx, zy, _ = PUZZLES["Zodiac"][1]
    zodiac = (prism("Walnut", arc(0.5, steps=32), 0.04, bevel=0.01).at(zx, zy, 0.0) + mechanisms.pointer(0.04, "RedEnamel").at(zx, zy + ZODIAC + 0.025, -0.05)
              + join(box("Iron", 0.13, 0.012, 0.02).at(zx + cx * 0.26, zy + cy * 0.26 - 0.12 + dy, -0.045) for cx, cy in CORNERS.values() for dy in (0.02, -0.02)))
    if past:
        # Her drawing of the covers as they must stand.
        drawing = join(plate("Ink", arc(0.05, 20, 340, 10) + [(0, 0)]).turn(z=COVER_CODE[c] + 90).at(0.07 * cx, 0.07 * cy) for c, (cx, cy) in CORNERS.items())
        zodiac += furniture.framed(plate("Paper", rectangle(0.3, 0.3)) + drawing.at(z=-0.002), 0.3, 0.3).at(zx + 0.9, zy + 0.6, -0.01)
    bolts = props.book_pile(2).at(-2.5, 0.9, -0.5)
    mesh = dressed_wall(EAST) + cabinet + crates + strongbox + zodiac + bolts + props.sconce(0 if past else 9).at(-1.5, 2.4) + props.sconce(0 if past else 9).at(1.5, 2.4)
    if past:
        chalk = join(sign("Paper", name, 0.16).at(x, 1.95, -0.005) for name, x in zip(CABINET_CODE, (-1.25, -1.02)))
        mesh += chalk + text("Paper", "L  R", 0.08).at(-1.13, 1.73, -0.005)
    else:
        mesh += props.dust_sheet(0.6, 0.7, 0.6).at(-1.4, 0, -0.4)
    return EAST.place(mesh)


def south_wall(past):
    bench = furniture.table(3.2, 0.9, 0.95, "Oak").at(-1.2, 0, -0.5)
    tools = (props.oil_lamp(6 if past else 0).at(0.1, 0.95, -0.4) + mechanisms.gear(20, 0.1).lying().at(-0.3, 0.96, -0.55)
             + props.bottle(0.2).at(-0.55, 0.95, -0.7) + props.page().lying().at(-0.6, 0.955, -0.35))
    x, y, z = PUZZLES["Chest"][1]
    chest = block("Oak", 0.8, 0.3, 0.34, 0.01).at(x, 0.95, z) + box("Brass", 0.82, 0.02, 0.36, 0.005).at(x, 1.25, z)
    if past:
        # A note above the bench: how the chest's switches stand when it opens, left bank then right.
        arrows = join(sign("Ink", "arrow", 0.05).turn(z=-90 if angle else 0).at(-0.27 + 0.12 * i + (0.06 if i > 2 else 0), 0) for i, angle in enumerate(CHEST_CODE[0] + CHEST_CODE[1]))
        chest += props.plaque(arrows, 0.7, 0.14, "Paper").at(x, 1.7, -0.04)
    board_ = box("Oak", 2.4, 1.0, 0.03).at(-1.2, 2.0, -0.02)
    hung = join(tube("Iron", [(x, 2.3, -0.04), (x, 1.8, -0.05)], 0.01, 4) for x in np.linspace(-2.1, -0.3, 7))
    window = build.window(1.3, 1.8).at(2.2, 1.4)
    x, y, z = PUZZLES["Sight"][1]
    sight = (box("Walnut", 0.5, 0.9, 0.04, 0.01).at(x, y - 0.2, -0.02) + cylinder("Brass", 0.03, 0.16, 10).at(x, y + 0.2, -0.1)
             + lathe("Brass", [(0.05, 0), (0.04, 0.03), (0.03, 0.05)], 10).turn(x=180).at(x, y + 0.2, -0.1)
             + join(box("Iron", 0.46, 0.012, 0.03).at(x, y - 0.05 - 0.2 * i + dy, -0.06) for i in range(3) for dy in (0.03, -0.03))
             + props.lantern(20 if past else 0).at(x, y - 0.75, -0.12))
    mesh = (dressed_wall(SOUTH, [build.arch(1.3, 1.8, 2.2, 1.4)]) + window + bench + tools + chest + sight + board_ + hung + furniture.chair().turn(y=190).at(-0.4, 0, -1.3))
    if not past:
        # Where the box stood, the astronomer scratched the way of each swing.
        marks = join(sign("Paper", "arrow", 0.08).turn(z=90 if way == "left" else -90).lying().at(-1.4 + 0.13 * i, 0.953, -0.82)
                     for i, way in enumerate(BOX_CODE))
        mesh += marks + props.litter(2, 1, 5).at(-1, 0, -1.2)
    return SOUTH.place(mesh)


def west_wall(past):
    forge = (block("Stone", 1.6, 0.9, 0.9, 0.02).at(-1.6, 0, -0.45) + plate("Soot", rectangle(1.3, 0.6)).lying().at(-1.6, 0.905, -0.45)
             + lathe("Copper", [(0.5, 0), (0.2, 1.4), (0.15, 2.9)], 12).at(-1.6, 0.9, -0.3))
    if past:
        forge += props.fire(25).at(-1.6, 0.9, -0.45)
    lamp_panel = box("Walnut", 1.1, 0.4, 0.04).at(PUZZLES["Lamp"][1][0], 1.25, -0.02) + cylinder("Brass", 0.06, 1.75, 12).at(1.6, 0.12, -0.35)
    lamp_panel += lathe("Brass", [(0.3, 0), (0.28, 0.08), (0.07, 0.14), (0, 0.14)], 14).at(1.6, 0, -0.35)
    stand = figures.keeper_stand().at(0, 0, -0.8)
    ox, oy = OUTLET
    outlet = build.arch(0.6, 0.7, ox, oy)
    niche = (plate("Soot", rectangle(0.7, 0.8, ox, oy + 0.35)).at(z=0.3) + plate("Stone", rectangle(0.6, 0.3)).lying().at(ox, oy, 0.15)
             + build.arch_surround(0.6, 0.7, 0.16).at(ox, oy) + props.litter(0.4, 0.25, 2).at(ox, oy + 0.005, 0.12))
    wall_ = build.wall("Ashlar", WEST.width, HEIGHT, [outlet], 0.3) + join(build.wainscot(*span, 0.9, "Oak") for span in ((-3.5, ox - 0.5), (ox + 0.5, 3.5)))
    wall_ += build.moulding("Stone", WEST.width, 0.3, 0.2).at(y=HEIGHT)
    mesh = wall_ + niche + forge + lamp_panel + stand + props.sconce(0 if past else 8).at(0, 2.6)
    if past:
        mesh += figures.keeper_body().at(0, 0, -0.8)
    else:
        marks = join(sign("Gilt", "arrow", 0.07).turn(z=-90 if angle > 0 else 90).at(PUZZLES["Lamp"][1][0] - 0.4 + 0.2 * i, 1.62, -0.045) for i, angle in enumerate(LAMP_CODE))
        mesh += marks + props.dust_sheet(0.5, 1.3, 0.5).at(0, 0, -0.8)
    return WEST.place(mesh)


def floor_and_ceiling(past):
    ground = build.floor("Flagstones", 2 * HALF_WIDTH, 2 * HALF_DEPTH)
    ceiling = build.beamed_ceiling(2 * HALF_WIDTH, 2 * HALF_DEPTH, 6).at(y=HEIGHT)
    lamps = join(props.lantern(60 if past else 0).at(x, HEIGHT - 0.9, 0) for x in (-2.5, 2.5))
    mesh = ground + ceiling + lamps
    if not past:
        rubble = join(build.rock(s * 1.5, s, s * 1.2, 6).made_of(Rock="Stone").at(random.gauss(-3.4, 0.3), 0, random.gauss(1.8, 0.3)) for s in np.linspace(0.05, 0.2, 6))
        mesh += rubble + props.litter(3, 2, 8).at(1, 0, -0.5) + furniture.crate(0.5).turn(y=30).at(-4, 0, -2.6)
    else:
        mesh += props.potted_fern(0.8).at(-4.3, 0, 2.9) + furniture.crate(0.5).turn(y=10).at(-4, 0, -2.6)
    return mesh


def add_parts(room, past):
    """What moves, and what the player turns."""
    if past:
        # The hexagonal box on the bench, and the dial on its front that swings either way.
        hexagon = lathe("Walnut", [(0.001, 0), (0.2, 0), (0.2, 0.22), (0.001, 0.22)], 6)
        room.part("BoxBody", (hexagon + hoop("Brass", 0.2, 0.012, 6).lying().at(y=0.22)).light_detail(2), SOUTH.point(-1.2, 0.95, -0.65), (0, 180, 0), casts_shadow=True)
        room.part("BoxLid", lathe("Brass", [(0.001, 0), (0.19, 0), (0.17, 0.03), (0.001, 0.04)], 6).light_detail(2), (0, 0.22, 0), parent=room.parts["BoxBody"])
        room.part("BoxDial", (mechanisms.dial(("arrow", "bar", "arrow", "bar"), 0.07, "Brass", "Walnut", "Gilt")).light_detail(2), face("Box"), (0, 180, 0), handled=True)
        # The lamp's five handles, and the tubes that they drive out of its column.
        # Each tube stands in the one before it, so that each rises out of it.
        parent, position = None, WEST.point(1.6, 1.5, -0.35)
        for i in range(5):
            room.part(f"LampHandle{i + 1}", mechanisms.lever(0.14).light_detail(2), face("Lamp", -0.4 + 0.2 * i, 0, -0.03), (0, 270, 0), handled=True)
            tube_ = cylinder("Brass", 0.05 - 0.007 * i, 0.36, 10) + hoop("Bronze", 0.052 - 0.007 * i, 0.008, 12, 4).lying().at(y=0.36)
            if i == 4:
                tube_ += lathe("LampGlass", [(0.001, 0.36), (0.1, 0.42), (0.12, 0.52), (0.07, 0.6), (0.001, 0.62)], 14)
            parent = room.part(f"LampTube{i + 1}", tube_.light_detail(1.5), position, parent=parent)
            position = (0, 0.01, 0)
        # The linked rings, each with its mark, and the bead whose slot their marks set.
        x, y, z = PUZZLES["Discs"][1]
        for i, lx in enumerate(LINKS):
            link = mechanisms.ring(("bar", "drop", "bar", "drop"), 0.08, 0.15, "Brass", "GreenEnamel", "Gilt") + sign("RedEnamel", "arrow", 0.05).at(0, 0.115, -0.03)
            room.part(f"Link{i + 1}", link.light_detail(2), NORTH.point(lx, y, z - 0.02), handled=True)
        room.part("LinkBead", sphere("Brass", 0.022, 10).light_detail(2), NORTH.point(LINKS[0] + 0.15, y - 0.27, z - 0.04), handled=True)
        # The cubby's cover, which turns up from a pivot at its top left, its latch, the perfume in the niche and the star on top.
        dx, dy, dz = PUZZLES["Desk"][1]
        cover = box("Bronze", 0.36, 0.28, 0.012, 0.004).at(0.18, -0.14) + sign("Gilt", "moon", 0.08).at(0.18, -0.14, -0.008) + cylinder("Brass", 0.015, 0.02, 8).facing()
        room.part("DeskCover", cover.light_detail(2), NORTH.point(dx - 0.18, dy + 0.14, dz - 0.07), handled=True)
        room.part("DeskLatch", (box("Brass", 0.05, 0.02, 0.015, 0.004) + furniture.knob("Brass", 0.01).at(z=-0.008)).light_detail(2),
                  NORTH.point(dx - 0.06, dy - 0.17, dz - 0.02), handled=True)
        room.part("Perfume", props.bottle(0.12, "BottleGlass").light_detail(2), NORTH.point(dx + 0.08, dy - 0.12, dz - 0.035))
        room.part("Ornament", sign("Gilt", "star", 0.09, 0.012).turn(x=-70).light_detail(2), NORTH.point(dx + 0.15, 1.245, dz + 0.12))
        room.part("BoxKey", (cylinder("Brass", 0.01, 0.12, 6) + sign("Gilt", "star", 0.06).at(y=0.14) + sign("Gilt", "star", 0.06).turn(y=180).at(y=0.14)).light_detail(2),
                  SOUTH.point(-1.2, 0.97, -0.65))
        return
    add_jaw_circle(room)
    # The wall of gears: its board with a gilt mark where each rod's head must stand, each set's wheels and levers, and the rods.
    bx, by, bz = PUZZLES["Wall"][1]
    board_ = box("Walnut", 1.07, 0.72, 0.03, 0.006).at(z=0.015) + hoop("Brass", 0.012, 0.004, 8, 4).facing().at(0, 0.33, -0.002)
    for side, across in GEAR_SETS.items():
        rod_x = 2 * across  # Each rod stands outside its set.
        head = ROD_FOOT + ROD_LENGTH + ROD_STEP * ROD_STEPS[side]
        board_ += sign("Gilt", "star", 0.045).at(rod_x * 1.125, head, -0.002)
        board_ += join(box("Iron", 0.1, 0.024, 0.004, 0.002).at(across + dx, -0.26, -0.002) for dx in (0.06, -0.06))
        board_ += box("Iron", 0.03, 0.5, 0.004).at(rod_x, 0, -0.002)
        room.part(f"Wall{side}Big", mechanisms.gear(16, 0.1).light_detail(2), NORTH.point(bx + across, by + 0.06, bz - 0.02))
        room.part(f"Wall{side}Small", mechanisms.gear(10, 0.055, "Bronze", 4).light_detail(2), NORTH.point(bx + across, by - 0.1, bz - 0.035))
        for lever, dx in (("L", -0.06), ("R", 0.06)):
            room.part(f"Wall{side}Lever{lever}", mechanisms.push_knob().light_detail(2), NORTH.point(bx + across + dx * 0.5, by - 0.26, bz - 0.004), handled=True)
        rack = mechanisms.rack(ROD_LENGTH)
        # Each rod stands in a frame whose z is up, along which the wheels push it.
        frame = room.part(f"Wall{side}RodFrame", Mesh(), NORTH.point(bx + rod_x, by + ROD_FOOT, bz - 0.02), (-90, 0, 0))
        room.part(f"Wall{side}Rod", (rack if rod_x > 0 else rack.turn(z=180)).light_detail(2), parent=frame)
    room.part("WallBoard", board_, NORTH.point(bx, by, bz))
    # The gate, its three bars and the linkage behind it that only the eyepiece shows.
    room.part("GateLeaf", gate_leaf(), NORTH.point(-GATE[0] / 2 + 0.02, 0, 0.05), casts_shadow=True)
    room.part("GateLinkage", tube("Starlight", [(-0.12, 1.2, 0.08), (0.2, 1.2, 0.1), (0.45, 1.6, 0.1), (0.6, 1.95, 0.1)], 0.012, 4) + sign("Starlight", "diamond", 0.06).at(0.6, 1.98, 0.08),
              NORTH.point(0, 0, 0))
    # The safe's door, its three drums and the gauge's float.
    room.part("SafeDoor", box("Iron", 0.7, 0.3, 0.03, 0.01).at(x=0.35), NORTH.point(3 - 0.35, 0.28, -0.615), casts_shadow=True)
    for i, x in enumerate(DRUMS):
        room.part(f"SafeDrum{i + 1}", (box("RedEnamel", 0.012, 0.062, 0.005).at(y=0.031) + cylinder("Brass", 0.02, 0.01, 10).facing()).light_detail(2),
                  NORTH.point(3 + x, 0.75, -0.622))
    room.part("SafeFloat", box("Gilt", 0.04, 0.03, 0.01, 0.004), NORTH.point(3.385, 0.45, -0.622))
    # The strongbox's three knobs, and the cams behind its door that only the eyepiece shows.
    for i, dy in enumerate((0.25, 0, -0.25)):
        room.part(f"StrongboxKnob{i + 1}", mechanisms.dial(STRONGBOX_SIGNS, 0.055, "Iron", "Ivory").light_detail(2), face("Strongbox", 0.3, dy, -0.02), (0, 90, 0), handled=True)
    cams = join((plate("Starlight", arc(0.07, 30 + 90 * i, 330 + 90 * i, 12) + [(0, 0)]).at(0.3, dy) + tube("Starlight", [(0.23, dy, 0), (-0.1 + 0.05 * i, dy, 0)], 0.006, 4))
                for i, dy in enumerate((0.25, 0, -0.25)))
    room.part("StrongboxCams", cams, face("Strongbox", 0, 0, 0.12), (0, 90, 0))
    # The chest's switches, left bank and right, and the latch on its lid that each drives.
    for i in range(5):
        across = -2.49 + 0.12 * i + (0.06 if i > 2 else 0)
        room.part(f"ChestSwitch{i + 1}", mechanisms.lever(0.11).light_detail(2), SOUTH.point(across, 1.06, -0.73), (0, 180, 0), handled=True)
        room.part(f"ChestLatch{i + 1}", box("Brass", 0.03, 0.012, 0.06, 0.004).light_detail(2), SOUTH.point(across, 1.267, -0.6), (0, 180, 0))
    # The three discs, each with its mark, the main ring that turns the chosen one, and the chooser.
    x, y, z = PUZZLES["Discs"][1]
    for i, (radius, start) in enumerate(zip(DISC_RADII, (90, 180, 0))):
        # The rim runs along the band's outer edge, so that the ivory star on the band's middle stands clear of it.
        disc = hoop("Brass" if i % 2 else "Bronze", radius + 0.03, 0.008, 32, 4) + plate("Ink" if i % 2 else "BlueEnamel", arc(radius + 0.03, steps=32), [arc(radius - 0.03, steps=32)])
        room.part(f"Disc{i + 1}", (disc + sign("Ivory", "star", 0.05).at(0, radius, -0.002).turn(z=start)).light_detail(2), NORTH.point(x, y, z - 0.01 * i))
    room.part("DiscRing", hoop("Brass", 0.3, 0.025, 36, 6).light_detail(2), NORTH.point(x, y, z - 0.03), handled=True)
    room.part("DiscChooser", mechanisms.dial(("I", "II", "III", "bar"), CHOOSER).light_detail(2), NORTH.point(x + 0.52, y + 0.1, -0.07), handled=True)
    room.part("DiscButton", cylinder("RedEnamel", 0.03, 0.02, 12).facing().light_detail(2), NORTH.point(x + 0.52, y - 0.22, -0.08))
    # The outlet's barred flap, which hangs from a pivot at its top right, and the loose bars behind it that jump when it drops.
    ox, oy = OUTLET
    flap = (join(box("Iron", 0.02, 0.5, 0.02).at(-0.06 - 0.09 * i, -0.27) for i in range(5)) + join(box("Iron", 0.46, 0.03, 0.025).at(-0.24, dy) for dy in (-0.03, -0.5))
            + cylinder("Iron", 0.03, 0.04, 10).facing())
    room.part("Grate", flap.light_detail(2), WEST.point(ox + 0.24, oy + 0.55, -0.04), (0, 270, 0), handled=True)
    bars = join(cylinder("Iron", 0.012, 0.5, 6).turn(z=90).at(0, 0.012 + 0.025 * (i % 2), 0.04 * i) for i in range(5))
    room.part("SewerBars", bars.light_detail(1.5), WEST.point(ox, oy + 0.01, 0.1), (0, 270, 0))
    # The sight's three shutters, each with its hole somewhere along it.
    sx, sy, sz = PUZZLES["Sight"][1]
    for i, hole in enumerate(SHUTTER_HOLES):
        shutter = (plate("Bronze", rectangle(0.5, 0.045), [arc(0.016, steps=12, centre=(0.1 - 0.2 * hole, 0))]) + furniture.knob("Brass", 0.012).at(0.22, 0, -0.003))
        room.part(f"Shutter{i + 1}", shutter.light_detail(2), SOUTH.point(sx - 0.1, sy - 0.05 - 0.2 * i, -0.07), (0, 180, 0), handled=True)
    # The zodiac's selector and its four covers, each with a notch that shows how it stands.
    zx, zy, zz = PUZZLES["Zodiac"][1]
    room.part("ZodiacSelector", mechanisms.dial(ZODIAC_SIGNS, ZODIAC, "Brass", "BlueEnamel", "Gilt").light_detail(2), EAST.point(zx, zy, zz - 0.02), (0, 90, 0), handled=True)
    face_ = room.part("ZodiacFace", Mesh(), EAST.point(zx, zy, zz - 0.01), (0, 90, 0))  # The covers turn about its z.
    for corner, (cx, cy) in CORNERS.items():
        cover = plate("Bronze", arc(0.09, 20, 340, 16) + [(0, 0)]).turn(z=90) + plate("Ink", arc(0.085, steps=16)).at(z=0.004) + stud("Brass", 0.012)
        room.part(f"Cover{corner}", cover.light_detail(2), (cx * 0.26, cy * 0.26, 0), parent=face_)
        room.part(f"CoverLock{corner}", (box("Brass", 0.06, 0.02, 0.015, 0.004) + furniture.knob("Brass", 0.01).at(z=-0.008)).light_detail(2),
                  EAST.point(zx + cx * 0.26 - 0.03, zy + cy * 0.26 - 0.12, zz - 0.05), (0, 90, 0), handled=True)
    # The cabinet's doors and its dials.
    room.part("CabinetLeftDoor", box("Oak", 0.7, 1.9, 0.03, 0.008).at(0.35, 0.95), EAST.point(-0.72, 0.2, -0.52), (0, 90, 0), casts_shadow=True)
    room.part("CabinetRightDoor", box("Oak", 0.7, 1.9, 0.03, 0.008).at(-0.35, 0.95), EAST.point(0.72, 0.2, -0.52), (0, 90, 0), casts_shadow=True)
    for side, x in (("Left", 0.38), ("Right", -0.38)):
        room.part(f"Cabinet{side}Dial", mechanisms.dial(CABINET_SIGNS, 0.1).light_detail(2), (x, 1.25, -0.02), parent=room.parts[f"Cabinet{side}Door"], handled=True)


def add_light(room, past):
    if past:
        room.light("SUN", (0, 0, 0), "ffe8c0", 3.5, 2, (-0.4, -0.6, 0.7))
        room.light("AREA", SOUTH.point(2.2, 1.6, 0.2), "fff0d8", 90, 1.3, (0, -0.2, 1))
        room.light("POINT", (0, 3, 0), "ffe0b8", 160, 1)
    else:
        room.light("AREA", SOUTH.point(2.2, 1.6, 0.2), "8ea6ff", 35, 1.3, (0, -0.2, 1))
        room.light("POINT", (-1, 3.2, 0.5), "ffd8a8", 120, 0.8)
        room.light("POINT", (2.5, 2.6, 1.8), "ffd0a0", 60, 0.5)


def workshop(past):
    random.seed("workshop")
    room = Room("WorkshopPast", (0, 0, 200), "Day", ambient="302c28", exposure=1.8) if past else Room("Workshop", exposure=1.5)
    room.reflections = {"": ((0, 1.6, 0), (-HALF_WIDTH, 0, -HALF_DEPTH), (HALF_WIDTH, HEIGHT, HALF_DEPTH))}
    room.probes = [(x, 1.5, z) for x in (-3, 0, 3) for z in (-2, 1.5)]
    unlit = {"LampGlass": "Ivory", "Flame": "Ink"} if past else {}
    room.scenery("North", north_wall(past).made_of(**unlit))
    room.scenery("Drain", drain())
    room.scenery("East", east_wall(past).made_of(**unlit))
    room.scenery("South", south_wall(past).made_of(**unlit))
    room.scenery("West", west_wall(past).made_of(**unlit))
    room.scenery("Floor", floor_and_ceiling(past).made_of(**unlit))
    add_parts(room, past)
    add_light(room, past)
    for name, eye, target in (("north", (0, 1.6, -1.8), (0, 1.4, 3.5)), ("east", (-1.5, 1.6, 0), (5, 1.3, 0)),
                              ("south", (0, 1.6, 1.5), (-1, 1.1, -3.5)), ("west", (1.5, 1.6, 0), (-5, 1.4, 0))):
        room.views[name] = eye, target
    return room


# The jaw circle, today, on a board between the gate and the discs: a turning circle with four jaws, four fixed jaws
# about it, and three stones that are pushed from jaw to jaw. Its board's corner bears the sketch of where they rest.
JAW_CENTRE = (-1.62, 1.43)  # Across and up the north wall.
JAW_RADII = (0.14, 0.38)  # The seats of the circle's jaws and of the fixed ones.
JAW_DEPTH = -0.07  # Of the stones' middles, out of the wall.
JAW_STONES = {"Sun": "RedEnamel", "Moon": "BlueEnamel", "Star": "GreenEnamel"}
JAW_CODE = {"Moon": 0, "Star": 270, "Sun": 180}  # Where each stone must rest: degrees clockwise from the top, as seen.


def jaw_board():
    """The board, the fixed jaws' brackets and the channels between them, and the sketch in its corner."""
    cx, cy = JAW_CENTRE
    inner, outer = JAW_RADII
    board_ = prism("Walnut", rectangle(1.1, 0.96), 0.03, bevel=0.008) + hoop("Brass", 0.27, 0.004, 48, 4).at(z=-0.03)
    for angle in (0, 90, 180, 270):
        bracket = (prism("Iron", rectangle(0.12, 0.13, 0, outer + 0.005), 0.012, bevel=0.003).at(z=-0.03)
                   + plate("Ink", rectangle(0.045, outer - inner - 0.02, 0, (inner + outer) / 2 + 0.03)).at(z=-0.0305)
                   + join(stud("Brass", 0.008).at(dx, outer + 0.055, -0.042) for dx in (-0.045, 0.045)))
        board_ += bracket.turn(z=-angle)
    sketch = hoop("Ink", 0.05, 0.003, 24, 4) + join(box("Ink", 0.006, 0.018, 0.001).at(0, 0.062).turn(z=-a) for a in (0, 90, 180, 270))
    sketch += join(sign(JAW_STONES[name], name.lower(), 0.048).at(0.095 * np.sin(np.radians(a)), 0.095 * np.cos(np.radians(a)))
                   for name, a in JAW_CODE.items())
    board_ += props.plaque(sketch, 0.25, 0.25, "Paper").at(-0.39, 0.32, -0.03)
    # The bolt's staples, on the board's edge and on the gate's jamb.
    board_ += join(box("Iron", 0.03, 0.06, 0.02, 0.004).at(x, 0.53, -0.085) for x in (0.5, 0.82))
    return board_.at(cx, cy)


def jaw_claw():
    """One half of a jaw, about its pivot behind a seat's left side; it closes by turning clockwise."""
    finger = tube("Brass", [(0, 0, 0), (-0.007, 0.025, 0), (-0.003, 0.05, 0), (0.009, 0.068, 0)], 0.0065, 6)
    return finger + sphere("Brass", 0.0075, 8).at(0.009, 0.068) + cylinder("Iron", 0.01, 0.014, 8).facing().at(z=0.007)


def add_jaw_circle(room):
    cx, cy = JAW_CENTRE
    inner, outer = JAW_RADII
    circle = (prism("Bronze", arc(0.25, steps=48), 0.02, bevel=0.004).at(z=0.01) + hoop("Gilt", 0.25, 0.006, 48, 6).at(z=-0.01)
              + cylinder("Brass", 0.05, 0.02, 16, 0.005).facing().at(z=-0.01) + stud("Gilt", 0.02).at(z=-0.03)
              + join(plate("Iron", rectangle(0.05, 0.17, 0, 0.16)).at(z=-0.0105).turn(z=-a) for a in (0, 90, 180, 270))
              + join(stud("Brass", 0.007).at(0, 0.225, -0.011).turn(z=-a) for a in range(45, 360, 90)))
    room.part("JawCircle", circle.light_detail(2), NORTH.point(cx, cy, -0.04), handled=True)
    room.part("JawClawA", jaw_claw().light_detail(3), NORTH.point(cx - 0.3, cy + 0.6, JAW_DEPTH), handled=True)
    room.part("JawClawB", jaw_claw().scale(1, 1, -1).light_detail(3), NORTH.point(cx + 0.3, cy + 0.6, JAW_DEPTH), handled=True)
    # A stone's face shows its sign; a pusher follows a stone out of its jaw, and goes home once the stone is taken.
    for i, (name, colour) in enumerate(JAW_STONES.items()):
        stone = (cylinder("Ivory", 0.03, 0.024, 18, 0.004).facing().at(z=0.012) + hoop("Brass", 0.03, 0.003, 18, 4).at(z=-0.012)
                 + sign(colour, name.lower(), 0.036).at(z=-0.0125))
        room.part(f"JawStone{name}", stone.light_detail(3), NORTH.point(cx - 0.2 + 0.2 * i, cy + 0.7, JAW_DEPTH), handled=True)
    pusher = box("Brass", 0.034, 0.012, 0.018, 0.003) + cylinder("Iron", 0.004, 0.04, 6).turn(z=180).at(y=-0.006)
    room.part("JawPusher", pusher.light_detail(3), NORTH.point(cx, cy + 0.8, JAW_DEPTH), handled=True)
    # The bolt that the solved circle draws back from the gate's jamb.
    bolt = box("Iron", 0.56, 0.035, 0.022, 0.006) + furniture.knob("Iron", 0.012).at(-0.22, 0, -0.011)
    room.part("JawBolt", bolt.light_detail(2), NORTH.point(cx + 0.68, cy + 0.53, -0.085))
