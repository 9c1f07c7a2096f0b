"""Every clip, as lists of (seconds, pose). README.md gives the times of their events.

On the wall the wrists are 0.6 apart and 0.5 apart in height, around a point 1.0 above the origin;
the rock is 0.43 in front. Wall clips are written with the right hand high, and mirrored.
"""

from dataclasses import replace

from posing import Arm, Leg, Pose

WALL_ROLL = 19.9  # degrees by which the game leans the body toward the high hand
SUMMIT = (0, 0.9, 0)  # where the goal jump lands, past the edge of the rock


def grip(x, z, curl=0.55):
    return Arm((x, 0.14, z), (1, -0.1, -1.1), curl, upright=1)


def raised(x, y, z, curl=0.0, flap=0):
    return Arm((x, y, z), (1, -0.2, -0.6), curl, twist=0, flap=flap)


def foothold(x, z):
    return Leg((x, 0.235, z), (1, 0.75, 0.35), (-8, -32, 0))


def dangling(x, y, z):
    return Leg((x, y, z), (0.5, 1, 0), (-40, -15, 0))


def mirrored(keys):
    return [(time, pose.mirrored()) for time, pose in keys]


def moved(keys, shift, yaw=180):
    """The same clip somewhere else, turned to face the camera."""
    return [(time, pose.but(shift=tuple(a + b for a, b in zip(pose.shift, shift)),
                            spin=(pose.spin[0], pose.spin[1] + yaw, pose.spin[2])))
            for time, pose in keys]


def paced(seconds, *poses):
    return [(seconds * i, pose) for i, pose in enumerate(poses)]


# On the wall.

HOLD = Pose(hips=(0, 0.03, 0.525), pelvis=(0, 0, 10), chest=(3, 6, -4), head=(12, -14, -14),
            right_arm=grip(0.3, 1.25), left_arm=grip(0.3, 0.75),
            right_leg=foothold(0.26, 0.35), left_leg=foothold(0.17, 0.18), roll=WALL_ROLL)
PUSH = HOLD.but(hips=(0.01, 0.02, 0.57), pelvis=(0, 8, 2), head=(22, -16, -14),
                right_arm=grip(0.3, 1.25, 0.1), right_leg=Leg((0.24, 0.1, 0.44), (1, 0.6, 0.6)),
                left_leg=dangling(0.16, 0.14, 0.14))
SETTLE = HOLD.but(hips=(0, 0.02, 0.505), head=(12, -10, -10))
SCOUT = HOLD.but(hips=(0.01, 0.02, 0.52), head=(22, 18, -6))
STEP = [(0, PUSH), (0.07, PUSH.but(right_arm=HOLD.right_arm)), (0.16, HOLD), (0.3, SETTLE),
        (0.6, HOLD), (1.2, SCOUT)]

TRAIL = HOLD.but(hips=(-0.1, -0.02, 0.6), pelvis=(0, 15, 32), chest=(3, 8, 8), head=(12, -30, -4),
                 right_leg=dangling(-0.16, 0.06, 0.24), left_leg=dangling(0.42, 0.0, 0.36))
OVERSWING = HOLD.but(hips=(0.07, -0.02, 0.57), pelvis=(0, -10, -18), chest=(3, 0, -10),
                     right_leg=dangling(0.38, 0.12, 0.34), left_leg=dangling(-0.08, 0.08, 0.18))
SWITCH = [(0, TRAIL), (0.08, TRAIL), (0.22, OVERSWING), (0.4, SETTLE), (0.65, HOLD), (1.2, SCOUT)]

SNATCH = HOLD.but(head=(24, 20, 0), left_arm=raised(0.36, 0.16, 1.22))
SLIP = HOLD.but(hips=(0.12, -0.04, 0.51), pelvis=(0, 25, -4), chest=(4, 28, -16),
                head=(-10, 65, -8),
                left_arm=raised(0.38, -0.16, 0.72), right_leg=dangling(0.24, 0.08, 0.1),
                left_leg=dangling(0.08, -0.08, 0.24))
SCRABBLE = SLIP.but(hips=(0.16, -0.04, 0.51), pelvis=(0, 15, -10), head=(-14, 85, -4),
                    left_arm=raised(0.34, -0.2, 1.02), right_leg=dangling(0.32, 0.12, 0.3),
                    left_leg=dangling(-0.06, 0.06, 0.1))
MISS = [(0, HOLD), (0.07, SNATCH)] + [(0.2 + time, pose)
                                      for time, pose in paced(0.15, *[SLIP, SCRABBLE] * 4, SLIP)]
RECOVER = [(0, SLIP), (0.12, SETTLE), (0.3, HOLD)]

HANG = Pose().but(hips=(0, 0.02, 0.53), head=(18, 0, 0), arms=grip(0.3, 1.0),
                  legs=foothold(0.2, 0.24))
FLAIL = Pose(hips=(-0.0, -0.08, 0.55), pelvis=(18, 0, 6), chest=(16, 10, -4), head=(26, 20, 0),
             right_arm=raised(0.34, 0.0, 1.28, flap=-20),
             left_arm=raised(0.54, -0.16, 0.98, flap=25),
             right_leg=dangling(0.24, 0.16, 0.42), left_leg=dangling(0.2, -0.04, 0.16))

# The rhythm climber hangs from two level hands and kicks with the beat.

SWING = Pose().but(hips=(0, -0.02, 0.53), head=(14, 0, 0), arms=grip(0.45, 1.0),
                   legs=dangling(0.12, 0.02, 0.15))
KICK = SWING.but(hips=(0.05, -0.02, 0.57), pelvis=(0, -12, -22), chest=(0, 0, -5),
                 head=(14, -22, 8),
                 right_leg=dangling(0.42, 0.06, 0.36), left_leg=dangling(-0.1, -0.1, 0.3))
BEAT = [(0, SWING), (0.09, KICK), (0.36, SWING.but(hips=(-0.02, -0.02, 0.52), pelvis=(0, 4, 8),
                                                  left_leg=dangling(0.22, 0, 0.17))), (0.7, SWING)]

# On the ground.

STAND = Pose()
BREATHE = STAND.but(hips=(0, 0, 0.527), chest=(-2, 0, 0), head=(-2, 0, 2),
                    arms=Arm((0.28, 0.05, 0.49)))
ON_HIP = Arm((0.215, 0.02, 0.65), (1, -0.4, 0.1), 0.9, twist=150)
GUARD = Arm((0.17, 0.22, 0.82), (0.6, -0.2, -1), 1.0, twist=80)
FLEX = Arm((0.39, 0.03, 1.07), (1, 0, -1), 1.0, twist=80, flap=-25)
WIDE = Leg((0.17, 0, 0.1), (0.5, 1, 0), (0, -22, 0))
TUCKED = Leg((0.12, 0.08, 0.34), (0.3, 1, 0.5), (-30, -10, 0))
CROUCH = STAND.but(hips=(0, -0.04, 0.42), pelvis=(-14, 0, 0), chest=(-20, 0, 0), head=(-4, 0, 0),
                   arms=Arm((0.34, 0.08, 0.5), curl=0.9), legs=WIDE)
HURRAY = STAND.but(chest=(6, 0, 0), head=(12, 0, 0), arms=raised(0.42, 0.08, 1.2), legs=WIDE)
LEAP = HURRAY.but(shift=(0, 0, 0.3), legs=dangling(0.2, -0.12, 0.24))
TRIUMPH = STAND.but(hips=(0.02, 0, 0.535), pelvis=(0, 0, 4), chest=(4, 0, -7), head=(8, 0, -9),
                    right_arm=raised(0.34, 0.1, 1.28, 1.0), left_arm=ON_HIP, legs=WIDE)
PROUD = STAND.but(chest=(5, 0, 0), head=(4, 0, 0), arms=ON_HIP, legs=WIDE)
SQUARE_UP = STAND.but(hips=(0, 0, 0.52), chest=(-5, 0, 0), arms=GUARD, legs=WIDE)


def waving(flap):
    return STAND.but(hips=(-0.02, 0, 0.538), chest=(0, 0, -4), head=(3, 0, -8 + flap / 12),
                     left_arm=ON_HIP, right_arm=raised(0.44 + flap / 450, 0.1, 1.1, flap=flap))


def grooving(sign, height):
    pose = STAND.but(hips=(0.045, 0, height), pelvis=(0, -10, -7), chest=(0, 12, 5),
                     head=((height - 0.52) * 260, 6, 8), legs=WIDE,
                     right_arm=replace(GUARD, wrist=(0.32, 0.18, height + 0.42)),
                     left_arm=replace(GUARD, wrist=(0.2, 0.16, height + 0.12)))
    return pose if sign > 0 else pose.mirrored()


def somersault(start, seconds, height, yaw=0):
    """A back flip that takes off at `start` and lands in a crouch, turned by `yaw`."""
    ball = STAND.but(chest=(-22, 0, 0), head=(-25, 0, 0), arms=GUARD, legs=TUCKED)
    stages = ((0.15, HURRAY, 25, 0.55), (0.5, ball, 180, 1), (0.85, HURRAY, 340, 0.45),
              (1, CROUCH, 360, 0))
    return [(start + seconds * share,
             pose.but(spin=(pitch, yaw * share, 0), shift=(0, 0, height * rise)))
            for share, pose, pitch, rise in stages]


def after_somersault(keys):
    return [(time, pose.but(spin=(360, *pose.spin[1:]))) for time, pose in keys]


CHEER = [(0, TRIUMPH), (0.25, CROUCH), (0.38, HURRAY), (0.55, LEAP), (0.72, HURRAY), (0.82, CROUCH),
         (1.05, TRIUMPH), (1.25, TRIUMPH.but(right_arm=FLEX, hips=(0.02, 0, 0.5))), (1.45, TRIUMPH),
         (1.8, TRIUMPH)]
STRONG = PROUD.but(hips=(0, 0, 0.5), chest=(6, 12, 4), head=(4, -22, 4), arms=FLEX)
MUSCLES = [(0, TRIUMPH), (0.3, SQUARE_UP), (0.5, STRONG), (0.9, STRONG), (1.1, SQUARE_UP),
           (1.3, STRONG.mirrored()), (1.7, STRONG.mirrored()), (2.0, TRIUMPH)]
DANCE = paced(0.2, TRIUMPH, *[grooving(1, 0.49), grooving(1, 0.535), grooving(-1, 0.49),
                              grooving(-1, 0.535)] * 2, TRIUMPH)

COIL = HANG.but(hips=(0, -0.02, 0.46), head=(26, 0, 0), right_arm=HOLD.right_arm,
                left_arm=HOLD.left_arm, legs=foothold(0.2, 0.28))
SLAP = STAND.but(chest=(2, 0, -8), head=(22, -10, -12), right_arm=raised(0.24, 0.16, 1.34),
                 left_arm=raised(0.42, -0.05, 0.62), right_leg=dangling(0.12, 0.04, 0.3),
                 left_leg=dangling(0.1, -0.04, 0.12), shift=(-0.1, 0, 0.6))
GOAL_JUMP = [(0, HOLD.but(roll=0)), (0.14, COIL), (0.4, SLAP),
             (0.62, LEAP.but(legs=TUCKED, shift=(0, 0.3, 0.55), spin=(0, 80, 0))),
             *moved([(0.85, CROUCH), (1.15, TRIUMPH), (1.4, TRIUMPH)], SUMMIT)]
FINISH = [(0, SWING), (0.3, SWING.but(legs=TUCKED)), *somersault(0.3, 0.8, 0.7, 180),
          *after_somersault(moved([(1.3 + time, pose) for time, pose in CHEER], (0, 0, 0)))]

# In the lobby: each climber has a habit between breaths.


def habit(*keys):
    rest = paced(0.9, STAND, BREATHE, STAND)
    return rest + [(1.8 + time, pose) for time, pose in keys]


SIDE_BEND = STAND.but(hips=(-0.04, 0, 0.53), chest=(0, 0, 20), head=(0, 0, 22), legs=WIDE,
                      right_arm=ON_HIP, left_arm=raised(0.16, 0.08, 1.34))
LOOKOUT = STAND.but(hips=(0, -0.02, 0.53), chest=(-8, 18, 0), head=(4, 32, 0), left_arm=ON_HIP,
                    right_arm=Arm((0.2, 0.29, 1.16), (1, 0, -0.4), 0.15, twist=60, flap=-50))
THUMP = PROUD.but(hips=(0, 0, 0.51), chest=(8, 8, 0), head=(14, 0, 4),
                  right_arm=replace(GUARD, wrist=(0.17, 0.25, 0.8), elbow=(1, 0, -0.3)),
                  left_arm=replace(GUARD, wrist=(0.38, 0.24, 0.9), elbow=(1, 0, -0.6)))
SIGNAL = STAND.but(head=(0, -35, 0), right_arm=Arm((0.38, 0, 1.09), (1, 0, -1), 0, twist=0),
                   left_arm=Arm((0.38, 0, 0.68), (1, 0, 1), 0, twist=180))
CRANE = STAND.but(hips=(-0.07, 0, 0.535), head=(-4, 0, 0), right_leg=dangling(0.04, 0.12, 0.36),
                  arms=raised(0.48, 0.04, 1.06, 0.3, 60))

SHOWCASES = [
    habit((0.5, SIDE_BEND), (0.9, SIDE_BEND), (1.3, PROUD), (1.7, SIDE_BEND.mirrored()),
          (2.1, SIDE_BEND.mirrored()), (2.6, waving(-20)), (2.8, waving(25)), (3.0, waving(-20)),
          (3.2, waving(25)), (3.7, STAND)),
    habit(*[(0.1 + time * 1.3, pose) for time, pose in DANCE[1:-1]], (2.7, STAND)),
    habit((0.4, LOOKOUT), (1.0, LOOKOUT), (1.6, LOOKOUT.but(chest=(-8, -10, 0), head=(4, -18, 0))),
          (2.1, CROUCH), (2.35, LEAP), (2.6, CROUCH), (3.0, STAND)),
    habit(*[(0.4 + time, pose) for time, pose in paced(0.16, *[THUMP, THUMP.mirrored()] * 3)],
          (1.6, STRONG), (2.3, STRONG), (2.8, STAND)),
    habit((0.2, SIGNAL), (0.6, SIGNAL), (0.8, SIGNAL.mirrored()), (1.2, SIGNAL.mirrored()),
          (1.4, SIGNAL), (1.8, SIGNAL), (2.0, SQUARE_UP), (2.4, SQUARE_UP), (2.6, STAND)),
    habit((0.5, CRANE), (1.3, CRANE.but(chest=(0, 0, 4))), (1.7, CROUCH),
          *somersault(1.7, 0.7, 0.5),
          *after_somersault([(2.7, SQUARE_UP), (3.2, STAND)])),
]

BODY_CLIPS = {
    "right": STEP, "left": mirrored(STEP),
    "changeR": SWITCH, "changeL": mirrored(SWITCH),
    "failL": MISS, "failR": mirrored(MISS),
    "failL_end": RECOVER, "failR_end": mirrored(RECOVER),
    "fall": paced(0.16, FLAIL, FLAIL.mirrored(), FLAIL),
    "hang": paced(0.7, HANG, HANG.but(hips=(0, 0, 0.5), head=(22, 8, 0)), HANG),
    "jumpTouch": GOAL_JUMP,
    "topCheer": moved(CHEER, SUMMIT), "topFlex": moved(MUSCLES, SUMMIT),
    "topDance": moved(DANCE, SUMMIT),
    "swingRight": BEAT, "swingLeft": mirrored(BEAT),
    "finish": FINISH, "finishLoop": moved(CHEER, (0, 0, 0)),
    "idle": paced(0.9, STAND, BREATHE, STAND.but(head=(20, 8, 0)), BREATHE.but(head=(16, -8, 0)),
                  STAND),
    "intro": [(0, STAND), *[(0.35 + time, pose) for time, pose in
                            paced(0.2, *[waving(-20), waving(25)] * 2)], (1.4, PROUD), (2.0, PROUD),
              (2.4, STAND)],
    "ready": paced(0.25, SQUARE_UP, SQUARE_UP.but(hips=(0.02, 0, 0.485)), SQUARE_UP,
                   SQUARE_UP.but(hips=(-0.02, 0, 0.485)), SQUARE_UP),
    "cheer": CHEER, "flex": MUSCLES, "dance": DANCE,
    **{f"showcase{number:02}": keys for number, keys in enumerate(SHOWCASES, 1)},
}

# Faces are (seconds, openness of the eyes, width of the mouth).
FACE_CLIPS = {
    "faceIdle": [(0, 1, 1), (2.6, 1, 1), (2.67, 0.1, 1), (2.8, 1, 1), (3.2, 1, 1)],
    "faceHappy": [(0, 1, 1), (0.1, 0.45, 1.3), (1.0, 0.45, 1.3), (1.2, 1, 1)],
    "faceShock": [(0, 1, 1), (0.07, 1.2, 0.5), (0.8, 1.2, 0.5), (1.0, 1, 1)],
}
