"""The diary's book, its bending leaf and its papers, and the backdrop and reflections of all close-ups."""

import numpy as np

import gltf
from mesh import box, prism, rectangle
from noise import blur, mix, noise, rgb, step
from output import write_picture
from symbols import sign

WIDTH, HEIGHT = 0.16, 0.226
PAPER_SIZE = (768, 544)

# The slope of each strip of a leaf that lies on the right, in degrees toward the reader, from the spine outward.
RESTING = np.array([22, 8, 0, -2, -3, -3, -2, -2.0])
STRIP = WIDTH / len(RESTING)
BLOCK_DEPTH = 0.012


def outline_of(slopes):
    """The x and z of the joints of a leaf, and of its edge."""
    angles = np.radians(slopes)
    return np.vstack([(0, 0), np.cumsum(np.column_stack([np.cos(angles), -np.sin(angles)]) * STRIP, axis=0)])


def half_book():
    """The right cover with its pages, hinged about the y axis."""
    top = [(x, z + 0.0012) for x, z in outline_of(RESTING)]
    profile = top + [(WIDTH + 0.002, BLOCK_DEPTH), (0, BLOCK_DEPTH)]
    pages = prism("Paper", profile, HEIGHT, back=True).lying().at(y=-HEIGHT / 2)
    cover = box("RedLeather", WIDTH + 0.012, HEIGHT + 0.016, 0.005, 0.0015).at((WIDTH + 0.012) / 2, 0, BLOCK_DEPTH + 0.0025)
    tooling = prism("Gilt", rectangle(0.135, 0.2), 0.0006, [rectangle(0.13, 0.195)]) + sign("Gilt", "star", 0.06)
    return pages + cover + tooling.turn(y=180).at(WIDTH / 2 + 0.006, 0, BLOCK_DEPTH + 0.0052)


def turning(phase, lead):
    """The slopes on the way from right to left. With a positive lead the edge goes ahead of the spine."""
    swing = (phase + np.arccos(1 - 2 * phase) / np.pi) / 2
    along = np.linspace(-0.45, 0.55, len(RESTING))
    return np.clip(RESTING + (180 - 2 * RESTING) * swing + lead * np.sin(np.pi * phase) * along, -3, 183)


def ease(value):
    return step(0, 1, value)


# Name: seconds, and the slopes by the share of them.
LEAF_MOTIONS = {
    "PageIdleRight": (0.1, lambda t: RESTING),
    "PageIdleLeft": (0.1, lambda t: 180 - RESTING),
    "TurnPageRightToLeft": (1, lambda t: turning(t, 85)),
    "TurnPageRightToLeftWithLetter": (1, lambda t: turning(t, 35)),
    "TurnPageLeftToRight": (1, lambda t: 180 - turning(t, 85)),
    "TurnPageLeftToRightWithLetter": (1, lambda t: 180 - turning(t, 35)),
    "InitTurnGeneralRightToLeft": (1.1, lambda t: turning(ease((t - 0.25) / 0.75), -70)),
    "Closing": (0.9, lambda t: RESTING * (1 - 2 * ease(t / 0.7)) + 180 * ease(t / 0.7)),
}


def write_leaf(path):
    """A sheet with a side for each material slot, on a chain of joints."""
    file, count = gltf.File(), len(RESTING)

    def accessor(values, kind=np.float32):
        return file.accessor(np.array(values, kind).reshape(len(values), -1))

    columns = np.linspace(0, 1, 2 * count + 1)
    u, v = (axis.ravel() for axis in np.meshgrid(columns, [0, 1]))
    along = np.clip(u * count - 0.5, 0, count - 1)
    first = np.minimum(along.astype(int), count - 2)
    zeros = np.zeros(len(u))
    shared = {"POSITION": accessor(np.column_stack([u * WIDTH, (v - 0.5) * HEIGHT, zeros])),
              "JOINTS_0": accessor(np.column_stack([first, first + 1, zeros, zeros]), np.uint16),
              "WEIGHTS_0": accessor(np.column_stack([1 - along + first, along - first, zeros, zeros]))}
    quads = np.array([[i, i + 1, i + 1 + len(columns), i, i + 1 + len(columns), i + len(columns)] for i in range(2 * count)])
    sides = [{"attributes": shared | {"NORMAL": accessor(np.column_stack([zeros, zeros, zeros + facing])),
                                      "TEXCOORD_0": accessor(np.column_stack([u if facing > 0 else 1 - u, 1 - v]))},
              "indices": accessor(quads.ravel()[::facing], np.uint16)} for facing in (1, -1)]

    to_joints = np.tile(np.eye(4), (count, 1, 1))
    to_joints[:, 3, 0] = -STRIP * np.arange(count)
    joints = [{"name": f"Joint{i}", "translation": [STRIP * (i > 0), 0, 0]} | ({"children": [i + 1]} if i + 1 < count else {})
              for i in range(count)]

    def animation(name, seconds, slopes_at):
        shares = np.linspace(0, 1, 33)
        bends = np.radians([np.diff(slopes_at(share), prepend=0) for share in shares]) / 2
        times = accessor(shares * seconds)
        turns = [accessor(np.column_stack([0 * half, -np.sin(half), 0 * half, np.cos(half)])) for half in bends.T]
        return {"name": name, "samplers": [{"input": times, "output": turn} for turn in turns],
                "channels": [{"sampler": i, "target": {"node": i, "path": "rotation"}} for i in range(count)]}

    file.save(path, {"scenes": [{"nodes": [0, count]}], "nodes": joints + [{"name": "Leaf", "mesh": 0, "skin": 0}],
                     "meshes": [{"name": "Leaf", "primitives": sides}],
                     "skins": [{"joints": list(range(count)), "inverseBindMatrices": accessor(to_joints)}],
                     "animations": [animation(name, *motion) for name, motion in LEAF_MOTIONS.items()]})


def papers():
    rows, columns = PAPER_SIZE
    x, y = np.meshgrid(np.linspace(0, 1, columns), np.linspace(1, 0, rows))

    def grain(seed, scale):
        return noise(1024, seed, scale)[:rows, :columns]

    margin = np.minimum(np.minimum(x, 1 - x) * WIDTH / HEIGHT, np.minimum(y, 1 - y))
    age = np.exp(-margin / 0.035) * (0.55 + 0.2 * grain(1, 12)) + 0.07 * grain(2, 5) + 0.03 * grain(3, 120)
    page = mix(rgb("f0e4c6"), rgb("b8925a"), age + 0.1)
    write_picture("Diary/Page.jpg", page)

    tear = (x - 0.55) + (0.28 - y) * 1.6 + 0.02 * blur(grain(4, 10), 2)
    write_picture("Diary/PageTorn.jpg", mix(page * (1 - 0.45 * np.exp(-np.abs(tear) * 45) * (tear > 0) - 0.1 * (tear > 0))[..., None],
                                            rgb("fbf5e4"), np.exp(-np.abs(tear + 0.008) * 160)))

    def with_letter(below, height, tilt):
        across, up = (x - 0.5) * WIDTH / HEIGHT, y - height
        across, up = across + tilt * up, up - tilt * across
        sheet = (abs(across) < 0.27) & (abs(up) < 0.17)
        flap = np.abs(up + 0.03 - abs(across) * 0.72) < 0.0022
        seal = np.hypot(across, up + 0.03) + 0.003 * grain(5, 40)
        shadowed = below * (1 - 0.5 * np.roll(blur(sheet * 1.0, 6), (5, 4), (0, 1)))[..., None]
        letter = mix(mix(rgb("f8f1de"), rgb("cdb68a"), 0.1 + 0.08 * grain(6, 9) + flap), rgb("8e1f1b") * (1 - 0.3 * (abs(seal - 0.026) < 0.003))[..., None],
                     1 - step(0.037, 0.04, seal))
        return mix(shadowed, letter, blur(sheet * 1.0, 0.8))

    write_picture("Diary/PageOneLetter.jpg", with_letter(page, 0.5, 0.08))
    write_picture("Diary/PageTwoLetters.jpg", with_letter(with_letter(page, 0.27, -0.06), 0.72, 0.07))


def surroundings():
    x, y = np.meshgrid(np.linspace(-1, 1, 512), np.linspace(1, -1, 256))
    glow = np.exp(-(x * 2.3) ** 2 - (y * 1.25) ** 2) * (1 + 0.06 * noise(512, 7, 6)[:256])
    write_picture("Inventory/Backdrop.png", mix(rgb("05070c"), rgb("2b3850"), glow + 0.012 * noise(512, 8, 200)[:256]))

    a, b = np.meshgrid(np.linspace(-1, 1, 64), np.linspace(1, -1, 64))
    one = np.ones_like(a)
    faces = [(one, b, -a), (-one, b, a), (a, one, -b), (a, -one, b), (a, b, one), (-a, b, -one)]
    rays = np.concatenate([np.dstack(face) for face in faces], axis=1)
    rays /= np.linalg.norm(rays, axis=2, keepdims=True)
    light = (0.16 + 0.12 * rays[..., 1:2]) * rgb("c8ccd8")
    for toward, colour, power in (((-0.55, 0.6, -0.58), "ffe9c8", 3), ((0.8, 0.1, -0.59), "ffd9a8", 1), ((0.3, 0.5, 0.81), "a8c4ff", 1.2)):
        light = light + power * rgb(colour) * step(0.72, 0.93, rays @ np.array(toward))[..., None]
    write_picture("Inventory/Reflections.png", np.sqrt(light / 4))


def make():
    gltf.write("Diary/Book.glb", {"Half": half_book()})
    write_leaf("Diary/Leaf.glb")
    papers()
    surroundings()
