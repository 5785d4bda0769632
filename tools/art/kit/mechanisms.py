"""Parts that move, and the machines that they make. Each part lies about its own pivot, and all but the drum, the
sheave and the water wheel turn about z."""

import numpy as np

from kit.architecture import gable_roof, stud
from mesh import Mesh, arc, block, board, box, curve, cylinder, hoop, join, lamp, lathe, plate, prism, rectangle, sphere, tube
from symbols import legends, sign, star_outline


def disc(material, radius, depth, sides=24):
    return cylinder(material, radius, depth, sides, min(depth, radius) * 0.3).facing()


def _sign_circle(names, radius, size, material):
    """The first sign is at the top and the rest follow clockwise, so that a positive turn about z of 360 / count
    brings up the next. Words keep clear of their neighbours where the band is narrowest."""
    room = 2 * np.pi * (radius - size * 0.4) / len(names) * 0.8
    return join(legend.at(y=radius).turn(z=-360 * i / len(names)) for i, legend in enumerate(legends(material, names, size, room)))


def ring(names, inner, outer, metal="Brass", face="BlueEnamel", marks="Gilt", depth=0.02, sides=32):
    """A ring of signs between two rims."""
    rim, middle = (outer - inner) * 0.11, (inner + outer) / 2
    rims = (lathe(metal, [(outer, 0), (outer, depth), (outer - rim / 2, depth + rim / 2), (outer - rim, depth)], sides)
            + lathe(metal, [(inner + rim * 0.7, depth), (inner + rim * 0.3, depth + rim / 3), (inner, depth)], sides))
    field = plate(face, arc(outer - rim / 2, steps=sides), [arc(inner, steps=sides)]).at(z=-depth)
    pips = stud(metal, rim * 0.6).at(0, middle, -depth).turn(z=180 / len(names)).around(len(names), "z")
    size = min((outer - inner) * 0.66, middle * 4.6 / len(names))
    return rims.facing() + field + pips + _sign_circle(names, middle, size, marks).at(z=-depth)


def dial(names, radius, metal="Brass", face="Ivory", marks="Ink"):
    """A ring of signs with a knurled grip at its middle."""
    grip = prism(metal, star_outline(10, radius * 0.33, radius * 0.28), radius * 0.42, bevel=radius * 0.03)
    return (ring(names, radius * 0.3, radius, metal, face, marks, radius * 0.16, 24) + grip
            + stud(metal, radius * 0.18).at(z=-radius * 0.42))


def drum(names, radius, width, metal="Brass", face="Ivory", marks="Ink"):
    """A roller of signs that turns about x. The first faces the viewer; a positive turn brings up the next."""
    count = len(names)
    apothem, side = radius * np.cos(np.pi / count), 2 * radius * np.sin(np.pi / count)
    faces = join((plate(face, rectangle(width, side)) + sign(marks, name, min(width * 0.7, side * 0.8)))
                 .at(z=-apothem).turn(x=-360 * i / count) for i, name in enumerate(names))
    return faces + cylinder(metal, radius * 1.05, width * 0.1, 16).turn(z=90).at(x=width / 2).mirrored()


def pointer(size, material="Brass"):
    """Points down at the origin."""
    outline = np.array([(0, 0), (0.42, 0.7), (0.16, 0.66), (0, 1), (-0.16, 0.66), (-0.42, 0.7)])
    return prism(material, outline * size, size * 0.22, bevel=size * 0.07)


def gear(teeth, radius, material="Brass", spokes=5):
    pitch, depth = 360 / teeth, radius * 0.12
    root = radius * (1 - 3.2 / teeth)
    outline = [arc(r, a, a, 1)[0] for i in range(teeth) for r, a in
               ((root, i * pitch), (radius, (i + 0.17) * pitch), (radius, (i + 0.4) * pitch), (root, (i + 0.57) * pitch))]
    span = 360 / max(spokes, 1)
    holes = [arc(root * 0.8, i * span + 8, (i + 1) * span - 8, 3) + arc(root * 0.28, (i + 0.5) * span, 0, 1)[:1] for i in range(spokes)]
    return prism(material, outline, depth, holes) + disc("Iron", radius * 0.14, depth * 1.6, 8)


def hand_wheel(radius, material="Brass"):
    spoke = lathe(material, np.array([(0.06, 0.1), (0.035, 0.4), (0.055, 0.6), (0.035, 0.95), (0.035, 1.08), (0.065, 1.22), (0.05, 1.32), (0, 1.35)]) * radius, 8)
    hub = lathe(material, np.array([(0.1, -0.3), (0.1, -0.08), (0.22, -0.08), (0.22, 0.07), (0.12, 0.1), (0.1, 0.17), (0, 0.2)]) * radius, 16)
    return hoop("RedEnamel", radius * 0.92, radius * 0.085, 32, 8) + spoke.around(6, "z") + hub.facing()


def lever(length=0.3):
    """Points up from its pivot."""
    grip = lathe("Walnut", np.array([(0.03, 0.62), (0.06, 0.7), (0.075, 0.92), (0.04, 1), (0, 1.01)]) * length, 10)
    return (cylinder("Brass", length * 0.03, length * 0.7, 8) + grip).at(z=-length * 0.1) + disc("Brass", length * 0.13, length * 0.16, 16)


def bolt(length=0.32):
    """Slides along x."""
    handle = lathe("Brass", [(0.011, 0), (0.009, 0.035), (0.022, 0.05), (0.024, 0.065), (0.014, 0.08), (0, 0.083)], 12).facing()
    return box("Brass", length, 0.036, 0.024, 0.006) + handle


def bolt_keeper():
    return prism("Iron", [(-0.05, 0), (-0.05, 0.008), (-0.028, 0.008), (-0.024, 0.045), (0.024, 0.045), (0.028, 0.008),
                          (0.05, 0.008), (0.05, 0)], 0.03, back=True).at(z=0.015).turn(-90, 0, 0).turn(z=90)


def slider_track(length):
    """A slot along x for `knob`."""
    return prism("Brass", rectangle(length + 0.06, 0.05), 0.006, [rectangle(length, 0.014)], 0.002) + board("Ink", length, 0.016, 0.001)


def knocker_plate():
    """A sun with a closed face; the ring hangs from (0, -0.055, -0.045)."""
    rays = prism("Brass", star_outline(12, 0.135, 0.085), 0.008, bevel=0.004)
    face = lathe("Brass", [(0.08, 0), (0.078, 0.014), (0.068, 0.016), (0.055, 0.03), (0.03, 0.039), (0, 0.042)], 20).facing()
    eye = tube("Bronze", [(0.013, 0.018, -0.04), (0.028, 0.011, -0.038), (0.043, 0.018, -0.032)], 0.003, 4)
    brow = tube("Brass", curve([(0.004, -0.012, -0.046), (0.008, 0.026, -0.04), (0.028, 0.037, -0.032), (0.048, 0.029, -0.027)], 2), (0.007, 0.003), 5)
    lugs = sphere("Bronze", 0.018, 8).at(0, -0.055, -0.04)
    return rays + face + (eye + brow).mirrored() + lugs + disc("Bronze", 0.032, 0.024, 12).at(y=-0.245)


def knocker_ring():
    """Hangs from the origin and swings about x."""
    path = [(x, y - 0.095, 0) for x, y in arc(0.095, 90, 450, 24)]
    return tube("Brass", path, (0.008, 0.012, 0.017, 0.012, 0.008), 8, closed=True) + sphere("Brass", 0.026, 12).at(y=-0.19)


def clock_hands():
    def hand(length):
        return plate("Ink", np.array([(0, -0.2), (0.035, 0), (0.02, 0.6), (0.08, 0.7), (0, 1), (-0.08, 0.7), (-0.02, 0.6), (-0.035, 0)]) * length)

    return hand(0.16).turn(z=-60) + hand(0.11).turn(z=145).at(z=0.002)


def pendulum(length=0.8):
    return box("Brass", 0.012, length, 0.005).at(y=-length / 2) + sphere("Brass", 0.075, 12).scale(1, 1, 0.2).at(y=-length)


def casket(width, height, depth, material="Walnut", metal="Brass"):
    """An open, lined box that stands on y = 0."""
    walls = prism(material, rectangle(width, depth), height, [rectangle(width - 0.04, depth - 0.04)], 0.004).lying()
    corners = join(box(metal, 0.03, height, 0.03, 0.004).at(x, height / 2, z) for x, z in rectangle(width - 0.022, depth - 0.022))
    return (walls + corners.at(y=-0.002) + box(metal, width + 0.016, 0.018, depth + 0.016, 0.005).at(y=0.009)
            + plate("RedCloth", rectangle(width - 0.03, depth - 0.03)).lying().at(y=height * 0.62))


def casket_lid(width, depth, material="Walnut", metal="Brass", emblem=Mesh()):
    """Hinged along x at the origin, its back edge."""
    def vault(stuff, span, grown):
        section = [(x * (depth / 2 + grown), y * (depth * 0.2 + grown)) for x, y in arc(1, 0, 180, 8)]
        return prism(stuff, section, span, back=True).at(z=span / 2).turn(y=90)

    straps = join(vault(metal, 0.03, 0.004).at(x * (width / 2 - 0.012), 0.001) for x in (-1, -0.45, 0.45, 1))
    return (vault(material, width, 0) + straps + emblem.turn(x=58).at(0, depth * 0.165, -depth * 0.3)).at(z=-depth / 2)


def vault_door(radius):
    """A round door whose face is z = 0, with a bare middle of half its radius for a lock."""
    rim = lathe("Bronze", np.array([(0, -0.1), (1, -0.1), (1, 0.02), (0.97, 0.04), (0.9, 0.04), (0.88, 0)]) * radius, 40).facing()
    rays = join(prism("Brass", np.array([(-0.045, 0.5), (0.045, 0.5), (0, (0.86, 0.72)[i % 2])]) * radius, 0.012, bevel=0.008)
                .turn(z=i * 15) for i in range(24))
    stars = sign("Gilt", "star", radius * 0.06).at(y=radius * 0.8).turn(z=15).around(12, "z")
    studs = stud("Brass", radius * 0.022).at(0, radius * 0.935, -radius * 0.04).around(20, "z")
    collar = lathe("Bronze", np.array([(0.53, 0), (0.52, 0.03), (0.48, 0.03), (0.47, 0.005), (0, 0.005)]) * radius, 40).facing()
    return rim + plate("BlueEnamel", arc(radius * 0.89, steps=40)) + rays + stars + studs + collar


def plain_ring(inner, outer, count, metal="Brass", face="BlueEnamel", depth=0.02, sides=32):
    """A ring between two rims with a pin for each of `count` signs that hang from it, as `ring` has a pip."""
    rim, middle = (outer - inner) * 0.11, (inner + outer) / 2
    rims = (lathe(metal, [(outer, 0), (outer, depth), (outer - rim / 2, depth + rim / 2), (outer - rim, depth)], sides)
            + lathe(metal, [(inner + rim * 0.7, depth), (inner + rim * 0.3, depth + rim / 3), (inner, depth)], sides))
    field = plate(face, arc(outer - rim / 2, steps=sides), [arc(inner, steps=sides)]).at(z=-depth)
    pins = cylinder(metal, rim * 0.5, depth * 1.5, 6).facing().at(0, middle, -depth).around(count, "z")
    return rims.facing() + field + pins


def lattice(points, height, pitch=2.4, post=0.09, brace=0.04, material="Iron"):
    """Posts at (x, z) points, rising from y = 0, with rails and crossed braces between each pair in turn."""
    frame = join(tube(material, [(x, 0, z), (x, height, z)], post, 5) for x, z in points)
    levels = np.linspace(0, height, max(2, round(height / pitch)) + 1)
    for (ax, az), (bx, bz) in zip(points, points[1:]):
        frame += join(tube(material, [(ax, y, az), (bx, y, bz)], brace * 1.4, 4) for y in levels)
        frame += join(tube(material, [(ax, a, az), (bx, b, bz)], brace, 4) for a, b in zip(levels, levels[1:]))
        frame += join(tube(material, [(bx, a, bz), (ax, b, az)], brace, 4) for a, b in zip(levels, levels[1:]))
    return frame


def sheave(radius, material="Iron", spokes=8):
    """A grooved wheel for a rope, turning about x."""
    rim = hoop(material, radius, radius * 0.06, 32, 5)
    arms = join(tube(material, [(0, 0, 0), (radius, 0, 0)], radius * 0.035, 4).turn(z=360 * i / spokes) for i in range(spokes))
    return (rim + arms + disc(material, radius * 0.12, radius * 0.2, 10)).turn(y=90)


def water_wheel(radius, width=1.2, paddles=16):
    """A paddle wheel turning about x."""
    rims = join(hoop("Iron", radius, 0.05, 32, 4).at(z=z) for z in (-width / 2, width / 2))
    blades = join(box("Oak", 0.08, radius * 0.35, width, 0.01).at(y=radius * 0.82).turn(z=360 * i / paddles) for i in range(paddles))
    arms = join(tube("Iron", [(0, 0, z), (0, radius, z)], 0.05, 4).turn(z=360 * i / 8) for i in range(8) for z in (-width / 2, width / 2))
    return (rims + blades + arms + tube("Iron", [(0, 0, -width), (0, 0, width)], 0.12, 8)).turn(y=90)


def lift_cabin(width=2.2, height=2.5, watts=60):
    """A timber cabin with lit windows on every side and a domed roof, which stands on y = 0."""
    body = block("Walnut", width, height, width, 0.03)
    panes = join(plate("WindowGlow", rectangle(width * 0.7, height * 0.4, 0, height * 0.62)).at(z=-width / 2 - 0.01).turn(y=a)
                 for a in (0, 90, 180, 270))
    bars = join(board("Brass", 0.05, height * 0.42, 0.03).at(x, height * 0.62, -width / 2 - 0.01).turn(y=a)
                for a in (0, 90, 180, 270) for x in (-width * 0.12, width * 0.12))
    roof = block("Copper", width + 0.2, 0.15, width + 0.2, 0.03).at(y=height) + lathe("Copper", [(width * 0.6, 0), (width * 0.25, 0.55), (0, 0.65)], 4, 45, 405).at(y=height + 0.15)
    return body + panes + bars + roof + lamp(watts, "ffc080", 0.2).at(y=height * 0.6, z=-width / 2 - 0.3)


def cliff_lift(height, bridge=6.0, cabin_at=0.45, weight_at=0.4):
    """A lift in an iron tower that stands in the sea at a cliff's foot, on y = 0, with its cabin, its counterweight in
    a frame beside it, a machine house on top with its winding gear and rope wheels, a bridge toward +z to the cliff top,
    and the tide wheel that winds it."""
    half = 1.5
    corners = [(-half, -half), (half, -half), (half, half), (-half, half), (-half, -half)]
    tower = lattice(corners, height, post=0.16, brace=0.07, material="RedEnamel")
    shaft_top = height + 0.2
    weight_frame = lattice([(half, -0.6), (half + 1.2, -0.6), (half + 1.2, 0.6), (half, 0.6)], height, post=0.1, brace=0.05, material="RedEnamel")
    deck = block("Planks", half * 2 + 1.8, 0.2, half * 2 + 0.4, 0.02).at(0.6, shaft_top - 0.2, 0)
    house = (block("Ashlar", 3.4, 2.6, 3, 0.03) + gable_roof(3.8, 3.4, 1.1).at(y=2.6)).at(0, shaft_top, 0.2)
    winder = gear(36, 1.15, "Iron", 6).turn(y=-90).at(-1.8, shaft_top + 1.5, 0.2) + gear(12, 0.45, "Brass", 3).turn(y=-90).at(-1.85, shaft_top + 2.6, 0.9)
    wheels = sheave(1.0).at(0, shaft_top + 3.6, -0.4) + sheave(0.8).at(half + 0.6, shaft_top + 3.1, -0.1)
    stand = join(tube("Iron", [(x, shaft_top + 2.6, z), (x * 0.4, shaft_top + 3.6, -0.4)], 0.06, 4) for x in (-0.9, 0.9) for z in (-1.2, 0.6))
    cabin = lift_cabin().at(0, height * cabin_at, 0)
    weight = block("Iron", 0.9, 2.4, 0.9, 0.04).at(half + 0.6, height * weight_at, 0)
    ropes = tube("Iron", [(0, shaft_top + 3.6, -1.4), (0, height * cabin_at + 3.1, -0.2)], 0.03, 3)
    ropes += tube("Iron", [(half + 0.6, shaft_top + 3.1, -0.9), (half + 0.6, height * weight_at + 2.4, 0)], 0.03, 3)
    walk = (block("Planks", 1.6, 0.15, bridge, 0.02) + join(tube("Iron", [(x, 1, 0), (x, 1, bridge)], 0.04, 4) for x in (-0.8, 0.8))
            .at(z=-bridge / 2)).at(0, shaft_top - 0.15, half + bridge / 2)
    rails = join(tube("Iron", [(x, 0, bridge * t - bridge / 2), (x, 1, bridge * t - bridge / 2)], 0.03, 3).at(0, shaft_top, half + bridge / 2)
                 for x in (-0.8, 0.8) for t in np.linspace(0, 1, 7))
    tide = water_wheel(2.2).at(-half - 1.2, 0.6, -0.5) + block("Ashlar", 6, 1.4, 5, 0.04).at(0, -1.2, 0.5)
    lights = lamp(60, "ffc080", 0.15).at(0, shaft_top + 2, -1.6) + join(lamp(25, "ffc080", 0.1).at(-half - 0.3, y, -half - 0.3) for y in np.linspace(2, height - 2, 3))
    return tower + weight_frame + deck + house + winder + wheels + stand + cabin + weight + ropes + walk + rails + tide + lights



def stacked_stone(signs, width=0.34, height=0.2, material="Stone", marks="Ink"):
    """A squared stone of a pillar that turns about its upright axis, with a sign cut in each side: the first in front,
    each next a quarter turn on, in the way that the stone turns."""
    mesh = box(material, width, height, width, 0.012)
    return mesh + join(sign(marks, name, height * 0.6).at(z=-width / 2).turn(y=90 * i) for i, name in enumerate(signs))


def stack_selector(choices, radius=0.1, count=3, material="Stone", chosen="Gilt", other="Ink"):
    """A disc that chooses stones of a pillar: at each of its marks, clockwise from the top, a little pillar of `count`
    stones with the chosen ones picked out. `choices` lists the chosen stones' indices, top first, mark by mark."""
    mesh = cylinder(material, radius, 0.03, 24, 0.006).facing().at(z=0.03)
    step = radius * 0.16
    for k, chosen_stones in enumerate(choices):
        angle = np.radians(90 * k)
        x, y = np.sin(angle) * radius * 0.62, np.cos(angle) * radius * 0.62
        for i in range(count):
            stone = box(chosen if i in chosen_stones else other, step * 1.3, step * 0.8, 0.004)
            mesh += stone.at(x, y + (count / 2 - 0.5 - i) * step, -0.002)
    return mesh + sphere("Brass", radius * 0.12, 8).at(z=-0.004)


def rail_mirror(radius=0.035, metal="Brass"):
    """A round mirror in a frame that rides a rail on its back, about its middle."""
    glass = disc("Silver", radius * 0.82, 0.004).at(z=-0.006)
    frame = hoop(metal, radius * 0.9, radius * 0.12, 20, 6) + disc(metal, radius * 0.95, 0.006)
    return frame + glass + box(metal, 0.03, 0.012, 0.014, 0.003).at(y=-radius - 0.004, z=0.006)


def rail_stop(length=0.1, metal="Iron"):
    """A pin that drops across a rail to bar it, about the rail's line; its knob is on top."""
    return tube(metal, [(0, -0.02, -0.004), (0, length - 0.02, -0.004)], 0.006, 6) + sphere("Brass", 0.011, 8).at(0, length - 0.02, -0.004)


def rack(length, material="Brass"):
    """A toothed rod that stands along z from its foot, with its teeth on its left, for a wheel to push it."""
    teeth = join(box(material, 0.012, 0.012, 0.014).at(-0.012, 0, 0.02 + 0.03 * i) for i in range(int(length / 0.03)))
    return box(material, 0.018, 0.016, length, 0.004).at(z=length / 2) + teeth + sphere("Gilt", 0.014, 8).at(z=length)


def push_knob(material="Brass"):
    """The knob of a lever that slides in a slot, standing out of it towards -z."""
    return cylinder(material, 0.012, 0.02, 10).facing().at(z=-0.01) + sphere("Walnut", 0.014, 8).at(z=-0.022)


def ladder(height, width=0.42, material="Oak"):
    """A ladder standing on y = 0, its rungs along x and its stiles leaning back a little towards +z."""
    rungs = max(3, round(height / 0.28))
    stiles = join(tube(material, [(x, 0, 0), (x, height, 0.12)], 0.025, 6) for x in (-width / 2, width / 2))
    steps = join(tube(material, [(-width / 2, y, 0.12 * y / height), (width / 2, y, 0.12 * y / height)], 0.016, 6)
                 for y in np.linspace(0.25, height - 0.1, rungs))
    return stiles + steps


def turning_deck(radius, arm=1.6):
    """A round deck of boards on an iron rim that turns about its middle, lying on y = 0, with a raised arm along +x
    that carries a ladder at its end: the platform a crank swings round to reach a scaffold."""
    boards = join(box("Oak", 0.14, 0.05, 2 * radius * np.sqrt(max(0.0, 1 - (x / radius) ** 2)), 0.008).at(x, 0.025, 0)
                  for x in np.arange(-radius + 0.08, radius - 0.07, 0.155))
    rim = hoop("Iron", radius, 0.035, 32, 6).lying().at(y=0.03) + cylinder("Iron", 0.14, 0.12, 16, 0.02).at(y=-0.06)
    beam = box("Oak", arm, 0.12, 0.16, 0.015).at(radius * 0.4 + arm / 2 - 0.2, 0.5, 0)
    props = join(tube("Iron", [(x, 0.05, 0), (x, 0.45, 0)], 0.03, 6) for x in (radius * 0.2, radius * 0.85))
    brace = tube("Iron", [(radius * 0.2, 0.06, 0), (radius * 0.4 + arm - 0.25, 0.45, 0)], 0.02, 5)
    return boards + rim + beam + props + brace + ladder(1.3).turn(y=-90).at(radius * 0.4 + arm - 0.3, 0.56, 0)


def turning_cube(signs, size=0.15, material="Oak", marks="Gilt"):
    """A block of a turning column, bound in brass along its upright edges, with a sign inlaid in each side: the first
    in front, each next a quarter turn on."""
    mesh = box(material, size, size, size, 0.008)
    half = size / 2
    mesh += join(box("Brass", 0.014, size + 0.002, 0.014, 0.003).at(x, 0, z) for x, z in rectangle(size, size))
    return mesh + join(sign(marks, name, size * 0.55).at(z=-half - 0.001).turn(y=90 * i) for i, name in enumerate(signs))


def cube_collar(size=0.15, height=0.0):
    """A square brass band round a block of a turning column, `height` above the block's middle, with a knob at each
    side by which it is turned."""
    side = size + 0.016
    band = join(box("Brass", side, 0.028, 0.008, 0.002).at(0, height, -side / 2).turn(y=90 * i) for i in range(4))
    return band + join(sphere("Brass", 0.011, 8).at(0, height, -side / 2 - 0.01).turn(y=90 * i) for i in range(4))
