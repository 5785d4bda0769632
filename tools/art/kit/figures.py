"""The Keeper, the owl and the ghost."""

import numpy as np

from kit.architecture import arch, panel, stud
from kit.mechanisms import disc
from mesh import arc, block, box, curve, cylinder, hoop, join, lathe, plate, prism, rectangle, sheet, sphere, tube
from symbols import sign

# Where the Keeper's moving parts belong: the first three on the body, the others on the head.
NECK, KEYHOLE, HEART = (0, 1.6, 0), (0, 1.2, -0.135), (0, 1.385, -0.15)
JAW, EYE = (0, 0.085, -0.01), (0.046, 0.158, -0.088)


def keeper_stand():
    """The counter out of which the Keeper rises."""
    case = block("Walnut", 0.95, 0.94, 0.7, 0.008) + block("Walnut", 1.03, 0.12, 0.78, 0.018) + box("Walnut", 1.06, 0.05, 0.82, 0.016).at(y=0.955)
    front = prism("Brass", arch(0.56, 0.62, y=0.22), 0.014, [arch(0.5, 0.56, y=0.25)], 0.005) + plate("BlueEnamel", arch(0.52, 0.58, y=0.24)).at(z=-0.004)
    front += sign("Gilt", "hourglass", 0.2).at(0, 0.52, -0.004) + hoop("Brass", 0.165, 0.006, 24, 4).at(0, 0.52, -0.006)
    post = lathe("Brass", [(0.035, 0.12), (0.02, 0.18), (0.02, 0.86), (0.035, 0.93)], 8).at(0.41, 0, -0.365)
    side = panel("Walnut", 0.5, 0.6).turn(y=-90).at(0.475, 0.52)
    return (case + front.at(z=-0.35) + (post + side).mirrored() + box("GreenLeather", 0.9, 0.004, 0.3).at(0, 0.981, -0.2)).at(z=-0.12)


def _limb(start, end, radius):
    start, end = np.array(start), np.array(end)
    sleeve = [start + (end - start) * t for t in (0.14, 0.16, 0.4, 0.82, 0.84)]
    return (tube("Iron", [start, end], radius * 0.4) + sphere("Copper", radius * 0.95, 10).at(*end)
            + tube("Brass", sleeve, np.array([0.4, 1, 1.1, 0.8, 0.4]) * radius, 10))


def _hand():
    fingers = join(tube("Brass", [(x, 0.012, -0.06), (x * 1.2, 0.022, -0.09), (x * 1.35, 0.008, -0.12 + abs(x) * 0.4), (x * 1.4, -0.02, -0.135 + abs(x) * 0.5)],
                        (0.009, 0.0085, 0.006), 5) for x in np.linspace(-0.027, 0.027, 4))
    thumb = tube("Brass", [(-0.03, 0, -0.02), (-0.06, 0, -0.05), (-0.068, -0.018, -0.08)], (0.011, 0.007), 5)
    return box("Brass", 0.074, 0.026, 0.07, 0.011).at(0, 0.005, -0.04) + fingers + thumb


def keeper_body():
    chest = lathe("Brass", curve([(0.125, 1.12), (0.15, 1.22), (0.2, 1.38), (0.205, 1.47), (0.14, 1.545), (0.05, 1.57)], 2), 20)
    waist = lathe("Bronze", [(0.2, 0.98), (0.19, 1.005), (0.135, 1.02)], 20)
    waist += join(hoop("Iron", 0.118, 0.016, 16, 5).lying().at(y=y) for y in (1.035, 1.068, 1.1))
    coat = lathe("BlueEnamel", curve([(0.14, 1.11), (0.16, 1.22), (0.21, 1.38), (0.215, 1.47), (0.15, 1.553), (0.07, 1.578)], 2), 16, -140, 140)
    piping = tube("Copper", [(r * 0.643, y, -r * 0.766) for r, y in curve([(0.14, 1.11), (0.16, 1.22), (0.21, 1.38), (0.215, 1.47), (0.15, 1.553), (0.07, 1.578)], 2)], 0.008, 5)
    torso = (chest + coat + piping.mirrored() + waist).scale(1, 1, 0.72)
    heart = (lathe("Copper", [(0.092, -0.04), (0.092, 0.016), (0.082, 0.022), (0.074, 0.014), (0.074, 0)], 20).facing() + plate("Ink", arc(0.076, steps=16))).at(*HEART)
    keyhole = (disc("Silver", 0.036, 0.035, 16).at(z=0.035) + plate("Ink", arc(0.011, -55, 235, 8) + [(-0.008, -0.026), (0.008, -0.026)]).at(z=-0.001)).at(*KEYHOLE)
    shoulder, elbow, wrist = (0.235, 1.47, 0), (0.33, 1.17, -0.04), (0.24, 1.025, -0.28)
    epaulette = lathe("Brass", [(0.085, -0.01), (0.08, 0.005), (0.07, 0.035), (0.04, 0.062), (0, 0.07)], 12).turn(z=-28).at(*shoulder).at(y=0.012)
    arm = (sphere("Copper", 0.06, 10).at(*shoulder) + epaulette + _limb(shoulder, elbow, 0.046) + _limb(elbow, wrist, 0.036)
           + _hand().turn(y=22).at(*wrist).at(y=-0.014))
    collar = lathe("Copper", [(0.075, 1.555), (0.066, 1.595), (0.04, 1.59)], 14) + cylinder("Iron", 0.034, 0.1, 8).at(y=1.56)
    return torso + heart + keyhole + arm.mirrored() + collar


def keeper_head():
    """About the neck."""
    skull = lathe("Brass", [(0, 0.085), (0.086, 0.085), *curve([(0.09, 0.09), (0.102, 0.15), (0.1, 0.21), (0.068, 0.268), (0, 0.29)], 2)], 20)
    nape = lathe("Bronze", [(0.035, 0.02), (0.075, 0.05), (0.087, 0.09)], 10, -90, 90) + sphere("Ink", 0.055, 8).at(y=0.075)
    socket = (lathe("Copper", [(0.036, -0.03), (0.036, 0.01), (0.031, 0.015), (0.026, 0.008)], 16).facing() + plate("Ink", arc(0.028, steps=12))).turn(y=-14).at(*EYE)
    brow = tube("Silver", curve([(0.014, 0.198, -0.104), (0.045, 0.211, -0.096), (0.085, 0.195, -0.066)], 3), (0.005, 0.009, 0.003), 5)
    moustache = tube("Silver", curve([(0.002, 0.106, -0.102), (0.035, 0.094, -0.1), (0.07, 0.092, -0.085), (0.095, 0.112, -0.075)], 3), (0.007, 0.014, 0.008, 0.002), 6)
    ear = (disc("Copper", 0.036, 0.018, 12) + stud("Silver", 0.016).at(z=-0.018)).turn(y=-90).at(0.094, 0.13)
    nose = tube("Brass", [(0, 0.185, -0.096), (0, 0.15, -0.11), (0, 0.122, -0.118), (0, 0.112, -0.1)], (0.006, 0.01, 0.017, 0.008), 6)
    cap = lathe("BlueEnamel", [(0.098, 0.228), (0.1, 0.262), (0.124, 0.295), (0.11, 0.308), (0, 0.318)], 20)
    cap += hoop("Gilt", 0.1, 0.005, 20, 4).lying().at(y=0.24) + sign("Gilt", "star", 0.036).turn(x=-25).at(0, 0.274, -0.112)
    peak = lathe("Ink", [(0.095, 0.228), (0.15, 0.216), (0.15, 0.221), (0.095, 0.236)], 8, 120, 240)
    return skull + nape + (socket + brow + moustache + ear).mirrored() + nose + cap + peak


def keeper_jaw():
    """About its hinge; a negative turn about x opens it."""
    chin = lathe("Brass", [(0, -0.07), (0.04, -0.066), (0.07, -0.042), (0.083, -0.004), (0.074, -0.004), (0, -0.03)], 12, 80, 280)
    teeth = join(box("Ivory", 0.011, 0.012, 0.005).at(0, -0.003, -0.072).turn(y=a) for a in range(-30, 31, 10))
    beard = lathe("Silver", [(0, -0.05), (0.014, -0.02), (0.018, 0), (0, 0.012)], 6).turn(x=20).at(0, -0.052, -0.058)
    return chin + teeth + beard + stud("Copper", 0.014).turn(y=-90).at(x=0.082).mirrored()


def keeper_eye():
    return sphere("Starlight", 0.021, 10).scale(1, 1, 0.6) + plate("Ink", arc(0.008, steps=10)).at(z=-0.0135)


def owl():
    """Perches on y = 0 and, unlike the rest of the kit, faces +z: it is turned to look at things."""
    body = lathe("BrownLeather", curve([(0.02, 0.01), (0.075, 0.08), (0.088, 0.17), (0.07, 0.25), (0.082, 0.3), (0.06, 0.355), (0, 0.37)], 2), 12)
    eye = (disc("Canvas", 0.042, 0.012, 10) + disc("Flame", 0.019, 0.016, 10) + disc("Ink", 0.011, 0.018, 8)).turn(y=-20).at(0.034, 0.3, -0.066)
    tuft = lathe("BrownLeather", [(0.022, 0), (0, 0.065)], 5).turn(z=-28).at(0.045, 0.34, -0.01)
    wing = sphere("Walnut", 0.1, 8).scale(0.3, 1.15, 0.65).turn(x=-16).at(0.075, 0.14, 0.018)
    foot = join(tube("Brass", [(0.03, 0.03, -0.02), (0.03 + x, 0.012, -0.05), (0.03 + x, 0, -0.06)], 0.005, 4) for x in (-0.012, 0.012))
    breast = sphere("Canvas", 0.07, 8).scale(0.9, 1.3, 0.7).at(0, 0.15, -0.042)
    beak = lathe("Bronze", [(0.012, 0), (0, 0.035)], 5).turn(x=-150).at(0, 0.29, -0.08)
    return (body + (eye + tuft + wing + foot).mirrored() + breast + beak).turn(y=180)


def ghost():
    """A hooded figure about its middle, in one material, that faces +z."""
    angle = np.linspace(0, 2 * np.pi, 25)
    outline = curve([(0.36, -0.85), (0.27, -0.3), (0.23, 0.2), (0.25, 0.45), (0.11, 0.58), (0.13, 0.72), (0.01, 0.88)], 2)
    rows = [np.stack([r * folds * np.sin(angle), y + angle * 0, r * folds * np.cos(angle) * 0.75], axis=1)
            for r, y in outline for folds in [1 + 0.1 * np.cos(angle * 8) * max(0.5 - y, 0)]]
    arm = tube("Ghost", curve([(0.2, 0.42, 0), (0.3, 0.15, 0.08), (0.16, 0.12, 0.3)], 3), (0.07, 0.06, 0.08))
    return sheet("Ghost", rows, (2, 2), closed=True) + arm.mirrored() + hoop("Ghost", 0.085, 0.025, 12).scale(1, 1.3, 1).at(0, 0.69, 0.09)
