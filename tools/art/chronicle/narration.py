"""The keeper reads the chronicle. A scene lasts as long as its narration, so each has room to breathe."""

from chronicle.drawings import SCENES
from output import write_json
from sound.voice import record


def make():
    for number in range(1, len(SCENES) + 1):
        path = f"Kronika/0/Scene{number}"
        record(f"CHRONICLE_{number}", path + ".ogg", before=0.8, after=1)
        write_json(path + ".json", {"type": "KronikaDescriptorWithAudio", "audio": path + ".ogg"})
