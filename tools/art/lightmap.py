"""Gives every patch a rectangle of one picture, bakes the light that falls on it, and smooths the noise away."""

import bpy
import numpy as np

import studio
from mesh import Mesh, join, plate, rectangle
from noise import blur

MARGIN = 1  # Texels about each rectangle, so that filtering stays inside it.
BRIGHTEST = 4  # A light map holds sqrt(light / BRIGHTEST).


class Atlas:
    """Patches are known by their chart, which a moved copy shares with its original."""

    def __init__(self, patches, size):
        self.size = size
        extents = np.array([np.ptp(patch.chart, axis=0) for patch in patches])
        self.density = size / np.sqrt(extents.prod(axis=1).sum())
        while not (rectangles := self._pack(np.clip(np.ceil(extents * self.density), 2, size // 2).astype(int))):
            self.density *= 0.96
        self.rectangles = {id(patch.chart): rectangle for patch, rectangle in zip(patches, rectangles)}

    def uv(self, patch):
        x, y, width, height, turned = self.rectangles[id(patch.chart)]
        within = (patch.chart - patch.chart.min(axis=0)) / np.maximum(np.ptp(patch.chart, axis=0), 1e-9)
        return ((within[:, ::-1] if turned else within) * (width, height) + (x, y)) / self.size

    def _pack(self, sizes):
        """Fills shelves, tallest first; gives nothing when they run out."""
        rectangles, x, y, shelf = [None] * len(sizes), 0, 0, 0
        for i in np.argsort(-sizes.min(axis=1), kind="stable"):
            height, width = sorted(sizes[i])
            if x + width + 2 * MARGIN > self.size:
                x, y, shelf = 0, y + shelf, 0
            rectangles[i] = x + MARGIN, y + MARGIN, width, height, sizes[i][1] > sizes[i][0]
            x, shelf = x + width + 2 * MARGIN, max(shelf, height + 2 * MARGIN)
        return rectangles if y + shelf <= self.size else None


def bake(atlas, solid, shadowless, samples):
    """The linear light, with rows running up, on two meshes under the lights that are in the studio."""
    image = bpy.data.images.new("Light", atlas.size, atlas.size, alpha=True, float_buffer=True)

    def material(name):
        made = studio.matt_material(name)
        made.node_tree.nodes.active = made.node_tree.nodes.new("ShaderNodeTexImage")
        made.node_tree.nodes.active.image = image
        return made

    patches = solid.patches + shadowless.patches
    casting = set(filter(studio.blocks_light, solid.patches))
    for casts in (True, False):
        if chosen := [patch for patch in patches if (patch in casting) == casts]:
            thing = studio.add_surface(Mesh(chosen), [atlas.uv(patch) for patch in chosen], material, casts)
            thing.select_set(True)
            bpy.context.view_layer.objects.active = thing
    direct, bounced = _bake_pass(image, "DIRECT", samples), _bake_pass(image, "INDIRECT", max(samples // 3, 4))
    return _smoothed(atlas, direct, bounced)


def encode(light):
    return np.sqrt(np.maximum(light, 0) / BRIGHTEST)


def decode(picture):
    return picture**2 * BRIGHTEST


def probe_mesh():
    """Small plates that face every way, to be baked with the room."""
    facet = plate("Paper", rectangle(0.08, 0.08)).at(z=-0.15)
    return join(facet.light_detail(1).turn(pitch, yaw) for pitch in (-65, -22, 22, 65) for yaw in range(0, 360, 60))


def probe_coefficients(atlas, light, probe):
    """The spherical harmonics that best fit a baked `probe_mesh`: nine for red, then green, then blue."""
    x, y, z = np.array([patch.normals[0] for patch in probe.patches]).T
    basis = np.stack([x * 0 + 1, y, z, x, x * y, y * z, 3 * z * z - 1, x * z, x * x - y * y], axis=1)
    texels = [(atlas.uv(patch).mean(axis=0) * atlas.size).astype(int) for patch in probe.patches]
    return np.linalg.lstsq(basis, np.array([light[row, column] for column, row in texels]), rcond=None)[0].T.ravel()


def _bake_pass(image, which, samples):
    bpy.context.scene.cycles.samples = samples
    bpy.ops.object.bake(type="DIFFUSE", pass_filter={which}, margin=0, use_clear=True)
    return np.minimum(studio.pixels(image)[..., :3], BRIGHTEST * 1.5)


def _smoothed(atlas, direct, bounced):
    """Blurs within each rectangle. Black texels lie off the patch or inside something, and take their neighbours' light."""
    result = np.zeros_like(direct)
    seen = ((direct + bounced).sum(axis=2, keepdims=True) > 1e-4).astype(float)
    for x, y, width, height, _ in atlas.rectangles.values():
        area = np.s_[y - MARGIN:y + height + MARGIN, x - MARGIN:x + width + MARGIN]
        layers = np.concatenate([direct[area], bounced[area], seen[area]], axis=2) * seen[area]
        wide = blur(layers, 3.5) + layers.mean(axis=(0, 1)) * 1e-4
        narrow = blur(layers, 1.15) + wide * 1e-3
        result[area] = narrow[..., :3] / (narrow[..., 6:] + 1e-12) + wide[..., 3:6] / (wide[..., 6:] + 1e-12)
    return result
