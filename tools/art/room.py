"""A room is scenery, moving parts and lights. From a chapter's rooms come models, baked light and templates."""

import sys
from dataclasses import dataclass, field

import numpy as np

import gltf
import lightmap
import skies
import studio
import templates
from mesh import Mesh, join
from noise import linear, rgb, sample
from output import SCRATCH, read_picture, write_picture


@dataclass
class Part:
    """An object of its own, about its pivot."""
    mesh: Mesh
    position: tuple = (0, 0, 0)
    rotation: tuple = (0, 0, 0)
    parent: "Part" = None
    casts_shadow: bool = False
    handled: bool = False  # The player moves it: the room only marks its seat, and its look is a template apart.
    lit_at: tuple = (0, 0, 0)  # How far it is moved for the bake: a drawer is lit while it is open.

    def placed(self, mesh=None, baking=False):
        """Its mesh, or another one in its space, in the room's space."""
        mesh = self.mesh if mesh is None else mesh
        mesh = (mesh.at(*self.lit_at) if baking else mesh).turn(*self.rotation).at(*self.position)
        return self.parent.placed(mesh, baking) if self.parent else mesh


@dataclass
class Room:
    name: str
    position: tuple = (0, 0, 0)  # In its chapter.
    sky: str = "Dusk"
    sky_strength: float = 2
    exposure: float = 1  # Scales all of its light.
    ambient: str = "1c2030"  # Added everywhere, so that no corner is black.
    light_map_size: int = 1280
    probes: list = field(default_factory=list)  # Points whose light is kept for things without a light map.
    reflections: dict = field(default_factory=dict)  # By name: the viewpoint, and two corners of the box about it.
    dimmed: dict = field(default_factory=dict)  # Further light maps, by suffix: how bright the lamps are in each.
    views: dict = field(default_factory=dict)  # For previews, by name: the eye and what it looks at.
    backdrop: Mesh = Mesh()  # Only seen in stills and reflections.
    parts: dict = field(default_factory=dict)
    lights: list = field(default_factory=list)

    def scenery(self, name, *meshes):
        """Things that never move. Each name is one object, which is drawn or culled as a whole."""
        return self.part(name, join(meshes), casts_shadow=True)

    def part(self, name, mesh=Mesh(), position=(0, 0, 0), rotation=(0, 0, 0), parent=None, **options):
        self.parts[name] = Part(mesh.light_detail(1), position, rotation, parent, **options)
        return self.parts[name]

    def light(self, kind, position, colour, energy, size, direction=(0, -1, 0)):
        """A light that belongs to no lamp; see `studio.add_light`."""
        self.lights.append((kind, position, colour, energy, size, direction))

    def whole(self):
        return join(part.placed() for part in self.parts.values())

    def stage(self, with_meshes=True, lamps=1.0):
        """Sets the room up in the studio."""
        studio.reset(self.sky, self.sky_strength)
        whole = self.whole()
        studio.add_lamps(whole, lamps)
        for light in self.lights:
            studio.add_light(*light)
        if with_meshes:
            studio.add(whole + self.backdrop)

    def preview(self):
        self.stage()
        for name, (eye, target) in self.views.items():
            write_picture(SCRATCH / f"{self.name}-{name}.jpg", studio.develop(studio.photograph(eye, target, (640, 360), samples=8), self.exposure))


class _Bake:
    """A room with its light map laid out."""

    def __init__(self, room):
        self.room = room
        self.meshes = {name: part.mesh for name, part in room.parts.items() if part.mesh.patches}
        self.probes = [lightmap.probe_mesh().at(*position) for position in room.probes]
        self.atlas = lightmap.Atlas(join([*self.meshes.values(), *self.probes]).patches, room.light_map_size)

    def light_map(self, state):
        return f"Lighting/{self.room.name}{state if state in self.room.dimmed else ''}.jpg"

    def run(self):
        room = self.room
        print(room.name, join(self.meshes.values()).triangle_count(), f"triangles, {self.atlas.density:.0f} texels a metre")
        gltf.write(f"Models/{room.name}.glb", self.meshes, self.atlas.uv)
        solid, shadowless = (join(part.placed(baking=True) for part in room.parts.values() if part.casts_shadow == casts)
                             for casts in (True, False))
        for state, lamps in ({"": 1} | room.dimmed).items():
            room.stage(with_meshes=False, lamps=lamps)
            light = lightmap.bake(self.atlas, solid, shadowless + join(self.probes), 12 if "--draft" in sys.argv else 72)
            write_picture(self.light_map(state), lightmap.encode(light * room.exposure + linear(rgb(room.ambient)))[::-1], quality=96)
        room.stage()
        for name, (position, _, _) in room.reflections.items():
            write_picture(f"Lighting/{room.name}{name}Reflections.jpg", lightmap.encode(_surroundings(position) * room.exposure), quality=94)

    def read_probes(self, state):
        light = lightmap.decode(read_picture(self.light_map(state)))[::-1]
        return [(np.add(position, self.room.position), lightmap.probe_coefficients(self.atlas, light, probe))
                for position, probe in zip(self.room.probes, self.probes)]


def _surroundings(position):
    """The linear light that reaches a point, as a cube map."""
    panorama = studio.photograph(position, np.add(position, (1, 0, 0)), (256, 128), 360, 32)[..., :3]
    x, y, z = np.moveaxis(skies.cube_directions(64), -1, 0)
    return sample(panorama, 0.5 - np.arctan2(z, x) / (2 * np.pi), np.clip(0.5 - np.arcsin(y) / np.pi, 0.01, 0.99))


def make_chapter(name, rooms):
    """`--skip=ROOM` keeps a room as it is, `--draft` bakes noisily, and `--preview` only takes quick pictures."""
    wanted = [room.name for room in rooms if f"--skip={room.name}" not in sys.argv]
    if "--preview" in sys.argv:
        for room in rooms:
            if room.name in wanted:
                room.preview()
        return
    bakes = [_Bake(room) for room in rooms]
    for index, bake in enumerate(bakes):
        if bake.room.name in wanted:
            bake.run()
        templates.write_room(bake.room, index)

    def lighting(state):
        return [bake.light_map(state) for bake in bakes], [probe for bake in bakes for probe in bake.read_probes(state)]

    templates.write_lighting(name, *lighting(""))
    if states := {state for room in rooms for state in room.dimmed}:
        for state in states | {"Lit"}:
            templates.write_lighting_state(name + state, *lighting(state))
