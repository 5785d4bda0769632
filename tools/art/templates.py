"""Writes the templates by which scenes place rooms and pieces."""

import numpy as np

from output import numbers, write_json

NOTE = {"//": "Written by tools/art."}


def _renderer(model, name, mesh):
    return {"mesh": f"Models/{model}.glb#{name}", "materials": [f"Materials/{material}" for material in mesh.materials()]}


def _pose(position, rotation=(0, 0, 0)):
    return {key: numbers(value, 4) for key, value in (("position", position), ("rotation", rotation)) if np.any(value)}


def write_piece(name, mesh):
    write_json(f"Kit/{name}.json", NOTE | {"name": name, "components": {"MeshRenderer": _renderer("Kit", name, mesh)}})


def write_room(room, light_map):
    """`light_map` is the room's place in its chapter's table."""
    def below(parent):
        return [entry(name, part) for name, part in room.parts.items() if part.parent is parent]

    def entry(name, part):
        pose = _pose(part.position, part.rotation)
        if part.handled:
            write_json(f"Rooms/{room.name}/{name}.json", NOTE | look(name, part))
            return {"name": name + "Seat"} | pose
        return {"name": name} | pose | look(name, part)

    def look(name, part):
        made = {}
        if part.mesh.patches:
            made["components"] = {"MeshRenderer": _renderer(room.name, name, part.mesh) | {"lightMap": light_map}}
        return made | ({"children": below(part)} if below(part) else {})

    def reflection(name, position, low, high):
        probe = {"texture": f"Lighting/{room.name}{name}Reflections.jpg", "size": numbers(np.subtract(high, low)),
                 "center": numbers(np.add(low, high) / 2 - position), "boxProjection": True, "intensity": 1.4}
        return {"name": name + "Reflections"} | _pose(position) | {"components": {"ReflectionProbe": probe}}

    halos = [{"template": "Kit/Halo", "scale": lamp.halo} | _pose(lamp.position) for lamp in room.whole().lamps if lamp.halo and lamp.watts]
    children = below(None) + [{"name": "Halos", "children": halos}] + [reflection(name, *box) for name, box in room.reflections.items()]
    write_json(f"Rooms/{room.name}.json", NOTE | {"name": room.name} | _pose(room.position) | {"children": children})


def write_lighting(name, light_maps, probes):
    """`probes` are (position, coefficients)."""
    lighting = {"lightMaps": light_maps,
                "probes": [{"position": numbers(position), "coefficients": numbers(values)} for position, values in probes]}
    write_json(f"Lighting/{name}.json", NOTE | {"name": "Lighting", "components": {"SceneLighting": lighting}})


def write_lighting_state(name, light_maps, probes):
    """What a graph switches to."""
    write_json(f"Lighting/{name}.json", NOTE | {"type": "LightMappingInfo", "_lightMaps": light_maps,
                                                "_lightProbesCoeficients": numbers(np.concatenate([values for _, values in probes]))})
