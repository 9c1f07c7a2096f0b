"""The one skeleton that every climber, glove and clip shares.

A climber stands on the origin and faces +y, with the right hand at +x. The rest pose is a T with
the palms forward, so a hand bone without any rotation points its fingers up and its palm at the
wall. Anchors and the spring chain have the same names on everyone but sit where each needs them.
"""

import bpy
from mathutils import Vector

UP, DOWN = Vector((0, 0, 1)), Vector((0, 0, -1))
FORWARD, BACK = Vector((0, 1, 0)), Vector((0, -1, 0))
RIGHT = Vector((1, 0, 0))
SIDES = (("L", -1), ("R", 1))

ROOT = "Bip001"
PELVIS, SPINE, CHEST = "Bip001 Pelvis", "Bip001 Spine", "Bip001 Spine1"
NECK, HEAD = "Bip001 Neck", "Bip001 Head"
EYES, MOUTH = "Eyes", "Mouth"
TAIL = ("Tail1", "Tail2", "Tail3", "TailEnd")

HEAD_CENTRE = Vector((0, 0, 1.22))
EYE_HEIGHT, MOUTH_HEIGHT = 1.19, 1.085
SHOULDER_HEIGHT = 0.885
SHOULDER_X, ELBOW_X, WRIST_X, KNUCKLE_X, FINGER_JOINT_X = 0.16, 0.375, 0.58, 0.69, 0.74
THUMB_ROOT = Vector((0.625, 0.005, SHOULDER_HEIGHT + 0.04))
THUMB_DIRECTION = Vector((0.55, 0.1, 0.83)).normalized()
LEG_X = 0.092
PELVIS_HEIGHT, HIP_HEIGHT, KNEE_HEIGHT, ANKLE_HEIGHT = 0.55, 0.52, 0.31, 0.1


def limb(side, part):
    return f"Bip001 {side} {part}"


def on_side(point, sign):
    """A point of the right half of the body, moved to the side with this sign."""
    return Vector((point[0] * sign, point[1], point[2]))


def _body_bones():
    """Yields name, parent, position and direction."""
    yield PELVIS, None, (0, 0, PELVIS_HEIGHT), UP
    yield SPINE, PELVIS, (0, 0, 0.63), UP
    yield CHEST, SPINE, (0, 0, 0.75), UP
    yield NECK, CHEST, (0, 0, 0.94), UP
    yield HEAD, NECK, (0, 0, 1.0), UP
    yield EYES, HEAD, (0, 0, EYE_HEIGHT), UP
    yield MOUTH, HEAD, (0, 0, MOUTH_HEIGHT), UP
    for side, sign in SIDES:
        arm = (("Clavicle", 0.03), ("UpperArm", SHOULDER_X), ("Forearm", ELBOW_X),
               ("Hand", WRIST_X), ("Finger1", KNUCKLE_X), ("Finger11", FINGER_JOINT_X))
        parent = CHEST
        for part, x in arm:
            yield limb(side, part), parent, (x * sign, 0, SHOULDER_HEIGHT), RIGHT * sign
            parent = limb(side, part)
        hand = limb(side, "Hand")
        yield limb(side, "Finger0"), hand, on_side(THUMB_ROOT, sign), on_side(THUMB_DIRECTION, sign)
        yield f"pAccHand{side}", hand, (WRIST_X * sign, 0, SHOULDER_HEIGHT), RIGHT * sign
        parent = PELVIS
        for part, z in (("Thigh", HIP_HEIGHT), ("Calf", KNEE_HEIGHT), ("Foot", ANKLE_HEIGHT)):
            yield limb(side, part), parent, (LEG_X * sign, 0, z), DOWN
            parent = limb(side, part)


def _anchor_bones(crown, temple, back):
    yield "pAccHeadC", HEAD, (0, 0, crown), UP
    yield "pAccBackC", CHEST, (0, -back, 0.86), UP
    for side, sign in SIDES:
        yield f"pAccHead{side}", HEAD, (temple * sign, 0, HEAD_CENTRE.z - 0.02), UP
        yield f"pAccBack{side}", CHEST, (0.06 * sign, -back, 0.84), UP


def _tail_bones(parent, points):
    points = [Vector(point) for point in points]
    for index, name in enumerate(TAIL):
        link = min(index, len(points) - 2)
        yield name, parent, points[index], (points[link + 1] - points[link]).normalized()
        parent = name


def make_armature(crown=1.5, temple=0.29, back=0.125, tail=None):
    """`crown`, `temple` and `back` place the anchors; `tail` is a parent bone and four points."""
    armature = bpy.data.objects.new(ROOT, bpy.data.armatures.new(ROOT))
    bpy.context.scene.collection.objects.link(armature)
    bpy.context.view_layer.objects.active = armature
    bpy.ops.object.mode_set(mode="EDIT")
    bones = armature.data.edit_bones
    layout = [*_body_bones(), *_anchor_bones(crown, temple, back)]
    for name, parent, position, direction in layout + list(_tail_bones(*tail) if tail else ()):
        bone = bones.new(name)
        bone.head = position
        bone.tail = bone.head + direction * 0.05
        # A tail wags along its bones' z, so that axis lies across the body.
        bone.align_roll(RIGHT if name in TAIL else BACK)
        bone.parent = bones[parent] if parent else None
    bpy.ops.object.mode_set(mode="OBJECT")
    return armature
