"""Parts that move. Each lies about its own pivot, and all but the drum turn about z."""

import numpy as np

from kit.architecture import stud
from mesh import Mesh, arc, board, box, curve, cylinder, hoop, join, lathe, plate, prism, rectangle, sphere, tube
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
