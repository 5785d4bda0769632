"""Combination locks. Each gives its housing and its rings about the middle of its face; every ring turns about its own z."""

from dataclasses import dataclass

import numpy as np

from kit import mechanisms
from kit.architecture import stud
from mesh import Mesh, join, lathe, prism, rectangle, sphere
from symbols import sign, star_outline


@dataclass
class Ring:
    mesh: Mesh
    position: tuple = (0, 0, 0)
    rotation: tuple = (0, 0, 0)


def _shuffled(signs, i):
    """Each ring of a lock starts at another sign."""
    return signs[2 * i % len(signs):] + signs[:2 * i % len(signs)]


def concentric(signs, count, radius, faces, metal="Brass", marks="Gilt"):
    """Rings within rings, outermost first, read under the pointer."""
    width = radius * 0.74 / count
    rings = [Ring(mechanisms.ring(_shuffled(signs, i), radius - width * (i + 1), radius - width * i - 0.001, metal, faces[i % len(faces)],
                                  marks, radius * (0.05 + 0.02 * i), 24)) for i in range(count)]
    hub = sphere(metal, radius * 0.26, 12).scale(1, 1, 0.7)
    return hub + mechanisms.pointer(radius * 0.3, metal).at(0, radius * 0.97, -radius * 0.06), rings


def dial_row(signs, count, radius, metal="Brass", face="Ivory", marks="Ink"):
    """Dials side by side, read under their pointers."""
    spots = (np.arange(count) - (count - 1) / 2) * radius * 2.2
    rings = [Ring(mechanisms.dial(_shuffled(signs, i), radius, metal, face, marks), (x, 0, 0)) for i, x in enumerate(spots)]
    return join(mechanisms.pointer(radius * 0.4, metal).at(x, radius * 1.02) for x in spots), rings


def drum_row(signs, count, radius, width, metal="Brass", face="Ivory", marks="Ink"):
    """Rollers on one axle, read between two pointers."""
    spots = (np.arange(count) - (count - 1) / 2) * width * 1.05
    rings = [Ring(mechanisms.drum(_shuffled(signs, i), radius, width, metal, face, marks).turn(y=-90), (x, 0, 0), (0, 90, 0))
             for i, x in enumerate(spots)]
    cap = lathe(metal, np.array([(1.1, 0), (1.1, 0.4), (0.6, 0.7), (0.3, 0.8), (0.4, 1.1), (0, 1.3)]) * radius, 12)
    end = cap + mechanisms.pointer(radius * 0.6, "RedEnamel").at(0, -radius * 0.1, -radius * 1.08)
    return end.turn(z=-90).at(x=count * width * 0.525).mirrored(), rings


def pine_cone(signs, radii, height):
    """Tiers on an upright axle, lowest first, read behind the rod."""
    def tier(names, radius):
        scales = lathe("Bronze", [(radius * 0.9, -height / 2), (radius, -height * 0.42), (radius, height * 0.36), (radius * 1.14, height / 2), (0, height / 2)],
                       len(names) * 2).turn(y=90 / len(names))
        return scales + join(sign("Ivory", name, height * 0.62).at(z=-radius).turn(y=-360 * i / len(names)) for i, name in enumerate(names))

    levels = (np.arange(len(radii)) - (len(radii) - 1) / 2) * height
    rings = [Ring(tier(_shuffled(signs, i), radius).turn(x=90), (0, y, 0), (-90, 0, 0)) for i, (radius, y) in enumerate(zip(radii, levels))]
    tip = lathe("Bronze", np.array([(0.8, 0), (0.9, 0.4), (0.55, 0.5), (0.6, 0.9), (0.25, 1), (0, 1.5)]) * radii[-1], 12).at(y=levels[-1] + height / 2)
    foot = lathe("Brass", [(radii[0] * 1.1, -0.12), (0.04, -0.08), (0.04, -0.04), (radii[0] * 1.1, 0)], 12).at(y=levels[0] - height / 2)
    return tip + foot + mechanisms.pointer(0.05).turn(z=180).at(0, levels[0] - height * 0.4, -radii[0] * 1.05), rings


def sunburst(radius, material="Brass", rays=16):
    return prism(material, star_outline(rays, radius * 1.6, radius * 1.12), 0.02, bevel=0.012).at(z=0.02)


def backplate(width, height, material="Iron"):
    return (prism(material, rectangle(width, height), 0.02, bevel=0.008).at(z=0.02)
            + join(stud("Brass", 0.012).at(x, y) for x, y in rectangle(width - 0.06, height - 0.06)))


def clue(code, material="Gilt", size=0.16, spacing=1.35):
    """A lock's code from left to right, flat, with a dot under the first sign, two under the second, and so on."""
    spots = (np.arange(len(code)) - (len(code) - 1) / 2) * size * spacing
    return join(sign(material, name, size).at(x, size * 0.15)
                + join(sign(material, "diamond", size * 0.16).at(x + (dot - i / 2) * size * 0.16, -size * 0.6) for dot in range(i + 1))
                for i, (name, x) in enumerate(zip(code, spots)))


def hanging_rings(signs, count, radius, faces, metal="Brass"):
    """Rings within rings, outermost first, whose signs hang on pins and stay upright however a ring turns.
    Gives the housing, the rings and, for each ring, its signs: where each hangs in the ring's space, first at the top
    and on clockwise, and its look."""
    width = radius * 0.74 / count
    rings, hanging = [], []
    for i in range(count):
        inner, outer = radius - width * (i + 1), radius - width * i - 0.001
        depth = radius * (0.05 + 0.02 * i)
        rings.append(Ring(mechanisms.plain_ring(inner, outer, len(signs), metal, faces[i % len(faces)], depth, 24)))
        middle = (inner + outer) / 2
        medallion = mechanisms.disc("Gilt", width * 0.38, 0.006, 12)
        hanging.append([((middle * np.sin(np.radians(360 * k / len(signs))), middle * np.cos(np.radians(360 * k / len(signs))), -depth * 1.5 - 0.004),
                         medallion + sign("Ink", name, width * 0.5).at(z=-0.0065)) for k, name in enumerate(_shuffled(signs, i))])
    hub = sphere(metal, radius * 0.26, 12).scale(1, 1, 0.7)
    return hub + mechanisms.pointer(radius * 0.3, metal).at(0, radius * 0.97, -radius * 0.1), rings, hanging
