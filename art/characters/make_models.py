"""Writes the climbers, their clips, gloves and accessories into content/Meshes.

    blender -b -P art/characters/make_models.py
"""

import sys
from pathlib import Path

import bpy

HERE = Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parent / "common")]

from assembly import build_accessory, build_character, build_glove, reset_blender
from cast import CAST
from clips import BODY_CLIPS, FACE_CLIPS
from lowpoly_export import write_scene
from posing import Solver, sample
from skeleton import EYES, MOUTH, PELVIS, make_armature
from wardrobe import ACCESSORIES, GLOVES

KEYS_PER_SECOND = 30
FRAMES_PER_SECOND = 100  # every key of a clip falls on a frame
FACE_BULGE = 0.05  # a squeezed feature moves forward by this share, to stay clear of the skull


def export(name):
    write_scene(name, export_force_sampling=False, export_optimize_animation_size=False)
    triangles = sum(len(face.vertices) - 2 for mesh in bpy.data.meshes for face in mesh.polygons)
    print(f"Wrote {name}: {triangles} triangles")


def add_clip(armature, name, times, channels):
    """`channels` maps (bone, property) to one value for each time."""
    action = bpy.data.actions.new(name)
    action.id_root = "OBJECT"
    for (bone, field), values in channels.items():
        for component, series in enumerate(zip(*values)):
            curve = action.fcurves.new(f'pose.bones["{bone}"].{field}', index=component)
            for time, value in zip(times, series):
                key = curve.keyframe_points.insert(round(time * FRAMES_PER_SECOND), value)
                key.interpolation = "LINEAR"
    track = armature.animation_data_create().nla_tracks.new()
    track.name = name
    track.strips.new(name, 0, action)


def add_body_clip(armature, name, keys):
    length = keys[-1][0]
    steps = round(length * KEYS_PER_SECOND)
    times = [round(length * step / steps, 2) for step in range(steps + 1)]
    solved = [Solver(armature).solve(sample(keys, time)) for time in times]
    channels = {(PELVIS, "location"): [offset for offset, _ in solved]}
    for bone in solved[0][1]:
        series = [rotations[bone] for _, rotations in solved]
        for previous, rotation in zip(series, series[1:]):
            if rotation.dot(previous) < 0:
                rotation.negate()
        channels[bone, "rotation_quaternion"] = series
    add_clip(armature, name, times, channels)


def add_face_clip(armature, name, keys):
    def bulge(scale):
        return 1 + FACE_BULGE * abs(1 - scale)

    add_clip(armature, name, [time for time, _, _ in keys],
             {(EYES, "scale"): [(1, eyes, bulge(eyes)) for _, eyes, _ in keys],
              (MOUTH, "scale"): [(mouth, 1, bulge(mouth)) for _, _, mouth in keys]})


def write_clips():
    reset_blender()
    bpy.context.scene.render.fps = FRAMES_PER_SECOND
    armature = make_armature()
    for name, keys in BODY_CLIPS.items():
        add_body_clip(armature, name, keys)
    for name, keys in FACE_CLIPS.items():
        add_face_clip(armature, name, keys)
    export("Characters/Clips")


def main():
    for item in CAST:
        reset_blender()
        build_character(item)
        export(f"Characters/{item}")
    for item in GLOVES:
        reset_blender()
        build_glove(item, make_armature())
        export(f"Gloves/{item}")
    for item in ACCESSORIES:
        reset_blender()
        build_accessory(item)
        export(f"Accessories/{item}")
    write_clips()


main()
