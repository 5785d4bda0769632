"""Chapter 0, inside: the Keeper's lodge, about the middle of its floor. The way in is south (-z); the star door is north."""

import random

from kit import architecture as build
from kit import figures, furniture, items, mechanisms, props
from mesh import arc, board, join, lamp, picture, plate, rectangle
from room import Room
from rooms.landing import SILL
from symbols import sign

HALF, HEIGHT = 3.45, 4.0
STAR_DOOR_RADIUS, STAR_DOOR_HEIGHT = 1.15, 1.45
NORTH, EAST, SOUTH, WEST = 0, 90, 180, 270

STRONGBOX_SIGNS = ("bell", "fish", "gull", "tower", "pine", "anchor")
RING_SIGNS = (("wave", "eye", "moon", "key", "drop", "sun", "hourglass", "star"),
              ("key", "sun", "moon", "drop", "star", "wave", "eye", "hourglass"),
              ("eye", "wave", "sun", "hourglass", "star", "moon", "key", "drop"))


def on_wall(mesh, side):
    return mesh.at(z=HALF).turn(y=side)


def dressed_wall(openings, *wainscots, thickness=0.4):
    return (build.wall("GreenPlaster", 2 * HALF, HEIGHT, openings, thickness) + join(build.wainscot(*span) for span in wainscots)
            + build.moulding("Walnut", 2 * HALF, 0.34, 0.22).at(y=HEIGHT) + board("Walnut", 2 * HALF, 0.05, 0.03).at(y=3.4))


def north_wall():
    opening = arc(STAR_DOOR_RADIUS, steps=32, centre=(0, STAR_DOOR_HEIGHT))
    surround = build.voussoirs(STAR_DOOR_RADIUS, 0.3, 0.1, 20, -81, 279).at(y=STAR_DOOR_HEIGHT)
    pillars = (build.column(3.3, 0.15).at(1.78, 0, -0.16) + props.sconce(13).at(2.45, 2.45)).mirrored()
    lintel = build.moulding("Stone", 4.1, 0.3, 0.45).at(y=3.6)
    return (dressed_wall([opening], (-HALF, -1.55), (1.55, HALF)) + surround + pillars + lintel + build.steps(2.9, 2, 0.14).at(z=-0.7)
            + furniture.longcase_clock().at(x=-2.95) + props.potted_fern().at(-2.2, 0, -0.65))


def stairwell():
    """Behind the star door."""
    shell = build.reveal("Ashlar", build.arch(2.7, 6.5, y=0.28), 6).at(z=0.4).light_detail(0.5)
    top = plate("Ashlar", build.arch(2.8, 6.6, y=0.2)).at(z=6.4).light_detail(0.3) + build.window(1.1, 2, "Starlight").at(0, 2.75, 6.38)
    return (shell + top + build.steps(2.7, 13, 0.17, 0.3).at(0, 0.28, 2.5).light_detail(0.6) + lamp(150, "8cc8ff", 0.4).at(0, 4.2, 5)
            + props.wall_lantern(25).turn(y=90).at(1.35, 2.5, 2.6))


def west_wall():
    spots = (-1.75, 1.75)
    windows = join((build.window(1.15, 2.05).at(y=1.25) + build.curtains("RedCloth", 1.9, 2.5).at(y=3.55)).at(x) for x in spots)
    desktop = (props.oil_lamp(7).at(-0.62, 0, -0.02) + props.inkwell().at(0.4, 0, 0.08) + props.book_pile(3).at(0.66, 0, -0.1)
               + props.page().lying().turn(y=-12).at(0.27, 0.004, -0.14) + props.hourglass().at(0.6, 0.22, 0.29)
               + props.book_row(0.55, 0.24, 1).at(-0.5, 0.22, 0.2) + props.bottle(0.2).at(0.32, 0.22, 0.3)
               + props.paper_roll().turn(z=90).turn(y=5).at(0.25, 0.026, 0.27))
    desk, chair = (furniture.desk() + desktop.at(y=0.8)).light_detail(1.6).at(z=-0.5), furniture.chair().turn(y=140).at(1.3, 0, -1.2)
    # The chair is in the hall's view and the rest of the corner is not, so they are culled apart.
    corner = desk + furniture.framed("StarChart", 1.05, 1.05).at(y=2.2) + props.tripod_telescope().turn(y=15).at(-1.9, 0, -1.05)
    return dressed_wall([build.arch(1.15, 2.05, x, 1.25) for x in spots], (-HALF, HALF)) + windows + chair, corner


def east_wall():
    breast = board("Ashlar", 1.7, HEIGHT - 1.4, 0.3).at(y=(HEIGHT + 1.4) / 2)
    mantel = (props.candlestick(2.5).at(0.78, 0, -0.48).mirrored() + props.vase(0.22).at(-0.6, 0, -0.42)).at(y=1.46)
    hearth, fire = build.fireplace(), props.fire(16).at(0, 0.05, -0.25)
    hearth += breast + mantel + furniture.framed("SeaChart", 1.1, 1.1).at(0, 2.25, -0.3)
    sideboard = furniture.cupboard(1.5, 0.95, 0.6, 3) + props.oil_lamp(7).at(0.56, 0.95, -0.3) + props.book_pile(2).at(-0.55, 0.95, -0.3)
    wall = (dressed_wall([], (-1.2, -0.85), (0.85, HALF)) + hearth + furniture.bookcase(1.1).at(x=-1.7) + furniture.bookcase(1.1).at(x=-2.83)
            + picture("Rug", 1.7, 1).lying().at(0, 0.006, -1.4))
    return wall, fire, (sideboard.light_detail(1.6) + furniture.framed("Seascape", 0.8, 0.6).at(y=2)).at(x=1.9)


def south_wall():
    door = build.arch_surround(1.5, 2.6, 0.26) + props.sconce(12).at(1.4, 2.2).mirrored()
    pictures = furniture.framed("Seascape", 0.7, 0.7).at(-2.4, 2.1) + furniture.framed("Handwriting", 0.4, 0.55).at(2.4, 2.1)
    # The landing's front is the other side of this wall, and its doorway's reveal goes right through.
    return (dressed_wall([build.arch(1.52, 2.61)], (-HALF, -1.05), (1.05, HALF), thickness=0) + door + pictures + furniture.armchair().turn(y=20).at(2.3, 0, -0.75)
            + props.globe().at(-1.75, 0, -0.7))


def star_door(room):
    radius = STAR_DOOR_RADIUS
    leaf = mechanisms.vault_door(radius - 0.005) + mechanisms.pointer(0.14).at(0, 0.53, -0.04) + mechanisms.disc("Bronze", 0.15, 0.03)
    door = room.part("StarDoor", leaf.at(x=radius).light_detail(1.5), (-radius, STAR_DOOR_HEIGHT, HALF + 0.12), casts_shadow=True)
    lock = room.part("StarLock", mechanisms.disc("Starlight", 0.06, 0.04, 16), (radius, 0, -0.01), parent=door)
    for i, (name, face) in enumerate((("Outer", "BlueEnamel"), ("Middle", "RedEnamel"), ("Inner", "GreenEnamel"))):
        ring = mechanisms.ring(RING_SIGNS[i], 0.41 - 0.13 * i, 0.538 - 0.13 * i, face=face, depth=0.02 + 0.008 * i)
        room.part(name + "Ring", ring.light_detail(1.5), parent=lock, handled=True)
    room.light("POINT", (0, 2.3, HALF - 1.5), "ffe0b8", 26, 0.3)


def keeper(room):
    body = room.part("Keeper", (figures.keeper_stand() + figures.keeper_body().light_detail(2.5)), (2.15, 0, 2.15), (0, 42, 0), casts_shadow=True)
    head = room.part("Head", figures.keeper_head().light_detail(3), figures.NECK, parent=body)
    room.part("Jaw", figures.keeper_jaw().light_detail(3), figures.JAW, parent=head)
    x, y, z = figures.EYE
    for name, side in (("LeftEye", 1), ("RightEye", -1)):
        room.part(name, figures.keeper_eye(), (x * side, y, z - 0.004), parent=head)
    room.part("Heart", mechanisms.gear(14, 0.068).light_detail(3), figures.HEART, parent=body)
    room.part("Key", items.winding_key().facing().at(z=-0.07).light_detail(3), figures.KEYHOLE, parent=body, handled=True)
    room.light("POINT", (1.2, 2.1, 1.6), "ffe0b8", 16, 0.25)


def desk(room):
    frame = room.part("Desk", position=(0.5 - HALF, 0, 0), rotation=(0, WEST, 0))
    drawer = room.part("Drawer", furniture.drawer(0.6, 0.12, 0.5).light_detail(2), (0, 0.69, -0.37), parent=frame, handled=True, lit_at=(0, 0, -0.5))
    room.part("KeyBow", items.key_bow().lying().turn(y=20).light_detail(3), (0.03, -0.028, 0.14), parent=drawer)
    room.part("Diary", items.diary().light_detail(2), (-0.14, 0.804, -0.12), (0, 12, 0), parent=frame)
    room.light("POINT", (1.2 - HALF, 1.7, 0), "ffe0b8", 9, 0.25)


def strongbox(room):
    width, height, depth = 0.56, 0.27, 0.34
    spots = (-0.165, 0, 0.165)
    marks = join((mechanisms.pointer(0.022).at(y=0.192) + sign("Gilt", "I" * (i + 1), 0.032).at(y=0.238)).at(x, 0, -depth / 2) for i, x in enumerate(spots))
    case = room.part("Strongbox", (mechanisms.casket(width, height, depth) + marks).light_detail(3), (HALF - 0.33, 0.95, -1.9), (0, EAST, 0), casts_shadow=True)
    lid = mechanisms.casket_lid(width, depth, emblem=sign("Gilt", "boat", 0.075))
    room.part("Lid", lid.light_detail(3), (0, height, depth / 2), parent=case)
    room.part("KeyShaft", items.key_shaft().lying().turn(y=70).scale(1.3).light_detail(3), (0, height * 0.62 + 0.02, 0.04), parent=case)
    for name, x in zip(("FirstDial", "SecondDial", "ThirdDial"), spots):
        room.part(name, mechanisms.dial(STRONGBOX_SIGNS, 0.075).light_detail(3), (x, 0.115, -depth / 2), parent=case, handled=True)
    room.light("POINT", (HALF - 1.3, 1.7, -1.7), "ffe0b8", 12, 0.25)


def lodge():
    random.seed("lodge")
    room = Room("Lodge", position=(0, SILL, HALF + 0.45), exposure=1.75)
    room.probes = [(0, 1.5, 0), (0, 1.5, 2.4), (1.5, 1.5, 1.5), (2.2, 1.3, -1.7), (-2.2, 1.3, 0), (0, 1.5, -2.4)]
    room.reflections = {"": ((0, 1.6, 0), (-HALF, 0, -HALF), (HALF, HEIGHT, HALF))}
    rug = furniture.round_picture("RoundRug", 1.6, 40).lying().at(y=0.006)
    # Under the walls but for the south one, whose doorway has the landing's threshold.
    floor = plate("Tiles", rectangle(2 * HALF + 0.8, 2 * HALF + 0.4, y=0.2)).lying()
    room.scenery("Floor", floor, rug)
    room.scenery("Ceiling", (build.beamed_ceiling(2 * HALF, 2 * HALF) + props.chandelier(0.95, 110)).at(y=HEIGHT))
    # The walls' furniture that the hall's view leaves out is culled apart from the wall: the desk's corner, the fire and the sideboard.
    north, (east, fire, sideboard), south, (west, corner) = north_wall(), east_wall(), south_wall(), west_wall()
    for name, mesh, side in (("North", north, NORTH), ("East", east, EAST), ("Fire", fire, EAST), ("Sideboard", sideboard, EAST),
                             ("South", south, SOUTH), ("West", west, WEST), ("WestDesk", corner, WEST)):
        room.scenery(name, on_wall(mesh, side))
    room.scenery("Stairwell", on_wall(stairwell(), NORTH))
    room.part("ClockHands", mechanisms.clock_hands(), (-2.95, 1.92, HALF - 0.325))
    room.part("Pendulum", mechanisms.pendulum(), (-2.95, 1.6, HALF - 0.25))
    for fitting in (star_door, keeper, desk, strongbox):
        fitting(room)
    room.light("SUN", (0, 0, 0), "ff8c5a", 3, 3, (0.85, -0.33, 0.25))
    for z in (-1.75, 1.75):
        room.light("AREA", (0.1 - HALF, 2.2, z), "8ea6ff", 28, 1.1, (1, -0.25, 0))
    room.views["hall"] = (-0.3, 1.6, -2.3), (0.3, 1.6, 3)
    room.views["east"] = (-0.5, 1.6, -0.5), (3, 1.5, 0)
    room.views["west"] = (0.8, 1.6, -0.5), (-3, 1.5, 0)
    room.views["keeper"] = (1.5, 1.6, 1.2), (2.35, 1.48, 2.15)
    room.views["desk"] = (-1.7, 1.6, 0), (-3, 0.8, 0)
    room.views["strongbox"] = (2.25, 1.35, -1.9), (3.1, 1.1, -1.9)
    return room
