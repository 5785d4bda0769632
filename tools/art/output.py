"""Writes pictures and JSON into the game's content folder."""

import json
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
