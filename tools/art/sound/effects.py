"""The sound effects. Each entry is a loudness in decibels, a number of takes and a recipe."""

import numpy as np

from sound.bodies import (bell, bowed, brass, burst, chime, chimes, creak, gears, iron, latch, paper, ratchet, rub,
                          slide, stone, thump, tick, whoosh, wood)
from sound.synth import (band, clock, contour, faded, master, mix, peak, pitch, reseed, ring, rng, room, shaped,
                         sweep, tone, wander, write_sound)

BRASS = [1250, 2100, 3400, 5200]
WOOD = [170, 330, 560, 940]
STONE = [85, 160, 310, 640, 1300]
IRON = [240, 510, 870, 1450]


def bolt():
    return mix((0, 0.4, latch(1400)), (0.08, 0.5, slide(0.24, BRASS)), (0.3, 1, iron(330, 0.05)), (0.3, 0.8, wood(150)))


def door(seconds, *rates):
    return 0.5 * shaped(creak(contour(seconds, *rates), [380, 720, 1130, 1850]), 0, 1, 0.6, 0.9, 0)


def slam():
    return mix((0, 0.8, thump(62)), (0, 1, wood(105)), (0.03, 0.4, latch(900)))


def leaf(seconds):
    return mix((0, 1, shaped(paper(seconds), 0, 0.5, 1, 0.3, 0.7, 0)), (0, 0.25, whoosh(seconds, 500, 1200, 600)))


def shimmer(seconds, notes, count):
    return peak(mix(*[(at, np.sin(np.pi * (0.1 + 0.85 * at / seconds)), chime(rng.choice(notes.split()), 0.25))
                      for at in np.linspace(0, seconds, count) + rng.uniform(0, 0.03, count)]))


def chord(notes, seconds):
    return peak(sum(bowed(note, seconds) for note in notes.split()))


def time_jump():
    inhale = room(bell("D4", 0.35), 1.5, 1)[:len(clock(0.7))][::-1]
    return room(mix((0, 0.4, peak(faded(inhale, 0.4))), (0, 0.6, whoosh(1.4, 180, 2200, 260)),
                    (0.1, 0.16, ratchet(1.3, 8, 40, 6)), (0.68, 0.7, thump(48, 0.22)), (0.7, 0.5, bell("D4", 0.7)),
                    (0.7, 0.2, shimmer(1, "D6 E6 A6 F#6", 9))), 2.2, 0.5)


def ghost():
    moan = sum(tone(contour(3.5, *[pitch(note) * bend for bend in (0.94, 1, 1.02, 0.97, 0.86)]) *
                    (1 + 0.006 * wander(3.5, 7))) for note in ("D4", "G#4", "D#5"))
    breath = sweep(contour(3.5, 700, 1500, 900, 500), 7)
    return room(shaped(moan + 0.7 * breath, 0, 1, 0.7, 0.3, 0), 3, 1)


def scribble():
    strokes = np.clip(wander(0.9, 9), 0, None) * sweep(3200 * np.exp(0.2 * wander(0.9, 7)), 2)
    return mix((0, 0.6, peak(faded(strokes, 0.03, 0.2))), (0.6, 0.25, chimes("A5 D6", 0.12)))


def hum(seconds):
    t = clock(seconds)
    partials = [(73.5, 1), (74, 0.5), (147, 0.7), (220, 0.4), (221, 0.3), (294, 0.2), (440.5, 0.1), (587, 0.06)]
    return sum(gain * np.sin(2 * np.pi * f * t + rng.uniform(0, 6)) for f, gain in partials) + \
        0.05 * band(seconds, 1500, 4000) * np.exp(0.5 * wander(seconds, 9))


def clockwork(seconds):
    return mix(*[(beat / 2, 1, mix((0, 1, tick((1900, 1500)[beat % 2])), (0.002, 0.7, wood((520, 430)[beat % 2]))))
                 for beat in range(2 * seconds)], loop=seconds)


def links(seconds):
    return mix(*[(at, rng.uniform(0.2, 1), brass(rng.uniform(900, 2200), 0.025))
                 for at in rng.uniform(0, seconds, 26 * seconds)], loop=seconds) + 0.6 * rub(seconds, IRON)


# Played by name, as "<name>_S".
ITEMS = {
    "ui_zoom_in": (-29, 1, lambda: whoosh(0.8, 200, 420, 700)),
    "ui_zoom_out": (-29, 1, lambda: whoosh(0.8, 650, 380, 190)),
    "ui_click": (-23, 2, lambda: mix((0, 1, wood(620)), (0, 0.4, tick(2100)))),
    "ui_back": (-24, 1, lambda: mix((0, 0.7, wood(520)), (0.06, 1, wood(350)))),
    "ui_panel": (-29, 1, lambda: leaf(0.3)),
    "ui_popup": (-28, 1, lambda: room(chime("A5", 0.25), 1, 0.3)),
    "ui_inv_click": (-23, 1, lambda: mix((0, 1, latch(1300)), (0.02, 0.3, whoosh(0.45, 400, 1100)))),
    "ui_inv_leave": (-25, 1, lambda: mix((0, 0.4, whoosh(0.35, 1000, 380)), (0.24, 1, wood(280)))),
    "ui_item_take": (-20, 1, lambda: room(mix((0, 0.8, brass(1500, 0.04)), (0.02, 0.3, whoosh(0.3, 500, 1500)),
                                              (0.1, 0.6, chimes("D5 A5", 0.09))), 1.2, 0.3)),
    "ui_item_combine": (-19, 1, lambda: room(mix((0, 0.5, ratchet(0.2, 22)), (0.2, 1, latch()),
                                                 (0.32, 0.6, chimes("D5 F#5 A5", 0.08))), 1.2, 0.3)),
    "ui_new_hint": (-25, 1, lambda: room(chimes("E5 A5", 0.16), 1.5, 0.4)),
    "ui_text_hint": (-27, 1, lambda: mix((0, 1, leaf(0.3)), (0.1, 0.2, chime("E5", 0.2)))),
    "map_destination": (-20, 1, lambda: room(mix((0, 0.6, leaf(0.6)), (0.35, 0.7, bell("A4", 0.6))), 1.8, 0.4)),
    "diary_open": (-23, 1, lambda: mix((0, 0.5, latch(1500)), (0.1, 0.3, door(0.35, 30, 60)), (0.25, 0.6, leaf(0.6)))),
    "diary_close": (-21, 1, lambda: mix((0, 0.4, leaf(0.35)), (0.3, 1, burst(110, 800, 0.025)), (0.3, 0.6, thump(95, 0.03)))),
    "diary_entry": (-25, 1, scribble),
    "page_turn": (-26, 3, lambda: leaf(rng.uniform(0.45, 0.6))),
    "openLetter": (-24, 1, lambda: mix((0, 0.7, leaf(0.3)), (0.26, 1, leaf(0.45)))),
    "closeLetter": (-25, 1, lambda: mix((0, 1, leaf(0.35)), (0.3, 0.4, burst(200, 1800, 0.015)))),
    "portal_show": (-21, 1, lambda: room(mix((0, 0.5, chord("D3 A3 E4", 2)), (0, 0.3, whoosh(1.2, 500, 2600)),
                                             (0.15, 0.4, shimmer(1.1, "D6 E6 A5 A6", 10))), 2, 0.5)),
    "portal_ui": (-26, 1, lambda: mix((0, 0.7, ratchet(0.9, 12, 30, 9)), (0.92, 1, latch(1500)))),
    "traverse_time": (-16, 1, time_jump),
    "CH5_Ghost": (-19, 1, ghost),
    "solved": (-18, 1, lambda: room(mix((0, 0.8, chimes("D5 A5 E6 F#6", 0.15, 0.6)),
                                        (0, 0.4, chord("D3 A3 F#4", 2.4))), 2.2, 0.45)),
    "discovery": (-21, 1, lambda: room(mix((0, 0.6, chord("G2 D3 A3 B3", 3)),
                                           (0.4, 0.5, chimes("B5 A5 D6", 0.3, 0.6))), 2.5, 0.5)),
    "refused": (-20, 1, lambda: mix((0, 1, wood(190)), (0.14, 0.9, wood(140)), (0.14, 0.3, iron(260, 0.04)))),
    "button": (-21, 2, lambda: mix((0, 1, tick(1500)), (0, 0.7, wood(380)), (0.1, 0.4, tick(1900)))),
    "switch": (-20, 2, lambda: latch(950)),
    "lever": (-18, 1, lambda: mix((0, 0.5, ratchet(0.3, 14, 24, hertz=1200)), (0.32, 1, iron(220, 0.07)))),
    "snap": (-22, 3, lambda: mix((0, 1, brass(1350, 0.02)), (0, 0.6, wood(400)))),
    "latch": (-20, 2, latch),
    "key_insert": (-22, 1, lambda: mix((0, 0.5, tick()), (0.02, 0.6, slide(0.25, BRASS, 0.6)), (0.25, 1, latch(1600)))),
    "unlock": (-17, 1, bolt),
    "locked": (-20, 2, lambda: mix(*[(at, gain, mix((0, 0.6, iron(420, 0.03)), (0, 1, wood(160))))
                                     for at, gain in [(0, 1), (0.09, 0.5), (0.21, 0.8), (0.28, 0.3)]])),
    "place_item": (-20, 1, lambda: mix((0, 0.5, brass(1100, 0.04)), (0.05, 0.4, slide(0.14, BRASS)), (0.17, 1, latch(800)))),
    "door_open": (-19, 1, lambda: mix((0, 1, latch(700)), (0.2, 1, door(1.7, 24, 75, 130, 95, 40)))),
    "door_close": (-16, 1, lambda: mix((0, 0.7, door(0.6, 110, 60)), (0.58, 1, slam()))),
    "lid_open": (-22, 1, lambda: mix((0, 0.7, latch(1300)), (0.1, 0.8, door(0.7, 60, 170, 120)), (0.8, 0.5, wood(240)))),
    "drawer_open": (-20, 1, lambda: mix((0, 0.4, wood(260)), (0, 0.8, slide(0.6, WOOD, 0.45)), (0.56, 0.8, wood(170)))),
    "drawer_close": (-19, 1, lambda: mix((0, 0.7, slide(0.4, WOOD, 0.45)), (0.36, 1, wood(135)))),
    "knock": (-14, 3, lambda: room(mix((0, 1, wood(118)), (0, 0.6, thump(75, 0.05)), (0, 0.5, iron(480, 0.05))), 1.1, 0.3)),
    "bell": (-16, 1, lambda: room(bell("D4", 1.1), 2, 0.3)),
    "gate_open": (-17, 1, lambda: mix((0, 0.8, iron()), (0.15, 0.6, shaped(links(3), 0, 1, 1, 1, 0.6, 0)),
                                      (0.3, 0.5, door(2.4, 50, 110, 80, 140)), (3, 1, iron(140, 0.22)))),
    "stone_move": (-17, 1, lambda: mix((0, 0.6, stone()), (0, 1, slide(2.2, STONE, 0.5)), (2.05, 1, stone(100)))),
    "gears_run": (-19, 1, lambda: mix((0, 0.7, latch(700)), (0.1, 0.7, shaped(gears(2.4, 13, 800), 0, 1, 1, 1, 0.8, 0)),
                                      (2.35, 1, iron(210, 0.08)))),
    "machine_start": (-16, 1, lambda: mix((0, 1, iron(120, 0.2)), (0, 0.7, thump(50, 0.15)),
                                          (0.3, 0.4, ratchet(2.6, 3, 9, 20, hertz=900)),
                                          (0.3, 0.2, shaped(hum(4), 0, 0.6, 1, 0.8, 0)),
                                          (1.6, 0.5, shaped(gears(3, 18, 700), 0, 1, 1, 0)))),
    "wind_up": (-22, 1, lambda: mix(*[(turn * 0.5, 1, ratchet(0.32, 16, 30, 20)) for turn in range(3)])),
    "steam": (-22, 1, lambda: faded(band(1.6, 1800, 7000) * np.exp(-clock(1.6) / 0.55), 0.03, 0.4)),
    "lamp_light": (-23, 1, lambda: mix((0, 0.6, slide(0.14, [2200, 3800], 0.8)), (0.1, 1, whoosh(0.7, 420, 240, 160)))),
    "glass": (-24, 2, lambda: ring([(f * rng.uniform(0.97, 1.03), 2100 / f, 400 / f) for f in (2100, 4900, 8300)])),
    # The garden's puzzles.
    "combination_correct": (-20, 1, lambda: mix((0, 0.7, latch(1200)), (0.12, 0.6, chimes("A5 E6", 0.12)))),
    "combination_wrong": (-20, 1, lambda: mix((0, 0.8, brass(700, 0.05)), (0.08, 0.6, ratchet(0.25, 10, 18, hertz=700)), (0.3, 0.7, wood(150)))),
    "symbol_correct": (-21, 1, lambda: mix((0, 1, latch(1100)), (0.05, 0.4, chime("E6", 0.2)))),
    "symbol_wrong": (-19, 1, lambda: mix((0, 0.8, stone(140)), (0.1, 0.7, slide(0.35, STONE, 0.5)), (0.42, 0.8, wood(120)))),
    "zodiac_press": (-21, 2, lambda: mix((0, 1, stone(rng.uniform(260, 300))), (0.02, 0.5, tick(1300)))),
    "zodiac_wrong": (-19, 1, lambda: mix((0, 0.6, slide(0.4, STONE, 0.4)), (0.38, 1, stone(110)), (0.4, 0.3, iron(300, 0.04)))),
    "button_ball_pop": (-21, 1, lambda: mix((0, 1, tick(1700)), (0.05, 0.7, brass(1800, 0.03)), (0.1, 0.6, thump(180, 0.03)))),
    "pick_place_4": (-22, 1, lambda: mix((0, 1, wood(420)), (0.03, 0.4, tick(2000)))),
    "shell_open": (-22, 1, lambda: mix((0, 0.6, latch(1600)), (0.05, 0.7, door(0.35, 160, 260)))),
    "turnover": (-20, 1, lambda: mix((0, 0.6, ratchet(0.5, 12, 20, hertz=900)), (0.5, 1, wood(160)), (0.55, 0.5, brass(900, 0.04)))),
    "shell_shuffle": (-23, 2, lambda: mix((0, 1, slide(rng.uniform(0.25, 0.32), WOOD, 0.5)), (0.25, 0.4, wood(300)))),
    "platform_turn1": (-18, 1, lambda: mix((0, 0.7, iron(200, 0.1)), (0, 1, shaped(gears(1.5, 9, 500), 0, 1, 1, 1, 0.7, 0)), (1.45, 1, iron(150, 0.15)))),
    "platform_turn2": (-18, 1, lambda: mix((0, 0.7, iron(200, 0.1)), (0, 1, shaped(gears(1.6, 11, 450), 0, 1, 1, 1, 0.7, 0)), (1.55, 1, iron(140, 0.18)))),
    "herb_path_switch": (-21, 1, lambda: mix((0, 1, latch(1250)), (0.04, 0.6, slide(0.1, BRASS, 0.7)))),
    "ball_return": (-22, 1, lambda: mix((0, 0.6, slide(0.6, [900, 1600, 2600], 0.5)), (0.6, 0.7, brass(2400, 0.02)))),
    "spring_release": (-20, 1, lambda: mix((0, 1, brass(600, 0.08)), (0, 0.6, whoosh(0.25, 900, 2200, 600)), (0.05, 0.5, tick(2600)))),
    # The lantern's puzzles.
    "arrow_move": (-24, 1, lambda: mix((0, 0.6, slide(0.22, BRASS, 0.4)), (0.2, 1, tick(1700)))),
    "arrow_move_short": (-26, 1, lambda: mix((0, 0.4, slide(0.1, BRASS, 0.4)), (0.08, 1, tick(2000)))),
    "crossbow_shot": (-17, 2, lambda: mix((0, 1, iron(330, 0.05)), (0, 0.7, wood(240)), (0.01, 0.5, whoosh(0.35, 2400, 900, 300)))),
    "jug_break": (-16, 2, lambda: mix((0, 1, thump(90, 0.04)), (0, 0.8, burst(600, 5200, 0.05)), (0.04, 0.6, burst(900, 7000, 0.03)),
                                      (0.09, 0.4, wood(560)), (0.15, 0.3, burst(1500, 8000, 0.02)))),
    "crossbow_draw": (-18, 1, lambda: mix((0, 0.6, ratchet(0.7, 9, 16, hertz=1500)), (0, 0.5, creak(30 + 6 * wander(0.7, 3), [260, 520, 880])),
                                          (0.7, 1, latch(900)), (0.72, 0.5, iron(300, 0.06)))),
    "canal_grille": (-17, 1, lambda: mix((0, 1, iron(420, 0.12)), (0, 0.5, iron(690, 0.08)), (0.02, 0.4, wood(300)),
                                         (0.35, 0.5, room(mix((0, 1, thump(140, 0.05)), (0, 0.6, burst(300, 1800, 0.08))), 1.5, 0.4)))),
    "beam_run": (-24, 1, lambda: room(mix((0, 0.6, shimmer(1.2, "A5 E6 A6 C#7", 8)), (0, 0.3, whoosh(1.2, 900, 2400, 3200))), 1.6, 0.4)),
    # The lift's puzzles.
    "lift_arrive": (-16, 1, lambda: mix((0, 1, iron(110, 0.25)), (0, 0.8, thump(55, 0.12)),
                                        (0.05, 0.5, shaped(links(1), 0, 1, 1, 0.6, 0)), (0.7, 0.4, iron(150, 0.1)))),
    "lift_stop": (-17, 1, lambda: mix((0, 0.7, ratchet(0.25, 20, 30, hertz=900)), (0.22, 1, iron(160, 0.18)),
                                      (0.22, 0.6, thump(60, 0.08)))),
    "ring_turn": (-21, 2, lambda: mix((0, 0.6, slide(rng.uniform(0.26, 0.32), BRASS, 0.4)), (0.28, 1, latch(1250)),
                                      (0.3, 0.4, brass(1000, 0.05)))),
    "weight_lock_dock": (-19, 1, lambda: mix((0, 1, latch(800)), (0, 0.6, iron(260, 0.1)), (0.05, 0.4, brass(700, 0.06)))),
    "wheel_place_itm": (-20, 1, lambda: mix((0, 0.6, slide(0.12, BRASS, 0.5)), (0.1, 1, latch(1400)),
                                            (0.12, 0.4, brass(1600, 0.03)))),
}

# For the clips of audible objects and sources.
HITS = {
    "BrassHit": (-18, lambda: mix((0, 1, brass(820, 0.06)), (0, 0.6, wood(260)))),
    "BrassTick": (-22, lambda: mix((0, 1, tick(1800)), (0, 0.4, wood(480)))),
    "IronHit": (-16, lambda: mix((0, 1, iron()), (0, 0.5, thump(80, 0.04)))),
    "WoodHit": (-17, lambda: wood(175)),
    "StoneHit": (-16, stone),
    "DoorHit": (-15, slam),
    "BoltFly": (-20, lambda: whoosh(0.7, 2600, 1400, 500)),
}
LOOPS = {
    "BrassTurnLoop": (-24, lambda: rub(2, [620, 1250, 2100, 3400], 0.2, 14) + 0.5 * gears(2, 16, 1700, 0.15)),
    "BrassSlideLoop": (-25, lambda: rub(2, [700] + BRASS, 0.25, 10)),
    "RatchetLoop": (-23, lambda: gears(2, 12, 1900, 0.12)),
    "GearsLoop": (-21, lambda: gears(2, 14, 800)),
    "HeavyGearsLoop": (-19, lambda: gears(3, 6, 430, 0.9) + 0.4 * rub(3, IRON)),
    "IronTurnLoop": (-21, lambda: rub(2, IRON, 0.3, 14) + 0.3 * creak(70 + 14 * wander(2, 2), [610, 1240, 1900])),
    "WoodSlideLoop": (-21, lambda: rub(2, WOOD, 0.45, 4)),
    "CartRollLoop": (-20, lambda: rub(2, IRON, 0.35, 8) + 0.4 * gears(2, 3, 520, 0.6)),
    "WoodTurnLoop": (-22, lambda: rub(2, WOOD, 0.3) + 0.6 * creak(26 + 5 * wander(2, 2), [310, 560, 930])),
    "HingeLoop": (-23, lambda: creak(85 + 22 * wander(3, 1.5), [380, 720, 1130, 1850]) + 0.3 * rub(3, WOOD)),
    "StoneGrindLoop": (-19, lambda: rub(3, STONE, 0.5, 2.5)),
    "ChainLoop": (-22, lambda: links(2)),
    "PaperLoop": (-28, lambda: paper(2)),
    "ClockLoop": (-27, lambda: clockwork(4)),
    "PortalHumLoop": (-22, lambda: hum(4)),
    "TravelLoop": (-27, lambda: band(3, 140, 600) * np.exp(0.2 * wander(3, 2))),
    "IronSlideLoop": (-22, lambda: rub(2, IRON, 0.4, 6) + 0.25 * creak(40 + 10 * wander(2, 2), [520, 1050, 1700])),
}


def clips_of(name):
    takes = ITEMS[name][1]
    return [f"Audio/Effects/{name}{take + 1 if takes > 1 else ''}.ogg" for take in range(takes)]


def make():
    for name, (decibels, _, recipe) in ITEMS.items():
        reseed(name)
        for path in clips_of(name):
            write_sound(path, master(room(recipe()), decibels))
    for name, (decibels, recipe) in HITS.items():
        reseed(name)
        write_sound(f"Audio/Mechanisms/{name}.ogg", master(room(recipe()), decibels))
    for name, (decibels, recipe) in LOOPS.items():
        reseed(name)
        write_sound(f"Audio/Mechanisms/{name}.ogg", master(room(recipe(), loop=True), decibels, loop=True))
