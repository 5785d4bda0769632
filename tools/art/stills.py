"""Pictures of the island for the menus."""

import numpy as np

import studio
from island import PLACES, island
from noise import blur
from output import write_picture
from rooms.landing import landing

# The eye, what it looks at, and the field of view.
SHOTS = {"MainMenu": ((6.5, 1.1, -24), (-8.2, 6.3, 2), 42), "Map": ((25.1, 41.6, -108.4), (0, 9.2, 9.7), 36)}
SIZE = 1920, 900
# What each of the map's marks points at.
MARKS = {"Lodge": (2.2, 4.7, 0), "Observatory": (1.5, 9.5, 9), **PLACES}


def denoised(picture, reach=3):
    """Averages each pixel with those neighbours that look like it."""
    guide = blur(picture, 0.8)
    total, weights = np.zeros_like(picture), np.zeros_like(picture[..., :1])
    padded, padded_guide = (np.pad(image, ((reach, reach), (reach, reach), (0, 0)), "edge") for image in (picture, guide))
    for y, x in np.ndindex(2 * reach + 1, 2 * reach + 1):
        window = np.s_[y:y + picture.shape[0], x:x + picture.shape[1]]
        weight = np.exp(-np.sum((padded_guide[window] - guide) ** 2, axis=2, keepdims=True) / 0.003 - np.hypot(x - reach, y - reach) / 2)
        total, weights = total + padded[window] * weight, weights + weight
    return total / weights


def on_map(point, height=937):
    """Where a point falls on the map's picture, `height` units high: from its middle, with y up."""
    eye, target, fov = (np.array(value, float) for value in SHOTS["Map"])
    forward = (target - eye) / np.linalg.norm(target - eye)
    right = np.cross((0, 1, 0), forward)
    right /= np.linalg.norm(right)
    offset = np.array(point) - eye
    scale = height / 2 / np.tan(np.radians(fov) / 2) / (offset @ forward)
    return round(offset @ right * scale), round(offset @ np.cross(forward, right) * scale)


def make():
    landing().stage()
    land = island()
    studio.add_lamps(land)
    studio.add(land)
    for name, (eye, target, fov) in SHOTS.items():
        write_picture(f"UI/Art/{name}.jpg", denoised(studio.develop(studio.photograph(eye, target, SIZE, fov, 64))), quality=90)
    print("Marks on the map:", {name: on_map(point) for name, point in MARKS.items()})
