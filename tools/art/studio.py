"""Puts meshes and lights into Blender, and takes pictures of them with Cycles."""

import bpy
import numpy as np
from mathutils import Vector

import skies
from materials import MATERIALS
from mesh import Mesh, anticlockwise
from noise import blur, linear, rgb
from output import CONTENT, SCRATCH, read_picture, texture_file

SWAP = [0, 2, 1]  # Blender has z up.


def reset(sky=None, strength=1.0):
    """An empty scene under a sky."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    cycles = scene.cycles
    cycles.use_denoising = cycles.use_adaptive_sampling = cycles.caustics_reflective = cycles.caustics_refractive = False
    cycles.max_bounces, cycles.diffuse_bounces, cycles.sample_clamp_indirect = 4, 3, 2
    scene.world = bpy.data.worlds.new("Sky")
    scene.world.use_nodes = True
    tree = scene.world.node_tree
    tree.nodes["Background"].inputs["Strength"].default_value = strength
    if sky:
        environment = tree.nodes.new("ShaderNodeTexEnvironment")
        environment.image = bpy.data.images.load(str(skies.panorama(sky)))
        tree.links.new(environment.outputs[0], tree.nodes["Background"].inputs["Color"])
        scene.world.cycles.sampling_method, scene.world.cycles.sample_map_resolution = "MANUAL", 128


def _link(name, data):
    thing = bpy.data.objects.new(name, data)
    bpy.context.collection.objects.link(thing)
    return thing


def _aim(thing, direction):
    thing.rotation_euler = Vector(np.array(direction)[SWAP]).to_track_quat("-Z", "Y").to_euler()


def add_light(kind, position, colour, energy, size, direction=(0, -1, 0)):
    """A "POINT", "AREA" or "SUN" light; `size` is metres, or degrees for a sun."""
    light = bpy.data.lights.new(kind, kind)
    light.color, light.energy = linear(rgb(colour)), energy
    if kind == "SUN":
        light.angle = np.radians(size)
    else:
        setattr(light, "size" if kind == "AREA" else "shadow_soft_size", size)
    thing = _link(kind, light)
    thing.location = np.array(position)[SWAP]
    _aim(thing, direction)


def add_lamps(mesh, dimmer=1.0):
    for lamp in mesh.lamps:
        if lamp.watts * dimmer:
            add_light("POINT", lamp.position, lamp.colour, lamp.watts * dimmer, lamp.radius)


def blocks_light(patch):
    material = MATERIALS[patch.material]
    return not material.glow and material.opacity == 1


def add(mesh):
    """Adds a mesh to be photographed."""
    for solid in (True, False):
        patches = [patch for patch in mesh.patches if blocks_light(patch) == solid]
        if patches:
            add_surface(Mesh(patches), [patch.uv for patch in patches], _real_material, solid)


def add_surface(mesh, uv, make_material, casts_shadow):
    """`uv` has an array for each patch."""
    patches, names = mesh.patches, mesh.materials()
    starts = np.cumsum([0] + [len(patch.points) for patch in patches])
    points, normals = (np.concatenate([getattr(p, field) for p in patches])[:, SWAP] for field in ("points", "normals"))
    triangles = anticlockwise(points, normals, np.concatenate([p.triangles + start for p, start in zip(patches, starts)]))
    data = bpy.data.meshes.new("Mesh")
    data.from_pydata(points.tolist(), [], triangles.tolist())
    data.uv_layers.new().data.foreach_set("uv", np.concatenate(uv)[triangles].ravel())
    data.polygons.foreach_set("material_index", [names.index(p.material) for p in patches for _ in p.triangles])
    data.polygons.foreach_set("use_smooth", [True] * len(triangles))
    data.use_auto_smooth = True
    data.normals_split_custom_set_from_vertices(normals.tolist())
    for name in names:
        data.materials.append(make_material(name))
    thing = _link("Mesh", data)
    thing.visible_shadow = thing.visible_diffuse = casts_shadow
    return thing


def _new_material(name):
    material = bpy.data.materials.new(name)
    material.use_nodes = True
    return material, material.node_tree, material.node_tree.nodes["Principled BSDF"].inputs


def matt_material(name):
    """A material's mean colour, which is all that matters to the light it gives back."""
    source = MATERIALS[name]
    texture = linear(read_picture(texture_file(source.texture))[::16, ::16]).mean(axis=(0, 1)) if source.texture else 1
    material, _, inputs = _new_material(name)
    inputs["Base Color"].default_value = (*(texture * linear(rgb(source.tint))), 1)
    inputs["Specular"].default_value = 0
    return material


def _real_material(name):
    source = MATERIALS[name]
    material, tree, inputs = _new_material(name)
    tinted = tree.nodes.new("ShaderNodeVectorMath")
    tinted.operation = "MULTIPLY"
    tinted.inputs[0].default_value, tinted.inputs[1].default_value = (1, 1, 1), linear(rgb(source.tint))
    if source.texture:
        tree.links.new(_texture(tree, source.texture, source.size, "sRGB"), tinted.inputs[0])
    if source.size:
        bumps = tree.nodes.new("ShaderNodeNormalMap")
        tree.links.new(_texture(tree, source.texture + "Normal", source.size, "Non-Color"), bumps.inputs["Color"])
        bumps.inputs["Strength"].default_value = source.relief
        tree.links.new(bumps.outputs[0], inputs["Normal"])
    tree.links.new(tinted.outputs[0], inputs["Emission" if source.glow else "Base Color"])
    for key, value in {"Base Color": (0, 0, 0, 1), "Metallic": source.metal, "Roughness": 1 - source.gloss,
                       "Alpha": source.opacity, "Emission Strength": source.glow}.items():
        inputs[key].default_value = value
    return material


def _texture(tree, name, size, colour_space):
    scaled, image = tree.nodes.new("ShaderNodeMapping"), tree.nodes.new("ShaderNodeTexImage")
    scaled.inputs["Scale"].default_value = [1 / (size or 1)] * 3
    image.image = bpy.data.images.load(str(CONTENT / texture_file(name)), check_existing=True)
    image.image.colorspace_settings.name = colour_space
    tree.links.new(tree.nodes.new("ShaderNodeTexCoord").outputs["UV"], scaled.inputs[0])
    tree.links.new(scaled.outputs[0], image.inputs[0])
    return image.outputs[0]


def pixels(image):
    """Linear RGBA, with rows running up."""
    values = np.empty(len(image.pixels), np.float32)
    image.pixels.foreach_get(values)
    return values.reshape(image.size[1], image.size[0], 4)


def photograph(eye, target, size, fov=55, samples=16, cut_out=False):
    """Linear, premultiplied RGBA, with rows running down. `fov` is vertical; 360 gives a panorama."""
    scene, camera = bpy.context.scene, bpy.data.cameras.new("Camera")
    camera.sensor_fit, camera.clip_start, camera.clip_end = "VERTICAL", 0.02, 40000
    if fov == 360:
        camera.type, camera.cycles.panorama_type = "PANO", "EQUIRECTANGULAR"
    else:
        camera.angle_y = np.radians(fov)
    scene.camera = _link("Camera", camera)
    scene.camera.location = np.array(eye)[SWAP]
    _aim(scene.camera, np.subtract(target, eye))
    scene.cycles.samples = samples
    render = scene.render
    (render.resolution_x, render.resolution_y), render.film_transparent = size, cut_out
    render.image_settings.file_format, render.filepath = "OPEN_EXR", str(SCRATCH / "photograph.exr")
    bpy.ops.render.render(write_still=True)
    return pixels(bpy.data.images.load(render.filepath))[::-1]


def develop(light, exposure=1.0, bloom=0.25):
    """Screen colours from linear light."""
    light = light[..., :3] * exposure
    light = light + bloom * blur(np.clip(light - 0.7, 0, 4), len(light) / 50)
    return (1 - np.exp(-1.35 * light)) ** (1 / 2.2)
