"""Poses given as places for the hips, wrists and ankles, and their solution into bone rotations.

Angles are degrees (pitch, yaw, lean): pitch looks up, yaw turns left, lean tips to the right.
"""

from dataclasses import dataclass, fields, replace
from math import radians, sqrt

from mathutils import Euler, Matrix, Quaternion, Vector

from skeleton import (BACK, CHEST, FORWARD, HEAD, NECK, PELVIS, PELVIS_HEIGHT, RIGHT,
                      SHOULDER_HEIGHT, SIDES, SPINE, UP, limb, on_side)

SHRUG_DEGREES_PER_UNIT = 70


@dataclass(frozen=True)
class Arm:
    """Described as a right arm: on the left, x is mirrored."""
    wrist: tuple = (0.27, 0.04, 0.5)
    elbow: tuple = (0.5, -1, -0.2)  # where the elbow points
    curl: float = 0.35  # 0 is a flat hand, 1 a fist
    upright: float = 0.0  # 1 holds the fingers up and the palm forward, as on a hold
    twist: float = 75  # turns the palm from forward to inward
    flap: float = 0  # waves the hand sideways


@dataclass(frozen=True)
class Leg:
    """Described as a right leg: on the left, x is mirrored."""
    ankle: tuple = (0.115, 0, 0.1)
    knee: tuple = (0.25, 1, 0)  # where the knee points
    foot: tuple = (0, -12, 0)


@dataclass(frozen=True)
class Pose:
    hips: tuple = (0, 0, PELVIS_HEIGHT - 0.008)
    pelvis: tuple = (0, 0, 0)
    chest: tuple = (0, 0, 0)
    head: tuple = (0, 0, 0)
    left_arm: Arm = Arm()
    right_arm: Arm = Arm()
    left_leg: Leg = Leg()
    right_leg: Leg = Leg()
    spin: tuple = (0, 0, 0)  # turns the finished pose about the hips
    shift: tuple = (0, 0, 0)  # moves the finished pose
    roll: float = 0  # the lean that the game gives the body root, which the pose takes out again

    def but(self, arms=None, legs=None, **changes):
        if arms:
            changes = {"left_arm": arms, "right_arm": arms, **changes}
        if legs:
            changes = {"left_leg": legs, "right_leg": legs, **changes}
        return replace(self, **changes)

    def mirrored(self):
        def flip(angles):
            return (angles[0], -angles[1], -angles[2])

        return Pose(tuple(on_side(self.hips, -1)), flip(self.pelvis), flip(self.chest),
                    flip(self.head), self.right_arm, self.left_arm, self.right_leg, self.left_leg,
                    flip(self.spin), tuple(on_side(self.shift, -1)), -self.roll)


def _combine(values, function):
    """Applies a function of several numbers across like-shaped poses."""
    first = values[0]
    if isinstance(first, tuple):
        return tuple(_combine(column, function) for column in zip(*values))
    if isinstance(first, (Pose, Arm, Leg)):
        return type(first)(*(_combine([getattr(value, field.name) for value in values], function)
                             for field in fields(first)))
    return function(*values)


def sample(keys, time):
    """The pose at a time between (time, pose) keys, on a curve that never overshoots them."""
    index = max(i for i in range(len(keys) - 1) if keys[i][0] <= time)
    near = [keys[min(max(i, 0), len(keys) - 1)] for i in range(index - 1, index + 3)]
    times = [key[0] for key in near]
    span = times[2] - times[1]
    s = min(1.0, (time - times[1]) / span)

    def slope(values, i):
        before, after = values[i] - values[i - 1], values[i + 1] - values[i]
        if before * after <= 0:
            return 0
        return 2 / ((times[i] - times[i - 1]) / before + (times[i + 1] - times[i]) / after)

    def hermite(*values):
        ease = s * s * (3 - 2 * s)
        tangents = slope(values, 1) * s * (1 - s) ** 2 - slope(values, 2) * s * s * (1 - s)
        return values[1] + (values[2] - values[1]) * ease + span * tangents

    return _combine([key[1] for key in near], hermite)


def _turn(angles, sign=1):
    pitch, yaw, lean = (radians(angle) for angle in angles)
    return Euler((pitch, lean * sign, yaw * sign)).to_quaternion()


def _bend(root, target, pole, upper, lower):
    """The directions of a two-bone limb that reaches for a target, and the axis of its joint."""
    line = target - root
    distance = min(line.length, (upper + lower) * 0.995)
    line.normalize()
    along = (upper ** 2 - lower ** 2 + distance ** 2) / (2 * distance)
    out = (pole - line * pole.dot(line)).normalized()
    joint = line * along + out * sqrt(max(0, upper ** 2 - along ** 2))
    return joint.normalized(), (line * distance - joint).normalized(), line.cross(out)


class Solver:
    """Turns a pose into each bone's rotation from rest, working in the armature's space."""

    def __init__(self, armature):
        self._bones = armature.data.bones
        self._turns = {}
        self._hips = Vector()

    def solve(self, pose):
        """Returns the pelvis's local offset and {bone name: local rotation}."""
        self._hips = Vector(pose.hips)
        pelvis, chest, head = _turn(pose.pelvis), _turn(pose.chest), _turn(pose.head)
        self._turns = {PELVIS: pelvis, SPINE: pelvis.slerp(chest, 0.5), CHEST: chest,
                       NECK: chest.slerp(head, 0.4), HEAD: head}
        for (side, sign), arm, leg in zip(SIDES, (pose.left_arm, pose.right_arm),
                                          (pose.left_leg, pose.right_leg)):
            self._solve_arm(side, sign, arm)
            self._solve_leg(side, sign, leg)

        unroll = _turn((0, 0, -pose.roll))
        rotations = {name: self._local(name, unroll @ _turn(pose.spin)) for name in self._turns}
        root = self._bones[PELVIS]
        offset = unroll @ (self._hips + Vector(pose.shift)) - root.head_local
        return root.matrix_local.to_quaternion().inverted() @ offset, rotations

    def _local(self, name, whole_body):
        bone = self._bones[name]
        above = self._turns[bone.parent.name].inverted() if bone.parent else whole_body
        rest = bone.matrix_local.to_quaternion()
        return rest.inverted() @ above @ self._turns[name] @ rest

    def _position(self, name):
        bone = self._bones[name]
        if not bone.parent:
            return self._hips
        offset = bone.head_local - bone.parent.head_local
        return self._position(bone.parent.name) + self._turns[bone.parent.name] @ offset

    def _lengths(self, *names):
        heads = [self._bones[name].head_local for name in names]
        return [(far - near).length for near, far in zip(heads, heads[1:])]

    def _solve_arm(self, side, sign, arm):
        upper, fore, hand = (limb(side, part) for part in ("UpperArm", "Forearm", "Hand"))
        wrist, outward = on_side(arm.wrist, sign), RIGHT * sign
        raised = max(-0.1, wrist.z - SHOULDER_HEIGHT - self._hips.z + PELVIS_HEIGHT)
        shrug = radians(raised * SHRUG_DEGREES_PER_UNIT)
        clavicle = self._turns[CHEST] @ Quaternion(BACK, shrug * sign)
        self._turns[limb(side, "Clavicle")] = clavicle
        first, second, _ = _bend(self._position(upper), wrist, on_side(arm.elbow, sign),
                                 *self._lengths(upper, fore, hand))
        self._turns[upper] = (clavicle @ outward).rotation_difference(first) @ clavicle
        self._turns[fore] = first.rotation_difference(second) @ self._turns[upper]
        loose = self._turns[fore] @ Quaternion(RIGHT, radians(-arm.twist))
        upright = outward.rotation_difference(UP)
        self._turns[hand] = (loose.slerp(upright, arm.upright)
                             @ Quaternion(FORWARD, radians(arm.flap) * sign))
        for part, degrees in (("Finger1", 75), ("Finger11", 165)):
            self._turns[limb(side, part)] = (self._turns[hand]
                                             @ Quaternion(UP, radians(degrees * arm.curl) * sign))
        self._turns[limb(side, "Finger0")] = (self._turns[hand]
                                              @ Quaternion(RIGHT, radians(-70 * arm.curl)))

    def _solve_leg(self, side, sign, leg):
        thigh, calf, foot = (limb(side, part) for part in ("Thigh", "Calf", "Foot"))
        *directions, hinge = _bend(self._position(thigh), on_side(leg.ankle, sign),
                                   on_side(leg.knee, sign), *self._lengths(thigh, calf, foot))
        for name, direction in zip((thigh, calf), directions):
            axes = Matrix((hinge, hinge.cross(direction), -direction))
            self._turns[name] = axes.transposed().to_quaternion()
        self._turns[foot] = _turn(leg.foot, sign)


def apply_pose(armature, pose):
    offset, rotations = Solver(armature).solve(pose)
    armature.pose.bones[PELVIS].location = offset
    for name, rotation in rotations.items():
        armature.pose.bones[name].rotation_quaternion = rotation
