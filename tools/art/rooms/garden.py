"""Chapter 2: the astronomer's walled garden behind the star gate, with its fountain, her glasshouse along the east wall
and the folly tower in the north-west corner, in both times.

The garden runs from the star gate's wall (z = -5) to the garden gate (z = 9), and from x = -7 to x = 7. Every lock
stands in one time only; `LOCKS` says which, and what opens it. Its clue stands above the same spot in the other time.
"""

import random
from dataclasses import dataclass
from typing import Callable

import numpy as np
from mathutils import Vector, noise

import skies
from kit import architecture as build
from kit import furniture, locks, mechanisms, props
from mesh import Mesh, arc, block, board, box, cylinder, evenly, hoop, join, lathe, plate, prism, rectangle, sheet, sphere, tube
from room import Room
from symbols import sign

SOUTH, NORTH, HALF_WIDTH, WALL_HEIGHT = -5.0, 9.0, 7.0, 3.2
GALLERY, GALLERY_RADIUS = 6.2, 2.1  # The folly's gallery: its floor and its edge.
GATE_WIDTH, GATE_HEIGHT = 2.4, 2.5
FOUNTAIN = (0, 0, 2.6)
GLASSHOUSE = (5.0, 0, 5.0)  # The middle of its floor; it is 4 m wide and 6 m deep.
TOWER = (-5.3, 0, 7.3)

BLOOMS = ("sun", "drop", "pine", "bell", "moon", "star")
HEAVENS = ("eye", "sun", "drop", "moon", "hourglass", "star")
BIRDS = ("gull", "star", "sun", "drop", "eye", "bell")


@dataclass
class Lock:
    past: bool
    position: tuple  # The middle of its face.
    yaw: float  # 0 faces the player who looks north.
    tilt: float
    build: Callable  # Gives the housing and the rings.
    signs: tuple
    code: tuple  # The signs to set, in the order the clue gives them.
    clue_at: tuple


def stacked_dials(signs, radius):
    """Two dials one above the other, read under their pointers."""
    housing, rings = locks.dial_row(signs, 2, radius)
    for ring, y in zip(rings, (radius * 1.15, -radius * 1.15)):
        ring.position = (0, y, 0)
    housing = join(mechanisms.pointer(radius * 0.4).at(0, y + radius * 1.02) for y in (radius * 1.15, -radius * 1.15))
    return locks.backplate(radius * 2.7, radius * 5.2, "Bronze").at(z=0.02) + housing, rings


def flower_plate(signs, radius):
    """Two dials on the leaves of a bronze flower."""
    housing, rings = locks.dial_row(signs, 2, radius, "Brass", "Ivory", "RedEnamel")
    petals = join(prism("RedEnamel", [(0, 0), (radius * 0.5, radius * 1.2), (0, radius * 2.1), (-radius * 0.5, radius * 1.2)], 0.015, bevel=0.005)
                  .turn(z=a).at(z=0.03) for a in range(0, 360, 45))
    stem = box("GreenEnamel", 0.03, 0.7, 0.02).at(0, -0.55, 0.03) + join(prism("GreenEnamel", [(0, 0), (0.14, 0.05), (0.2, 0.12), (0.06, 0.08)], 0.012)
                                                                        .scale(s, 1, 1).at(0, -0.5, 0.03) for s in (1, -1))
    return housing + petals + stem + sphere("Gilt", radius * 0.35, 10).scale(1, 1, 0.5).at(z=0.01), rings


def fenix_stele(signs, radius):
    """Three rings within one another on a bird of fire."""
    housing, rings = locks.concentric(signs, 3, radius, ["RedEnamel", "Ink", "RedEnamel"], "Brass", "Gilt")
    wings = join(prism("Copper", [(radius * 0.9, 0), (radius * 1.45, radius * 0.95), (radius * 1.3, radius * 0.35), (radius * 1.45, radius * 0.1),
                                  (radius * 1.2, -radius * 0.2), (radius * 1.3, -radius * 0.45), (radius * 0.9, -radius * 0.3)], 0.02, bevel=0.006)
                 .scale(s, 1, 1).at(z=0.035) for s in (1, -1))
    tail = prism("Copper", [(0, -radius * 0.95), (radius * 0.45, -radius * 1.9), (0, -radius * 1.6), (-radius * 0.45, -radius * 1.9)], 0.02, bevel=0.006)
    return housing + wings + tail.at(z=0.035), rings


def gate_plate(signs, radius):
    """The gate's lock, on a plate across the meeting of its leaves."""
    housing, rings, hanging = locks.hanging_rings(signs, 3, radius, ["GreenEnamel", "Ink", "GreenEnamel"])
    for ring, signs_of_ring in zip(rings, hanging):
        ring.hanging = signs_of_ring
    return housing + locks.backplate(radius * 2.3, radius * 2.3), rings


SHAPES = ("sun", "moon", "bell", "star", "eye")  # Shape01 to Shape05, left to right.
SHAPES_ORDER = ("sun", "star", "eye", "moon")
TOWER_TABLE = (TOWER[0], GALLERY, TOWER[2] - 1.65)  # On the gallery, on the side toward the garden.
TABLE_SIGNS = ("drop", "pine", "bell", "sun", "moon")  # Round the glasshouse table, clockwise from the back.
TABLE_ORDER = ("pine", "moon", "drop", "sun", "bell")
ROUND_TABLE = (GLASSHOUSE[0], 0, GLASSHOUSE[2])
VALVES = (GLASSHOUSE[0] - 2.1, 1.05, GLASSHOUSE[2] - 1.5)  # On the glasshouse's west side, toward the garden.


def shape_table(room):
    """A stone table on the gallery with five shapes that press in, and the order to press them written on its edge."""
    top = room.part("ShapeTable", (block("Stone", 0.9, 0.9, 0.45, 0.02) + box("Stone", 1.0, 0.06, 0.55, 0.015).at(y=0.9)).light_detail(1.5),
                    TOWER_TABLE, casts_shadow=True)
    for i, name in enumerate(SHAPES, 1):
        knob = cylinder("Bronze", 0.07, 0.05, 16, 0.01) + sign("Gilt", name, 0.09).lying().at(y=0.051)
        room.part(f"Shape0{i}", knob.light_detail(3), (0.17 * (i - 3), 0.93, 0.02), parent=top)
    order = locks.clue(SHAPES_ORDER, "Ink", 0.07)
    room.part("ShapeClue", props.plaque(order, 0.45, 0.16, "Ivory").light_detail(3), (0, 0.7, -0.236), parent=top, casts_shadow=True)


def symbol_table(room):
    """The glasshouse's round table: five stone signs that press down, each between two brass latches that close on it."""
    table = room.part("SymbolTable", (furniture.round_table(0.45, 0.78).made_of(Walnut="Stone")).light_detail(1.5), ROUND_TABLE, casts_shadow=True)
    for i, name in enumerate(TABLE_SIGNS, 1):
        angle = np.radians(72 * (i - 1))
        x, z = 0.3 * np.sin(angle), 0.3 * np.cos(angle)
        room.part(f"TableSign{i}", (cylinder("Stone", 0.06, 0.04, 12, 0.008) + sign("Gilt", name, 0.075).lying().at(y=0.041)).light_detail(3),
                  (x, 0.79, z), (0, 72 * (i - 1), 0), table)
        for side, offset in (("L", -1), ("R", 1)):
            room.part(f"TableSign{i}{side}", box("Brass", 0.03, 0.012, 0.05, 0.003).light_detail(3),
                      (x + offset * 0.09 * np.cos(angle), 0.785, z - offset * 0.09 * np.sin(angle)), (0, 72 * (i - 1), 0), table)


def table_clue():
    """Painted on the table of the past: the order of the signs."""
    return plate("Ivory", arc(0.2, steps=20)).lying().at(y=0.781) + locks.clue(TABLE_ORDER, "Ink", 0.055).lying().at(0, 0.783, 0)


def valve_panel(room):
    """Three valves on a copper pipe: the middle one turns its channel to feed the sun's valve or the moon's."""
    pipe = (box("Copper", 0.9, 0.05, 0.05, 0.01).at(z=0.04) + locks.backplate(1.0, 0.4, "Verdigris")
            + sign("Gilt", "sun", 0.07).at(-0.3, 0.16, -0.005) + sign("Gilt", "moon", 0.07).at(0.3, 0.16, -0.005))
    panel = room.part("ValvePanel", pipe.light_detail(2), VALVES, (0, 90, 0), casts_shadow=True)
    for i, x in enumerate((-0.3, 0, 0.3), 1):
        wheel = mechanisms.hand_wheel(0.11, "Bronze") if i != 2 else (mechanisms.disc("Bronze", 0.12, 0.03) + box("Ink", 0.03, 0.11, 0.01).at(z=-0.031)
                                                                    + sign("Gilt", "sun", 0.04).at(0, 0.085, -0.032) + sign("Silver", "moon", 0.04).at(0, -0.085, -0.032))
        room.part(f"Valve{i}", wheel.light_detail(3), (x, 0, -0.03), parent=panel, handled=True)


HERBARIUM = (4.4, 0.95, 7.62)  # The bottom middle of its ball run's back board, which faces the glasshouse's door side.
HERB_SLOPE_TOP, HERB_SLOPE_TROUGH = 3.0, 1.5  # Degrees: the top ramp falls to the right, the trough rises to the left.
HERB_ORDER = ("red", "green", "red")  # The path that each phase's ball must take.
HERB_SPECIMENS = ("pine", "bell", "sun")


def herb_ramp(material, x0, x1, y_left, slope, thickness=0.01):
    """A strip across the ball's slot whose top runs from (x0, y_left) down to the right by `slope` degrees."""
    length = x1 - x0
    middle = (x0 + x1) / 2
    top = y_left - (middle - x0) * np.tan(np.radians(slope))
    return box(material, length, thickness, 0.03, 0.002).turn(z=-slope).at(middle, top - thickness / 2, -0.015)


def herbarium_run():
    """The ball run behind the herbarium's glass, in the board's own space: the feed tube and the plunger's trough at the
    bottom, the top ramp with its two gated holes, the red floor to the left and the green one to the right, the
    rejects' tray, and the three windows under their covers."""
    back = box("Ivory", 0.96, 0.74, 0.02).at(0, 0.37, 0.01)
    frame = (box("Walnut", 0.06, 0.86, 0.08, 0.01).at(0.51, 0.37, -0.01).mirrored()
             + box("Walnut", 1.08, 0.06, 0.08, 0.01).at(0, 0.77, -0.01) + box("Walnut", 1.08, 0.05, 0.08, 0.01).at(0, -0.025, -0.01))
    top = (herb_ramp("Brass", -0.40, -0.14, 0.60, HERB_SLOPE_TOP)
           + herb_ramp("Brass", -0.08, 0.14, 0.60 - 0.32 * np.tan(np.radians(HERB_SLOPE_TOP)), HERB_SLOPE_TOP)
           + herb_ramp("Brass", 0.20, 0.40, 0.60 - 0.60 * np.tan(np.radians(HERB_SLOPE_TOP)), HERB_SLOPE_TOP)
           + box("Brass", 0.01, 0.08, 0.03).at(0.405, 0.59, -0.015))
    floors = (herb_ramp("RedEnamel", -0.40, -0.02, 0.45, -HERB_SLOPE_TOP) + herb_ramp("GreenEnamel", 0.06, 0.40, 0.47, HERB_SLOPE_TOP)
              + box("Brass", 0.01, 0.09, 0.03).at(-0.055, 0.525, -0.015)
              + box("Brass", 0.01, 0.14, 0.03).at(-0.455, 0.43, -0.015) + box("Brass", 0.01, 0.14, 0.03).at(0.455, 0.43, -0.015)
              + box("Brass", 0.05, 0.01, 0.03).at(-0.425, 0.375, -0.015) + box("Brass", 0.05, 0.01, 0.03).at(0.425, 0.375, -0.015))
    mouths = join(cylinder("Ink", 0.016, 0.002, 12).facing().at(x, y, -0.001) for x, y in ((-0.43, 0.42), (0.43, 0.42), (-0.37, 0.10), (-0.35, 0.67)))
    trough = (box("Brass", 0.73, 0.01, 0.03, 0.002).turn(z=-HERB_SLOPE_TROUGH).at(-0.038, 0.0739, -0.015)
              + box("Brass", 0.01, 0.07, 0.03).at(-0.405, 0.105, -0.015))
    feeder = (box("Brass", 0.006, 0.12, 0.03).at(0.279, 0.16, -0.015) + box("Brass", 0.006, 0.12, 0.03).at(0.321, 0.16, -0.015)
              + box("Brass", 0.01, 0.025, 0.03).at(0.327, 0.0825, -0.015))
    windows = join(box("Ivory", 0.1, 0.028, 0.002).at(x, 0.685, -0.001) + sign("GreenEnamel", name, 0.025).at(x, 0.685, -0.003)
                   for x, name in zip((0.0, 0.12, 0.24), HERB_SPECIMENS))
    marks = (sign("RedEnamel", "arrow", 0.05).turn(z=40).at(-0.1, -0.16, -0.149) + sign("GreenEnamel", "arrow", 0.05).turn(z=-40).at(0.1, -0.16, -0.149)
             + join(mechanisms.disc("Ivory", 0.036, 0.003).at(dx, -0.16, -0.145) for dx in (-0.1, 0.1))
             + locks.backplate(0.34, 0.14, "Bronze").at(0, -0.16, -0.145))
    lift = tube("Copper", [(-0.405, 0.1, 0.0), (-0.56, 0.1, 0.0), (-0.56, 0.67, 0.0), (-0.36, 0.67, 0.0)], 0.012, 10)
    jar = (lathe("Glass", [(0.042, 0), (0.045, 0.07), (0.035, 0.085), (0.038, 0.095)], 16) + cylinder("Brass", 0.047, 0.012, 16, 0.003)
           + hoop("Brass", 0.039, 0.004, 16, 4).lying().at(y=0.095)).at(-0.62, -0.01, -0.015)
    lamp = props.oil_lamp(10).at(0.64, -0.01, 0.14)
    return back + frame + top + floors + mouths + trough + feeder + windows + marks + lift + jar + lamp


def herbarium(room, past):
    """Her herbarium press by the glasshouse's north end: drawers of pressed plants and, on top, a ball run that she
    built to sort three seeds. In the past her working card lies on the round table; today the run is to be played."""
    x, y, z = HERBARIUM
    press = (block("Walnut", 1.44, 0.9, 0.4, 0.008).at(0, -0.95, 0.1) + box("Walnut", 1.48, 0.04, 0.44, 0.012).at(0, -0.03, 0.1)
             + join(furniture.drawer_front(0.64, 0.2).at(dx, dy, -0.1) for dx in (-0.34, 0.34) for dy in (-0.44, -0.68))
             + furniture.drawer_front(0.46, 0.12).at(-0.46, -0.17, -0.1).mirrored())
    if past:
        sheets = join(box("Paper", 0.3, 0.004, 0.22).turn(y=a).at(dx, 0.002 + i * 0.005, 0.05) for i, (dx, a) in enumerate(((-0.3, 5), (-0.28, -8), (0.25, 12))))
        room.scenery("Herbarium", (press + herbarium_run() + sheets).light_detail(1.2).at(x, y, z))
        return
    room.scenery("Herbarium", (press + herbarium_run()).light_detail(2).at(x, y, z))
    board = room.part("HerbBoard", Mesh(), HERBARIUM)
    for colour, middle in (("Red", -0.11), ("Green", 0.17)):
        slope = np.tan(np.radians(HERB_SLOPE_TOP))
        top = 0.60 - (middle + 0.40) * slope
        for side, dx in (("Left", -0.015), ("Right", 0.015)):
            room.part(f"Herb{colour}{side}", box("Brass", 0.03, 0.008, 0.028, 0.002).turn(z=-HERB_SLOPE_TOP).light_detail(3),
                      (middle + dx, top - 0.004, -0.015), parent=board)
    for i, dx in enumerate((0.0, 0.12, 0.24), 1):
        # As high as the window, which it leaves as it rises; its numeral as large as the strip allows.
        cover = box("Brass", 0.106, 0.032, 0.004, 0.001) + sign("Ink", "I" * i, 0.026).at(z=-0.0025)
        room.part(f"HerbCover{i}", cover.light_detail(4), (dx, 0.685, -0.006), parent=board)
    for i in range(1, 4):
        room.part(f"HerbBall{i}", sphere("Iron", 0.012, 12).light_detail(4), (0.30, 0.098 + 0.027 * i, -0.015), parent=board)
    coil = tube("Iron", [(-0.03 - 0.004 * t, 0.009 * np.cos(t), 0.009 * np.sin(t)) for t in np.linspace(0, 2 * np.pi * 9, 120)], 0.002, 4)
    plunger = (box("Iron", 0.24, 0.007, 0.007).at(-0.12, 0, 0) + sphere("Walnut", 0.022, 12).scale(1.2, 1, 1)
               + box("Brass", 0.01, 0.018, 0.018, 0.002).at(-0.237, 0, 0) + coil)
    room.part("HerbPlunger", plunger.light_detail(4), (x + 0.57, y + 0.082, z - 0.015), handled=True)
    arrow = mechanisms.disc("Brass", 0.04, 0.015) + sign("Ink", "arrow", 0.05).at(z=-0.016)
    room.part("HerbArrow", arrow.light_detail(4), (x, y - 0.17, z - 0.13), handled=True)


def herbarium_card():
    """Her card on the round table of the past: each seed in its turn, and the way its gates must send it."""
    rows = join(sign("Ink", "I" * (i + 1), 0.03).at(-0.06, 0.05 - 0.045 * i, 0) + sign("GreenEnamel", name, 0.032).at(-0.015, 0.05 - 0.045 * i, 0)
                + sign(f"{colour.title()}Enamel", "arrow", 0.034).turn(z=40 if colour == "red" else -40).at(0.045, 0.05 - 0.045 * i, 0)
                for i, (name, colour) in enumerate(zip(HERB_SPECIMENS, HERB_ORDER)))
    return (box("Paper", 0.18, 0.16, 0.002) + rows.at(z=-0.0011)).lying()


FOLLY_DOOR_YAW = -40
FOLLY_SHAPES = (("circle", "square", "circle", "triangle"), ("circle", "triangle", "circle", "square"))  # Clockwise from the top.
WELL = (-2.0, 0, 0.8)
WELL_SIGNS = ("sun", "moon", "star", "drop", "bell", "pine", "eye")  # Left to right.
WELL_ORDER = ("moon", "drop", "sun", "eye", "star", "pine", "bell")


def shape(material, kind, size):
    """A flat shape about its middle: a circle, a square, a triangle or a cross."""
    outline = {"circle": arc(size / 2, steps=16), "square": rectangle(size * 0.85, size * 0.85),
               "triangle": [(0, size / 2), (size * 0.5, -size * 0.4), (-size * 0.5, -size * 0.4)]}
    if kind == "cross":
        return plate(material, rectangle(size, size * 0.3)) + plate(material, rectangle(size * 0.3, size)).at(z=-0.0005)
    return plate(material, outline[kind])


def at_folly(x, y, z):
    """A point in front of the folly's door, in its own space: x along the door, z out of it."""
    turn = np.radians(FOLLY_DOOR_YAW)
    out = 1.26 + z
    return (TOWER[0] - out * np.sin(turn) + x * np.cos(turn), y, TOWER[2] - out * np.cos(turn) - x * np.sin(turn))


def folly_door(room):
    """The folly's door, and on it twin rings whose shapes look straight across: each must meet one of its own kind."""
    width, height = 0.9, 2.0
    hinge = at_folly(-width / 2, 0, 0.03)
    door = room.part("FollyDoor", build.plank_door(width - 0.01, height - 0.01).at(x=width / 2), hinge, (0, FOLLY_DOOR_YAW, 0), casts_shadow=True)
    frame = room.part("FollyLock", (locks.backplate(0.62, 0.34, "Bronze") + sphere("Brass", 0.025, 8).at(-0.17, 0, -0.03)
                                    + sphere("Brass", 0.025, 8).at(0.17, 0, -0.03)).light_detail(3), (width / 2, 1.3, -0.03), parent=door, casts_shadow=True)
    for number, (x, shapes) in enumerate(zip((-0.17, 0.17), FOLLY_SHAPES), 1):
        ring = room.part(f"FollyRing{number}", mechanisms.plain_ring(0.05, 0.145, 4, "Brass", "GreenEnamel", 0.012, 24).light_detail(3), (x, 0, -0.02),
                         parent=frame, handled=True)
        for k, kind in enumerate(shapes, 1):
            spot = (0.1 * np.sin(np.radians(90 * (k - 1))), 0.1 * np.cos(np.radians(90 * (k - 1))), -0.022)
            medallion = mechanisms.disc("Ivory", 0.028, 0.006, 12) + shape("Ink", kind, 0.032).at(z=-0.0065)
            room.part(f"FollyRing{number}Sign{k}", medallion.light_detail(3), spot, parent=ring)


def well(room, past):
    """A well head; in the past its house bears seven tokens that slide up their grooves into latched sockets, and
    today a plate on the ruined head gives the order in which they went."""
    head = lathe("Stone", [(0.55, 0), (0.55, 0.75), (0.42, 0.78), (0.4, 0.3)], 20) + plate("Ink", arc(0.41, steps=20)).lying().at(y=0.3)
    if not past:
        order = props.plaque(locks.clue(WELL_ORDER, "Ink", 0.055), 0.66, 0.14, "Paper").turn(x=80)
        room.scenery("Well", (head + order.at(0, 0.79, -0.47) + build.ivy(0.8, 0.4, 30).at(0.3, 0, -0.56)).light_detail(1).at(*WELL))
        return
    slab = block("Stone", 1.3, 1.7, 0.2, 0.02).at(0, 0, 0.7) + box("Oak", 0.08, 0.6, 0.08).at(0.5, 1.95, 0.7).mirrored()
    roof = build.gable_roof(1.5, 1.0, 0.45, "Slate").at(0, 2.25, 0.5) + cylinder("Oak", 0.04, 1.1, 8).turn(z=90).at(0.55, 1.9, 0.5)
    room.scenery("Well", (head + slab + roof).light_detail(1).at(*WELL))
    grooves = join(box("Ink", 0.03, 0.3, 0.004).at(0.12 * (i - 3), 0, 0) for i in range(7))
    sockets = join(cylinder("Bronze", 0.032, 0.006, 12).facing().at(0.12 * (i - 3), 0.1, -0.002) for i in range(7))
    panel = room.part("WellPanel", (locks.backplate(0.98, 0.46, "Verdigris") + grooves + sockets).light_detail(3),
                      (WELL[0], 1.25, WELL[2] + 0.58), casts_shadow=True)
    for i, name in enumerate(WELL_SIGNS, 1):
        token = mechanisms.disc("Bronze", 0.03, 0.016, 12) + sign("Gilt", name, 0.036).at(z=-0.017)
        room.part(f"WellPiece{i}", token.light_detail(3), (0.12 * (i - 4), -0.13, -0.01), parent=panel, handled=True)
        room.part(f"WellLatch{i}", box("Brass", 0.012, 0.008, 0.06, 0.002).at(z=0.03).light_detail(3), (0.12 * (i - 4) + 0.045, 0.1, -0.012),
                  (-90, 0, 0), panel)


GLASS_DOOR = (5.05, 6.45)  # From and to, along the glasshouse's west side, hinged at the far end.
GLASS_WHEEL = (2.9, 1.05, 4.3)
GLASS_BOLT = (2.93, 1.22, 5.0)  # The middle of the bolt as it bars the door.


def glasshouse_door(room, past):
    """The glasshouse's door, and on the outside a bolt through two staples that a wheel beside it draws back."""
    width = GLASS_DOOR[1] - GLASS_DOOR[0]
    leaf = (box("Glass", 0.015, 2.0, width - 0.04).at(0, 1.0, -width / 2) + join(box("Iron", 0.04, 2.0, 0.04).at(0, 1.0, z) for z in (-0.02, -width + 0.02))
            + join(box("Iron", 0.04, 0.04, width).at(0, y, -width / 2) for y in (0.02, 1.0, 1.98)))
    staple = lathe("Iron", [(0.03, -0.01), (0.03, 0.01)], 8).turn(x=90).scale(1.4, 1.4, 1)
    if not past:
        leaf += staple.at(-0.05, 1.22, -width + 0.1)
    room.part("GlassDoor", leaf.light_detail(1.5), (GLASSHOUSE[0] - 2, 0, GLASS_DOOR[1]), casts_shadow=True)
    if past:
        return
    room.scenery("GlassStaple", staple.at(GLASS_BOLT[0] - 0.02, GLASS_BOLT[1], GLASS_BOLT[2] - 0.1))
    room.part("GlassBolt", (box("Brass", 0.03, 0.03, 0.5, 0.006) + sphere("Brass", 0.028, 8).at(0, 0, -0.25)).light_detail(3), GLASS_BOLT, handled=True)
    plate = room.part("GlassWheelPlate", (locks.backplate(0.36, 0.36, "Iron") + sign("Gilt", "arrow", 0.06).turn(z=90).at(0, 0.21, 0)).light_detail(2),
                      GLASS_WHEEL, (0, 90, 0), casts_shadow=True)
    room.part("GlassWheel", mechanisms.hand_wheel(0.14, "Iron").light_detail(3), (0, 0, -0.03), parent=plate, handled=True)


SHELL_GAME = (6.2, 0.85, 6.5)  # On the glasshouse's north-east bench; its places lie along z.


def shell_game(room):
    """Three cups under three pipes, each with a lid hinged along x that lies open beside it, a button, and a tray
    that tips a lost pellet back. The moving pieces are looks apart, placed in the scene."""
    x, y, z = SHELL_GAME
    pipes = join(cylinder("Copper", 0.025, 0.3, 10).at(0, 0.2, dz) + hoop("Brass", 0.026, 0.006, 10, 4).lying().at(0, 0.2, dz) for dz in (-0.3, 0, 0.3))
    hopper = lathe("Copper", [(0.05, 0), (0.12, 0.12), (0.12, 0.16)], 12).at(0, 0.5, 0) + box("Copper", 0.03, 0.03, 0.62).at(0, 0.5, 0)
    legs = join(box("Iron", 0.02, 0.52, 0.02).at(0.12, 0.26, dz) for dz in (-0.42, 0.42))
    room.scenery("ShellPipes", (pipes + hopper + legs).light_detail(2).at(x, y, z))
    room.part("ShellCup", (cylinder("Walnut", 0.06, 0.06, 16, 0.008) + plate("RedCloth", arc(0.045, steps=16)).lying().at(y=0.061)).light_detail(3),
              (x - 0.4, y, z - 0.7), handled=True)
    dome = lathe("Brass", [(0.057, 0), (0.05, 0.03), (0.03, 0.05), (0, 0.057)], 16)
    room.part("ShellCover", (dome.turn(x=180).at(0, 0, 0.06) + sphere("Brass", 0.01, 6).at(0, -0.06, 0.06)).light_detail(3), (x - 0.4, y + 0.2, z - 0.7), handled=True)
    room.part("Pellet", sphere("Gilt", 0.015, 10).light_detail(3), (x - 0.4, y + 0.3, z - 0.7), handled=True)
    room.part("ShellButton", (cylinder("RedEnamel", 0.025, 0.02, 12, 0.004) + cylinder("Brass", 0.035, 0.008, 12)).light_detail(3), (x - 0.38, y, z), handled=True)
    room.part("ShellRide", (box("Copper", 0.12, 0.01, 0.12, 0.003) + box("Copper", 0.12, 0.03, 0.005).at(0, 0.015, 0.06)).light_detail(3), (x - 0.05, y + 0.02, z - 0.55), handled=True)


PERGOLA = (0, 0, 7.0)
PERGOLA_CRANK = (1.7, 1.0, 5.6)


def pergola(room, past):
    """A round arbour across the path to the garden gate, with two screens of trellis that bar the way until a crank
    turns it. It turns about the z of its mount, which stands that axis up, so its look lies on its back in the mount."""
    radius, height = 1.2, 2.3
    posts = join(box("Oak", 0.09, height, 0.09, 0.01).at(0, height / 2, radius).turn(y=a) for a in range(0, 360, 45))
    top = hoop("Oak", radius, 0.05, 32, 4).lying().at(y=height) + join(box("Oak", 2 * radius + 0.2, 0.06, 0.06).at(y=height + 0.06).turn(y=a) for a in (0, 45, 90, 135))
    slats = join(box("Oak", 0.035, height - 0.2, 0.02).at(0, (height - 0.2) / 2 + 0.1, radius).turn(y=a) for side in (0, 180) for a in range(side - 35, side + 36, 10))
    rails = join(box("Oak", 1.55, 0.03, 0.025).at(0, y, radius - 0.02).turn(y=side) for side in (0, 180) for y in (0.6, 1.3, 2.0))
    leaves = (build.ivy(2.1, 0.6, 40 if past else 60).at(0, 0, -radius - 0.06) + build.ivy(2.1, 0.6, 40 if past else 60).at(0, 0, -radius - 0.06).turn(y=180)).light_detail(0.5)
    mount = room.part("PergolaMount", Mesh(), PERGOLA, (-90, 0, 0))
    room.part("Pergola", (posts + top + slats + rails + leaves).turn(x=90).light_detail(0.8), parent=mount, casts_shadow=True)
    rng = random.Random("hedges")
    hedges = join(hedge(length, 1.25, 0.6, rng).at(x, 0, PERGOLA[2]) for x, length in ((-2.7, 2.7), (2.2, 1.7)))
    room.scenery("Hedges", hedges)
    if not past:
        stand = room.part("PergolaStand", (box("Iron", 0.1, 1.0, 0.1, 0.01).at(0, -0.5, 0.08) + mechanisms.disc("Iron", 0.05, 0.05).at(z=0.03)).light_detail(2),
                          PERGOLA_CRANK, casts_shadow=True)
        room.part("PergolaCrank", (mechanisms.hand_wheel(0.15, "Bronze") + sign("Gilt", "arrow", 0.05).turn(z=-90).at(0, 0.19, -0.01)).light_detail(3),
                  (0, 0, -0.02), parent=stand, handled=True)


PLATFORM = (4.6, 0, -0.2)
PLATFORM_CRANKS = (3.1, 1.0, -1.2)  # The main crank; the ladder crank stands beside it, towards +x.
SCAFFOLD = (4.2, 0, 1.35)  # Where the ladder's end comes to rest when the deck has turned right.


def turning_platform(room):
    """A deck that swings a ladder round between three places, one of them under the old mason's scaffold on the
    east wall. It turns about the z of its mount, which stands that axis up, as the pergola does."""
    mount = room.part("PlatformMount", Mesh(), PLATFORM, (-90, 0, 0))
    room.part("Platform", mechanisms.turning_deck(0.9, 1.5).turn(x=90).light_detail(1.5), parent=mount, casts_shadow=True)
    poles = join(box("Oak", 0.08, 2.6, 0.08, 0.01).at(x, 1.3, z) for x in (-0.5, 0.5) for z in (-0.4, 0.4))
    planks = join(box("Planks", 1.1, 0.04, 0.2, 0.005).at(0, 1.9, z) for z in (-0.3, -0.1, 0.1, 0.3))
    room.scenery("Scaffold", (poles + planks + box("Oak", 1.1, 0.06, 0.06).at(0, 1.2, -0.42)).light_detail(1).at(*SCAFFOLD))
    stand = box("Iron", 0.5, 1.0, 0.1, 0.01).at(0.2, -0.5, 0.08) + mechanisms.disc("Iron", 0.05, 0.05).at(z=0.03) + mechanisms.disc("Iron", 0.05, 0.05).at(0.4, 0, 0.03)
    stand += sign("Gilt", "arrow", 0.06).at(0.2, -0.3, 0.03) + sign("Gilt", "star", 0.04).at(0.2, -0.45, 0.03)  # Right, ladder wheel at rest.
    stand = room.part("PlatformStand", stand.light_detail(2), PLATFORM_CRANKS, casts_shadow=True)
    room.part("PlatformCrank", (mechanisms.hand_wheel(0.13, "Bronze") + sign("Gilt", "arrow", 0.05).turn(z=-90).at(0, 0.17, -0.01)).light_detail(3),
              (0, 0, -0.02), parent=stand, handled=True)
    room.part("LadderCrank", (mechanisms.hand_wheel(0.09, "Iron") + sign("Gilt", "star", 0.04).at(0, 0.12, -0.01)).light_detail(3),
              (0.4, 0, -0.02), parent=stand, handled=True)


LOCKS = {
    "Sphere": Lock(False, (-3.2, 0.98, -0.6), 0, 45, lambda s: stacked_dials(s, 0.085), HEAVENS, ("drop", "star"), (-2.3, 0.75, -0.9)),
    "Flower": Lock(True, (-6.93, 1.45, 1.6), -90, 0, lambda s: flower_plate(s, 0.09), BLOOMS, ("moon", "star"), (-6.99, 2.35, 1.6)),
    "Fenix": Lock(False, (0, 0.55, 0.94), 0, 0, lambda s: fenix_stele(s, 0.24), BIRDS, ("drop", "eye", "sun"), (0.95, 0.75, 0.6)),
    "Gate": Lock(False, (0, 1.35, NORTH - 0.12), 0, 0, lambda s: gate_plate(s, 0.36), HEAVENS, ("moon", "sun", "star"), (0, 3.0, NORTH - 0.1)),
}


def walls(past):
    moss = "Verdigris" if not past else "Stone"
    south = build.wall("Ashlar", 2 * HALF_WIDTH, WALL_HEIGHT, [build.arch(1.6, 2.6)]) + build.arch_surround(1.6, 2.6, 0.25)
    north = build.wall("Ashlar", 2 * HALF_WIDTH, WALL_HEIGHT, [build.arch(GATE_WIDTH, GATE_HEIGHT)]) + build.arch_surround(GATE_WIDTH, GATE_HEIGHT, 0.3)
    north += build.pier(0.6, WALL_HEIGHT + 0.5).at(GATE_WIDTH / 2 + 0.55).mirrored()
    side = build.wall("Ashlar", NORTH - SOUTH, WALL_HEIGHT)
    copings = [build.moulding(moss, length, 0.18, 0.46).at(y=WALL_HEIGHT) for length in (2 * HALF_WIDTH, NORTH - SOUTH)]
    return [(south + copings[0]).turn(y=180).at(z=SOUTH), (north + copings[0]).at(z=NORTH),
            (side + copings[1]).turn(y=-90).at(-HALF_WIDTH, 0, (SOUTH + NORTH) / 2), (side + copings[1]).turn(y=90).at(HALF_WIDTH, 0, (SOUTH + NORTH) / 2)]


def ground(past):
    paving = build.floor("Flagstones", 2 * HALF_WIDTH, NORTH - SOUTH).at(z=(SOUTH + NORTH) / 2)
    beds = join(bed(x, z, w, d, past) for x, z, w, d in ((-3.6, 4.8, 4.2, 3.6), (-4.8, 0.6, 2.4, 2.6), (3.2, -2.6, 4.4, 2.2), (-4.6, -3.6, 4, 2)))
    if past:
        return paving + beds + join(props.potted_fern(0.8).at(x, 0, z) for x, z in ((-1.4, -4.4), (1.4, -4.4), (-1.8, 8.4), (1.8, 8.4)))
    weeds = join(props.potted_fern(random.uniform(0.3, 0.55)).made_of(Verdigris="Stone").at(random.uniform(-6, 2), 0, random.uniform(-4, 8)) for _ in range(4))
    return paving + beds + weeds + props.litter(4, 3, 6).at(1.8, 0, 0.5) + furniture.crate(0.55).turn(y=30).at(5.8, 0, -4.2)


def bed(x, z, width, depth, past):
    kerb = block("Stone", width, 0.36, depth, 0.02, "bottom").at(x, 0, z) + plate("Soot", rectangle(width - 0.2, depth - 0.2)).lying().at(x, 0.362, z)
    count = int(width * depth * (1.4 if past else 0.9))
    shrubs = join(sphere("Leaves", random.uniform(0.25, 0.45), 8).scale(1, random.uniform(0.7, 1.1), 1)
                  .at(x + random.uniform(-width / 2 + 0.4, width / 2 - 0.4), 0.5, z + random.uniform(-depth / 2 + 0.4, depth / 2 - 0.4)) for _ in range(count))
    return kerb + shrubs.light_detail(0.4)


def fountain(past):
    basin = lathe("Stone", [(1.35, 0), (1.35, 0.5), (1.2, 0.55), (1.15, 0.18), (0, 0.18)], 28)
    bowl = lathe("Stone", [(0.18, 0.18), (0.14, 1.1), (0.55, 1.3), (0.6, 1.38), (0.5, 1.4), (0, 1.3)], 16)
    water = plate("Water", [(x, y) for x, y in np.array([(np.cos(a), np.sin(a)) for a in np.linspace(0, 2 * np.pi, 28, endpoint=False)]) * 1.16]).lying()
    stele = block("Stone", 0.9, 0.9, 0.28, 0.03).at(0, 0, -1.5) + box("Stone", 1.0, 0.08, 0.34, 0.02).at(0, 0.94, -1.5)
    mesh = basin + bowl + stele + (water.at(y=0.42 if past else 0.26))
    if not past:
        mesh += build.ivy(1.2, 0.5, 40).turn(y=180).at(0.9, 0.4, 1.1).light_detail(0.3)
    return mesh.at(*FOUNTAIN)


def glasshouse(past):
    width, depth, height = 4.0, 6.0, 2.6
    posts = join(box("Iron", 0.06, height, 0.06).at(x, height / 2, z) for x in (-width / 2, width / 2) for z in np.linspace(-depth / 2, depth / 2, 5))
    rails = join(box("Iron", 0.05, 0.05, depth).at(x, y, 0) for x in (-width / 2, width / 2) for y in (0.6, height))
    glass = "Glass"
    door_from, door_to = GLASS_DOOR[0] - GLASSHOUSE[2], GLASS_DOOR[1] - GLASSHOUSE[2]  # The west side's doorway.
    panes = join(box(glass, 0.01, height - 0.7, b - a).at(-width / 2, 0.6 + (height - 0.7) / 2, (a + b) / 2)
                 for a, b in ((-depth / 2 + 0.05, door_from), (door_to, depth / 2 - 0.05)))
    end = box(glass, width - 0.1, height - 0.7, 0.01).at(0, 0.6 + (height - 0.7) / 2, -depth / 2) + box("Iron", width, 0.05, 0.05).at(0, 0.6, -depth / 2)
    plinth = block("Ashlar", width, 0.6, 0.12).at(0, 0, -depth / 2) + block("Ashlar", 0.12, 0.6, depth).at(-width / 2, 0, 0)
    roof = build.gable_roof(width + 0.2, depth + 0.1, 1.1, "Glass").at(y=height)
    ridges = box("Iron", 0.05, 0.05, depth + 0.1).at(0, height + 1.1, 0)
    floor = build.floor("Tiles", width, depth).at(y=0.005)
    benches = join(furniture.table(0.8, 1.8, 0.85, "Oak").at(x, 0, z) for x in (-1.2, 1.2) for z in (-1.5, 1.5))
    pots = join(props.potted_fern(random.uniform(0.35, 0.6)).at(x + random.uniform(-0.2, 0.2), 0.85, z + random.uniform(-0.6, 0.6))
                for x, z in ((-1.2, -1.5), (-1.2, 1.5), (1.2, -1.5), (1.2, 1.5)) if past or (x, z) != (1.2, 1.5)  # That bench holds the shell game.
                for _ in range(2 if past else 1))
    mesh = posts + rails + panes + end + plinth + roof + ridges + floor + benches + pots
    return mesh.at(*GLASSHOUSE)


def folly(past):
    radius, height = 1.25, GALLERY
    # The round wall leaves a gap about the door, which its frame closes.
    door, gap = 180 + FOLLY_DOOR_YAW, 30
    shaft = lathe("Ashlar", [(radius + 0.15, 0), (radius, 0.5), (radius, FOLLY_FRAME)], 15, door + gap, door - gap + 360)
    shaft += lathe("Ashlar", [(radius, FOLLY_FRAME), (radius, height - 0.3)], 18)
    gallery = lathe("Stone", [(radius, height - 0.3), (GALLERY_RADIUS, height - 0.05), (GALLERY_RADIUS, height), (radius - 0.3, height)], 24)
    rail = (hoop("Iron", GALLERY_RADIUS - 0.05, 0.025, 32, 4).lying().at(y=height + 0.95) + hoop("Iron", GALLERY_RADIUS - 0.05, 0.018, 32, 4).lying().at(y=height + 0.5)
            + lathe("Iron", [(0.015, 0), (0.015, 0.95)], 3).at(GALLERY_RADIUS - 0.05, height).around(36))
    lantern = lathe("Ashlar", [(0.85, height), (0.85, height + 1.6)], 16) + lathe("Stone", [(0.85, height + 1.6), (1.05, height + 1.7), (0.8, height + 1.75)], 16)
    cap = Mesh()
    roof = lathe("Slate", [(1.1, height + 1.7), (0.05, height + 3.1), (0, height + 3.2)], 16)
    shaft += gallery + rail + lantern
    slits = join(plate("WindowGlow" if not past else "Ink", build.arch(0.25, 0.8)).at(0, y, -radius - 0.01).turn(y=a) for y, a in ((3.2, -10), (4.8, 30)))
    mesh = shaft + cap + roof + slits + props.wall_lantern(0 if past else 25).at(0, 2.5, -radius).turn(y=-12)
    return (mesh.light_detail(0.5) + folly_storey(radius, door, gap, past)).at(*TOWER)


FOLLY_WALL = 0.3  # The thickness of the folly's wall.
FOLLY_FRAME = 2.67  # The top of the door's frame.
FOLLY_STOREY = 3.6  # Its first floor, into which the stair goes on up to the gallery.


def folly_storey(radius, door, gap, past):
    """The folly's lowest storey, seen through its door: the door's stone frame and the passage through the wall, a
    stair that winds up about a newel into the floor above, and two lanterns on the wall that light it. `door` is the
    door's bearing about the tower, as a lathe counts it."""
    inner, half = radius - FOLLY_WALL, 0.45
    # The frame stands a little proud of the round wall, so that the door closes flat against it, and hides the gap.
    face, frame_half = radius - 0.03, 0.72
    depth = face - np.sqrt(radius ** 2 - frame_half ** 2) + 0.06
    opening = build.arch(2 * half, 2)
    frame = prism("Stone", rectangle(2 * frame_half, FOLLY_FRAME - 0.12, 0, (FOLLY_FRAME - 0.12) / 2), depth, [opening], bevel=0.012, back=True).at(z=depth)
    frame += box("Stone", 2 * frame_half + 0.1, 0.12, depth + 0.06, 0.02, "back").at(0, FOLLY_FRAME - 0.06, (depth - 0.06) / 2)
    frame += block("Stone", 1.1, 0.1, 0.34, 0.015).at(0, 0, -0.12)  # The doorstep.
    passage = build.reveal("Stone", opening, face - inner * np.cos(np.radians(gap)) + 0.02 - depth).at(z=depth)  # Beyond the frame's own.
    doorway = (frame + passage).at(z=-face).turn(y=door - 180)
    # Inside: the floor, the round wall with its own gap for the passage, and the ceiling.
    floor = plate("Flagstones", arc(inner, steps=20)).lying().at(y=0.01)
    wall = lathe("Ashlar", [(inner, 2.1), (inner, 0)], 16, door + gap, door - gap + 360) + lathe("Ashlar", [(inner, FOLLY_STOREY), (inner, 2.1)], 20)
    ceiling = plate("Planks", arc(inner, steps=20)).turn(x=-90) + join(box("Oak", 2 * inner - 0.04, 0.12, 0.1).at(0, -0.06, z) for z in (-0.45, 0.45))
    storey = floor + wall + ceiling.at(y=FOLLY_STOREY)
    # The stair climbs from the left of the door, as one comes in, round the far side and over the door.
    rise, turn, newel = 0.2, 22, 0.11
    first, count = door + 40, int(FOLLY_STOREY / 0.2)

    def around(r, a):
        return r * np.sin(np.radians(a)), r * np.cos(np.radians(a))

    step = prism("Stone", [around(newel, a) for a in (-turn / 2, turn / 2)] + [around(inner - 0.02, a) for a in np.linspace(turn / 2 + 2, -turn / 2, 4)],
                 rise, bevel=0.012, back=True).turn(x=90)
    stair = join(step.at(y=k * rise).turn(y=first + k * turn) for k in range(count)) + cylinder("Stone", newel, FOLLY_STOREY, 12)
    rope = [(x, 1.0 + k * rise, z) for k in range(count - 3) for x, z in [around(inner - 0.07, first + k * turn)]]
    stair += tube("Rope", rope, 0.016, 5) + join(tube("Iron", [(x, y - 0.04, z), (x * 1.08, y - 0.04, z * 1.08)], 0.008, 4) for x, y, z in rope[1::3])
    light = props.wall_lantern(14 if past else 22).at(0, 1.5, inner).turn(y=door - 70)
    light += props.wall_lantern(10 if past else 16).at(0, 2.35, inner).turn(y=door + 150)  # Over the stair, across from the door.
    return doorway.light_detail(1) + storey.light_detail(0.6) + stair.light_detail(0.9) + light


def hedge(length, height, depth, rng):
    """A clipped hedge along x on y = 0: a leafy mass, squared off with rounded edges and ends, and sprigs that stand out
    of it."""
    offset = Vector([rng.uniform(0, 99) for _ in range(3)])
    corner, spacing = 0.2, 0.075
    straight = height - corner
    bends = np.linspace(0, np.pi / 2, 5)
    # Its cross-section as (z, y), from the front's foot over the top to the back's, in even steps so that the leaves
    # keep their size everywhere.
    outline = np.array([(-depth / 2, 0), *[(-depth / 2 + corner * (1 - np.cos(a)), straight + corner * np.sin(a)) for a in bends],
                        *[(depth / 2 - corner * (1 - np.sin(a)), straight + corner * np.cos(a)) for a in bends], (depth / 2, 0)])
    length_of_section = np.sum(np.linalg.norm(np.diff(outline, axis=0), axis=1))
    section, _ = evenly(outline, int(length_of_section / spacing) + 1)
    tangents = np.gradient(section, axis=0)
    normals = np.stack([-tangents[:, 1], tangents[:, 0]], axis=1)
    normals /= np.linalg.norm(normals, axis=1, keepdims=True)
    xs = np.linspace(-length / 2, length / 2, int(length / spacing) + 1)

    def rounding(x):
        """1 along the hedge, falling to 0 where it ends."""
        past = max(abs(x) - (length / 2 - corner), 0) / corner
        return np.sqrt(max(1 - past * past, 0))

    def cut(x):
        f = rounding(x)
        return section * (0.35 + 0.65 * f, 0.9 + 0.1 * f), f

    rows = []
    for x in xs:
        points, f = cut(x)
        row = []
        for (z, y), (nz, ny) in zip(points, normals):
            here = Vector((x, y, z))
            lump = (noise.noise(here * 2.6 + offset) * 0.06 + noise.noise(here * 5.5 + offset) * 0.02) * f
            row.append((x, y + ny * lump, z + nz * lump))
        rows.append(row)
    mass = sheet("Hedge", rows, (length_of_section, length), (0, 1, 0))
    end, _ = cut(xs[0])
    ends = plate("Hedge", [(-z, y) for z, y in end]).turn(y=90).at(x=xs[0]) + plate("Hedge", [(z, y) for z, y in end]).turn(y=-90).at(x=xs[-1])
    leaf = plate("Hedge", [(0, 0.04), (0.028, 0.022), (0.022, -0.016), (0, -0.045), (-0.022, -0.016), (-0.028, 0.022)])
    sprigs = Mesh()
    for _ in range(int(length * 150)):
        i, k = rng.randrange(2, len(rows) - 2), rng.randrange(2, len(section) - 1)
        nz, ny = normals[k]
        lean = np.degrees(np.arctan2(ny, -nz))
        sprigs += (leaf.scale(rng.uniform(0.7, 1.3)).turn(lean + rng.uniform(-35, 35), rng.uniform(-35, 35), rng.uniform(0, 360))
                   .at(*np.add(rows[i][k], (0, ny * 0.012, nz * 0.012))))
    return (mass + ends).light_detail(0.6) + sprigs.light_detail(0.3)


def add_lock(room, name, lock):
    housing, rings = lock.build(lock.signs)
    parent, position = None, lock.position
    if name == "Gate":  # It swings open with the right leaf.
        parent = room.parts["GateRight"]
        position = tuple(np.subtract(lock.position, parent.position))
    frame = room.part(name + "Lock", housing.light_detail(2), position, (lock.tilt, lock.yaw, 0), parent, casts_shadow=True)
    for number, ring in enumerate(rings, 1):
        part = room.part(f"{name}Ring{number}", ring.mesh.light_detail(2), ring.position, ring.rotation, frame, handled=True)
        for k, (spot, medallion) in enumerate(getattr(ring, "hanging", ()), 1):
            room.part(f"{name}Ring{number}Sign{k}", medallion.light_detail(2), spot, parent=part)
    ahead = np.array([np.sin(np.radians(lock.yaw)), 0, np.cos(np.radians(lock.yaw))])
    room.light("POINT", tuple(np.add(lock.position, (0, 0.6, 0)) - ahead * 0.9), "ffe0b8", 6, 0.25)


def add_clue(room, name, lock):
    """On the wall above the lock, or on a gardener's label beside it."""
    on_wall = lock.clue_at[1] > 2
    size = 0.14 if on_wall else 0.09
    width = size * (1.35 * len(lock.code) + 0.7)
    mesh = props.plaque(locks.clue(lock.code, "Ink", size), width, size * 2.2, "Ivory" if on_wall else "Paper")
    if not on_wall:
        mesh = mesh.turn(x=35) + board("Oak", 0.04, lock.clue_at[1], 0.03).at(0, -lock.clue_at[1], 0.04)
    room.part(name + "Clue", mesh.light_detail(2), lock.clue_at, (0, lock.yaw, 0), casts_shadow=True)


def add_gates(room):
    leaf = GATE_WIDTH / 2 - 0.02
    room.part("GateLeft", build.gate_leaf(leaf, GATE_HEIGHT - 0.45), (-GATE_WIDTH / 2 + 0.01, 0, NORTH), casts_shadow=True)
    room.part("GateRight", build.gate_leaf(leaf, GATE_HEIGHT - 0.45).scale(-1, 1, 1), (GATE_WIDTH / 2 - 0.01, 0, NORTH), casts_shadow=True)


def add_dusk(room):
    room.light("SUN", (0, 0, 0), "ff9a6c", 1.8, 12, -(skies.SUNSET + (0.3, 0.25, -0.2)))
    room.light("SUN", (0, 0, 0), "9db4ff", 0.7, 25, (0.3, -0.8, 0.5))
    for x, z in ((-2.2, -2.2), (2.2, 6.6), (-2.2, 6.6), (2.2, -2.2)):
        room.scenery(f"Lamp{x:+.0f}{z:+.0f}".replace("+", "p").replace("-", "m").replace(".", ""), props.lamp_post(2.6, 45).at(x, 0, z))


def add_daylight(room):
    room.light("SUN", (0, 0, 0), "fff0d0", 4.5, 3, -skies.SUN)
    room.light("POINT", (0, 4, 2), "ffe4c4", 200, 1.5)


def garden(past):
    random.seed("garden")
    room = Room("GardenPast", (0, 0, 200), "Day", ambient="34322e", exposure=1.6) if past else Room("Garden", exposure=1.3, sky_strength=1.6)
    room.probes = [(0, 1.5, -3.5), (-3.2, 1.4, -1.6), (0, 1.5, 0.2), (-5.8, 1.5, 1.6), (0, 1.6, 7.8), (5, 1.5, 5), (3, 1.5, -1)]
    room.reflections = {"": ((0, 1.6, 0), (-HALF_WIDTH, 0, SOUTH), (HALF_WIDTH, 8, NORTH))}
    for name, mesh in zip(("South", "North", "West", "East"), walls(past)):
        room.scenery("Wall" + name, mesh.light_detail(0.5))
    room.scenery("Ground", ground(past).light_detail(0.6))
    room.scenery("Fountain", fountain(past))
    room.scenery("Glasshouse", glasshouse(past))
    room.scenery("Folly", folly(past))
    well(room, past)
    pergola(room, past)
    glasshouse_door(room, past)
    herbarium(room, past)
    if not past:
        shell_game(room)
        turning_platform(room)
    if not past:
        folly_door(room)
        shape_table(room)
        symbol_table(room)
        valve_panel(room)
    else:
        room.scenery("SymbolTable", furniture.round_table(0.45, 0.78).made_of(Walnut="Stone").at(*ROUND_TABLE) + table_clue().at(*ROUND_TABLE)
                     + herbarium_card().turn(y=-12).at(ROUND_TABLE[0] - 0.05, 0.782, ROUND_TABLE[2] - 0.3))
    if not past:
        room.scenery("Ivy", build.ivy(2.6, 0.8).turn(y=90).at(-HALF_WIDTH + 0.02, 0, -2).light_detail(0.3)
                     + build.ivy(2.2, 0.6, 90).turn(y=180).at(-3, 0, NORTH - 0.02).light_detail(0.3))
        room.scenery("Pines", build.pine(5).at(-6, 0, -4) + build.pine(4.2).at(6.1, 0, -4.1))
    room.scenery("Sundial", (furniture.pedestal(0.95, 0.3) + props.armillary(0.3).at(y=0.95)).at(-4.1, 0, -0.5))
    room.scenery("SpherePedestal", furniture.pedestal(0.82, 0.26).at(-3.2, 0, -0.55))
    add_gates(room)
    for name, lock in LOCKS.items():
        if lock.past == past:
            add_lock(room, name, lock)
        else:
            add_clue(room, name, lock)
    if past:
        add_daylight(room)
    else:
        add_dusk(room)
    room.views["south"] = (0, 1.6, -4), (0, 1.4, 4)
    room.views["gate"] = (0, 1.6, 7.2), (0, 1.4, 9)
    room.views["west"] = (-4.8, 1.6, 1.4), (-7, 1.5, 1.6)
    room.views["tower"] = (TOWER[0], GALLERY + 1.6, TOWER[2] - 2.6), TOWER_TABLE
    room.views["table"] = (ROUND_TABLE[0], 1.6, ROUND_TABLE[2] - 1.0), (ROUND_TABLE[0], 0.78, ROUND_TABLE[2])
    room.views["valves"] = (VALVES[0] - 1.0, 1.5, VALVES[2]), VALVES
    room.views["folly"] = at_folly(0, 1.45, 1.0), at_folly(0, 1.3, 0)
    room.views["pergola"] = (PERGOLA_CRANK[0], 1.45, PERGOLA_CRANK[2] - 0.9), PERGOLA_CRANK
    room.views["platform"] = (PLATFORM_CRANKS[0] - 0.3, 1.5, PLATFORM_CRANKS[2] - 1.0), (PLATFORM[0], 0.8, PLATFORM[2])
    room.views["latch"] = (GLASS_WHEEL[0] - 0.9, 1.35, 4.65), (GLASS_WHEEL[0], 1.1, 4.65)
    room.views["shells"] = (SHELL_GAME[0] - 0.8, 1.45, SHELL_GAME[2]), SHELL_GAME
    room.views["herbarium"] = (HERBARIUM[0], 1.3, HERBARIUM[2] - 0.95), (HERBARIUM[0], 1.27, HERBARIUM[2])
    room.views["well"] = (WELL[0], 1.4, WELL[2] - 0.5), (WELL[0], 1.25, WELL[2] + 0.58)
    return room
