"""Writes meshes as binary glTF without pictures: one primitive for each material slot."""

import json
import struct

import numpy as np

from mesh import anticlockwise
from output import place

MIRROR = np.array([1, 1, -1])
COMPONENT_TYPES = {"float32": 5126, "uint16": 5123}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


def write(path, meshes, light_uv=None):
    """`meshes` maps names to meshes; `light_uv` gives the light map coordinates of a patch."""
    file = File()
    entries = [{"name": name, "primitives": [file.primitive([p for p in mesh.patches if p.material == material], light_uv)
                                             for material in mesh.materials()]}
               for name, mesh in meshes.items()]
    file.save(path, {"scenes": [{"nodes": list(range(len(entries)))}],
                     "nodes": [{"name": name, "mesh": i} for i, name in enumerate(meshes)], "meshes": entries})


def _from_top(uv):
    return uv * (1, -1) + (0, 1)


class File:
    def __init__(self):
        self.data, self.views, self.accessors = bytearray(), [], []

    def primitive(self, patches, light_uv):
        starts = np.cumsum([0] + [len(patch.points) for patch in patches])
        triangles = np.concatenate([patch.triangles + start for patch, start in zip(patches, starts)])
        columns = {"POSITION": [p.points * MIRROR for p in patches], "NORMAL": [p.normals * MIRROR for p in patches],
                   "TEXCOORD_0": [_from_top(p.uv) for p in patches]}
        if light_uv:
            columns["TEXCOORD_1"] = [_from_top(light_uv(p)) for p in patches]
        columns = {name: np.concatenate(parts).astype(np.float32) for name, parts in columns.items()}
        triangles = anticlockwise(columns["POSITION"], columns["NORMAL"], triangles)
        _, kept, merged = np.unique(np.hstack(list(columns.values())), axis=0, return_index=True, return_inverse=True)
        assert len(kept) < 65536, "too many vertices for one slot: split the mesh"
        return {"attributes": {name: self.accessor(values[kept]) for name, values in columns.items()},
                "indices": self.accessor(merged[triangles].reshape(-1, 1).astype(np.uint16))}

    def accessor(self, values):
        self.views.append({"buffer": 0, "byteOffset": len(self.data), "byteLength": values.nbytes})
        self.data += values.tobytes() + bytes(-values.nbytes % 4)
        self.accessors.append({"bufferView": len(self.views) - 1, "componentType": COMPONENT_TYPES[values.dtype.name],
                               "count": len(values), "type": ELEMENT_TYPES[values.shape[1]],
                               "min": values.min(axis=0).tolist(), "max": values.max(axis=0).tolist()})
        return len(self.accessors) - 1

    def save(self, path, contents):
        text = json.dumps({"asset": {"version": "2.0"}} | contents | {
            "accessors": self.accessors, "bufferViews": self.views, "buffers": [{"byteLength": len(self.data)}],
        }, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.data), b"BIN") + self.data
        place(path).write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)
