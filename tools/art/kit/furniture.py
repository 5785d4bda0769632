"""Things to sit at and to keep things in."""

import numpy as np

from kit.architecture import arch, moulding, panel, stud
from kit.props import book_row
from mesh import (arc, block, board, box, curve, cylinder, hoop, join, lathe, picture, plate, prism, rectangle, sphere,
                  tube)


def turned_leg(height, radius=0.035, material="Walnut"):
    profile = [(0.55, 0), (0.8, 0.04), (0.5, 0.09), (0.7, 0.35), (1.05, 0.62), (0.55, 0.72), (1, 0.77), (0.6, 0.82)]
    return (lathe(material, np.array(profile) * (radius, height), 8)
            + block(material, radius * 1.9, height * 0.18, radius * 1.9, without="top").at(y=height * 0.82))


def at_corners(mesh, width, depth):
    return join(mesh.at(x, 0, z) for x, z in rectangle(width, depth))


def knob(material="Brass", radius=0.018):
    return lathe(material, np.array([(0.9, 0), (0.4, 0.3), (0.4, 0.8), (1, 1.2), (0.75, 1.7), (0, 1.9)]) * radius, 8).facing()


def table(width, depth, height=0.8, material="Walnut"):
    return (box(material, width, 0.04, depth, 0.012).at(y=height - 0.02)
            + box(material, width - 0.13, 0.1, depth - 0.13, without="top").at(y=height - 0.09)
            + at_corners(turned_leg(height - 0.04, material=material), width - 0.14, depth - 0.14))


def round_table(radius, height=0.75):
    stem = lathe("Walnut", np.array([(0.07, 0.22), (0.035, 0.32), (0.065, 0.5), (0.03, 0.8), (0.09, 0.96)]) * (1, height), 8)
    foot = tube("Walnut", curve([(0.03, 0.22, 0), (0.16, 0.17, 0), (0.24, 0.04, 0), (0.31, 0.015, 0)], 2), (0.03, 0.018))
    return stem + foot.around(3) + cylinder("Walnut", radius, 0.035, 24, 0.01).at(y=height - 0.035)


def drawer_front(width, height):
    return prism("Walnut", rectangle(width, height), 0.018, bevel=0.008) + knob().at(z=-0.018)


def drawer(width, height, depth):
    """Its front is at z = 0, about the origin."""
    side = box("Oak", 0.012, height - 0.02, depth).at(width / 2 - 0.016, 0, depth / 2)
    inside = (box("RedCloth", width - 0.03, 0.008, depth).at(0, 0.014 - height / 2, depth / 2) + side.mirrored()
              + box("Oak", width - 0.03, height - 0.02, 0.012).at(z=depth))
    pull = tube("Brass", curve([(-0.06, 0, -0.02), (-0.05, -0.018, -0.042), (0.05, -0.018, -0.042), (0.06, 0, -0.02)], 3), 0.006)
    return (inside + prism("Walnut", rectangle(width, height), 0.02, bevel=0.008, back=True) + pull
            + stud("Brass", 0.017).at(0.06, 0, -0.02).mirrored())


def desk():
    """1.7 by 0.8 m and 0.8 high, with room for `drawer(0.6, 0.12, 0.5)` at (0, 0.69, -0.37)."""
    pedestal = block("Walnut", 0.48, 0.76, 0.72, 0.006) + block("Walnut", 0.52, 0.09, 0.76, 0.012)
    pedestal += join(drawer_front(0.4, height).at(0, y, -0.36) for y, height in ((0.69, 0.11), (0.5, 0.22), (0.24, 0.25)))
    top = box("Walnut", 1.7, 0.04, 0.82, 0.014).at(y=0.78) + box("GreenLeather", 1, 0.004, 0.5, without="bottom").at(0, 0.801, -0.08)
    cubby = block("Walnut", 0.42, 0.2, 0.18, 0.006) + join(drawer_front(0.17, 0.13).at(x, 0.1, -0.09) for x in (-0.1, 0.1))
    gallery = box("Walnut", 1.6, 0.022, 0.22, 0.008).at(0, 1.01, 0.29) + block("Walnut", 1.5, 0.2, 0.02).at(0, 0.8, 0.38)
    return (pedestal.at(x=0.55) + cubby.at(0.55, 0.8, 0.3)).mirrored() + top + gallery + box("Walnut", 0.62, 0.016, 0.7).at(y=0.618)


def chair(cover="RedLeather"):
    seat = box("Walnut", 0.46, 0.05, 0.44, 0.008).at(y=0.43) + box(cover, 0.42, 0.06, 0.4, 0.025).at(y=0.47)
    post = tube("Walnut", [(0.2, 0.43, 0.2), (0.2, 0.7, 0.22), (0.2, 1, 0.27)], 0.021) + sphere("Walnut", 0.03, 6).at(0.2, 1.01, 0.27)
    back = (box("Walnut", 0.4, 0.34, 0.025) + box(cover, 0.34, 0.27, 0.055, 0.02)).turn(x=9).at(0, 0.79, 0.235)
    return seat + post.mirrored() + back + at_corners(turned_leg(0.41, 0.025), 0.39, 0.37)


def armchair(cover="RedLeather"):
    arm = box(cover, 0.12, 0.36, 0.66, 0.03).at(0.34, 0.4) + cylinder(cover, 0.08, 0.62, 10, 0.025).facing().at(0.35, 0.6, 0.27)
    wing = box(cover, 0.09, 0.5, 0.26, 0.04).turn(10, -12).at(0.33, 0.88, 0.27)
    back = prism(cover, [(0.33, 0), *arc(0.6, 57, 123, 5, (0, 0.27)), (-0.33, 0)], 0.15, bevel=0.04, back=True)
    back += join(stud("Brass", 0.012).at(x, y, -0.15) for x in (-0.15, 0, 0.15) for y in (0.35, 0.52, 0.69))
    seat = box(cover, 0.7, 0.16, 0.68, 0.03).at(y=0.27) + box(cover, 0.56, 0.13, 0.58, 0.045).at(0, 0.41, -0.06)
    return (arm + wing).mirrored() + back.turn(x=10).at(0, 0.33, 0.33) + seat + at_corners(turned_leg(0.2), 0.6, 0.56)


def bench(width, material="Driftwood"):
    slats = join(box(material, width, 0.04, 0.13, 0.008).at(0, 0.45, z) for z in (-0.14, 0, 0.14))
    slats += join(box(material, width, 0.12, 0.03, 0.008).at(0, y, 0.22) for y in (0.66, 0.84))
    end = block("Iron", 0.04, 0.43, 0.04).at(z=-0.17) + block("Iron", 0.04, 0.9, 0.04).at(z=0.255) + box("Iron", 0.04, 0.04, 0.44).at(0, 0.41, 0.03)
    return slats + end.at(x=width / 2 - 0.12).mirrored()


def cupboard(width, height, depth, doors=2):
    """Stands against z = 0."""
    pitch = (width - 0.06) / doors
    leaf = board("Walnut", pitch - 0.012, height - 0.2, 0.012) + panel("Walnut", pitch - 0.14, height - 0.34).at(z=-0.012)
    fronts = join((leaf + knob(radius=0.014).at((pitch / 2 - 0.035) * (1, -1)[i % 2], height * 0.12, -0.012))
                  .at((i + 0.5 - doors / 2) * pitch, height / 2 + 0.03, -depth) for i in range(doors))
    return fronts + (block("Walnut", width, height - 0.03, depth) + block("Walnut", width + 0.04, 0.1, depth + 0.04, 0.012)
                     + box("Walnut", width + 0.07, 0.04, depth + 0.07, 0.012).at(y=height - 0.02)).at(z=-depth / 2)


def bookcase(width, height=2.7, filled=0.9):
    """Stands against z = 0."""
    levels = np.linspace(0.85, height - 0.14, round((height - 1) / 0.36) + 1)
    case = board("Walnut", 0.05, height - 0.85, 0.33).at(width / 2 - 0.025, (height + 0.85) / 2).mirrored()
    case += board("Walnut", width, height - 0.85, 0.07).at(y=(height + 0.85) / 2)
    case += join(board("Walnut", width - 0.1, 0.03, 0.31).at(y=y - 0.015) for y in levels[1:])
    books = join(book_row(width - 0.12, levels[1] - levels[0] - 0.06, filled).at(0.06 - width / 2, y, -0.28) for y in levels[:-1])
    crown = board("Walnut", width, 0.14, 0.34).at(y=height - 0.07) + moulding("Walnut", width + 0.1, 0.1, 0.1).at(0, height + 0.04, -0.32)
    return cupboard(width, 0.85, 0.42) + case + books + crown


def longcase_clock():
    """Stands against z = 0; the hands belong at (0, 1.92, -0.325) and the pendulum at (0, 1.6, -0.25)."""
    base = block("Walnut", 0.54, 0.5, 0.32, 0.012).at(z=-0.16) + panel("Walnut", 0.38, 0.3).at(0, 0.27, -0.32)
    trunk = prism("Walnut", rectangle(0.42, 1.2, 0, 1.08), 0.28, [arch(0.28, 0.98, y=0.6, steps=6)], 0.008)
    trunk += plate("Ink", rectangle(0.3, 1.1, 0, 1.1)).at(z=-0.15)
    hood = prism("Walnut", arch(0.54, 0.66, y=1.65), 0.31, bevel=0.012) + moulding("Walnut", 0.6, 0.08, 0.36).at(y=1.68)
    hood += lathe("Brass", [(0.018, 1.68), (0.014, 2.06), (0.028, 2.1), (0, 2.18)], 6).at(0.255, 0, -0.325).mirrored()
    face = (round_picture("ClockFace", 0.19) + hoop("Brass", 0.197, 0.014)).at(0, 1.92, -0.315)
    return base + trunk + hood + face + sphere("Brass", 0.04, 8).at(0, 2.34, -0.25)


def round_picture(material, radius, steps=24):
    return plate(material, arc(0.5, steps=steps, centre=(0.5, 0.5))).at(-0.5, -0.5).scale(radius * 2)


def framed(content, width, height, material="Bronze"):
    """A frame about a flat mesh, or about the picture of a material."""
    inside = picture(content, width, height) if isinstance(content, str) else content
    outer = prism("Walnut", rectangle(width + 0.16, height + 0.16), 0.05, [rectangle(width + 0.04, height + 0.04)], 0.012)
    inner = prism(material, rectangle(width + 0.045, height + 0.045), 0.036, [rectangle(width - 0.01, height - 0.01)], 0.008)
    return outer + inner + inside.at(z=-0.02)


def pedestal(height=1.0, radius=0.24, material="Stone"):
    profile = [(1.15, 0), (1.15, 0.08), (0.9, 0.11), (0.66, 0.18), (0.58, 0.8), (0.72, 0.84), (0.66, 0.87), (1, 0.94), (1, 1), (0, 1)]
    return lathe(material, np.array(profile) * (radius, height), 16)


def barrel(height=0.9):
    def radius(t):
        return height * (0.3 + 0.075 * np.sin(t * np.pi))

    staves = lathe("Driftwood", [(radius(t), t * height) for t in np.linspace(0, 1, 6)]
                   + [(radius(1) - 0.025, height), (radius(1) - 0.025, height - 0.04), (0, height - 0.04)], 12)
    return staves + join(lathe("Iron", [(radius(u) + 0.006, u * height) for u in (t, t + 0.06)], 12) for t in (0.05, 0.26, 0.68, 0.89))


def crate(size):
    side = prism("Driftwood", rectangle(size, size), 0.025, [rectangle(size - 0.16, size - 0.16)])
    side += board("Driftwood", size * 1.15, 0.08, 0.018).turn(z=45)
    return (side.at(z=0.024 - size / 2).around(4) + box("Planks", size - 0.05, size - 0.01, size - 0.05)).at(y=size / 2)
