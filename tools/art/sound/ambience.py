"""What a place sounds like when nothing happens: seamless stereo loops."""

import numpy as np

from sound.bodies import creak, gears
from sound.effects import clockwork, hum
from sound.synth import (band, clock, contour, faded, grains, level, lowpass, master, mix, placed, reseed,
                         resonate, rng, room, shaped, stereo, sweep, tone, wander, write_sound)

SECONDS = 32


def wave():
    """It gathers, breaks, and drains back through the shingle."""
    body = shaped(band(11, 70, 520), 0, 0.25, 1, 0.7, 0.35, 0.15, 0.05, 0)
    crash = shaped(band(11, 400, 2400), 0, 0.02, 0.5, 0.55, 0.25, 0.1, 0.02, 0)
    foam = shaped(band(11, 2000, 6500) * np.exp(0.25 * wander(11, 30)), 0, 0, 0.05, 0.2, 0.22, 0.13, 0.05, 0)
    return (body + crash + foam) * np.exp(0.15 * wander(11, 2.5))


def sea():
    waves = [(at + rng.uniform(0, 1.5), rng.uniform(0.6, 1), stereo(wave)) for at in np.arange(0, SECONDS, 6.4)]
    return mix(*waves, loop=SECONDS) + 0.22 * stereo(lambda: band(SECONDS, 50, 380))


def wind(hertz):
    gusts = wander(SECONDS, 0.22)
    strength = np.exp(0.4 * gusts)
    return stereo(lambda: strength * (0.5 * sweep(hertz * np.exp(0.2 * gusts), 12) + 0.7 * band(SECONDS, 60, hertz)))


def gull():
    def cry(seconds):
        hertz = contour(seconds, 950, 1500, 1380, 1200, 900) * (1 + 0.012 * wander(seconds, 70))
        return shaped(sum(gain * tone(hertz * n) for n, gain in [(1, 0.6), (2, 1), (3, 0.4)]), 0, 1, 0.8, 0.4, 0)

    return room(mix((0, 1, cry(0.5)), *[(0.65 + 0.3 * i, 0.7 * 0.8**i, cry(0.22)) for i in range(3)]), 1.8, 0.9)


def bird():
    def chirp():
        seconds = rng.uniform(0.05, 0.13)
        return shaped(tone(contour(seconds, *rng.uniform(2800, 4600, 3))), 0, 1, 0)

    return room(mix(*[(0.15 * i, rng.uniform(0.4, 1), chirp()) for i in range(rng.integers(3, 8))]), 1.2, 0.6)


def timber():
    return shaped(creak(contour(1.2, *rng.uniform(12, 45, 3)), [190, 340, 610]), 0, 1, 0.5, 0)


def drip():
    t = clock(0.12)
    return faded(tone(rng.uniform(750, 1200) * (1 + 9 * t)) * np.exp(-t / 0.016), 0.001)


def now_and_then(count, make):
    return mix(*[((i + rng.uniform(0, 0.7)) * SECONDS / count, rng.uniform(0.5, 1),
                  placed(make(), rng.uniform(-0.8, 0.8))) for i in range(count)], loop=SECONDS)


def fire():
    crackle = level(resonate(grains(SECONDS, 9, 1.3), 1300, 2900, 5200, sharpness=2))
    return 0.16 * crackle + band(SECONDS, 45, 190) * np.exp(0.25 * wander(SECONDS, 4))


def indoors(sound, seconds=1.0):
    return room(sound, seconds, 0.5, loop=True)


def ticking():
    return placed(clockwork(SECONDS), 0.4)


def machines():
    return placed(lowpass(gears(SECONDS, 3, 420, 0.8), 1100), -0.4) + 0.05 * stereo(lambda: hum(SECONDS))


PLACES = {
    "Shore": (-24, lambda: sea() + 0.2 * wind(520) + 0.08 * now_and_then(2, gull)),
    "ShorePast": (-26, lambda: lowpass(sea(), 2200) + 0.06 * now_and_then(3, gull) + 0.1 * now_and_then(6, bird)),
    "Wind": (-26, lambda: wind(480) + 0.35 * lowpass(sea(), 700)),
    "Room": (-31, lambda: indoors(lowpass(sea(), 330) + 0.3 * lowpass(wind(340), 600) + 0.8 * now_and_then(3, timber) +
                                  0.45 * ticking())),
    "RoomPast": (-31, lambda: indoors(0.4 * lowpass(sea(), 300) + 0.3 * placed(fire(), -0.3) + 0.5 * ticking() +
                                      0.04 * now_and_then(4, bird))),
    "Dome": (-29, lambda: indoors(0.45 * lowpass(wind(390), 1100) + machines() + 0.4 * now_and_then(7, drip), 3)),
    "DomePast": (-30, lambda: indoors(0.12 * lowpass(wind(300), 600) + machines() + 0.4 * ticking(), 3)),
}


def make():
    for name, (decibels, recipe) in PLACES.items():
        reseed(name)
        write_sound(f"Audio/Ambience/{name}.ogg", master(recipe(), decibels, loop=True), quality=0)
