"""The materials of the kit: one table serves the game, the baker and the stills."""

from dataclasses import dataclass

from noise import rgb
from output import numbers, texture_file, write_json

SHINY = 0.5  # Reflections are costly, so only what is glossier gets them.


@dataclass(frozen=True)
class Material:
    texture: str = None
    size: float = None  # Metres that a tiling texture covers; none for a picture.
    tint: str = "ffffff"
    metal: float = 0
    gloss: float = 0.2
    glow: float = 0  # Gives off its own colour, this many times over, and casts no shadow.
    opacity: float = 1
    relief: float = 1  # How strongly the normal map counts.
    flicker: float = 0  # Metres by which a glowing surface wavers.
    grain: bool = False  # The texture runs along the longer side of each face.


MATERIALS = {
    "Oak": Material("Wood", 1.1, gloss=0.35, relief=0.5, grain=True),
    "Walnut": Material("Wood", 0.9, "bcaaa8", gloss=0.55, relief=0.3, grain=True),
    "Driftwood": Material("Wood", 1.3, "a8c0dc", grain=True),
    "Planks": Material("Planks", 2.2, "e6e0dc", gloss=0.45),
    "Ashlar": Material("Ashlar", 2.6, relief=0.6),
    "Flagstones": Material("Flagstones", 3, gloss=0.5),
    "Stone": Material("Stone", 1.2, relief=0.35),
    "Soot": Material("Ashlar", 1, "4a4440"),
    "Rock": Material("Rock", 3.5, gloss=0.3),
    "Slate": Material("Ashlar", 2, "66748c", gloss=0.5),
    "Plaster": Material("Plaster", 2.5, relief=0.2),
    "GreenPlaster": Material("Plaster", 2.5, "76a0ac", relief=0.2),
    "RedPlaster": Material("Plaster", 2.5, "b5705e", relief=0.2),
    "BluePlaster": Material("Plaster", 2.5, "55709e", relief=0.2),
    "Tiles": Material("Tiles", 2.4, gloss=0.7),
    "WornTiles": Material("Tiles", 2.4, "b4b8b4"),
    "Brass": Material("Metal", 0.7, "ffd27c", metal=0.92, gloss=0.72),
    "Bronze": Material("Metal", 0.6, "96703f", metal=0.7, gloss=0.58),
    "Copper": Material("Metal", 0.7, "e8946a", metal=0.92, gloss=0.68),
    "Silver": Material("Metal", 0.7, "e4e9f0", metal=0.92, gloss=0.74),
    "Iron": Material("Iron", 0.6, metal=0.45, gloss=0.48, relief=0.4),
    "Verdigris": Material("Verdigris", 3, metal=0.15, gloss=0.45),
    "BlueEnamel": Material("Metal", 0.5, "1d3563", gloss=0.75),
    "RedEnamel": Material("Metal", 0.5, "8c2620", gloss=0.75),
    "GreenEnamel": Material("Metal", 0.5, "1f5644", gloss=0.75),
    "Ivory": Material("Paper", 0.4, "f4f6ff", gloss=0.55, relief=0.1),
    "Gilt": Material("Metal", 0.3, "ffd98a", metal=0.25, gloss=0.6),
    "Ink": Material(tint="1a1512"),
    "Paper": Material("Paper", 0.6, gloss=0.1, relief=0.2),
    "RedLeather": Material("Leather", 0.3, "82302a", gloss=0.42),
    "GreenLeather": Material("Leather", 0.3, "35604a", gloss=0.42),
    "BrownLeather": Material("Leather", 0.3, "75492b", gloss=0.42),
    "RedCloth": Material("Cloth", 0.3, "8e2f30", gloss=0),
    "BlueCloth": Material("Cloth", 0.3, "34466e", gloss=0),
    "Canvas": Material("Cloth", 0.4, "d8ccb0", gloss=0),
    "Rope": Material("Cloth", 0.5, "a88e62", gloss=0),
    "Leaves": Material("Leather", 1.5, "48683a", gloss=0.3),
    "Needles": Material("Rock", 0.25, "86c878"),
    "Glass": Material(tint="b8d4dc", gloss=0.92, opacity=0.22),
    "BottleGlass": Material(tint="24482f", gloss=0.9),
    "Water": Material("Water", 7, gloss=0.9),
    "LampGlass": Material(tint="ffb45e", glow=4),
    "WindowGlow": Material("Paper", 1.5, "ffb866", glow=1.1),
    "Flame": Material(tint="ff7420", glow=5, flicker=0.003),
    "Fire": Material(tint="ff5a10", glow=5, flicker=0.014),
    "Embers": Material("Rock", 0.4, "ff7a28", glow=14),
    "Starlight": Material(tint="4cb0ff", glow=3),
    "Ghost": Material(tint="bfe4ff", glow=1, opacity=0.5),
    **{name: Material(name) for name in ("Spines", "Rug", "RoundRug", "SeaChart", "StarChart", "ClockFace",
                                         "Handwriting", "Letter", "Seascape")},
    "Globe": Material("Globe", gloss=0.6),
    # The sea cave and its cliff: rock that the tide wets twice a day, its weed and the line of shells it leaves.
    "CaveRock": Material("CaveRock", 2.2, "f0e6d8", gloss=0.35, relief=1.2),
    "WetRock": Material("CaveRock", 2.2, "aab0b6", gloss=0.55, relief=1.1),
    "CliffRock": Material("CaveRock", 3.2, "d0c8bc", gloss=0.3, relief=1.2),
    "WetFlagstones": Material("Flagstones", 2.2, "9ca4aa", gloss=0.78, relief=1.3),
    "Weed": Material("Leather", 0.6, "506a30", gloss=0.6),
    "Barnacles": Material("Stone", 0.4, "d6d0be", relief=2),
    "Net": Material("Cloth", 0.3, "5a7468", gloss=0),
    # A garden's clipped hedges.
    "Hedge": Material("Foliage", 0.6, gloss=0.25, relief=0.8),
}


def _shader(material):
    if material.opacity < 1:
        return "UnlitTransparent" if material.glow else "LitTransparent"
    if material.glow:
        return "Unlit" if material.texture else "Glow"
    return "Lit"


def _asset(material):
    tint = rgb(material.tint)
    properties = {"_Color": numbers([*tint, material.opacity])}
    if material.texture:
        properties["_MainTex"] = texture_file(material.texture)
    if material.size:
        properties["_MainTex_ST"] = numbers([1 / material.size] * 2 + [0, 0])
    if material.glow and material.texture:
        properties["_Color"] = numbers([*tint * material.glow ** (1 / 2.2), material.opacity])
    elif material.size:
        properties |= {"_BumpMap": texture_file(material.texture + "Normal"), "_BumpScale": material.relief}
    if material.flicker:
        properties["_Flicker"] = material.flicker
    if material.metal or material.gloss > SHINY:
        properties |= {"_Metallic": material.metal, "_Gloss": material.gloss}
    return {"type": "Material", "shader": f"Shaders/{_shader(material)}", "properties": properties}


def make():
    for name, material in MATERIALS.items():
        write_json(f"Materials/{name}.json", _asset(material))
