"""The sky of each time, as a function from directions to screen colours, and the two ways to store one."""

import numpy as np

from noise import grid, mix, noise, ramp, rgb, sample, step
from output import SCRATCH, write_picture


def unit(vector):
    vector = np.asarray(vector, float)
    return vector / np.maximum(np.linalg.norm(vector, axis=-1, keepdims=True), 1e-12)


SUNSET = unit((-0.72, 0.02, 0.7))
MOON = unit((0.52, 0.4, 0.76))
SUN = unit((-0.7, 0.62, 0.3))


def cube_directions(size):
    """The direction of each texel of six faces in a row: +x, -x, +y, -y, +z, -z."""
    s, t = (axis * 2 - 1 for axis in grid(size))
    one = np.ones_like(s)
    faces = [(one, -t, -s), (-one, -t, s), (s, one, t), (s, -one, -t), (s, -t, one), (-s, -t, -one)]
    return unit(np.concatenate([np.stack(face, axis=-1) for face in faces], axis=1))


def panorama_directions(width):
    """The direction of each texel of a panorama whose middle looks along +x."""
    longitude, latitude = np.meshgrid((0.5 - (np.arange(width) + 0.5) / width) * 2 * np.pi,
                                      (0.5 - (np.arange(width // 2) + 0.5) / (width // 2)) * np.pi)
    return np.stack([np.cos(latitude) * np.cos(longitude), np.sin(latitude), np.cos(latitude) * np.sin(longitude)], -1)


def _clouds(direction, light, cover):
    """How thick the cloud is in each direction, and how much of it faces the light."""
    field = noise(1024, 7, 5, (1, 1.8), 1.7)
    height = abs(direction[..., 1])
    u, v = (direction[..., axis] / (height + 0.16) * 0.11 for axis in (0, 2))
    here, nearer = sample(field, u, v), sample(field, u + light[0] * 0.008, v + light[2] * 0.008)
    return step(cover, cover + 1.3, here) * step(0.01, 0.1, height), step(-0.5, 0.7, here - nearer)


def _disc(direction, centre, radius):
    return step(radius * 1.1, radius * 0.9, np.linalg.norm(direction - centre, axis=-1))


def _stars(direction):
    cell = np.floor(direction * 110)
    chance = abs(np.sin(cell @ (12.9898, 78.233, 37.719)) * 43758.5453) % 1
    return step(0.3, 0.05, np.linalg.norm(direction * 110 - cell - 0.5, axis=-1)) * step(0.86, 1, chance)


def _over_sea(direction, sky, deep):
    """Adds a far coast, and turns the mirrored sky below the horizon into sea."""
    height = direction[..., 1]
    bearing = np.arctan2(direction[..., 0], direction[..., 2]) / (2 * np.pi)
    coast = sample(noise(1024, 9, 5, roughness=1.5), bearing, bearing * 0) * 0.012 - 0.001
    sky = mix(sky, sky * 0.35 + rgb(deep) * 0.9, step(0.001, -0.001, abs(height) - coast) * 0.85)
    return mix(sky, rgb(deep), step(0.001, -0.001, height) * (0.22 + 0.78 * step(0, -0.3, height)))


def dusk(direction):
    height, toward = abs(direction[..., 1]), step(-0.3, 1, direction @ SUNSET) ** 2
    west = ramp(height, {0: "ffc27a", 0.06: "f79d5e", 0.17: "bd7a72", 0.34: "5c5c88", 0.6: "2b3966", 1: "17224a"})
    east = ramp(height, {0: "756f92", 0.08: "5d6490", 0.25: "374878", 0.6: "1e2c58", 1: "17224a"})
    sky = mix(east, west, toward) + (_stars(direction) * step(0.15, 0.5, height) * (1 - toward * 0.7))[..., None]
    crescent = _disc(direction, MOON, 0.03) * (1 - _disc(direction, unit(MOON + (0.012, 0.007, -0.008)), 0.028))
    sky = mix(sky, rgb("fff6dc"), crescent + 0.16 * np.exp(-np.linalg.norm(direction - MOON, axis=-1) * 12))
    thickness, lit = _clouds(direction, SUNSET, 0.15)
    glow = mix(rgb("626690"), rgb("ffa878"), toward * step(0.65, 0.05, height))
    return _over_sea(direction, mix(sky, mix(rgb("2a2f52"), glow, lit), thickness * 0.85), "14223a")


def day(direction):
    sky = ramp(abs(direction[..., 1]), {0: "e8eadf", 0.1: "b9d6e6", 0.35: "7fb0de", 1: "4a80c6"})
    sky = mix(sky, rgb("fffbe8"), 1.5 * np.exp(-np.linalg.norm(direction - SUN, axis=-1) * 7))
    thickness, lit = _clouds(direction, SUN, 0.4)
    return _over_sea(direction, mix(sky, mix(rgb("bcc7d8"), rgb("fffdf5"), lit), thickness), "2f6a86")


def panorama(name):
    """The file of a sky as Blender wants it."""
    file = SCRATCH / f"{name}.png"
    if not file.exists():
        write_picture(file, SKIES[name](panorama_directions(3072)))
    return file


SKIES = {"Dusk": dusk, "Day": day}


def make():
    for name, sky in SKIES.items():
        write_picture(f"Textures/Sky{name}.jpg", sky(cube_directions(768)), quality=93)
        (SCRATCH / f"{name}.png").unlink(missing_ok=True)
