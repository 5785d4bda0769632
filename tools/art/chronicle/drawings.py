"""The chronicle's nine pictures. Each draws the moment `t`, in seconds, on a sheet."""

import numpy as np

from chronicle.ink import box, ellipse, rounded

BRASS, DARK_BRASS, LAMP, STONE, ROCK = "eec070", "cf9c58", "ffe27a", "e9e2da", "b9aea4"
SEA, NIGHT, DUSK, DAWN, WOOD, GLASS = "a3c4d4", "7f90b4", "f3d6c8", "ffe6b8", "bf9474", "bfe4dc"
EVERYWHERE = box(-640, -288, 640, 288)


def scattered(seed, count, left, top, right, bottom):
    return np.random.default_rng(seed).uniform((left, top, 0), (right, bottom, 1), (count, 3))


def sea(s, t, horizon, swell=1.0, colour=SEA):
    s.blot(box(-640, horizon, 640, 288), 0)
    s.wash(box(-640, horizon, 640, 288), colour)
    s.line([(-640, horizon), (640, horizon)], 1.4)
    for x, depth, phase in scattered(1, 130, -640, 0.12, 640, 1):
        along = np.linspace(-1, 1, 14)
        crest = np.sin(along * 5 + phase * 20 + t * 1.6 * swell) * 3.2 * swell * depth
        drift = 9 * depth * np.sin(t * 0.6 + phase * 9)
        s.line(np.stack([x + drift + along * (14 + 46 * depth), horizon + depth**2 * (288 - horizon) + crest], 1),
               0.7 + 1.2 * depth)


def rays(s, x, y, inner, outer, count, turn=0.0):
    for i in range(count):
        with s.at(x, y, turn=turn + 360 * i / count):
            s.line([(inner, 0), (outer if i % 2 else (inner + outer) / 2, 0)], 1.1)


def stars(s, t, bottom):
    for x, y, size in scattered(2, 46, -600, -250, 600, bottom):
        reach = (2 + 8 * size**3) * (1 + 0.25 * np.sin(t * 2.5 + x))
        s.wash(ellipse(x, y, reach + 2), "fff8dc")
        s.line([(x - reach, y), (x + reach, y)], 1.1)
        s.line([(x, y - reach), (x, y + reach)], 1.1)


def moon(s, x, y):
    s.shape(ellipse(x, y, 44), "fffbe8", 1.8)
    s.hatch(np.concatenate([ellipse(x, y, 44, 44, -90, 90), ellipse(x, y, 16, 44, 90, -90)]), 50, 5)


def cloudbank(s, x, y, scale, colour="fff6ee"):
    with s.at(x, y, scale):
        bumps = [(-95, 0, 30), (-48, -14, 38), (12, -22, 46), (68, -6, 32), (108, 4, 20)]
        s.shape(np.concatenate([ellipse(bx, by, r, 0.7 * r, 195, 335) for bx, by, r in bumps] + [[(150, 10), (-150, 10)]]),
                colour, 1.5)
        s.hatch([(-120, 10), (-60, -4), (70, -2), (130, 10)], 0, 4)


def gulls(s, t, x, y):
    for dx, dy, phase in scattered(3, 4, -70, -35, 70, 35):
        lift = 5 * np.sin(t * 5 + phase * 9)
        with s.at(x + dx + 9 * t, y + dy):
            for side in (-1, 1):
                s.line(rounded((0, 0), (7 * side, -8), (17 * side, -3 - lift)), 1.8)


def window(s, x, y, size, colour):
    s.shape(np.concatenate([ellipse(x, y, size, size, 180, 360), [(x + size, y + 2 * size), (x - size, y + 2 * size)]]),
            colour, 1.6)


def island(s, lit=True):
    """Its waterline is at the origin."""
    glow = LAMP if lit else "70707c"
    s.shape(box(-128, -118, -30, -55), STONE)
    roof = np.array([(-138, -118), (-108, -152), (-30, -152), (-30, -118)])
    s.shape(box(-100, -170, -86, -150), STONE, 1.6)
    s.shape(roof, "b98a7c")
    s.hatch(roof, 115, 6)
    s.shape(np.array([(-42, -60), (-34, -205), (62, -205), (70, -60)]), STONE)
    s.hatch([(38, -205), (62, -205), (70, -60), (42, -60)], 70, 5)
    for x, y, _ in scattered(4, 22, -30, -195, 30, -80):
        s.line([(x, y), (x + 13, y)], 0.9)
    s.shape(box(-2, -8, 2, 8) * (2, 4.5) @ np.array([[0.62, 0.78], [-0.78, 0.62]]) * 1.6 + (62, -262), BRASS, 1.8)
    s.shape(ellipse(14, -213, 52, 56, 180, 360), "a5cdb9")
    for width in (-34, -12, 14, 36):
        s.line(ellipse(14, -213, width, 56, 270, 360), 1.1)
    s.shape(box(-46, -215, 74, -203), STONE, 1.8)
    for x, y in [(-102, -102), (-68, -102), (10, -178), (10, -125)]:
        window(s, x, y, 7, glow)
    cliff = np.array([(-270, 2), (-232, -16), (-205, -20), (-176, -50), (-140, -66), (-40, -70), (84, -76), (122, -60),
                      (140, -64), (172, -28), (214, -18), (250, 2), (90, 10), (-110, 9)])
    s.shape(cliff, ROCK)
    s.hatch([(84, -76), (122, -60), (140, -64), (172, -28), (214, -18), (250, 2), (70, 9), (96, -30)], 65, 5)
    for x, y, lean in scattered(5, 16, -170, -52, 70, -25):
        s.line([(x, y), (x - 9 + 12 * lean, y + 14), (x - 14 + 12 * lean, y + 30)], 1.2)


def causeway(s, x, y):
    """Stepping stones from a far point to the reader's feet."""
    for near in np.linspace(0.08, 1, 15):
        with s.at(x - 300 * near**2 + 55 * np.sin(near * 6) * near, y + (262 - y) * near**2, 0.12 + near**1.6):
            s.shape(rounded((-70, -4), (-40, -17), (55, -15), (74, 2), (50, 20), (-55, 19), closed=True), ROCK, 1.8)
            s.line(rounded((-64, 1), (-40, 9), (45, 9), (68, 0)), 1)


def gear(s, x, y, teeth, turn, colour=BRASS):
    radius = teeth * 5
    angles = np.radians(np.arange(teeth * 4) * 90 / teeth - 45 / teeth)
    reach = radius + np.tile([8, 8, -8, -8], teeth)
    with s.at(x, y, turn=turn):
        s.shape(np.stack([reach * np.cos(angles), reach * np.sin(angles)], 1), colour)
        for start in range(0, 360, 72):
            gap = np.concatenate([ellipse(0, 0, radius * 0.72, None, start + 7, start + 65)[::4],
                                  ellipse(0, 0, radius * 0.3, None, start + 57, start + 15)[::8]])
            s.shape(gap, "a08c80", 1.6)
        s.shape(ellipse(0, 0, radius * 0.13), DARK_BRASS, 1.8)


def gear_train(s, x, y, turn, teeth, *links):
    """Each link is (the direction in which the next wheel stands, its teeth)."""
    gear(s, x, y, teeth, turn)
    for i, (direction, next_teeth) in enumerate(links):
        reach = 5 * (teeth + next_teeth) + 2
        x, y = x + reach * np.cos(np.radians(direction)), y + reach * np.sin(np.radians(direction))
        turn = direction + 180 + 180 / next_teeth - (turn - direction) * teeth / next_teeth
        teeth = next_teeth
        gear(s, x, y, teeth, turn, (DARK_BRASS, BRASS)[i % 2])


def keeper(s, t, speaking):
    """Its neck is at the origin."""
    chest = rounded((-40, 28), (-150, 50), (-165, 130), (-150, 330), (150, 330), (165, 130), (150, 50), (40, 28), closed=True)
    s.shape(box(-24, -20, 24, 40), DARK_BRASS)
    s.hatch(box(-24, -20, 24, 40), 0, 7)
    s.shape(chest, BRASS)
    s.hatch([(105, 60), (150, 80), (158, 200), (150, 300), (100, 300), (118, 160)], 60, 6)
    s.shape(ellipse(0, 135, 66), "a08c80")
    gear(s, 0, 135, 10, 20 * t)
    for side in (-1, 1):
        s.shape(ellipse(150 * side, 92, 40), DARK_BRASS)
        s.shape(ellipse(150 * side, 92, 9), BRASS, 1.6)
    with s.at(0, -10, turn=3 * np.sin(t * 0.7)):
        drop = speaking * 9 * np.sin(t * 7) ** 2 * (np.sin(t * 1.9) > -0.5)
        s.blot(box(-40, -50, 40, -20))
        s.shape(rounded((-58, -44), (58, -44), (52, 2), (-52, 2), closed=True) + (0, drop + 4), DARK_BRASS)
        for side in (-1, 1):
            s.shape(ellipse(76 * side, -98, 13, 24), DARK_BRASS)
        s.shape(np.concatenate([ellipse(0, -112, 74, 78, 175, 365), [(64, -40), (-64, -40)]]), BRASS)
        s.hatch(np.concatenate([ellipse(0, -112, 74, 78, 290, 365), [(64, -40), (48, -40), (56, -125)]]), 60, 5)
        s.shape(np.array([(-66, -152), (-84, -196), (0, -210), (84, -196), (66, -152)]), NIGHT)
        s.shape(ellipse(0, -154, 80, 17, 0, 180), "70707c")
        s.shape(ellipse(0, -181, 10), LAMP, 1.5)
        s.shape(np.array([(0, -100), (9, -62), (-9, -62)]), DARK_BRASS, 1.6)
        for side in (-1, 1):
            s.shape(rounded((0, -66), (38, -58), (76, -78), (46, -40), (0, -48), closed=True) * (side, 1), STONE, 1.6)
            s.shape(ellipse(31 * side, -102, 22), DARK_BRASS)
            s.shape(ellipse(31 * side, -102, 15), "d8f4ff", 1.6)
            s.blot(ellipse(31 * side + 4 * np.sin(t * 0.9), -102, 6))


def lantern(s, t):
    s.wash(ellipse(0, 0, 115 + 4 * np.sin(t * 6)), "f2dcb4")
    rays(s, 0, 0, 62, 112 + 5 * np.sin(t * 6), 28)
    s.line(ellipse(0, -66, 15, 18), 2.4)
    s.shape(np.array([(-30, -34), (30, -34), (24, 40), (-24, 40)]), LAMP)
    s.shape(np.array([(-37, -34), (0, -58), (37, -34)]), DARK_BRASS)
    s.shape(box(-30, 40, 30, 50), DARK_BRASS)
    s.shape(rounded((0, 32), (-13, 16), (3 * np.sin(t * 8), -26), (13, 16), closed=True), "ffffff", 1.3)


def traveller(s, t):
    """Seen from behind, with the feet at the origin."""
    flutter = 4 * np.sin(t * 2.2)
    for side in (-1, 1):
        s.blot(box(11 * side - 6, -40, 11 * side + 6, 0))
    s.blot(rounded((-8, -150), (-30, -136), (-34, -90), (-46 + flutter, -28), (0, -34), (40 + flutter, -30), (31, -90),
                   (29, -136), (8, -150), closed=True))
    s.blot(ellipse(0, -156, 13, 15))
    s.blot(ellipse(0, -164, 29, 5))
    s.blot(ellipse(0, -165, 14, 17, 180, 360))


def the_road(s, t):
    s.wash(EVERYWHERE, DUSK)
    moon(s, -330, -160)
    cloudbank(s, -240 + 4 * t, -118, 1)
    cloudbank(s, 430 + 2 * t, -150, 0.7)
    sea(s, t, 20)
    with s.at(150, 48, 0.85):
        island(s)
    causeway(s, 40, 56)
    gulls(s, t, -120, -190)


def the_observatory(s, t):
    s.wash(EVERYWHERE, NIGHT)
    stars(s, t, 90)
    moon(s, 390, -140)
    sea(s, t, 150, colour="6f8fac")
    for x, height, _ in scattered(6, 14, -570, 8, -420, 26):
        s.blot([(x, 150), (x, 150 - height), (x + 7, 143 - height), (x + 14, 150 - height), (x + 14, 150)])
        s.wash(ellipse(x + 7, 160, 4, 7), LAMP)
    with s.at(20, 225, 1.5):
        island(s)


def the_machines(s, t):
    s.wash(EVERYWHERE, "e6d2bc")
    for x, y, _ in scattered(7, 60, -600, -250, 600, 150):
        s.line([(x, y), (x + 44, y), (x + 44, y + 18)], 0.9)
    gear_train(s, -330, 70, 9 * t, 32, (-38, 14), (12, 24), (-42, 12), (35, 22))
    sea(s, t, 165, 1.8)


def the_keeper(s, t):
    s.wash(EVERYWHERE, "d6dad6")
    s.wash(ellipse(0, -50, 215), "fff0d0")
    rays(s, 0, -50, 150, 270, 64, t)
    gear_train(s, -470, 110, 12 * t, 18, (-70, 11), (-120, 8))
    gear_train(s, 470, -90, -12 * t, 18, (110, 11), (60, 8))
    with s.at(0, 14, 1.05):
        keeper(s, t, speaking=True)


def the_eyepiece(s, t):
    s.wash(EVERYWHERE, "9fa8bc")
    s.hatch(EVERYWHERE, 25, 13)
    s.shape(box(190, -24, 470, 24), WOOD)
    s.hatch(box(290, -24, 450, 24), 70, 8)
    s.shape(box(190, -34, 275, 34), BRASS)
    s.shape(ellipse(484, 0, 26, 32), BRASS)
    s.shape(ellipse(0, 0, 222), BRASS)
    rays(s, 0, 0, 190, 216, 72, -5 * t)
    s.shape(ellipse(0, 0, 186), DARK_BRASS)
    s.shape(ellipse(0, 0, 172), DAWN)
    s.shape(ellipse(-95, -65, 24), LAMP, 1.5)
    rays(s, -95, -65, 31, 52, 18, 4 * t)
    s.shape(ellipse(0, 0, 171, 171, 25, 155), SEA, 1.4)
    with s.at(5, 92, 0.58):
        island(s)
    gulls(s, t * 0.3, 50, -105)


def the_storm(s, t):
    flash = any(0 < t - at < 0.35 for at in (2.6, 5.4, 8.1))
    s.wash(EVERYWHERE, "9a9fb4" if flash else "80869c")
    if flash:
        s.shape(np.array([(-250, -200), (-300, -70), (-268, -76), (-335, 90), (-232, -104), (-266, -98), (-212, -200)]),
                "ffffff", 1.6)
    for i, x in enumerate(range(-640, 640, 210)):
        cloudbank(s, x + 11 * t, -185 + 26 * (i % 2), 1.35, "a0a0ac")
    sea(s, t, 95, 3.4, "6f8c98")
    with s.at(90, 150, 1.05):
        island(s, lit=t < 4.4)
    for x, y, _ in scattered(8, 110, -640, 0, 760, 576):
        fallen = (y + 420 * t) % 576 - 288
        s.line([(x - 0.4 * fallen, fallen), (x - 0.4 * fallen - 14, fallen + 36)], 0.9)


def the_vigil(s, t):
    s.wash(EVERYWHERE, "9a9cb4")
    window(s, 370, -110, 105, NIGHT)
    moon(s, 335 + 7 * t, -95 - 3 * t)
    s.line([(370, -215), (370, 100)], 4)
    s.line([(265, -40), (475, -40)], 4)
    for year in range(min(30, int(5 * t))):
        x, y = -545 + year // 5 % 2 * 92, -170 + year // 10 * 78
        s.line([(x - 8, y + 38), (x + 56, y + 8)] if year % 5 == 4 else
               [(x + year % 5 * 16, y), (x + year % 5 * 16 - 2, y + 46)], 2.4)
    with s.at(110, 90, 1.15):
        lantern(s, t)
    s.shape(box(10, 148, 250, 166), WOOD)
    with s.at(-165, 55, 0.9):
        keeper(s, t * 0.5, speaking=False)


def the_letter(s, t):
    s.wash(EVERYWHERE, DUSK)
    cloudbank(s, 260 + 3 * t, -175, 1)
    sea(s, t, -70, 1.5)
    with s.at(-390, -62, 0.42):
        island(s)
    with s.at(40 + 7 * t, 95 + 7 * np.sin(t * 1.3), 1.2, -22 + 5 * np.sin(t * 1.3 + 1)):
        s.shape(box(140, -14, 178, 14), WOOD)
        half = rounded((-140, 0), (-140, -50), (-110, -50), (50, -50), (85, -18), (120, -18), (152, -18))
        s.shape(np.concatenate([half, half[::-1] * (1, -1)]), GLASS)
        s.shape(box(-112, -20, 48, 24), "ffffff", 1.7)
        s.shape(ellipse(48, 2, 8, 22), "ffffff", 1.5)
        s.shape(box(-38, -21, -24, 25), "d0604c", 1.3)
        s.line([(-105, -38), (20, -38)], 1)
    for ripple in range(3):
        spread = (ripple + t / 2) % 3
        s.line(ellipse(20 + 7 * t, 165, 170 + 45 * spread, 24 + 12 * spread, 10, 170), 2 - 0.5 * spread)


def the_arrival(s, t):
    s.wash(EVERYWHERE, DAWN)
    s.shape(ellipse(-330, 10 - 2 * t, 62), LAMP, 1.6)
    rays(s, -330, 10 - 2 * t, 80, 170, 40, t)
    sea(s, t, 30, 0.7)
    with s.at(215, 66, 1.05):
        island(s)
    causeway(s, 110, 72)
    gulls(s, t, -130, -170)
    with s.at(-118, 207, 1.05):
        traveller(s, t)


SCENES = [the_road, the_observatory, the_machines, the_keeper, the_eyepiece, the_storm, the_vigil, the_letter,
          the_arrival]
