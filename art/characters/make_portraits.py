"""Renders the picture of each climber, glove and accessory into content/Sprites/Items.

    blender -b -P art/characters/make_portraits.py
"""

import sys
from math import radians
from pathlib import Path

import bmesh
import bpy
from mathutils import Vector

HERE = Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parent / "common")]

import clips
from assembly import build_accessory, build_character, build_glove, reset_blender
from lowpoly_export import CONTENT
from posing import Arm, apply_pose
from skeleton import make_armature
from wardrobe import ACCESSORIES, ANCHORS, GLOVES

ITEMS = CONTENT / "Sprites" / "Items"
SIZE_PIXELS = 256
SAMPLES = 96
MARGIN = 1.1
WAIST_HEIGHT = 0.66
ROUNDED_ACCESSORIES = ("ac02", "ac03")  # the others would lose their points
FRONT_VIEW, REAR_VIEW = Vector((-0.3, 1, 0.14)), Vector((0.3, -1, 0.2))

GREETING = clips.PROUD.but(chest=(0, 0, -3), head=(2, 6, -8),
                           right_arm=clips.raised(0.37, 0.12, 1.02, flap=-8))
CHARACTER_POSES = {"ch01": GREETING, "ch02": clips.PROUD.but(head=(2, 4, 7)),
                   "ch03": GREETING.mirrored(), "ch04": clips.PROUD.but(arms=clips.FLEX),
                   "ch05": GREETING, "ch06": clips.SQUARE_UP.but(head=(-2, 4, 5))}
HANDS_UP = clips.STAND.but(right_arm=Arm((0.105, 0.2, 1.22), (0.2, 0.2, -1), 0.12, 1, flap=10),
                           left_arm=Arm((0.075, 0.23, 1.13), (0.2, 0.2, -1), 0.12, 1, flap=10))

# Direction in the camera's frame, strength and colour: a warm key, a cool fill and a rim.
LIGHTS = (((-0.55, 0.65, 0.8), 2.3, (1, 0.95, 0.86)), ((0.8, -0.2, 0.6), 0.5, (0.75, 0.85, 1)),
          ((0.8, 0.5, -0.7), 3.5, (1, 1, 1)))


def show_vertex_colours():
    for material in bpy.data.materials:
        material.use_nodes = True
        nodes, links = material.node_tree.nodes, material.node_tree.links
        colour, shader = nodes.new("ShaderNodeVertexColor"), nodes["Principled BSDF"]
        is_unlit = material.name == "Unlit"
        shader.inputs["Base Color"].default_value = (0, 0, 0, 1)
        shader.inputs["Specular"].default_value = 0 if is_unlit else 0.15
        links.new(colour.outputs["Color"], shader.inputs["Emission" if is_unlit else "Base Color"])


def round_off():
    """A picture is seen from much closer than a model. Open edges, such as decals', stay put."""
    for item in [item for item in bpy.data.objects if item.type == "MESH"]:
        mesh = bmesh.new()
        mesh.from_mesh(item.data)
        crease = mesh.verts.layers.crease.verify()
        for vertex in mesh.verts:
            vertex[crease] = vertex.is_boundary
        mesh.to_mesh(item.data)
        smoothing = item.modifiers.new("Round", "SUBSURF")
        smoothing.levels = smoothing.render_levels = 2


def add_to_scene(data):
    result = bpy.data.objects.new(data.name, data)
    bpy.context.scene.collection.objects.link(result)
    return result


def light_scene(view):
    world = bpy.context.scene.world = bpy.data.worlds.new("Studio")
    world.color = (0.5, 0.5, 0.55)
    for direction, strength, colour in LIGHTS:
        sun = add_to_scene(bpy.data.lights.new("Sun", "SUN"))
        sun.data.energy, sun.data.color, sun.data.angle = strength, colour, radians(25)
        sun.rotation_euler = (view @ Vector(direction)).to_track_quat("Z").to_euler()


def frame_scene(view, above):
    """Fits the camera to whatever is higher than `above`, which then lies on the bottom edge."""
    graph = bpy.context.evaluated_depsgraph_get()
    meshes = [item.evaluated_get(graph) for item in bpy.data.objects if item.type == "MESH"]
    points = [mesh.matrix_world @ vertex.co for mesh in meshes for vertex in mesh.data.vertices]
    seen = [view.inverted() @ point for point in points if above is None or point.z > above]
    low, high = (Vector([pick(axis) for axis in zip(*seen)]) for pick in (min, max))
    size = max(high.x - low.x, high.y - low.y) * MARGIN
    centre = (low + high) / 2
    if above is not None:
        centre.y = low.y + size / 2
    camera = bpy.context.scene.camera = add_to_scene(bpy.data.cameras.new("Camera"))
    camera.data.type, camera.data.ortho_scale = "ORTHO", size
    camera.location = view @ (centre + Vector((0, 0, 5)))
    camera.rotation_euler = view.to_euler()


def render(item, direction, above=None):
    view = direction.to_track_quat("Z", "Y")
    show_vertex_colours()
    light_scene(view)
    frame_scene(view, above)
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.samples, scene.cycles.max_bounces, scene.cycles.use_denoising = SAMPLES, 2, False
    scene.view_settings.view_transform = "Standard"
    scene.render.film_transparent = True
    scene.render.resolution_x = scene.render.resolution_y = SIZE_PIXELS
    for stamp in dir(scene.render):
        if stamp.startswith("use_stamp"):
            setattr(scene.render, stamp, False)
    scene.render.filepath = str(ITEMS / f"{item}.png")
    bpy.ops.render.render(write_still=True)


def main():
    for item, pose in CHARACTER_POSES.items():
        reset_blender()
        apply_pose(build_character(item), pose)
        render(item, FRONT_VIEW, WAIST_HEIGHT)
    for item in GLOVES:
        reset_blender()
        armature = make_armature()
        build_glove(item, armature)
        apply_pose(armature, HANDS_UP)
        round_off()
        render(item, REAR_VIEW)
    for item in ACCESSORIES:
        reset_blender()
        bones = make_armature().data.bones
        parts = build_accessory(item)
        for part in parts:
            part.location += bones[ANCHORS[part.name]].head_local
        if item in ROUNDED_ACCESSORIES:
            round_off()
        is_worn_behind = ANCHORS[parts[0].name].startswith("pAccBack")
        render(item, REAR_VIEW if is_worn_behind else Vector((-0.6, 1, 0.35)))


main()
