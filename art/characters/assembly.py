"""Turns figures into Blender objects: shaded, bound to the skeleton and ready to export."""

from math import radians

import bpy
from mathutils import Vector
from mathutils.bvhtree import BVHTree

from anatomy import fingers, palms
from cast import CAST
from figure import Figure
from lowpoly import rgb
from lowpoly_export import SELF_LIT, hidden_share
from skeleton import make_armature
from wardrobe import ACCESSORIES, GLOVES

CREASE_DEGREES = 75
OCCLUSION_RAYS = 48
OCCLUSION_REACH = 0.22
RAY_START = 0.012  # above the surface, and clear of the decals on it
SHADOW_TINT = Vector((0.42, 0.33, 0.48))


def reset_blender():
    bpy.ops.wm.read_factory_settings(use_empty=True)


def _paint(mesh, figure):
    solid = [face.corners for face in figure.faces if not face.is_decal]
    surface = BVHTree.FromPolygons(figure.points, solid)
    hidden = [hidden_share(surface, vertex.co + vertex.normal * RAY_START, vertex.normal,
                           OCCLUSION_REACH, OCCLUSION_RAYS) for vertex in mesh.vertices]
    colours = mesh.color_attributes.new("Colour", "FLOAT_COLOR", "CORNER")
    mesh.color_attributes.active_color = colours
    mesh.color_attributes.render_color_index = 0
    for polygon, face in zip(mesh.polygons, figure.faces):
        colour = rgb(f"#{face.colour:06x}")
        for corner, vertex in zip(polygon.loop_indices, polygon.vertices):
            shade = 0 if face.material in SELF_LIT else hidden[vertex]
            colours.data[corner].color = (*colour.lerp(colour * SHADOW_TINT, shade), 1)


def to_object(figure, armature=None):
    mesh = bpy.data.meshes.new(figure.name)
    mesh.from_pydata(figure.points, [], [face.corners for face in figure.faces])
    materials = sorted({face.material for face in figure.faces})
    for name in materials:
        mesh.materials.append(bpy.data.materials.get(name) or bpy.data.materials.new(name))
    for polygon, face in zip(mesh.polygons, figure.faces):
        polygon.material_index = materials.index(face.material)
        polygon.use_smooth = True
    mesh.use_auto_smooth, mesh.auto_smooth_angle = True, radians(CREASE_DEGREES)
    _paint(mesh, figure)

    result = bpy.data.objects.new(figure.name, mesh)
    result.location = figure.origin
    bpy.context.scene.collection.objects.link(result)
    if armature:
        _bind(result, figure, armature)
    return result


def _bind(target, figure, armature):
    for vertex, weights in enumerate(figure.weights):
        for bone, weight in weights.items():
            group = target.vertex_groups.get(bone) or target.vertex_groups.new(name=bone)
            group.add([vertex], weight, "REPLACE")
    target.parent = armature
    target.modifiers.new("Skin", "ARMATURE").object = armature


def build_character(item):
    body, bare_fingers, bare_palms = Figure("Body"), Figure("Fingers"), Figure("GloveBase")
    traits = CAST[item](body)
    fingers(bare_fingers, traits.hand_colour)
    palms(bare_palms, traits.hand_colour)
    armature = make_armature(**traits.rig)
    for figure in (body, bare_fingers, bare_palms):
        to_object(figure, armature)
    return armature


def build_glove(item, armature):
    figure = Figure("Glove")
    GLOVES[item](figure)
    return to_object(figure, armature)


def build_accessory(item):
    return [to_object(part) for part in ACCESSORIES[item]()]
