"""The loose pieces that scenes place by themselves, lit by the probes, and the slot pictures of the items."""

import numpy as np

import gltf
import studio
import templates
from kit import figures, items, mechanisms, props
from output import write_picture

SIGNS = ("sun", "moon", "star", "wave", "anchor", "eye")


def carried():
    return {"KeyBow": items.key_bow(), "KeyShaft": items.key_shaft(), "WindingKey": items.winding_key(), "DoorKey": items.door_key(),
            "Eyepiece": items.eyepiece(), "Lens": items.lens(), "Crank": items.crank(), "Diary": items.diary().facing()}


def loose():
    return {"Dial": mechanisms.dial(SIGNS, 0.08), "Drum": mechanisms.drum(SIGNS, 0.06, 0.06), "Lever": mechanisms.lever(),
            "HandWheel": mechanisms.hand_wheel(0.2), "Bolt": mechanisms.bolt(), "SliderTrack": mechanisms.slider_track(0.3),
            "Gear": mechanisms.gear(18, 0.15), "Ghost": figures.ghost(), "Letter": props.page(0.21, 0.297, "Letter")}


def slot_picture(mesh):
    low, high = mesh.bounds()
    studio.reset("Day", 0.5)
    studio.add(mesh.at(*-(low + high) / 2).scale(1 / max(high - low)).turn(15, 25, -30))
    studio.add_light("AREA", (-1.5, 2, -2), "fff0d8", 70, 2.5, (1.5, -2, 2))
    studio.add_light("AREA", (-1.5, -1, -2.5), "ffe0b8", 35, 3, (1.5, 1, 2.5))
    light = studio.photograph((0, 0, -3), (0, 0, 0), (256, 256), 24, 32, cut_out=True)
    opacity = light[..., 3:]
    return np.concatenate([studio.develop(light / np.maximum(opacity, 1e-3), bloom=0), opacity], axis=2)


def make():
    pieces = carried() | loose()
    gltf.write("Models/Kit.glb", pieces)
    for name, mesh in pieces.items():
        templates.write_piece(name, mesh)
    for name, mesh in carried().items():
        write_picture(f"Items/Pictures/{name}.png", slot_picture(mesh))
