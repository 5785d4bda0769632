"""Things that are struck, rubbed and played. Each peaks at about 1; loops are seamless."""

import numpy as np

from sound.synth import (RATE, band, clock, contour, faded, grains, highpass, hiss, level, lowpass, mix, peak, pitch,
                         resonate, ring, rng, shaped, sweep, tone, wander)


def burst(low, high, decay):
    """The noise of two surfaces meeting."""
    seconds = max(8 * decay, 0.03)
    return peak(faded(band(seconds, low, high) * np.exp(-clock(seconds) / decay), 0.0003, 0.005))


def _struck(hertz, ratios, decay, dulling, contact):
    modes = [(hertz * ratio * rng.uniform(0.97, 1.03), rng.uniform(0.5, 1) / ratio**0.5, decay / ratio**dulling)
             for ratio in ratios]
    return peak(mix((0, 1, peak(ring(modes))), (0, 0.7, contact)))


def wood(hertz=220):
    return _struck(hertz, [1, 1.47, 2.09, 2.56, 3.4, 4.3, 5.9, 7.7, 10.2], 2.2 / hertz**0.8, 0.7,
                   burst(hertz, 3500, 0.004))


def brass(hertz=900, decay=0.09):
    return _struck(hertz, [1, 1.52, 2.31, 2.76, 3.87, 5.4, 6.6, 8.9], decay, 0.6, burst(1500, 9000, 0.002))


def iron(hertz=190, decay=0.16):
    return _struck(hertz, np.cumsum(rng.uniform(0.4, 1.1, 22)) + 0.3, decay, 0.5, burst(400, 5000, 0.008))


def thump(hertz=70, decay=0.06):
    t = clock(7 * decay)
    return peak(faded(tone(hertz * (1 + 0.6 * np.exp(-t / 0.02))) * np.exp(-t / decay)))


def stone(hertz=130):
    grit = resonate(grains(0.3, 260), 1500, 2800) * np.exp(-clock(0.3) / 0.06)
    return peak(mix((0, 0.7, thump(hertz * 0.6, 0.045)), (0, 1, burst(hertz, hertz * 6, 0.028)),
                    (0, 0.5, burst(900, 4500, 0.004)), (0.005, 0.14, peak(faded(grit)))))


def tick(hertz=2400):
    return brass(hertz, 0.011)


def latch(hertz=1100):
    """A catch that rides up and drops."""
    return peak(mix((0, 0.4, tick(hertz * 2)), (0.045, 1, brass(hertz, 0.035)), (0.046, 0.7, wood(hertz / 4))))


def ratchet(seconds, *rates, hertz=1900):
    """Teeth passing a pawl, at rates a second that glide from one to the next."""
    passed = np.cumsum(contour(seconds, *rates)) / RATE
    times = np.flatnonzero(np.diff(np.floor(passed), prepend=-1)) / RATE
    return peak(mix(*[(at, rng.uniform(0.6, 1), tick(hertz * (0.82 if i % 2 else 1))) for i, at in enumerate(times)]))


def rub(seconds, hertz, roughness=0.3, sharpness=6):
    """One surface sliding on another, heard through the given resonances."""
    friction = hiss(seconds) * np.exp(roughness * (wander(seconds, 45) + 0.5 * wander(seconds, 5)))
    return level(resonate(friction + roughness * 14 * grains(seconds, 90, 0.6), *hertz, sharpness=sharpness)) / 4


def slide(seconds, hertz, roughness=0.3):
    return shaped(rub(seconds, hertz, roughness), 0, 1, 0.9, 0.7, 0)


def creak(rates, hertz):
    """A joint that sticks and slips at an array of rates a second."""
    seconds = len(rates) / RATE
    slips = np.diff(np.floor(np.cumsum(rates * np.exp(0.06 * wander(seconds, 25))) / RATE), prepend=0)
    return peak(resonate(slips * np.exp(0.35 * wander(seconds, 12)), *hertz, sharpness=16))


def gears(seconds, teeth, hertz, weight=0.5):
    """Wheels meshing so many teeth a second."""
    count = round(seconds * teeth)
    mesh = mix(*[(i * seconds / count + rng.uniform(0, 0.003), rng.uniform(0.5, 1) * (0.7 if i % 2 else 1),
                  mix((0, 1, brass(hertz, 0.016)), (0.004, weight, wood(hertz / 5)))) for i in range(count)],
               loop=seconds)
    return peak(peak(lowpass(mesh, hertz * 4)) + weight * rub(seconds, [hertz / 7, hertz / 3, hertz / 1.3], 0.2))


def paper(seconds):
    crinkle = level(resonate(grains(seconds, 700), 1700, 3300, 6000, sharpness=1.5))
    return peak((0.5 * crinkle + band(seconds, 900, 6000)) * np.exp(0.55 * wander(seconds, 14)))


def whoosh(seconds, *hertz):
    return peak(shaped(lowpass(sweep(contour(seconds, *hertz), 1.8), 3 * max(hertz)), 0, 0.6, 1, 0.35, 0))


def chime(note, decay=0.5):
    """A tooth of a music box."""
    f = pitch(note)
    modes = [(f, 1, decay), (f * 1.002, 0.3, decay * 1.1), (f * 2, 0.1, decay / 2), (f * 3.98, 0.12, decay / 5),
             (f * 6.27, 0.07, decay / 14)]
    return peak(faded(ring(modes), 0.0015))


def chimes(notes, gap, decay=0.4):
    return peak(mix(*[(i * gap, 0.9**i, chime(note, decay)) for i, note in enumerate(notes.split())]))


def bell(note, decay=1.0):
    partials = [(0.5, 0.5, 1.3), (1, 0.8, 1), (1.19, 0.5, 0.7), (1.5, 0.2, 0.5), (2, 1, 0.6), (2.51, 0.2, 0.25),
                (3.01, 0.4, 0.25), (4.17, 0.2, 0.14), (5.43, 0.1, 0.08)]
    modes = [(pitch(note) * ratio + beat, gain * share, decay * life)
             for ratio, gain, life in partials for beat, share in [(0, 1), (rng.uniform(0.6, 2), 0.4)]]
    return peak(mix((0, 1, peak(ring(modes))), (0, 0.15, burst(1500, 7000, 0.003))))


def string(note, force, brightness, decay):
    """A struck or plucked pair of strings. Harder playing brings out the upper partials."""
    f = pitch(note)
    life = decay * (260 / f) ** 0.45
    modes = [(f * n * np.sqrt(1 + 1.5e-4 * n * n) * detune,
              share * np.sin(np.pi * n / 7.6) / n**1.5 * np.exp(-f * n / (brightness * (0.5 + force))),
              life * lasting / (1 + 0.22 * (n - 1) ** 1.2))
             for n in range(1, 13) for detune, share, lasting in [(1, 1, 0.35), (1.0007, 0.55, 1)]]
    body = peak(faded(ring(modes, min(5 * life, 7)), 0.004, 0.5))
    return force * mix((0, 1, body), (0, 0.03, burst(80, 700, 0.012)))


def bowed(note, seconds):
    """A few soft, slightly disagreeing strings that swell and fade."""
    t = clock(seconds)
    players = [pitch(note) * detune * (1 + 0.0012 * np.sin(2 * np.pi * rng.uniform(3.5, 5) * t))
               for detune in (0.998, 1, 1.0023)]
    sound = sum(tone(f * n) / n * np.exp(-pitch(note) * n / 700) * (1, 0.5)[i != 1]
                for i, f in enumerate(players) for n in range(1, 8))
    return peak(faded(highpass(sound, 45), seconds * 0.35, seconds * 0.45))
