"""The workshop for sounds. A sound is an array of samples; a stereo one has two columns."""

import subprocess
import zlib

import numpy as np

from output import place

RATE = 44100
rng = np.random.default_rng(0)


def reseed(name):
    """Makes what follows depend on the name alone, so that remaking one sound leaves the others as they are."""
    rng.bit_generator.state = np.random.default_rng(zlib.crc32(name.encode())).bit_generator.state


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def hiss(seconds):
    return rng.normal(size=round(seconds * RATE))


def level(sound):
    """The same sound at a mean square of 1."""
    return sound / np.sqrt(np.mean(sound**2))


def peak(sound):
    return sound / np.abs(sound).max()


def contour(seconds, *values):
    """Glides smoothly through evenly spaced values."""
    at = np.linspace(0, len(values) - 1, round(seconds * RATE))
    eased = np.floor(at) + (1 - np.cos(np.pi * (at % 1))) / 2
    return np.interp(eased, range(len(values)), values)


def shaped(sound, *values):
    return (sound.T * contour(len(sound) / RATE, *values)).T


def faded(sound, rise=0.0, fall=0.02):
    t = clock(len(sound) / RATE)
    ramp = np.minimum((t + 1e-9) / (rise + 1e-9), 1) * np.minimum(t[::-1] / fall, 1)
    return (sound.T * np.sin(ramp * np.pi / 2) ** 2).T


def filtered(sound, response):
    """Applies an analogue filter, given as a function of i times the frequency. It wraps, so loops stay seamless."""
    frequencies = np.fft.rfftfreq(len(sound), 1 / RATE)
    return np.fft.irfft(np.fft.rfft(sound.T) * response(1j * frequencies), len(sound)).T


def lowpass(sound, hertz):
    return filtered(sound, lambda s: 1 / (1 + 1.414 * s / hertz + (s / hertz) ** 2))


def highpass(sound, hertz):
    return filtered(sound, lambda s: (s / hertz) ** 2 / (1 + 1.414 * s / hertz + (s / hertz) ** 2))


def resonate(sound, *hertz, sharpness=4):
    """Keeps only what rings at the given frequencies."""
    return filtered(sound, lambda s: sum(s / f / sharpness / (1 + s / f / sharpness + (s / f) ** 2) for f in hertz))


def band(seconds, low, high):
    return level(lowpass(highpass(hiss(seconds), low), high))


def wander(seconds, hertz):
    """A seamless random drift of deviation 1 that turns about so many times a second."""
    return level(filtered(hiss(seconds), lambda s: np.exp(-np.abs(s / hertz) ** 2) * (s != 0)))


def tone(hertz):
    """A sine that follows an array of frequencies."""
    return np.sin(2 * np.pi * np.cumsum(hertz) / RATE)


def ring(modes, seconds=None):
    """A struck body: (frequency, gain, seconds to fall by 1/e) for each mode."""
    t = clock(seconds or 6 * max(decay for _, _, decay in modes))
    return faded(sum(gain * np.sin(2 * np.pi * f * t) * np.exp(-t / decay) for f, gain, decay in modes if f < 16000))


def grains(seconds, per_second, unevenness=1.0):
    """Impulses at random times, most of them faint."""
    chosen = rng.random(round(seconds * RATE)) < per_second / RATE
    return chosen * rng.lognormal(0, unevenness, len(chosen)).clip(0, 6) * rng.choice([-1, 1], len(chosen))


def sweep(centres, sharpness=3):
    """Noise whose pitch follows an array of frequencies."""
    source = hiss(len(centres) / RATE)
    steps = 2 ** np.arange(np.log2(centres.min()) - 0.25, np.log2(centres.max()) + 0.5, 0.25)
    return level(sum(level(resonate(source, f, sharpness=sharpness)) * np.exp(-(np.log2(centres / f) / 0.2) ** 2)
                     for f in steps))


def mix(*events, loop=None):
    """Lays (seconds, gain, sound) over one another. In a loop of that many seconds, tails come round again."""
    length = max(round(at * RATE) + len(sound) for at, _, sound in events)
    period = round(loop * RATE) if loop else length
    result = np.zeros((-(-length // period) * period, *events[0][2].shape[1:]))
    for at, gain, sound in events:
        start = round(at * RATE)
        result[start:start + len(sound)] += gain * sound
    return result.reshape(-1, period, *result.shape[1:]).sum(axis=0)


def placed(sound, side):
    """Stereo, from -1 at the left to 1 at the right."""
    angle = (np.clip(side, -1, 1) + 1) * np.pi / 4
    return np.stack([sound * np.cos(angle), sound * np.sin(angle)], axis=1)


def stereo(make):
    """Two takes, partly blended so that the middle is not hollow."""
    left, right = make(), make()
    return placed(left, -0.7) + placed(right, 0.7)


def room(sound, seconds=0.5, wet=0.15, loop=False):
    """Adds the echo of a room that takes so long to fall silent, and swallows high sounds first."""
    if sound.ndim == 2:
        return np.stack([room(side, seconds, wet, loop) for side in sound.T], axis=1)
    t = clock(seconds)
    echo = sum(gain * band(seconds, low, high) * np.exp(-6.9 * t / (seconds * life))
               for low, high, life, gain in [(90, 600, 1, 0.7), (600, 2500, 0.8, 1), (2500, 7000, 0.4, 0.7)])
    echo *= np.clip((t - 0.008) / 0.02, 0, 1)
    length = len(sound) + (0 if loop else len(echo))
    spectrum = np.fft.rfft(echo / np.linalg.norm(echo), length)
    return np.fft.irfft(np.fft.rfft(sound, length) * (1 + wet * spectrum), length)


def pitch(note):
    """The frequency of a note such as "F#4" or "Bb2"."""
    semitone = "C D EF G A B".index(note[0]) + note.count("#") - note.count("b") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def master(sound, decibels, loop=False):
    """Brings the loudest tenth of a second to a level, short of clipping, and drops a silent tail."""
    power = (sound**2).reshape(len(sound), -1).mean(axis=1)
    window = min(RATE // 10, len(sound) - 1)
    total = np.cumsum(power)
    loudest = np.sqrt((total[window:] - total[:-window]).max() / window)
    sound = sound * min(10 ** (decibels / 20) / loudest, 0.85 / np.abs(sound).max())
    if loop:
        return sound
    return faded(sound[:np.flatnonzero(np.abs(sound).reshape(len(sound), -1).max(axis=1) > 4e-4)[-1] + 1])


def write_sound(path, sound, quality=3):
    channels = sound.shape[1] if sound.ndim == 2 else 1
    subprocess.run(["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", str(channels), "-", "-C", str(quality),
                    "--comment", "", place(path)], input=sound.astype(np.float32).tobytes(), check=True)
