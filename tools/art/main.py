"""Runs `make()` of each named module, inside Blender."""

import importlib
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))

EVERYTHING = ["textures", "skies", "pictures", "pages", "materials", "kit.catalogue", "rooms.chapter0", "rooms.chapter1", "rooms.chapter2", "rooms.chapter3", "rooms.chapter5", "rooms.chapter6",
              "stills", "interface", "eyepiece", "sound.effects", "sound.music", "sound.ambience", "sound.items",
              "sound.voice", "chronicle.emblem", "chronicle.videos", "chronicle.narration"]

for name in [word for word in sys.argv[sys.argv.index("--") + 1:] if not word.startswith("-")] or EVERYTHING:
    random.seed(name)
    importlib.import_module(name).make()
