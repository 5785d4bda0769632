"""Lists the effects, the music and the ambiences as audio items."""

from output import write_json
from sound import ambience, effects, music


def faded(clip, rise, fall):
    return {"subItemAudioClip": clip, "subItemFadeIn": rise, "subItemFadeOutOnStop": fall}


def effect(name):
    # These are stopped while they sound, which clicks without a fade.
    cut_short = name in ("ui_zoom_in", "ui_zoom_out", "portal_ui")
    clips = [faded(clip, 0, 0.1) if cut_short else clip for clip in effects.clips_of(name)]
    return {"audioItemName": name + "_S", "audioSubItems": clips}


def loop(name):
    return {"audioItemName": name + "_S", "audioObjectOverride": "@Audio/Objects/Placed", "loop": True,
            "audioSubItems": faded(f"Audio/Mechanisms/{name}.ogg", 0.4, 0.6)}


def track(name):
    return {"audioItemName": name + "_M", "audioObjectOverride": "@Audio/Objects/Music", "audioItemVolume": 0.6,
            "audioSubItems": faded(f"Audio/Music/{name}.ogg", 0, 1.5)}


def place(name):
    return {"audioItemName": name + "_A", "audioObjectOverride": "@Audio/Objects/Ambience", "loop": True,
            "audioSubItems": faded(f"Audio/Ambience/{name}.ogg", 2, 2)}


def make():
    items = [*map(effect, effects.ITEMS), *map(loop, effects.LOOPS), *map(track, music.PIECES),
             *map(place, ambience.PLACES)]
    write_json("Audio/Items.json", {"type": "AudioItemCollection", "AudioItems": items})
