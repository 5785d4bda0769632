"""Pictures of the island for the menus."""

import numpy as np

import studio
from noise import blur
from output import write_picture
from rooms.landing import landing

# The eye, what it looks at, and the field of view.
SHOTS = {"MainMenu": ((6.5, 1.1, -24), (-8.2, 6.3, 2), 42), "Map": ((27, 17, -40), (0, 4.5, 0), 36)}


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


def make():
    landing().stage()
    for name, (eye, target, fov) in SHOTS.items():
        write_picture(f"UI/Art/{name}.jpg", denoised(studio.develop(studio.photograph(eye, target, (1920, 900), fov, 20))), quality=90)
