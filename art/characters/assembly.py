"""Turns figures into Blender objects: shaded, bound to the skeleton and ready to export."""

from math import radians, sqrt, tau, cos, sin

import bpy
from mathutils import Vector
from mathutils.bvhtree import BVHTree

from anatomy import fingers, palms
from cast import CAST
from figure import Figure
from skeleton import make_armature
from wardrobe import ACCESSORIES, GLOVES

CREASE_DEGREES = 75
OCCLUSION_RAYS = 48
OCCLUSION_REACH = 0.22
SHADOW_TINT = Vector((0.42, 0.33, 0.48))


def clear_scene():
    bpy.ops.wm.read_factory_settings(use_empty=True)


def linear(colour):
    channels = [(colour >> shift & 255) / 255 for shift in (16, 8, 0)]
    return Vector([c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels])


def _occlusion(surface, point, normal):
    """The share of a point's sky that nearby surfaces hide."""
    to_normal = normal.to_track_quat("Z")
    hidden = 0
    for i in range(OCCLUSION_RAYS):
        spread, angle = sqrt((i + 0.5) / OCCLUSION_RAYS), i * tau * 0.381966
        ray = to_normal @ Vector((spread * cos(angle), spread * sin(angle), sqrt(1 - spread ** 2)))
        distance = surface.ray_cast(point + normal * 0.012, ray, OCCLUSION_REACH)[3]
        if distance is not None:
            hidden += 1 - (distance / OCCLUSION_REACH) ** 2
    return hidden / OCCLUSION_RAYS


def _paint(mesh, figure):
    solid = [face.corners for face in figure.faces if not face.is_decal]
    surface = BVHTree.FromPolygons(figure.points, solid)
    light = [Vector((1, 1, 1)).lerp(SHADOW_TINT, _occlusion(surface, vertex.co, vertex.normal))
             for vertex in mesh.vertices]
    colours = mesh.color_attributes.new("Colour", "FLOAT_COLOR", "CORNER")
    mesh.color_attributes.active_color = colours
    mesh.color_attributes.render_color_index = 0
    for polygon, face in zip(mesh.polygons, figure.faces):
        for corner, vertex in zip(polygon.loop_indices, polygon.vertices):
            shade = Vector((1, 1, 1)) if face.material == "Unlit" else light[vertex]
            colours.data[corner].color = (*(linear(face.colour) * shade), 1)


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
