"""Meshes and the shapes that they are built from, in the game's space: metres, x right, y up, z forward.

A piece faces -z, toward a viewer who looks along +z. Furniture stands on y = 0; what hangs on a wall has its back
at z = 0. Meshes are values: `a + b` joins two, and `at`, `turn` and `scale` give moved copies.
"""

import itertools
import random
from dataclasses import dataclass, replace

import numpy as np
from mathutils.geometry import tessellate_polygon

from materials import MATERIALS
from skies import unit

SMOOTH_ANGLE = 50


@dataclass(frozen=True, eq=False)
class Patch:
    """A piece of surface that unrolls flat, and so gets one rectangle of a light map."""
    material: str
    points: np.ndarray
    normals: np.ndarray
    uv: np.ndarray
    chart: np.ndarray
    triangles: np.ndarray


@dataclass(frozen=True)
class Lamp:
    position: np.ndarray
    colour: str
    watts: float
    radius: float
    halo: float


class Mesh:
    def __init__(self, patches=(), lamps=()):
        self.patches, self.lamps = list(patches), list(lamps)

    def __add__(self, other):
        return Mesh(self.patches + other.patches, self.lamps + other.lamps)

    def at(self, x=0, y=0, z=0):
        return self._mapped(np.eye(3), np.array([x, y, z]))

    def turn(self, x=0, y=0, z=0):
        """Turns by Euler angles in degrees, as the game does."""
        return self._mapped(rotation(x, y, z), 0)

    def scale(self, x, y=None, z=None):
        factors = (x, x, x) if y is None else (x, y, z)
        return self._mapped(np.diag(factors), 0).light_detail(abs(np.prod(factors)) ** (1 / 3))

    def facing(self):
        """Tips what was turned about y over, so that its top faces the viewer."""
        return self.turn(x=-90)

    def lying(self):
        """Lays what faces the viewer on its back."""
        return self.turn(x=90)

    def mirrored(self):
        """Itself and its mirror image in x."""
        return self + self.scale(-1, 1, 1)

    def around(self, count, axis="y"):
        """Copies spread evenly about an axis."""
        return join(self.turn(**{axis: 360 * i / count}) for i in range(count))

    def light_detail(self, factor):
        """Gives it more or fewer texels of the light map."""
        return Mesh([replace(patch, chart=patch.chart * factor) for patch in self.patches], self.lamps)

    def made_of(self, **materials):
        """Swaps materials: `made_of(Brass="Silver")`."""
        return Mesh([replace(p, material=materials.get(p.material, p.material)) for p in self.patches], self.lamps)

    def bent(self, bend):
        """Moves every point by a function of an array of points."""
        def moved(patch):
            points = bend(patch.points)
            return replace(patch, points=points, normals=unit(bend(patch.points + patch.normals * 1e-4) - points))
        return Mesh(map(moved, self.patches), self.lamps)

    def bounds(self):
        points = np.concatenate([patch.points for patch in self.patches])
        return points.min(axis=0), points.max(axis=0)

    def materials(self):
        """In the order of the mesh's slots."""
        return sorted({patch.material for patch in self.patches})

    def triangle_count(self):
        return sum(len(patch.triangles) for patch in self.patches)

    def _mapped(self, matrix, offset):
        normal_matrix = np.linalg.inv(matrix)
        return Mesh([replace(p, points=p.points @ matrix.T + offset, normals=unit(p.normals @ normal_matrix))
                     for p in self.patches],
                    [replace(lamp, position=matrix @ lamp.position + offset) for lamp in self.lamps])


def join(meshes):
    meshes = list(meshes)
    return Mesh([patch for mesh in meshes for patch in mesh.patches], [lamp for mesh in meshes for lamp in mesh.lamps])


def rotation(x, y, z):
    (cx, cy, cz), (sx, sy, sz) = np.cos(np.radians((x, y, z))), np.sin(np.radians((x, y, z)))
    return (np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]]) @ np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
            @ np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]))


def anticlockwise(points, normals, triangles):
    """The triangles, wound about their normals as a right-handed space wants them."""
    a, b, c = (points[triangles[:, i]] for i in range(3))
    backward = np.sum(np.cross(b - a, c - a) * normals[triangles].sum(axis=1), axis=1) < 0
    return np.where(backward[:, None], triangles[:, ::-1], triangles)


def lamp(watts, colour="ffcb94", radius=0.05, halo=0):
    """A light for the baker, which travels with the mesh that it is added to. `halo` is the width of the haze about it."""
    return Mesh(lamps=[Lamp(np.zeros(3), colour, watts, radius, halo)])


def arc(radius, start=0, end=360, steps=24, centre=(0, 0)):
    """Points on a circle, anticlockwise from +x; a whole circle does not repeat its first point."""
    angles = np.radians(np.linspace(start, end, steps + 1))[:steps if end - start == 360 else None]
    return [(centre[0] + radius * np.cos(a), centre[1] + radius * np.sin(a)) for a in angles]


def rectangle(width, height, x=0, y=0):
    """An outline about its middle."""
    return [(x + sx * width / 2, y + sy * height / 2) for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1))]


def curve(points, steps=4):
    """A smooth path through the points."""
    p = np.array([points[0], *points, points[-1]], float)
    t = np.linspace(0, 1, steps, endpoint=False)[:, None]
    spans = [b + t * (c - a) / 2 + t**2 * (a - 2.5 * b + 2 * c - d / 2) + t**3 * (1.5 * (b - c) + (d - a) / 2)
             for a, b, c, d in zip(p, p[1:], p[2:], p[3:])]
    return np.concatenate(spans + [p[-1:]])


def evenly(line, count):
    """`count` points evenly along a flat polyline, and its length."""
    line = np.array(line, float)
    along = np.concatenate([[0], np.cumsum(np.linalg.norm(np.diff(line, axis=0), axis=1))])
    steps = np.linspace(0, along[-1], count)
    return np.stack([np.interp(steps, along, line[:, 0]), np.interp(steps, along, line[:, 1])], axis=1), along[-1]


def _patch(material, points, normals, flat, triangles, uv=None):
    """`flat` is the surface unrolled, in metres."""
    points, flat, triangles = np.array(points, float), np.array(flat, float), np.array(triangles)
    if uv is None:
        uv = flat
        if MATERIALS[material].grain:
            width, height = np.ptp(flat, axis=0)
            uv = (flat if width >= height else flat[:, ::-1]) + (random.random(), random.random())
    a, b, c = (points[triangles[:, i]] for i in range(3))
    triangles = triangles[np.linalg.norm(np.cross(b - a, c - a), axis=1) > 1e-12]
    return Mesh([Patch(material, points, unit(normals), np.array(uv, float), flat, triangles)])


def _quads(rows, columns):
    corners = [row * columns + column for row in range(rows - 1) for column in range(columns - 1)]
    return [t for i in corners for t in ((i, i + 1, i + columns), (i + 1, i + columns + 1, i + columns))]


FACES = {"left": (0, -1), "right": (0, 1), "bottom": (1, -1), "top": (1, 1), "front": (2, -1), "back": (2, 1)}


def box(material, width, height, depth, bevel=0.0, without=""):
    """A box about its middle. `without` names faces that nobody sees: "back bottom"."""
    half = np.array([width, height, depth]) / 2
    return join(_box_face(material, half, bevel, *place) for face, place in FACES.items() if face not in without)


def block(material, width, height, depth, bevel=0.0, without="bottom"):
    """A box that stands on y = 0."""
    return box(material, width, height, depth, bevel, without).at(y=height / 2)


def board(material, width, height, depth, bevel=0.0):
    """A box that lies against z = 0."""
    return box(material, width, height, depth, bevel, "back").at(z=-depth / 2)


def _box_face(material, half, bevel, axis, side):
    """A face, with the bevels that it shares with the faces of later axes."""
    across, up = {0: (2, 1), 1: (0, 2), 2: (0, 1)}[axis]

    def corner(a, b, leaning):
        signs = np.zeros(3)
        signs[[axis, across, up]] = side, a, b
        normal = np.eye(3)[leaning] * signs
        return signs * (half - bevel) + normal * bevel, normal

    ring = ((-1, -1), (1, -1), (1, 1), (-1, 1))
    polygons = [[corner(a, b, axis) for a, b in ring]]
    if bevel:
        for first, second in zip(ring, ring[1:] + ring[:1]):
            neighbour = across if first[0] == second[0] else up
            if neighbour < axis:
                polygons.append([corner(*first, axis), corner(*second, axis), corner(*second, neighbour),
                                 corner(*first, neighbour)])
            if axis == 2:
                polygons.append([corner(*first, leaning) for leaning in range(3)])
    points, normals = map(np.array, zip(*itertools.chain(*polygons)))
    starts = itertools.accumulate(map(len, polygons), initial=0)
    triangles = [(s, s + i, s + i + 1) for s, polygon in zip(starts, polygons) for i in range(1, len(polygon) - 1)]
    return _patch(material, points, normals, points[:, [across, up]], triangles)


def _creased(line, closed=False):
    """A flat line's points, doubled at sharp corners, with their right-hand normals and distances along it."""
    line = np.array(list(line) + ([line[0]] if closed else []), float)
    steps = np.diff(line, axis=0)
    sides = unit(np.stack([steps[:, 1], -steps[:, 0]], axis=1))
    distances = np.concatenate([[0], np.cumsum(np.linalg.norm(steps, axis=1))])
    before, after = [sides[-1 if closed else 0], *sides], [*sides, sides[0 if closed else -1]]
    entries = []
    for point, distance, a, b in zip(line, distances, before, after):
        smooth = a @ b > np.cos(np.radians(SMOOTH_ANGLE))
        entries += [(point, normal, distance) for normal in ([unit(a + b)] if smooth else [a, b])]
    return map(np.array, zip(*entries))


def lathe(material, profile, sides=12, start=0, end=360):
    """Spins (radius, height) points about y. The outside is to the right of the line, so list them upward."""
    line, normals, along = _creased(profile)
    angles = np.radians(np.linspace(start, end, sides + 1))

    def spun(pairs):
        return np.array([(r * np.sin(a), y, r * np.cos(a)) for r, y in pairs for a in angles])

    flat = np.array([(-a * line[:, 0].max(), distance) for distance in along for a in angles])
    points = spun(line)
    squat = np.ptp(line[:, 1]) < 0.3 * line[:, 0].max()
    uv = points[:, [0, 2]] + points[:, 1:2] if squat else None
    return _patch(material, points, spun(normals), flat, _quads(len(line), sides + 1), uv)


def cylinder(material, radius, height, sides=12, bevel=0.0):
    top = [(radius, height - bevel), (radius - bevel * 0.9, height)] if bevel else [(radius, height)]
    flat = [(radius - bevel * 1.5, height)] if bevel else []
    return lathe(material, [(0, 0), (radius, 0), *top, *flat, (0, height)], sides)


def sphere(material, radius, sides=12):
    return lathe(material, arc(radius, -90, 90, max(sides // 2, 4)), sides)


def hoop(material, radius, thickness, sides=24, section=6):
    """A ring of round section that faces the viewer."""
    points = [(x, y, 0) for x, y in arc(radius, steps=sides)]
    return tube(material, points, thickness, section, closed=True)


def tube(material, path, radius, sides=6, closed=False):
    """Sweeps a circle along a path; `radius` is one number, or a list spread over the path."""
    path = np.array(path, float)
    ends = (path[-1:], path, path[:2]) if closed else (path[:1], path, path[-1:])
    padded = np.concatenate(ends)
    path, tangents = padded[1:-1], unit(padded[2:] - padded[:-2])
    radii = np.interp(np.linspace(0, 1, len(path)), np.linspace(0, 1, np.size(radius)), np.atleast_1d(radius))
    along = np.concatenate([[0], np.cumsum(np.linalg.norm(np.diff(path, axis=0), axis=1))])
    angles = np.linspace(0, 2 * np.pi, sides + 1)
    side, normals = np.eye(3)[np.abs(tangents).max(axis=0).argmin()], []
    for tangent in tangents:
        side = unit(side - tangent * (side @ tangent))
        normals.append(np.outer(np.cos(angles), side) + np.outer(np.sin(angles), np.cross(tangent, side)))
    points = path[:, None] + np.array(normals) * radii[:, None, None]
    flat = [(a * radii.max(), distance) for distance in along for a in angles]
    return _patch(material, points.reshape(-1, 3), np.concatenate(normals), flat, _quads(len(path), sides + 1))


def plate(material, outline, holes=()):
    """A flat shape in z = 0."""
    loops = [[(x, y, 0) for x, y in loop] for loop in (outline, *holes)]
    return flat_triangles(material, np.concatenate(loops)[:, :2], tessellate_polygon(loops))


def flat_triangles(material, points, triangles):
    return _patch(material, [(x, y, 0) for x, y in points], [(0, 0, -1)] * len(points), points, triangles)


def picture(material, width, height, window=(0, 0, 1, 1)):
    """A rectangle that shows a material's whole picture, or the part (left, bottom, right, top) of it."""
    left, bottom, right, top = window
    corners = rectangle(width, height)
    return _patch(material, [(x, y, 0) for x, y in corners], [(0, 0, -1)] * 4, corners, [(0, 1, 2), (0, 2, 3)],
                  [(left, bottom), (right, bottom), (right, top), (left, top)])


def prism(material, outline, depth, holes=(), bevel=0.0, back=False):
    """An outline, raised from z = 0 toward the viewer."""
    loops = [_wound(outline, 1)] + [_wound(hole, -1) for hole in holes]
    inset = [_inset(loop, bevel) for loop in loops]
    mesh = plate(material, inset[0], inset[1:]).at(z=-depth)
    if back:
        mesh += plate(material, loops[0], loops[1:]).scale(1, 1, -1)
    return mesh + join(_prism_side(material, loop, top, depth, bevel) for loop, top in zip(loops, inset))


def _wound(loop, sign):
    loop = np.array(loop, float)
    return loop if np.cross(loop, np.roll(loop, -1, axis=0)).sum() * sign > 0 else loop[::-1]


def _inset(loop, distance):
    steps = unit(np.roll(loop, -1, axis=0) - loop)
    after = np.stack([steps[:, 1], -steps[:, 0]], axis=1)
    before = np.roll(after, 1, axis=0)
    return loop - (before + after) * distance / np.maximum(1 + np.sum(before * after, axis=1), 0.4)[:, None]


def _prism_side(material, loop, top, depth, bevel):
    line, normals, along = _creased(loop, closed=True)
    outward = np.pad(normals, ((0, 0), (0, 1)))
    rows = [(line, 0, outward), (line, depth - bevel, outward)]
    if bevel:
        nearest = np.linalg.norm(line[:, None] - loop, axis=2).argmin(axis=1)
        rows.append((top[nearest], depth, outward * 0.25 + (0, 0, -1)))
    points = [(x, y, -height) for row, height, _ in rows for x, y in row]
    flat = [(height, distance) for _, height, _ in rows for distance in along]
    return _patch(material, points, np.concatenate([row[2] for row in rows]), flat, _quads(len(rows), len(line)))


def sheet(material, points, size, toward=(0, 0, -1), closed=False, whole_picture=False):
    """A free surface through rows of points, about `size` (width, height), that on the whole faces `toward`.
    The rows of a closed one end where they begin, and it faces outward."""
    points = np.array(points, float)
    rows, columns = points.shape[:2]
    across = np.gradient(points, axis=1)
    if closed:
        across[:, 0] = across[:, -1] = (across[:, 0] + across[:, -1]) / 2
    normals = np.cross(np.gradient(points, axis=0), across).reshape(-1, 3)
    outward = points.reshape(-1, 3) - points.mean(axis=(0, 1)) if closed else toward
    normals *= np.sign(np.sum(normals * outward))
    normals[np.linalg.norm(normals, axis=1) < 1e-12] = 0, 1, 0
    uv = np.stack(np.meshgrid(np.linspace(0, 1, columns), np.linspace(0, 1, rows)), axis=-1).reshape(-1, 2)
    return _patch(material, points.reshape(-1, 3), normals, uv * size, _quads(rows, columns), uv if whole_picture else None)
