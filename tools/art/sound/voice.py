"""The keeper's voice. It speaks the English texts, and is the only dubbing group, 0."""

import io
import subprocess
import wave
from xml.etree import ElementTree

import numpy as np

from output import CONTENT, write_json
from sound.synth import RATE, clock, faded, highpass, lowpass, master, mix, reseed, resonate, room, write_sound

MOUTH_STEPS_A_SECOND = 30


def english(key):
    texts = {entry.get("key"): entry.text for entry in ElementTree.parse(CONTENT / "Languages/EN.xml").getroot()}
    return (texts.get("M_" + key) or texts["D_" + key]).replace("#n", " ")


def pronounce(text):
    """Tags in the text are not spoken. The name is spelt as it sounds."""
    command = ["espeak-ng", "-v", "en-gb-x-rp+m3", "-s", "138", "-p", "34", "-m", "--stdout", "--stdin"]
    spoken = subprocess.run(command, input=text.replace("Zelph", "Zelf").encode(), capture_output=True, check=True)
    with wave.open(io.BytesIO(spoken.stdout)) as file:
        samples = np.frombuffer(file.readframes(file.getnframes()), np.int16) / 32768
        return np.fft.irfft(np.fft.rfft(samples), len(samples) * RATE // file.getframerate())


def through_brass(speech):
    """A warm chest, the ring of a short pipe, and the flutter of a turning wheel."""
    speech = mix((0, 1, speech), (0, 0, np.zeros(len(speech) + RATE // 4)))
    chest = lowpass(highpass(speech, 70), 5200) + 0.7 * resonate(speech, 190, sharpness=1.5)
    pipe = mix(*[(echo * 0.0068, 0.3**echo, chest) for echo in range(4)])
    return room(pipe * (1 + 0.07 * np.sin(2 * np.pi * 27 * clock(len(pipe) / RATE))), 0.7, 0.16)


def mouth_of(speech):
    """Vowels open the jaw; hisses and hums do not."""
    vowels = lowpass(highpass(speech, 400), 1800)
    step = RATE // MOUTH_STEPS_A_SECOND
    loudness = np.sqrt((vowels[:len(vowels) // step * step].reshape(-1, step) ** 2).mean(axis=1))
    return "".join(str(round(9 * min(value / np.percentile(loudness, 92), 1))) for value in loudness)


def record(key, path, before=0.0, after=0.0):
    """Writes the text of a key as sound, between silences of so many seconds. Returns the mouth data."""
    reseed(key)
    speech = mix((before, 1, pronounce(english(key))))
    sound = faded(master(through_brass(speech), -14))
    write_sound(path, np.pad(sound, (0, round(after * RATE))), quality=1)
    return mouth_of(speech)


def speak(scene, key):
    """Makes the lip-sync clip that a dialogue of the scene names by the key."""
    path = f"LipSync/{scene}/0/{key}"
    write_json(path + ".json", {"type": "LipSyncClip", "voice": path + ".ogg", "mouth": record(key, path + ".ogg")})


def make():
    """Speaks every existing line anew."""
    for clip in sorted(CONTENT.glob("LipSync/*/0/*.json")):
        speak(clip.parts[-3], clip.stem)
