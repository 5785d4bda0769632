"""The island's signs, for dials and for the clues to them. A sign is a list of shapes within ±1; a shape is an
outline followed by its holes."""

import bpy
import numpy as np

from mesh import arc, curve, flat_triangles, join, plate, prism, rectangle
from skies import unit

FONT = "/usr/share/fonts/opentype/ebgaramond/EBGaramond12-Regular.otf"
BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"


def stroke(path, width):
    """The outline of a line."""
    path = np.array(path, float)
    side = unit(np.gradient(path, axis=0))[:, ::-1] * (width / 2, -width / 2)
    return [*(path + side), *(path - side)[::-1]]


def star_outline(points, outer, inner):
    return [point for pair in zip(arc(outer, 90, 450, points), arc(inner, 90 + 180 / points, 450 + 180 / points, points))
            for point in pair]


def _both_sides(right_half):
    return list(right_half) + [(-x, y) for x, y in reversed(right_half) if x]


def _sun():
    rays = [[[*arc(0.6, a - 13, a + 13, 1), arc(1, a, a, 1)[0]]] for a in range(0, 360, 45)]
    return [[arc(0.47, steps=16)], *rays]


def _waves():
    x = np.linspace(-0.95, 0.95, 13)
    return [[stroke(np.stack([x, y + 0.14 * np.sin(x * 6.6)], axis=1), 0.2)] for y in (-0.55, 0, 0.55)]


def _eye():
    lid = arc(1.15, 30, 150, 8, (0, -0.575))[:-1]
    outline = np.array(lid + [(-x, -y) for x, y in lid])
    return [[outline, outline * 0.72], [arc(0.29, steps=10)]]


SIGNS = {
    "sun": _sun(),
    "moon": [[arc(0.9, 55, 305, 14, (0.15, 0)) + arc(0.745, 270, 90, 10, (0.6, 0))[1:-1]]],
    "star": [[star_outline(5, 1, 0.42)]],
    "wave": _waves(),
    "anchor": [[arc(0.25, steps=10, centre=(0, 0.75)), arc(0.11, steps=8, centre=(0, 0.75))],
               [_both_sides([(0, -1), (0.45, -0.82), (0.76, -0.48), (0.92, -0.52), (0.8, -0.05), (0.45, -0.36), (0.58, -0.4),
                             (0.36, -0.62), (0.1, -0.68), (0.1, 0.22), (0.48, 0.22), (0.48, 0.4), (0.1, 0.4), (0.1, 0.53)])]],
    "fish": [[[(-1, 0), (-0.7, -0.32), (-0.3, -0.45), (0.15, -0.35), (0.52, -0.09), (1, -0.46), (0.85, 0), (1, 0.46),
               (0.52, 0.09), (0.2, 0.33), (0.15, 0.62), (-0.3, 0.45), (-0.7, 0.32)], arc(0.09, steps=6, centre=(-0.6, 0.08))]],
    "boat": [[[(-0.95, -0.42), (-0.6, -0.85), (0.6, -0.85), (0.95, -0.42)]], [[(0, -0.28), (0.75, -0.28), (0, 1)]],
             [[(-0.7, -0.28), (-0.14, -0.28), (-0.14, 0.65)]]],
    "tower": [[_both_sides([(0, -0.35), (0.17, -0.5), (0.17, -0.95), (0.58, -0.95), (0.4, 0.35), (0.62, 0.5), (0.62, 0.95),
                            (0.36, 0.95), (0.36, 0.7), (0.14, 0.7), (0.14, 0.95)])]],
    "key": [[arc(0.42, steps=12, centre=(0, 0.57)), arc(0.2, steps=10, centre=(0, 0.57))],
            [[(-0.1, 0.17), (-0.1, -1), (0.48, -1), (0.48, -0.8), (0.1, -0.8), (0.1, -0.62), (0.4, -0.62), (0.4, -0.42),
              (0.1, -0.42), (0.1, 0.17)]]],
    "eye": _eye(),
    "pine": [[_both_sides([(0.13, -1), (0.13, -0.65), (0.8, -0.65), (0.32, -0.12), (0.6, -0.12), (0.2, 0.4), (0.42, 0.4), (0, 1)])]],
    "bell": [[_both_sides([(0, -0.95), (0.17, -0.86), (0.2, -0.65), (0.85, -0.65), (0.58, -0.3), (0.5, 0.3), (0.38, 0.6),
                           (0.13, 0.74), (0.13, 0.92), (0, 0.98)])]],
    "hourglass": [[_both_sides([(0.68, -0.95), (0.68, -0.76), (0.52, -0.76), (0.44, -0.42), (0.09, 0), (0.44, 0.42),
                                (0.52, 0.76), (0.68, 0.76), (0.68, 0.95)])]],
    "drop": [[[(0, 1), *arc(0.6, 150, 390, 12, (0, -0.35))]]],
    "gull": [[_both_sides([tuple(p) for p in [*curve([(0, -0.45), (0.4, 0.12), (1, 0.05)], 3),
                                              *curve([(0.85, 0.26), (0.38, 0.45), (0, 0)], 3)]])]],
    "arrow": [[_both_sides([(0.2, -0.9), (0.2, 0.1), (0.65, 0.1), (0, 0.95)])]],
    "diamond": [[[(0, -1), (0.6, 0), (0, 1), (-0.6, 0)]]],
    "bar": [[rectangle(0.2, 2)]],
}


def sign(material, name, size, relief=0.0):
    """A sign, `size` high, just before z = 0. Any name that is not a sign's is set as text."""
    if name not in SIGNS:
        return text(material, name, size * 1.15, BOLD_FONT)
    shapes = [[np.array(loop) * size / 2 for loop in shape] for shape in SIGNS[name]]
    if relief:
        return join(prism(material, outline, relief, holes, relief * 0.4) for outline, *holes in shapes)
    return join(plate(material, outline, holes).at(z=-0.0005 - 0.00002 * i) for i, (outline, *holes) in enumerate(shapes))


def _letters(words, font):
    """The flat triangles of a line of letters, a unit high about their middle."""
    letters = bpy.data.curves.new(words, "FONT")
    letters.body, letters.resolution_u = words, 2
    letters.font = bpy.data.fonts.load(font, check_existing=True)
    flat = bpy.data.objects.new(words, letters).to_mesh()
    flat.calc_loop_triangles()
    points = np.array([vertex.co[:2] for vertex in flat.vertices])
    points = (points - (points.min(axis=0) + points.max(axis=0)) / 2) / np.ptp(points[:, 1])
    return points, [tuple(t.vertices) for t in flat.loop_triangles]


def text_width(words, font=FONT):
    """How wide a line of letters a unit high is."""
    return float(np.ptp(_letters(words, font)[0][:, 0]))


def text(material, words, size, font=FONT):
    """Flat letters about their middle, just before z = 0."""
    points, triangles = _letters(words, font)
    return flat_triangles(material, points * size * 0.7, triangles).at(z=-0.0005)


def legends(material, names, height, width):
    """Signs for a part that turns, the same height and none wider than `width`. Words stand on a bar, so that a
    turned one, a 6 for a 9 or a VI for a IV, shows that it is upside down."""
    words = [name for name in names if name not in SIGNS]
    widest = max((np.ptp(_letters(name, BOLD_FONT)[0][:, 0]) for name in words), default=0)
    letters = min(height * 0.78, width / widest) if words else height
    bar = plate(material, rectangle(letters * max(widest, 1) * 0.9, letters * 0.13)).at(y=-letters * 0.62, z=-0.0005)
    return [text(material, name, letters / 0.7, BOLD_FONT).at(y=letters * 0.18) + bar if name in words else sign(material, name, height)
            for name in names]
