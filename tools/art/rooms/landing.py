"""Chapter 0, outside: the causeway, the sea gate, the forecourt and the front of the lodge, whose face is z = 0."""

import random

import numpy as np

import skies
from kit import architecture as build
from kit import furniture, mechanisms, props
from mesh import arc, block, board, box, cylinder, hoop, join, lamp, lathe, plate, prism, rectangle, sphere, tube
from room import Room
from symbols import BOLD_FONT, sign, text

SEA_LEVEL = -1.0
GATE = -8.0
SILL = 0.32
DOOR = 1.5, 2.6


def causeway():
    way = build.floor("Flagstones", 2.9, 14).at(z=GATE - 7)
    kerb = join(block("Stone", 0.32, 0.22, 1.38, 0.03).turn(y=random.uniform(-1, 1)).at(1.5, -0.13, GATE - 1.1 - 1.4 * i) for i in range(10))
    side = block("Ashlar", 3.2, 1.5, 14, without="top bottom back front").at(0, -1.6, GATE - 7).light_detail(0.5)
    stops = [GATE - 2.6 - 2.3 * i for i in range(5)]
    posts = join(props.mooring_post().turn(z=random.uniform(-3, 3)).at(1.78, 0, z) for z in stops)
    ropes = join(props.rope((1.78, 0.8, a), (1.78, 0.8, b)) for a, b in zip([GATE - 0.4] + stops, stops))
    return way + side + (kerb + posts + ropes).mirrored()


def mooring():
    boat = props.rowing_boat().turn(0, -18, 3).at(-3.5, SEA_LEVEL + 0.05, -10.8)
    return boat + props.rope((-1.78, 0.75, -10.6), (-4, -0.4, -9.2), 0.3) + props.rope_coil().at(-1, 0, -9.6)


def gateway():
    pier = build.pier(0.9, 2.55).light_detail(2) + props.lantern(40).scale(1.3).at(y=2.79)
    wing = (build.parapet(3.2, 0.85) + build.railing(3.2, 0.95).at(y=0.95)).at(x=3.6) + build.pier(0.5, 1.5).at(x=5.2)
    overthrow = join(tube("Iron", [(x, y, 0) for x, y in arc(radius, 0, 180, 14)], 0.02, 4) for radius in (1.1, 1.32))
    overthrow += join(hoop("Iron", 0.1, 0.009, 8, 3).at(y=1.21).turn(z=a) for a in range(-80, 81, 16))
    crest = (sign("Gilt", "star", 0.4, 0.03) + hoop("Brass", 0.24, 0.014, 16, 4)).at(0, 3.98, -0.02)
    footing = block("Ashlar", 10.9, 1.6, 0.9).at(y=-1.61).light_detail(0.6)
    name = props.plaque(text("Ink", "ZELPH", 0.15, BOLD_FONT), 0.66, 0.24).at(-1.6, 1.6, -0.45) + props.ships_bell().at(-1.6, 2.3, -0.45)
    return ((pier.at(x=1.6) + wing).mirrored() + overthrow.scale(1, 0.85, 1).at(y=2.62) + crest + footing + name).at(z=GATE)


def winch(room):
    """A hand wheel that opens the gate once the bolt is drawn from its ratchet."""
    back = prism("Iron", build.arch(0.74, 0.86, y=-0.46), 0.02, bevel=0.008)
    back += join(build.stud("Brass", 0.016).at(x, y, -0.02) for x, y in rectangle(0.64, 0.46, 0, -0.18))
    keepers = join(mechanisms.bolt_keeper().at(x, -0.34, -0.02) for x in (-0.06, 0.27))
    arrows = sign("Gilt", "arrow", 0.06).turn(z=-90).at(0.11, -0.42, -0.02)
    arrows += join(sign("Gilt", "arrow", 0.05).turn(z=-90).at(0, 0.335, -0.02).turn(z=a) for a in (-25, 0, 25))
    frame = room.part("Winch", (back + keepers + arrows).light_detail(3), (1.6, 1.35, GATE - 0.45), casts_shadow=True)
    pawl = board("Brass", 0.034, 0.24, 0.022, 0.006).at(y=0.11, z=0.01)
    room.part("Bolt", (mechanisms.bolt(0.4) + pawl).light_detail(3), (0, -0.34, -0.04), parent=frame, handled=True)
    wheel = mechanisms.hand_wheel(0.2) + mechanisms.gear(14, 0.15, "Bronze", 6).at(z=0.075)
    room.part("Wheel", wheel.light_detail(3), (0, 0.02, -0.1), parent=frame, handled=True)
    room.part("WinchLamp", props.wall_lantern(14).scale(0.8), (1.6, 2.05, GATE - 0.45), casts_shadow=True)
    room.light("POINT", (1.2, 1.7, GATE - 1.5), "ffc88c", 20, 0.3)


def forecourt():
    ground = build.floor("Flagstones", 10.4, 8.4).at(z=GATE / 2 + 0.2)
    walls = build.parapet(8).turn(y=90).at(5.2, 0, GATE / 2).light_detail(0.7).mirrored()
    sundial = (furniture.pedestal(0.95, 0.3) + props.armillary(0.33).at(y=0.95)).at(-2.9, 0, -4)
    stores = (furniture.barrel().at(3.6, 0, -0.6) + furniture.barrel(0.75).at(4.25, 0, -1.15) + furniture.crate(0.7).turn(y=20).at(4.2, 0, -2.3)
              + furniture.crate(0.5).turn(y=-8).at(4.2, 0.7, -2.3) + props.rope_coil().at(3.3, 0, -1.7))
    ferns = join(props.potted_fern(0.8).scale(1.2).at(x, 0, -0.6) for x in (-1.85, 1.85))
    return ground + walls + sundial + stores + ferns + furniture.bench(1.5).at(-3.2, 0, -0.45) + props.lamp_post(watts=90).at(3, 0, -4.4)


def lodge_front():
    width, eaves, rise = 8.2, 4.5, 2.3
    opening = build.arch(*DOOR, y=SILL)
    face = plate("Ashlar", [(-width / 2, -0.1), (width / 2, -0.1), (width / 2, eaves), (0, eaves + rise), (-width / 2, eaves)], [opening])
    porch = (build.reveal("Stone", opening, 0.45) + build.arch_surround(*DOOR, 0.3, 0.1).at(y=SILL)).light_detail(1.5)
    stairs = block("Stone", 3.1, 0.16, 1.5, 0.02).at(z=-0.75) + block("Stone", 2.5, SILL - 0.001, 1.1, 0.02).at(z=-0.55)
    quoins = join(block("Stone", (0.6, 0.4)[i % 2], 0.44, 0.5, 0.02).at(width / 2 - (0.25, 0.15)[i % 2], i * 0.45, 0.2) for i in range(10))
    side = build.window(0.9, 1.8, "WindowGlow").at(2.85, 1.4) + props.wall_lantern(55).at(1.45, 2.45) + quoins + lamp(6).at(2.85, 2.2, -0.5)
    rose = (build.voussoirs(0.5, 0.18, 0.08, 12, 0, 360) + plate("WindowGlow", arc(0.5)).at(z=-0.01)
            + board("Iron", 1, 0.035, 0.04).around(3, "z") + hoop("Iron", 0.22, 0.025, 12, 4).at(z=-0.03)).at(y=5.1)
    body = block("Ashlar", width, eaves + 1.5, 8, without="bottom top front").at(0, -1.5, 4).light_detail(0.3)
    roof = build.gable_roof(width + 0.5, 8.3, rise + 0.15).at(0, eaves - 0.05, 3.95) + build.pier(0.8, 3).at(3.4, 4.5, 3.6)
    course = build.moulding("Stone", width, 0.2, 0.14).at(y=4.15)
    return (face.light_detail(1.3) + porch + stairs + side.mirrored() + rose + body + roof.light_detail(0.3) + course
            + build.ivy(4.2, 0.7).at(-3.8, 0, -0.03).light_detail(0.3) + build.ivy(2.6, 0.5, 60).at(3.9, 0, -0.05).light_detail(0.3))


def tower():
    radius, height = 4.6, 11.5
    shaft = lathe("Ashlar", [(radius + 0.4, -1), (radius, 3), (radius, height)], 24)
    gallery = lathe("Stone", [(radius, height - 1), (radius + 0.75, height - 0.3), (radius + 0.75, height), (radius - 0.3, height),
                              (radius - 0.3, height + 0.9)], 24)
    rail = (hoop("Iron", radius + 0.65, 0.04, 24, 3).lying().at(y=height + 0.95)
            + lathe("Iron", [(0.03, 0), (0.03, 0.95)], 3).at(radius + 0.65, height).around(48))
    pane = prism("Stone", build.arch(1, 2, y=-0.15, steps=5), 0.12) + plate("WindowGlow", build.arch(0.66, 1.68, steps=5)).at(z=-0.13)
    pane += board("Iron", 0.06, 1.68, 0.15).at(y=0.84) + board("Iron", 0.66, 0.06, 0.15).at(y=1.1)
    top = build.dome(radius - 0.3) + props.telescope_tube(7, 0.5, 10).turn(x=-52).at(0, 2.1, -1.9)
    return (shaft + gallery + rail + pane.at(0, 7.9, 0.05 - radius).turn(y=22).around(8) + top.turn(y=38).at(y=height + 0.9)).light_detail(0.25)


def shore():
    rocks = []
    for angle in np.radians(range(-150, 151, 13)):
        size = random.uniform(2.6, 4.2)
        rocks.append(build.rock(size * 1.3, size * random.uniform(0.4, 0.65), size * 1.2, 8).turn(y=random.uniform(0, 90))
                     .at(np.sin(angle) * 8.6, SEA_LEVEL - 0.2, 5.5 + np.cos(angle) * 13))
    crags = [(-7.3, 9, 7, 4.2), (7.6, 10, 7, 5.5), (7.4, 3, 5, 3), (-7, 2, 4.5, 2.2), (7.2, -4.5, 3.6, 1.7), (-7.2, -4.5, 3.6, 1.4),
             (3.6, -9.2, 2.4, 0.9), (5.8, -9.4, 3, 1.3), (-6.2, -9, 2.6, 1), (6.5, -14, 1.8, 0.7), (-13, -3, 3, 1.5), (15, 0, 4, 2.4), (-19, 12, 5, 4)]
    rocks += [build.rock(size, height, size * 1.1, 12).at(x, SEA_LEVEL - 0.1, z) for x, z, size, height in crags]
    pines = join(build.pine(height).at(x, y, z) for x, y, z, height in ((7, 1, 3, 6.5), (8.6, 2.5, 8, 7.5), (-7, 1.8, 7.5, 6), (6.6, 0, -1.2, 4)))
    return join(rocks).light_detail(0.3) + pines


def front_door(room):
    width, height = DOOR
    leaf = build.plank_door(width - 0.01, height - 0.005) + mechanisms.knocker_plate().light_detail(2).at(y=1.45)
    door = room.part("FrontDoor", leaf.at(x=width / 2).light_detail(2), (-width / 2, SILL, 0.25), casts_shadow=True)
    room.part("Knocker", mechanisms.knocker_ring().light_detail(4), (width / 2, 1.395, -0.048), parent=door, handled=True)
    room.light("POINT", (0.3, 2.5, -1.1), "ffc88c", 16, 0.3)
    notice = furniture.framed(plate("Driftwood", rectangle(0.36, 0.46)), 0.36, 0.46, "Iron")
    letter = props.page(0.24, 0.32).turn(z=3).at(z=-0.024) + mechanisms.disc("RedEnamel", 0.022, 0.008, 10).at(-0.005, 0.135, -0.028)
    room.part("Notice", (notice + letter).light_detail(2), (-1.5, 1.65, 0), casts_shadow=True)


def landing():
    random.seed("landing")
    room = Room("Landing", sky_strength=1.8, exposure=1.15, light_map_size=1024)
    room.probes = [(0, 1.5, -13), (1.4, 1.4, GATE - 1.2), (0, 1.5, -4), (0, 1.7, -0.6), (-1.8, 2, -1), (1.8, 2, -1)]
    room.reflections = {"": ((0.4, 1.6, -3), (-30, -30, -30), (30, 30, 0.3))}
    room.scenery("Causeway", causeway(), mooring())
    room.scenery("Gateway", gateway())
    room.scenery("Forecourt", forecourt())
    room.scenery("LodgeFront", lodge_front())
    room.scenery("Tower", tower().at(z=12.5))
    room.scenery("Shore", shore())
    room.part("LeftGate", build.gate_leaf(1.13, 2), (-1.14, 0, GATE))
    room.part("RightGate", build.gate_leaf(1.13, 2).scale(-1, 1, 1), (1.14, 0, GATE))
    winch(room)
    front_door(room)
    room.backdrop = plate("Water", arc(20000, steps=24)).lying().at(y=SEA_LEVEL) + join(causeway().at(z=-14 * i) for i in (1, 2, 3))
    room.light("SUN", (0, 0, 0), "ff9a5c", 1.6, 20, -(skies.SUNSET + (-0.4, 0.22, -0.5)))
    room.light("SUN", (0, 0, 0), "9db4ff", 0.55, 25, (-0.4, -0.7, 0.6))
    room.views["causeway"] = (-0.3, 1.6, -16), (0, 3.7, 0)
    room.views["winch"] = (1.5, 1.45, GATE - 1.7), (1.6, 1.3, GATE)
    room.views["porch"] = (0.4, 1.65, -5.2), (0, 2, 0)
    room.views["knocker"] = (0.35, 1.8, -0.65), (0, 1.68, 0.25)
    return room
