"""The music: a tune over broken chords and soft strings."""

from dataclasses import dataclass

from sound.bodies import bowed, chime, string
from sound.synth import master, mix, placed, reseed, rng, room, write_sound

CHORDS = {
    "Dm": "D2 A2 F3 A3 E4", "Bb": "Bb1 F2 D3 F3 A3", "F": "F2 C3 A3 C4 G4", "C": "C2 G2 E3 G3 D4",
    "Gm": "G2 D3 Bb3 D4 F4", "Am": "A1 E2 C3 E3 B3", "Asus": "A1 E2 D3 E3 A3", "D": "D2 A2 F#3 A3 E4",
    "G": "G2 D3 B3 D4 A4", "Bm": "B1 F#2 D3 F#3 A3", "A": "A1 E2 C#3 E3 B3", "Em": "E2 B2 G3 B3 F#4",
    "E/D": "D2 B2 G#3 B3 E4", "F#m": "F#2 C#3 A3 C#4 E4",
}


def piano(note, force):
    return string(note, force, 1100, 1.9)


def harp(note, force):
    return string(note, force, 1900, 1.1)


def music_box(note, force):
    return 0.6 * force * chime(note[:-1] + str(int(note[-1]) + 1), 0.8)


@dataclass
class Piece:
    beat: float  # Seconds.
    lead: object
    backing: object
    figure: list  # For each half beat of a bar, the note of the chord to play, or None.
    bars: str  # Between bars: a chord, then the tune, a note or "-" to each beat; two notes share one as "A4,C5".


WALTZ = [0, 1, 2, 3, 4, None]
SPARSE = [0, None, 1, None, 2, 3, None, None]
ROLLING = [0, 1, 3, 4, 2, 3, 4, None]

THEME = ("Dm A4 - D5 | Bb F5 - E5,D5 | F C5 - A4 | C G4 - - | Dm A4 - D5 | Bb F5 - G5,A5 | Gm G5 F5 D5 | Asus E5 - - |"
         "Bb F5 - A5 | F A5 G5 F5 | Gm D5 - F5 | Am E5 - C5 | Bb D5 - A4 | Gm Bb4 A4 G4 | Asus A4 - E5 | Dm D5 - -")

PIECES = {
    "Menu": Piece(0.92, piano, harp, WALTZ, f"Dm | Bb | F | Asus | {THEME} | Bb - - A5 | F - - G5 | Asus E5 | D F#5"),
    "LowTide": Piece(1.05, piano, piano, SPARSE,
                     "Am | F - - E5 - | C G4 - - - | G - - B4 D5 | Am C5 - B4 - | F A4 - - E5 | C G5 - E5 - |"
                     "Em B4 - - - | F - A4 C5 E5 | C D5 - - G4 | Dm A4 - F5 E5 | Am C5 - - - | F - - A4 G4 |"
                     "G B4 - D5 - | Am A4"),
    "TheKeeper": Piece(0.85, music_box, harp, [0, None, 2, None, 3, None], f"Dm | Dm | {THEME}"),
    "Orrery": Piece(0.95, music_box, harp, ROLLING,
                    "D | E/D | D F#4 - A4 - | E/D G#4 - B4 - | Bm D5 - C#5 A4 | F#m C#5 - - - | G B4 - D5 F#5 |"
                    "D E5 - A4 - | Em G4 - B4 D5 | A C#5 - - - | D F#5 - E5 A4 | E/D B4 - G#4 - | G B4 - A4 F#4 |"
                    "Asus E4 - - A4 | D F#4"),
    "NightWatch": Piece(1.15, piano, piano, SPARSE,
                        "Bm | G - - F#5 - | D A4 - - - | A - - C#5 E5 | Bm D5 - F#5 - | G B5 - A5 F#5 | Em G5 - - B4 |"
                        "F#m C#5 - - - | G - B4 D5 A5 | D F#5 - E5 - | Em - G4 B4 E5 | Asus D5 - - - | Bm B4"),
    "ChronicleCalm": Piece(0.9, music_box, harp, WALTZ, "D A4 - D5 | G B4 - - | Bm F#4 - A4 | Asus E4 | D"),
    "ChronicleDark": Piece(1.1, piano, piano, [0, None, 1, None, 2, None], "Dm - - A4 | Bb F4 | Gm - Bb4 G4 | Asus E4"),
    "ChronicleHope": Piece(0.9, piano, harp, WALTZ, "Bb F4 - A4 | F C5 - - | Gm D5 - F5 | Asus E5 | D F#5"),
}


def played(at, instrument, note, force, side):
    """No player keeps time or touch exactly."""
    return at + rng.uniform(0, 0.018), 1, placed(instrument(note, force * rng.uniform(0.85, 1.1)), side)


def bar_events(piece, start, bar):
    name, *tune = bar.split()
    chord = CHORDS[name].split()
    seconds = len(piece.figure) * piece.beat / 2
    for index, side in [(1, -0.5), (2, 0.5), (3, 0)]:
        yield start, 0.055, placed(bowed(chord[index], seconds * 1.45), side)
    for step, index in enumerate(piece.figure):
        if index is not None:
            yield played(start + step * piece.beat / 2, piece.backing, chord[index], 0.24 if step else 0.32,
                         index * 0.15 - 0.45)
    for beat, notes in enumerate(tune):
        for half, note in enumerate(notes.split(",")):
            if note != "-":
                yield played(start + (beat + half / 2) * piece.beat, piece.lead, note, 0.45 if beat else 0.55, 0.2)


def make():
    for name, piece in PIECES.items():
        reseed(name)
        seconds = len(piece.figure) * piece.beat / 2
        events = [event for i, bar in enumerate(piece.bars.split("|")) for event in bar_events(piece, i * seconds, bar)]
        write_sound(f"Audio/Music/{name}.ogg", master(room(mix(*events), 3.6, 0.55), -20), quality=2)
