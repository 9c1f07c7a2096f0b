"""Bakes occlusion into low-polygon models and writes them as glTF."""

import functools
import math
from pathlib import Path

import bpy
import numpy
from mathutils import Vector
from mathutils.bvhtree import BVHTree

CONTENT = Path(__file__).resolve().parents[2] / "content"
SELF_LIT = ("Unlit", "Glow")
SHADOW_TINT = Vector((0.2, 0.22, 0.34))
TO_KEY_LIGHT = Vector((-0.5, 0.6, -0.62)).normalized()
FACET_CONTRAST = 0.55
RAY_COUNT = 14
GOLDEN_ANGLE = math.pi * (3 - math.sqrt(5))


@functools.cache
def _hemisphere(count):
    spiral = [(math.sqrt((i + 0.5) / count), i * GOLDEN_ANGLE) for i in range(count)]
    return [Vector((r * math.cos(a), r * math.sin(a), math.sqrt(1 - r**2))) for r, a in spiral]


def hidden_share(tree, origin, normal, reach, ray_count=RAY_COUNT):
    """How much of the sky above a point the surfaces within reach hide, from 0 to 1."""
    frame = normal.to_track_quat("Z", "Y")
    distances = [tree.ray_cast(origin, frame @ ray, reach)[3] for ray in _hemisphere(ray_count)]
    return sum(1 - (d / reach) ** 2 for d in distances if d is not None) / ray_count


def occlude(model, reach=0.8, neighbours=()):
    """Darkens each corner by how much of its sky the model and its neighbours hide. Also paints on
    some of the key light, whose soft ramp in the game would leave facets hard to tell apart."""
    points, polygons = [], []
    for face in [face for part in (model, *neighbours) for face in part.faces]:
        polygons.append(range(len(points), len(points) + len(face.points)))
        points += face.points
    tree = BVHTree.FromPolygons(points, polygons)
    for face in model.faces:
        if face.material in SELF_LIT or face.smooth:
            continue
        normal, centre = face.normal, face.centre
        tone = 1 + FACET_CONTRAST * (max(0.2, normal.dot(TO_KEY_LIGHT)) + TO_KEY_LIGHT.z)
        colours = []
        for point, colour in zip(face.points, face.colours):
            origin = point.lerp(centre, 0.2) + normal * 0.01
            hidden = hidden_share(tree, origin, normal, reach)
            colours.append(colour.lerp(colour * SHADOW_TINT, hidden) * tone)
        face.colours = colours
    return model


def to_blender(point):
    return Vector((point[0], point[2], point[1]))


def make_object(name, model):
    """Links a model into the Blender scene. Swapping y and z mirrors it, so faces are rewound."""
    indices, polygons = {}, []
    for face in model.faces:
        keys = [(to_blender(point).to_tuple(5), face.smooth) for point in reversed(face.points)]
        polygons.append([indices.setdefault(key, len(indices)) for key in keys])
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata([position for position, _ in indices], [], polygons)

    materials = sorted({face.material for face in model.faces})
    for material in materials:
        mesh.materials.append(bpy.data.materials.get(material) or bpy.data.materials.new(material))
    for polygon, face in zip(mesh.polygons, model.faces):
        polygon.material_index = materials.index(face.material)
        polygon.use_smooth = face.smooth

    colours = mesh.color_attributes.new("Colour", "BYTE_COLOR", "CORNER")
    colours.data.foreach_set(
        "color",
        [
            min(1, channel)
            for face in model.faces
            for colour in reversed(face.colours)
            for channel in (*colour, 1)
        ],
    )
    mesh.color_attributes.active_color = colours
    mesh.color_attributes.render_color_index = 0
    result = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(result)
    return result


def clear_scene():
    bpy.data.batch_remove([*bpy.data.objects, *bpy.data.meshes, *bpy.data.materials])


def _read_corner_colours(creator, attribute):
    colours = numpy.empty(len(creator.dots) * 4, dtype=numpy.float32)
    creator.blender_mesh.color_attributes["Colour"].data.foreach_get("color", colours)
    for channel in range(4):
        creator.dots[f"{attribute['gltf_attribute_name']}{channel}"] = colours[channel::4]


def _mend_exporter():
    """Blender 3.4 looks a corner's colour up by its vertex's number, which scrambles them all."""
    if bpy.app.version[:2] == (3, 4):
        from io_scene_gltf2.blender.exp.gltf2_blender_gather_primitives_extract import (
            PrimitiveCreator,
        )

        PrimitiveCreator._PrimitiveCreator__get_color_attribute = _read_corner_colours


def write_scene(asset, **options):
    """Writes the Blender scene to content/Meshes/<asset>.glb."""
    path = CONTENT / "Meshes" / f"{asset}.glb"
    path.parent.mkdir(parents=True, exist_ok=True)
    _mend_exporter()
    bpy.ops.export_scene.gltf(filepath=str(path), export_texcoords=False, **options)


def export(asset, pieces):
    """Writes {node name: model} to content/Meshes/<asset>.glb, each a top-level node."""
    clear_scene()
    for name, model in pieces.items():
        make_object(name, model)
    write_scene(asset, export_animations=False)
    counts = ", ".join(f"{name} {model.triangle_count()}" for name, model in pieces.items())
    print(f"Triangles in {asset}: {counts}")
