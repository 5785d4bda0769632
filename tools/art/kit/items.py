"""What the player can carry. Each lies about its middle."""

from kit.architecture import stud
from kit.mechanisms import disc
from kit.props import book
from mesh import arc, box, cylinder, hoop, join, lathe, prism, rectangle, tube
from symbols import sign, star_outline


def key_bow():
    """The butterfly grip of the winding key; its socket opens toward -y."""
    wing = prism("Brass", [(0.006, -0.014), *arc(0.034, -125, 150, 14, (0.048, 0.012)), (0.006, 0.012)], 0.008,
                 [[(x + 0.05, y + 0.012) for x, y in star_outline(5, 0.022, 0.01)]], 0.002).at(z=0.0005)
    boss = lathe("Brass", [(0, -0.03), (0.008, -0.03), (0.008, -0.04), (0.014, -0.04), (0.014, -0.032), (0.011, -0.028), (0.013, 0.012),
                           (0.007, 0.02), (0.01, 0.028), (0, 0.036)], 14)
    return (wing + wing.scale(1, 1, -1)).mirrored().scale(1, 1, 0.6) + boss


def key_shaft():
    """Its square peg points toward +y."""
    stem = lathe("Silver", [(0, -0.07), (0.009, -0.07), (0.009, 0.02), (0.013, 0.026), (0.009, 0.032), (0.014, 0.042),
                            (0.014, 0.048), (0, 0.048)], 14)
    bit = prism("Silver", [(0.006, -0.066), (0.036, -0.066), (0.036, -0.056), (0.026, -0.056), (0.026, -0.047), (0.036, -0.047),
                           (0.036, -0.036), (0.006, -0.036)], 0.007, bevel=0.001, back=True).at(z=0.0035)
    return stem + bit + box("Brass", 0.011, 0.024, 0.011, 0.002).at(y=0.058)


def winding_key():
    return key_bow().at(y=0.05) + key_shaft().at(y=-0.038)


def door_key():
    return key_shaft().made_of(Silver="Bronze", Brass="Bronze").at(y=-0.02) + hoop("Bronze", 0.026, 0.006, 16).at(y=0.07)


def diary():
    """Lies closed on y = 0."""
    corners = join(prism("Brass", [(0, 0), (-0.035, 0), (0, -0.035)], 0.002).at(0.086, 0.121).scale(1, side, 1) for side in (1, -1))
    tooling = prism("Gilt", rectangle(0.135, 0.2), 0.0006, [rectangle(0.13, 0.195)]) + sign("Gilt", "star", 0.06) + hoop("Gilt", 0.042, 0.0015, 24, 4)
    return book(cover="RedLeather") + (corners + tooling).lying().at(y=0.04) + box("Brass", 0.035, 0.045, 0.03, 0.003).at(0.072, 0.02)


def eyepiece():
    """Looks along z."""
    barrel = lathe("Brass", [(0.024, -0.04), (0.03, -0.04), (0.03, -0.03), (0.026, -0.026), (0.032, 0.012), (0.044, 0.018),
                             (0.044, 0.036), (0.037, 0.04), (0.035, 0.032)], 24).facing()
    grip = lathe("BrownLeather", [(0.029, -0.022), (0.034, 0.008)], 24).facing()
    lens = disc("Starlight", 0.036, 0.004).at(z=-0.03) + disc("BottleGlass", 0.025, 0.004).at(z=0.04)
    return barrel + grip + lens + stud("Copper", 0.004).turn(x=90).at(0, 0.044, -0.027).around(12, "z")


def lens():
    return hoop("Brass", 0.045, 0.006) + disc("Starlight", 0.043, 0.003) + disc("Starlight", 0.043, 0.003).turn(y=180) + box("Brass", 0.016, 0.03, 0.008, 0.002).at(y=-0.06)


def crank():
    arm = tube("Iron", [(0, 0, 0.05), (0, 0, 0), (0, 0.02, -0.015), (0, 0.12, -0.015), (0, 0.14, -0.03)], 0.009, 8)
    return (arm + cylinder("Oak", 0.016, 0.09, 10, 0.005).facing().at(0, 0.14, -0.03)).at(y=-0.07)
