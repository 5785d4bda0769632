"""Chapter 1: the eight-sided dome hall, about the middle of its floor, and the study east of it, in both times.

The walls of the hall are numbered clockwise from the north (+z). Every lock stands in one time only; `LOCKS` says which,
and what opens it. Its clue hangs above the same spot in the other time, unless it is seen by x-ray or in plain sight.
"""

import random
from dataclasses import dataclass
from typing import Callable

import numpy as np

import skies
from kit import architecture as build
from kit import figures, furniture, items, locks, mechanisms, props
from mesh import Mesh, arc, block, board, box, cylinder, hoop, join, lamp, lathe, picture, plate, rectangle, rotation, sphere, tube
from room import Room
from symbols import sign

APOTHEM, HEIGHT = 4.6, 4.3
SIDE = 2 * APOTHEM * np.tan(np.pi / 8)
STUDY, STUDY_HALF, STUDY_HEIGHT = (APOTHEM + 3, 0, 0), 2.6, 3.5
DOORWAY = 1.4, 2.5
GATE_RADIUS, GATE_HEIGHT = 1.1, 1.5

SEA = ("wave", "fish", "boat", "anchor", "gull", "drop")
SKY = ("eye", "sun", "drop", "moon", "hourglass", "star")
LAND = ("tower", "key", "pine", "bell", "gull", "anchor")
DIGITS, NUMERALS, LETTERS = tuple("123456"), ("I", "II", "III", "IV", "V", "VI"), tuple("AEHLPZ")


@dataclass
class Wall:
    origin: tuple
    distance: float
    yaw: float

    def place(self, mesh):
        return mesh.at(z=self.distance).turn(y=self.yaw).at(*self.origin)

    def point(self, x, y, z):
        return tuple(rotation(0, self.yaw, 0) @ (x, y, z + self.distance) + self.origin)


HALL = [Wall((0, 0, 0), APOTHEM, 45 * i) for i in range(8)]
STUDY_NORTH, STUDY_EAST, STUDY_SOUTH, STUDY_WEST = (Wall(STUDY, STUDY_HALF, 90 * i) for i in range(4))
PIER = Wall((0, 0, 0), -0.38, 0)


@dataclass
class Lock:
    past: bool
    wall: Wall
    position: tuple
    tilt: float
    build: Callable  # Gives the housing and the rings.
    signs: tuple
    code: tuple
    clue: str  # "other time", "x-ray" or "plain".
    clue_at: tuple


def _dressed(extra, made):
    return made[0] + extra, made[1]


LOCKS = {
    "Pedestal": Lock(False, HALL[7], (0, 1.08, -0.95), 50, lambda s: _dressed(mechanisms.disc("Stone", 0.29, 0.1).at(z=0.1), locks.concentric(s, 2, 0.24, ["BlueEnamel"])),
                     SEA, ("boat", "gull"), "plain", (0, 2.05, 0)),
    "Latch": Lock(False, HALL[2], (-1.28, 1.4, -0.1), 0, lambda s: _dressed(locks.backplate(0.46, 0.26).at(z=0.02), locks.drum_row(s, 3, 0.075, 0.075)),
                  LAND, ("key", "anchor", "tower"), "x-ray", (-1.28, 1.85, -0.03)),
    "Pine": Lock(False, HALL[1], (0, 1.27, -0.9), 0, lambda s: locks.pine_cone(s, (0.14, 0.125, 0.1), 0.1),
                 LAND, ("pine", "bell", "anchor"), "other time", (0, 2.05, 0)),
    "FirstSun": Lock(True, HALL[5], (-0.85, 1.7, -0.06), 0, lambda s: _dressed(locks.sunburst(0.3), locks.concentric(s, 2, 0.3, ["RedEnamel", "Ivory"], marks="Bronze")),
                     SKY, ("sun", "star"), "other time", (-0.85, 1.75, 0)),
    "SecondSun": Lock(False, HALL[5], (0.85, 1.7, -0.06), 0, lambda s: _dressed(locks.sunburst(0.32, "Silver", 10), locks.concentric(s, 3, 0.32, ["Ink", "BlueEnamel"], "Silver", "Ivory")),
                      SKY, ("moon", "eye", "sun"), "other time", (0.85, 1.75, 0)),
    "Altar": Lock(True, HALL[3], (0, 1.2, -0.62), 20, lambda s: _dressed(locks.backplate(0.9, 0.32, "RedEnamel"), locks.dial_row(s, 4, 0.09)),
                  DIGITS, tuple("3152"), "other time", (0, 2.05, 0)),
    "Stand": Lock(False, HALL[6], (0, 0.92, -1.1), 65, lambda s: _dressed(mechanisms.disc("Walnut", 0.35, 0.06).at(z=0.06), locks.concentric(s, 3, 0.3, ["GreenEnamel"], "Copper")),
                  SEA, ("fish", "wave", "drop"), "x-ray", (0, 1.4, -0.85)),
    "Tube": Lock(False, PIER, (0, 1.35, -0.03), 0, lambda s: _dressed(locks.backplate(0.66, 0.42, "BlueEnamel"), locks.dial_row(s, 2, 0.13, "Silver")),
                 NUMERALS, ("IV", "II"), "other time", (0, 1.35, -0.03)),
    "AlmsBox": Lock(True, STUDY_SOUTH, (0, 1.07, -0.5), 0, lambda s: _dressed(alms_box(), locks.dial_row(s, 3, 0.068, "Copper", "GreenEnamel", "Ivory")),
                    SEA, ("anchor", "fish", "wave"), "other time", (0, 1.95, 0)),
    "Cylinder": Lock(True, STUDY_NORTH, (0, 1.02, -0.55), 25, lambda s: locks.drum_row(s, 5, 0.07, 0.062, "Bronze", "BlueEnamel", "Ivory"),
                     LETTERS, tuple("ZELPH"), "other time", (0, 1.95, 0)),
    "DrawingDesk": Lock(True, STUDY_EAST, (0, 1.1, -0.85), 50, lambda s: _dressed(drawing_board(), locks.dial_row(s, 3, 0.11, "Walnut", "Paper")),
                        SKY, ("hourglass", "moon", "eye"), "other time", (1.6, 1.95, 0)),
    "Gate": Lock(False, HALL[0], (0, GATE_HEIGHT, 0.11), 0, lambda s: locks.concentric(s, 3, 0.51, ["BlueEnamel", "Ink"]),
                 SKY, ("star", "sun", "eye"), "other time", (0, 3.25, 0)),
}


def alms_box():
    lid = mechanisms.casket_lid(0.52, 0.3, "Oak", "Copper").at(0, 0.25, 0.15)
    return (mechanisms.casket(0.52, 0.25, 0.3, "Oak", "Copper") + lid).at(0, -0.12, 0.15)


def drawing_board():
    return (box("Oak", 1.2, 0.8, 0.03, 0.008).at(z=0.02) + picture("StarChart", 0.9, 0.66, (0, 0.13, 1, 0.87)).at(z=0.003)
            + board("Oak", 1.2, 0.03, 0.04).at(y=-0.39))


def great_telescope():
    pier = (lathe("Stone", [(1.2, 0), (1.2, 0.14), (0.9, 0.14), (0.9, 0.28), (0, 0.28)], 24) + box("Bronze", 0.5, 0.3, 0.4, 0.03).at(0, 1.35, -0.19)
            + lathe("BlueEnamel", [(0.4, 0.5), (0.27, 0.9), (0.19, 2.4)], 16) + join(hoop("Brass", r, 0.03, 16).lying().at(y=y) for r, y in ((0.27, 0.9), (0.21, 2)))
            + lathe("Bronze", [(0.62, 0.28), (0.6, 0.38), (0.46, 0.42), (0.4, 0.52)], 16) + lathe("Bronze", [(0.19, 2.3), (0.36, 2.45), (0.36, 2.55), (0, 2.6)], 16))
    fork = tube("Bronze", [(0.15, 2.1, 0), (0.5, 2.45, 0), (0.52, 3.1, 0)], (0.16, 0.1), 8) + cylinder("Brass", 0.16, 0.3, 12, 0.04).turn(z=-90).at(0.35, 3.1)
    wheel = mechanisms.gear(28, 0.62, spokes=6).turn(y=-90).at(0.66, 3.1)
    barrel = props.telescope_tube(5.2, 0.34, 20).at(y=0.5) + props.telescope_tube(1.5, 0.08, 8).at(0, -0.6, -0.48)
    return pier + ((fork + wheel).mirrored() + barrel.turn(x=44).at(y=3.1)).scale(0.8).at(y=0.85).turn(y=-65)


def dome():
    radius = APOTHEM - 0.05
    profile = arc(radius, 90, 0, 7)
    shell = lathe("BluePlaster", profile, 22, 14, 346)
    ribs = join(tube("Bronze", [(0, y - 0.03, r * 0.99) for r, y in profile], 0.07, 4).turn(y=a) for a in np.linspace(14, 346, 12))
    stars = join(sign("Gilt", "star", random.uniform(0.12, 0.3)).at(z=radius - 0.1).turn(-random.uniform(8, 65), random.uniform(20, 340)) for _ in range(70))
    rim = lathe("Walnut", [(radius, 0.25), (radius - 0.2, 0.25), (radius - 0.2, 0), (APOTHEM + 0.5, 0)], 32)
    return ((shell + ribs + stars).turn(y=-65).light_detail(0.4) + rim.light_detail(0.5)).at(y=HEIGHT)


def hall_wall(i, past):
    windows = {6: [build.arch(1.5, 2.5, 0, 1.3)], 1: [build.arch(0.7, 1.9, x, 1.6) for x in (-1.1, 1.1)]}.get(i, [])
    doors = {0: [arc(GATE_RADIUS, steps=32, centre=(0, GATE_HEIGHT))], 2: [build.arch(*DOORWAY)], 4: [build.arch(*DOORWAY)]}.get(i, [])
    gap = 1.35 if i == 0 else 1
    spans = [(-SIDE / 2, -gap), (gap, SIDE / 2)] if doors else [(-SIDE / 2, SIDE / 2)]
    shell = build.wall("Plaster", SIDE, HEIGHT, windows + doors) + join(build.wainscot(*span, 1.05, "Oak") for span in spans)
    return (shell + build.moulding("Stone", SIDE, 0.35, 0.2).at(y=HEIGHT) + build.column(HEIGHT - 0.3, 0.17).at(SIDE / 2 - 0.05, 0, -0.14)
            + hall_fittings(i, past))


def hall_fittings(i, past):
    sconces = props.sconce(0 if past else 11).at(1.35, 2.75).mirrored()
    doorway = build.arch_surround(*DOORWAY, 0.22)
    altar = block("Stone", 1.5, 0.9, 0.7, 0.02) + box("Stone", 1.7, 0.12, 0.85, 0.03).at(y=0.96) + block("Stone", 1, 0.34, 0.25, 0.02).at(0, 1.02, 0.08)
    altar += props.candlestick(0 if past else 3).scale(1.4).at(0.68, 1.02).mirrored() + sign("Brass", "sun", 0.5, 0.02).at(0, 0.47, -0.35)
    return [
        lambda: build.voussoirs(GATE_RADIUS, 0.3, 0.1, 20, -81, 279).at(y=GATE_HEIGHT) + build.steps(2.4, 2).at(z=-0.7) + balcony() + lamp(0 if past else 25).at(0, 2.6, -1.5),
        lambda: build.window(0.7, 1.9).at(1.1, 1.6).mirrored() + furniture.pedestal(1, 0.26).at(z=-0.9) + lamp(0 if past else 9).at(0, 2, -1.8),
        lambda: doorway + sconces,
        lambda: altar.at(z=-0.47) + sconces,
        lambda: doorway + build.plank_door(*DOORWAY).at(z=0.15) + plate("Ink", build.arch(1.6, 2.7)).at(z=0.3) + sconces,
        lambda: furniture.bench(1.6, "Oak").at(z=-0.4) + props.sconce(0 if past else 14).at(0, 2.3),
        lambda: build.window(1.5, 2.5).at(y=1.3) + build.curtains("BlueCloth", 2.6, 2.9).at(y=3.95) + furniture.pedestal(0.85, 0.2, "Walnut").at(z=-1.08),
        lambda: furniture.pedestal(0.98, 0.26).at(z=-0.88) + furniture.cupboard(1.3, 1.2, 0.42).at(z=-0.05) + sconces,
    ][i]()


def balcony():
    """Beyond the gate."""
    return (build.floor("Flagstones", 3.4, 2.4).at(0, 0.32, 1.5) + build.railing(3.4, 1).at(0, 0.32, 2.6)).light_detail(0.5)


def hall_floor(past):
    ground = plate("Tiles" if past else "WornTiles", arc(APOTHEM + 1, steps=8)).lying() + props.band("Brass", 1.9, 0.2, 40).scale(1, 0.03, 1)
    if past:
        return (ground + props.globe().at(1.75, 0, -3.45) + join(props.potted_fern(0.9).at(x, 0, z) for x, z in ((-1.6, 3.8), (3.7, 1.5), (-3.7, -1.5)))
                + furniture.chair().turn(y=200).at(1.7, 0, -1.4))
    rubble = join(build.rock(size * 1.6, size, size * 1.3, 6).made_of(Rock="Stone").at(random.gauss(-2.6, 0.4), 0, random.gauss(-0.9, 0.4))
                  for size in np.linspace(0.06, 0.24, 8))
    return (ground + rubble + props.dust_sheet(0.8, 1.25, 0.8).at(1.75, 0, -3.45) + props.litter(5, 2, 9).at(z=-2.6) + furniture.crate(0.6).turn(y=25).at(-1.7, 0, 3.6)
            + HALL[6].place(build.ivy(3.6, 0.6).at(-1.5, 0, -0.1).light_detail(0.3)) + HALL[1].place(build.ivy(3, 0.5, 70).at(1.6, 0, -0.1).light_detail(0.3)))


def study(past):
    """Its four walls, then its floor and ceiling."""
    width, watts, filled = 2 * STUDY_HALF, 9, 0.95 if past else 0.45

    def wall(openings=(), spans=((-STUDY_HALF, STUDY_HALF),)):
        return (build.wall("RedPlaster", width, STUDY_HEIGHT, openings, 0.01 if len(spans) > 1 else 0.4) + join(build.wainscot(*span) for span in spans)
                + build.moulding("Walnut", width, 0.3, 0.2).at(y=STUDY_HEIGHT))

    cradle = block("Walnut", 0.05, 0.17, 0.12, 0.01).at(0.2, 0.8, -0.55).mirrored()
    north = (wall(spans=((-1.2, 1.2),)) + furniture.bookcase(1.3, 2.7, filled).at(x=1.9) + furniture.bookcase(1.3, 2.7, filled).at(x=-1.9) + cradle
             + (furniture.table(1.7, 0.75) + props.oil_lamp(watts).at(-0.62, 0.8, 0.1) + props.orrery().at(0.58, 0.8, 0.08)).at(z=-0.5))
    trestle = tube("Oak", [(0.45, 0, -1.15), (0.45, 1.02, -0.8), (0.45, 0, -0.45)], 0.03, 4).mirrored()
    east = wall([build.arch(1.3, 1.8, 0, 1.3)]) + build.window(1.3, 1.8).at(y=1.3) + props.sconce(watts).at(-1.6, 2.1)
    east += trestle + props.potted_fern().at(-1.9, 0, -0.6) if past else props.dust_sheet(1.2, 1.35, 0.8).at(z=-0.85)
    south = (wall() + furniture.cupboard(1.6, 0.95, 0.6, 3) + props.candlestick(watts / 2).at(0.6, 0.95, -0.3) + props.vase().at(-0.58, 0.95, -0.3)
             + furniture.armchair("GreenLeather").turn(y=25).at(1.7, 0, -0.8) + furniture.framed("Seascape", 0.7, 0.6).turn(z=0 if past else 7).at(-1.7, 2))
    west = wall([build.arch(*DOORWAY)], ((-STUDY_HALF, -0.95), (0.95, STUDY_HALF))) + build.arch_surround(*DOORWAY, 0.2) + furniture.framed("StarChart", 0.8, 0.8).at(1.75, 2.1)
    rest = (build.floor("Planks", width, width).at(y=0.002) + picture("Rug", 2.6, 2).lying().at(y=0.008) + (Mesh() if past else props.litter(3, 3).at(y=0.01))
            + (build.beamed_ceiling(width, width, 4) + props.chandelier(0.7, 90 if past else 70)).at(y=STUDY_HEIGHT))
    return STUDY_NORTH.place(north), STUDY_EAST.place(east), STUDY_SOUTH.place(south), STUDY_WEST.place(west), rest.at(*STUDY)


def add_lock(room, name, lock):
    housing, rings = lock.build(lock.signs)
    parent, position, turn = None, lock.wall.point(*lock.position), (lock.tilt, lock.wall.yaw, 0)
    if name == "Gate":
        parent, position = room.parts["Gate"], (GATE_RADIUS, 0, -0.01)
    frame = room.part(name + "Lock", housing.light_detail(2), position, turn, parent, casts_shadow=True)
    for number, ring in enumerate(rings, 1):
        room.part(f"{name}Ring{number}", ring.mesh.light_detail(2), ring.position, ring.rotation, frame, handled=True)
    room.light("POINT", lock.wall.point(lock.position[0], lock.position[1] + 0.6, lock.position[2] - 0.9), "ffe0b8", 7, 0.25)


def add_clue(room, name, lock, style):
    size = 0.1 if lock.wall is PIER or lock.clue == "x-ray" else 0.19
    spacing = 2.1 if lock.signs is NUMERALS else 1.35
    width = size * (spacing * len(lock.code) + 0.7)
    styles = [lambda: props.banner(locks.clue(lock.code, "Gilt", size, spacing), width, 0.55),
              lambda: props.plaque(locks.clue(lock.code, "Ink", size, spacing), width, size * 2.2, "Ivory"),
              lambda: furniture.framed(plate("Ink", rectangle(width, size * 2.4)) + locks.clue(lock.code, "Ivory", size, spacing), width, size * 2.4)]
    mesh = locks.clue(lock.code, "Starlight", size) if lock.clue == "x-ray" else styles[style % 3]()
    room.part(name + "Clue", mesh, lock.wall.point(*lock.clue_at), (0, lock.wall.yaw, 0), casts_shadow=lock.clue != "x-ray")


def add_doors(room, past):
    gate = mechanisms.vault_door(GATE_RADIUS - 0.005).made_of(BlueEnamel="RedEnamel" if past else "Ink").at(x=GATE_RADIUS)
    room.part("Gate", gate, HALL[0].point(-GATE_RADIUS, GATE_HEIGHT, 0.12), casts_shadow=True)
    room.part("StudyDoor", build.plank_door(*DOORWAY).at(x=DOORWAY[0] / 2), HALL[2].point(-DOORWAY[0] / 2, 0, 0.15), (0, 90, 0), casts_shadow=True)


def add_present_things(room):
    """A star about the gate for each other lock, the casket that holds the eyepiece, and the owl."""
    for name, (x, y) in zip(LOCKS, arc(GATE_RADIUS + 0.16, 180, 0, len(LOCKS) - 2)):
        socket = room.part(name + "Socket", sign("Iron", "star", 0.2, 0.012), HALL[0].point(x, GATE_HEIGHT + y, -0.125))
        room.part(name + "Star", sign("Starlight", "star", 0.19).at(z=-0.014), parent=socket)
    casket = room.part("Casket", mechanisms.casket(0.36, 0.14, 0.24).light_detail(2), HALL[7].point(0, 1.2, -0.28), (0, HALL[7].yaw, 0), casts_shadow=True)
    room.part("CasketLid", mechanisms.casket_lid(0.36, 0.24, emblem=sign("Gilt", "eye", 0.06)).light_detail(2), (0, 0.14, 0.12), parent=casket)
    room.part("Eyepiece", items.eyepiece().turn(20, 35).light_detail(2), (0, 0.125, 0), parent=casket)
    room.part("Owl", figures.owl().light_detail(2), HALL[6].point(0.4, 1.305, 0), (0, 90, 0))


def add_daylight(room):
    room.light("SUN", (0, 0, 0), "ffe8c0", 4.5, 2, -skies.SUN)
    room.light("POINT", (0.8, 3.2, -2.2), "ffe4c4", 150, 0.8)
    room.light("POINT", (-1.8, 3, 1.8), "ffe4c4", 110, 0.8)
    room.light("AREA", STUDY_EAST.point(0, 2.2, -0.1), "f0f4ff", 70, 1.2, (-1, -0.3, 0))


def add_dusk(room):
    room.light("SUN", (0, 0, 0), "9ab4ff", 2.2, 3, -skies.SUN)
    room.light("AREA", HALL[6].point(0, 2.5, -0.2), "ff9c78", 30, 1.4, (1, -0.2, 0))
    room.light("POINT", (-1.6, 5.6, -1), "7f9cff", 130, 0.8)
    room.light("AREA", STUDY_EAST.point(0, 2.2, -0.1), "8ea6ff", 22, 1.2, (-1, -0.3, 0))


def observatory(past):
    random.seed("observatory")
    room = Room("ObservatoryPast", (0, 0, 200), "Day", ambient="34322e", exposure=1.9) if past else Room("Observatory", exposure=1.4)
    room.reflections = {"Hall": ((0, 1.8, -2.2), (-APOTHEM, 0, -APOTHEM), (APOTHEM, 8, APOTHEM)),
                        "Study": ((STUDY[0], 1.6, 0), (STUDY[0] - STUDY_HALF, 0, -STUDY_HALF), (STUDY[0] + STUDY_HALF, STUDY_HEIGHT, STUDY_HALF))}
    room.probes = [wall.point(0, 1.6, -1.6) for wall in HALL] + [(STUDY[0], 1.5, 0)]
    unlit = {"LampGlass": "Ivory", "Flame": "Ink"} if past else {}
    room.scenery("Floor", hall_floor(past))
    room.scenery("Dome", dome())
    room.scenery("Telescope", great_telescope())
    for i, wall in enumerate(HALL):
        room.scenery(f"Wall{i}", wall.place(hall_wall(i, past)).made_of(**unlit))
    for name, mesh in zip(("North", "East", "South", "West", "Floor"), study(past)):
        room.scenery("Study" + name, mesh)
    add_doors(room, past)
    for style, (name, lock) in enumerate(LOCKS.items()):
        if lock.past == past:
            add_lock(room, name, lock)
        if (lock.past == past) != (lock.clue == "other time"):
            add_clue(room, name, lock, style)
    if past:
        add_daylight(room)
    else:
        add_dusk(room)
        add_present_things(room)
        room.dimmed = {"Dark": 0.12}
    for name, eye, target in (("north", (1.6, 1.6, -3.4), (-0.5, 2.4, 3)), ("west", (2.2, 1.6, 1.5), (-4, 2, -0.5)),
                              ("east", (-0.5, 1.6, -2.6), (4, 1.8, 0)), ("study", (5.4, 1.6, -0.8), (9, 1.4, 1))):
        room.views[name] = eye, target
    return room
