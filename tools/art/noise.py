"""Seamless noise and small picture helpers. A field is a square array; rows run down the picture."""

import numpy as np


def noise(size, seed, scale=8, stretch=(1, 1), roughness=1.0):
    """Fractal noise of mean 0 and deviation 1, whose largest features repeat `scale` times a side."""
    frequency = np.fft.fftfreq(size, 1 / size)
    radius = np.hypot(frequency[None, :] * stretch[0], frequency[:, None] * stretch[1]) / scale
    spectrum = np.fft.fft2(np.random.default_rng(seed).normal(size=(size, size)))
    field = np.fft.ifft2(spectrum * radius / (1 + radius**2) ** (0.8 + 1 / roughness)).real
    return (field - field.mean()) / field.std()


def grid(size):
    """The u and v of every texel, in [0, 1)."""
    return np.meshgrid(*[(np.arange(size) + 0.5) / size] * 2)


def cells(u, v, count, seed):
    """Irregular cells, about `count` a side: each texel's cell number and its distance to the border."""
    jitter = np.random.default_rng(seed).uniform(0.1, 0.9, (count * count, 2))
    centres = (np.indices((count, count)).reshape(2, -1).T + jitter) / count
    distances = np.stack([np.hypot((u - x + 0.5) % 1 - 0.5, (v - y + 0.5) % 1 - 0.5).astype(np.float32)
                          for x, y in centres])
    nearest = np.partition(distances, 1, axis=0)
    return distances.argmin(axis=0), (nearest[1] - nearest[0]) / 2


def step(low, high, value):
    """Rises smoothly from 0 at `low` to 1 at `high`."""
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def rgb(code):
    return np.array([int(code[i:i + 2], 16) for i in (0, 2, 4)]) / 255


def linear(colour):
    return np.maximum(colour, 0) ** 2.2


def mix(first, second, amount):
    """Blends two colours or pictures by a field."""
    amount = np.clip(amount, 0, 1)[..., None]
    return first * (1 - amount) + second * amount


def ramp(value, stops):
    """Colours a field by {position: colour code}."""
    colours = np.array([rgb(code) for code in stops.values()])
    return np.stack([np.interp(value, list(stops), colours[:, i]) for i in range(3)], axis=-1)


def sample(picture, u, v):
    """Reads a repeating picture between its texels."""
    height, width = picture.shape[:2]
    x, y = u * width - 0.5, v * height - 0.5
    left, top = np.floor(x).astype(int), np.floor(y).astype(int)
    across, down = x - left, y - top
    if picture.ndim == 3:
        across, down = across[..., None], down[..., None]
    rows = [picture[row % height, left % width] * (1 - across) + picture[row % height, (left + 1) % width] * across
            for row in (top, top + 1)]
    return rows[0] * (1 - down) + rows[1] * down


def blur(picture, deviation):
    """A Gaussian blur that takes all beyond the edges as zero."""
    def weights(count):
        offsets = np.arange(count)
        return np.exp(-0.5 * ((offsets[:, None] - offsets) / deviation) ** 2) / (deviation * np.sqrt(2 * np.pi))

    down = np.tensordot(weights(picture.shape[0]), picture, (1, 0))
    return np.swapaxes(np.tensordot(weights(picture.shape[1]), down, (1, 1)), 0, 1)
