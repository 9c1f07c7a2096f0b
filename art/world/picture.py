"""Pictures of models under the game's simple light: a key and an ambient, with no shadows."""

import math

import bpy
from mathutils import Vector

from lowpoly import Model, rgb
from lowpoly_export import SELF_LIT, TO_KEY_LIGHT, clear_scene, make_object, to_blender

KEY_STRENGTH = 0.5
GAMMA = 2.2
SKY_DISTANCE = 110


def _as_written(colour):
    return Vector([channel ** (1 / GAMMA) for channel in rgb(colour)])


def _lit(model, air):
    def brush(point, face, colour):
        if face.material in SELF_LIT:
            return colour
        normal = face.normal
        facing = max(0, normal.dot(TO_KEY_LIGHT))
        key = _as_written(air.key) * KEY_STRENGTH * (0.6 * min(1, facing / 0.4) + 0.4 * facing)
        ambient = _as_written(air.ambient_ground).lerp(
            _as_written(air.ambient_sky), 0.5 + normal.y / 2
        )
        return colour * Vector([channel**GAMMA for channel in key + ambient])

    return model.placed().paint(brush)


def _sky(air, eye):
    model, bands = Model(), [
        (-150, air.haze),
        (-10, air.haze),
        (2, air.horizon),
        (42, air.zenith),
        (150, air.zenith),
    ]
    for (low, below), (high, above) in zip(bands, bands[1:]):
        model.face(
            [(-300, low, 0), (300, low, 0), (300, high, 0), (-300, high, 0)],
            [below, below, above, above],
        )
    return model.placed((0, eye[1], SKY_DISTANCE))


def _show_vertex_colours(material):
    material.use_nodes = True
    tree = material.node_tree
    colours = tree.nodes.new("ShaderNodeVertexColor")
    tree.links.new(colours.outputs["Color"], tree.nodes["Material Output"].inputs["Surface"])


def take(path, model, air, eye, target, size, field_of_view=50):
    """Renders a model from `eye`; the field of view is vertical, in degrees."""
    clear_scene()
    make_object("Subject", _lit(model, air).add(_sky(air, eye)))
    for material in bpy.data.materials:
        _show_vertex_colours(material)

    scene = bpy.context.scene
    scene.camera = bpy.data.objects.new("Camera", bpy.data.cameras.new("Camera"))
    scene.camera.data.sensor_fit = "VERTICAL"
    scene.camera.data.angle_y = math.radians(field_of_view)
    scene.camera.location = to_blender(eye)
    scene.camera.rotation_euler = (
        (to_blender(target) - to_blender(eye)).to_track_quat("-Z", "Y").to_euler()
    )
    scene.collection.objects.link(scene.camera)

    scene.render.engine = "CYCLES"
    scene.cycles.samples = 8
    scene.cycles.max_bounces = 0
    scene.cycles.use_denoising = False
    scene.view_settings.view_transform = "Standard"
    scene.render.dither_intensity = 0
    scene.render.image_settings.color_mode = "RGB"
    scene.render.resolution_x, scene.render.resolution_y = size
    scene.render.filepath = str(path)
    bpy.ops.render.render(write_still=True)
