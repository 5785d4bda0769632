"""Writes pictures and JSON into the game's content folder."""

import json
import struct
from pathlib import Path

import numpy as np
from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
SCRATCH = ROOT / "build" / "art"
LINE_WIDTH = 120


def place(path):
    """The file for a content path (or an absolute one), with its folder made."""
    file = CONTENT / path
    file.parent.mkdir(parents=True, exist_ok=True)
    return file


def write_picture(path, picture, quality=88):
    """Writes an array of values in [0, 1] as they are."""
    image = Image.fromarray((np.clip(picture, 0, 1) * 255 + 0.5).astype(np.uint8))
    image.save(place(path), quality=quality, subsampling=0)


def write_blocks(path, picture):
    """Writes an opaque array of values in [0, 1], and each of its halvings down to 1 x 1, as DXT1 blocks in a DDS file:
    an eighth of the memory of its pixels wherever it is drawn. Its sides are powers of two."""
    pixels = np.clip(np.asarray(picture, dtype=np.float64)[..., :3], 0, 1) * 255
    assert all(side & (side - 1) == 0 for side in pixels.shape[:2]), f"{path}: sides must be powers of two"
    levels = [pixels]
    while max(levels[-1].shape[:2]) > 1:
        level = levels[-1]
        level = level.reshape(max(level.shape[0] // 2, 1), -1, level.shape[1], 3).mean(axis=1)
        levels.append(level.reshape(level.shape[0], max(level.shape[1] // 2, 1), -1, 3).mean(axis=2))
    height, width = pixels.shape[:2]
    header = struct.pack("<4s7I44x2I4s20x5I", b"DDS ", 124, 0xA1007, height, width, width * height // 2, 0, len(levels),
                         32, 0x4, b"DXT1", 0x401008, 0, 0, 0, 0)
    place(path).write_bytes(header + b"".join(_dxt1(np.round(level)) for level in levels))


_ENDS = np.array([31, 63, 31])


def _palettes(first, second):
    """The four colours of blocks with these ends, as 5, 6 and 5 bits, in [0, 255]."""
    first, second = first * 255 / _ENDS, second * 255 / _ENDS
    return np.stack([first, second, (2 * first + second) / 3, (first + 2 * second) / 3], axis=-2)


def _fitted_ends(blocks, ends):
    """Picks, for each block, the ends that draw it best of those a rounding either way from `ends` gives: on a
    smooth surface the nearest ends alone put whole blocks a step off, which shows as patches of flat colour."""
    low = np.floor(ends * _ENDS / 255)
    tries = np.array(np.meshgrid(*[[0, 1]] * 6, indexing="ij")).reshape(6, -1).T.reshape(-1, 2, 3)
    chosen = np.empty((len(blocks), 2, 3))
    for start in range(0, len(blocks), 1024):
        part = slice(start, start + 1024)
        candidates = np.clip(low[part, None] + tries[None], 0, _ENDS)
        palette = _palettes(candidates[:, :, 0], candidates[:, :, 1])
        error = ((blocks[part, None, :, None] - palette[:, :, None]) ** 2).sum(axis=-1).min(axis=-1).sum(axis=-1)
        chosen[part] = candidates[np.arange(len(candidates)), error.argmin(axis=1)]
    return chosen


def _dxt1(pixels):
    """Each block's colours lie along their main axis, between two ends of 5, 6 and 5 bits."""
    height, width = pixels.shape[:2]
    pixels = np.pad(pixels, ((0, -height % 4), (0, -width % 4), (0, 0)), mode="edge")
    rows, columns = pixels.shape[0] // 4, pixels.shape[1] // 4
    blocks = pixels.reshape(rows, 4, columns, 4, 3).transpose(0, 2, 1, 3, 4).reshape(-1, 16, 3)
    middle = blocks.mean(axis=1, keepdims=True)
    spread = blocks - middle
    axis = np.ones((len(blocks), 3))
    for _ in range(8):
        axis = np.einsum("nki,nkj,nj->ni", spread, spread, axis)
        axis /= np.linalg.norm(axis, axis=1, keepdims=True) + 1e-9
    along = np.einsum("nki,ni->nk", spread, axis)
    # The palette's outer colours lie a sixth inside the extremes of a block whose colours spread evenly.
    reach = along.max(axis=1, keepdims=True) - along.min(axis=1, keepdims=True)
    ends = np.stack([middle[:, 0] + (along.max(axis=1, keepdims=True) - reach / 8) * axis,
                     middle[:, 0] + (along.min(axis=1, keepdims=True) + reach / 8) * axis], axis=1)
    quantised = _fitted_ends(blocks, np.clip(ends, 0, 255)).astype(np.uint32)
    packed = [quantised[:, end, 0] << 11 | quantised[:, end, 1] << 5 | quantised[:, end, 2] for end in (0, 1)]
    palette = _palettes(quantised[:, 0], quantised[:, 1])
    nearest = np.argmin(((blocks[:, :, None] - palette[:, None]) ** 2).sum(axis=-1), axis=-1)
    # Four colours need the first end to be the greater; with equal ends every pixel takes the first.
    swapped = packed[0] < packed[1]
    nearest[swapped] = np.array([1, 0, 3, 2])[nearest[swapped]]
    nearest[packed[0] == packed[1]] = 0
    packed[0], packed[1] = np.where(swapped, packed[1], packed[0]), np.where(swapped, packed[0], packed[1])
    lines = (nearest.reshape(-1, 4, 4) << np.array([0, 2, 4, 6])).sum(axis=2).astype(np.uint8)
    words = np.stack([packed[0], packed[1]], axis=1).astype("<u2").view(np.uint8).reshape(-1, 4)
    return np.concatenate([words, lines], axis=1).tobytes()


def texture_file(name):
    """A texture by its name: in blocks, as pixels where blocks would lose a fine relief, or a JPEG where they would
    smudge writing."""
    for kind in ("dds", "png"):
        if (CONTENT / f"Textures/{name}.{kind}").exists():
            return f"Textures/{name}.{kind}"
    return f"Textures/{name}.jpg"


def read_picture(path):
    return np.asarray(Image.open(CONTENT / path).convert("RGB")) / 255


def write_json(path, value):
    place(path).write_text(_layout(value, 0, 0) + "\n")


def numbers(values, digits=3):
    """Plain, short numbers for JSON."""
    rounded = [round(float(value), digits) for value in values]
    return [int(value) if value.is_integer() else value for value in rounded]


def _layout(value, indent, taken):
    """JSON that keeps on one line whatever fits there."""
    line = json.dumps(value, ensure_ascii=False)
    if indent + taken + len(line) < LINE_WIDTH or not isinstance(value, (dict, list)):
        return line
    if isinstance(value, dict):
        entries, brackets = [(json.dumps(key) + ": ", item) for key, item in value.items()], "{}"
    else:
        entries, brackets = [("", item) for item in value], "[]"
    lines = [" " * (indent + 2) + label + _layout(item, indent + 2, len(label)) for label, item in entries]
    return brackets[0] + "\n" + ",\n".join(lines) + "\n" + " " * indent + brackets[1]
