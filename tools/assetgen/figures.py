# The people: the two children (title and choice bodies with eye openings,
# their eye balls, lenses, lids and lips) and customer 1 of the street.
import math

import cairo

import style as S

# A figure is drawn in a local frame: origin at the midpoint between the eyes,
# one unit = one pixel of the character-choice body. Head and face parts are
# turned by the figure's head tilt about that origin.
EYE_DX = 19.0  # half the distance between the eyes
HOLE_RX, HOLE_RY = 10.0, 12.5
MOUTH_DY = 36.0


class Face:
    """Where a figure's eyes sit in a picture: eye centre, unit scale, tilt."""

    def __init__(self, ex, ey, k=1.0, tilt=0.0):
        self.ex, self.ey, self.k, self.tilt = ex, ey, k, tilt

    def head(self, ctx):
        ctx.translate(self.ex, self.ey)
        ctx.rotate(math.radians(self.tilt))
        ctx.scale(self.k, self.k)

    def body(self, ctx):
        ctx.translate(self.ex, self.ey)
        ctx.scale(self.k, self.k)

    def lw(self, w=S.LINE_W):
        return w / self.k


def _o(ctx, fill, lw):
    S.outlined(ctx, fill, lw)


# ---- body parts (local units)


def _legs(ctx, f, look, torso_end, leg_end):
    lw = f.lw()
    pants = look["pants"]
    knee = torso_end + (leg_end - torso_end) * 0.5
    if look.get("skirt"):
        for s in (-1, 1):
            S.rounded_rect_path(ctx, s * 19 - 12, torso_end - 10, 24, leg_end - torso_end, 10)
            _o(ctx, look["skin"], lw)
            S.rounded_rect_path(ctx, s * 19 - 12.5, leg_end - 40, 25, 34, 7)
            _o(ctx, (1, 1, 1), lw)
    else:
        for s in (-1, 1):
            if look.get("shorts"):
                S.rounded_rect_path(ctx, s * 19 - 12, knee - 10, 24, leg_end - knee + 4, 10)
                _o(ctx, look["skin"], lw)
                S.rounded_rect_path(ctx, s * 19 - 12.5, leg_end - 26, 25, 22, 7)
                _o(ctx, (1, 1, 1), lw)
                bottom = knee + 4
            else:
                bottom = leg_end + 4
            S.rounded_rect_path(ctx, s * 19 - 17, torso_end - 24, 34, bottom - torso_end + 24, 12)
            _o(ctx, S.shaded(pants, torso_end, leg_end), lw)
        # the seat joins both legs under the shirt
        S.rounded_rect_path(ctx, -40, torso_end - 30, 80, 40, 14)
        _o(ctx, S.shaded(pants, torso_end - 30, torso_end + 10), lw)
        ctx.move_to(0, torso_end - 4)
        ctx.line_to(0, torso_end + 18)
        S.stroke(ctx, S.darker(pants, 0.3), lw * 0.8)
    # shoes
    for s in (-1, 1):
        S.rounded_rect_path(ctx, s * 21 - 19 + s * 5, leg_end - 8, 38, 22, 11)
        _o(ctx, S.shaded(look["shoes"], leg_end - 8, leg_end + 14), lw)
        ctx.move_to(s * 21 - 17 + s * 5, leg_end + 8)
        ctx.line_to(s * 21 + 17 + s * 5, leg_end + 8)
        S.stroke(ctx, (1, 1, 1), lw * 1.2)


def _arm(ctx, f, look, side, pose, torso_top):
    lw = f.lw()
    sx = side * 46
    sy = torso_top + 12
    if pose == "wave":
        hx, hy = side * 78, torso_top - 96
        elbow = (side * 78, torso_top - 20)
    elif pose == "hip":
        hx, hy = side * 50, torso_top + 118
        elbow = (side * 80, torso_top + 70)
    else:
        hx, hy = side * 72, torso_top + 138
        elbow = (side * 70, torso_top + 72)
    # the sleeve and the skin as two thick strokes, outlined
    for width, colour in ((27 + 2 * lw, S.OUTLINE), (27, look["skin"])):
        ctx.move_to(sx, sy)
        ctx.curve_to(elbow[0], elbow[1], elbow[0], elbow[1], hx, hy)
        S.stroke(ctx, colour, width)
    for width, colour in ((32 + 2 * lw, S.OUTLINE), (32, look["shirt"])):
        ctx.move_to(sx, sy)
        t = 0.45 if look.get("long_sleeves") else 0.3
        mx = sx + (elbow[0] - sx) * t * 2
        my = sy + (elbow[1] - sy) * t * 2
        ctx.line_to(mx, my)
        S.stroke(ctx, colour, width)
    S.circle(ctx, hx, hy, 15, look["skin"], lw)


def _torso(ctx, f, look, torso_top, torso_end):
    lw = f.lw()
    top, bot = torso_top, torso_end
    shirt = look["shirt"]
    if look.get("skirt"):
        # a dress: fitted top and a flared skirt
        S.smooth_path(ctx, [(-44, top + 6), (0, top - 2), (44, top + 6), (46, top + 70),
                            (68, bot + 12), (0, bot + 18), (-68, bot + 12), (-46, top + 70)], True, 0.35)
        _o(ctx, S.shaded(shirt, top, bot), lw)
        ctx.move_to(-50, top + 84)
        ctx.line_to(50, top + 84)
        S.stroke(ctx, S.darker(shirt, 0.25), lw * 1.6)
        for i in range(5):
            S.circle(ctx, -44 + i * 22, bot + 2 - (i % 2) * 8, 4.5, S.lighter(shirt, 0.6), lw * 0.5)
    else:
        def body_path():
            S.smooth_path(ctx, [(-44, top + 4), (0, top - 2), (44, top + 4), (52, top + 60),
                                (54, bot - 10), (40, bot + 6), (-40, bot + 6), (-54, bot - 10),
                                (-52, top + 60)], True, 0.4)
        body_path()
        _o(ctx, S.shaded(shirt, top, bot), lw)
        if look.get("emblem") == "stripes":
            ctx.save()
            body_path()
            ctx.clip()
            for y in range(int(top + 30), int(bot), 26):
                ctx.rectangle(-60, y, 120, 9)
            ctx.set_source_rgba(*S.lighter(shirt, 0.6), 1)
            ctx.fill()
            ctx.restore()
            body_path()
            S.stroke(ctx, S.OUTLINE, lw)
        if look.get("overalls"):
            ov = look["overalls"]
            S.smooth_path(ctx, [(-38, top + 58), (38, top + 58), (44, bot - 6), (36, bot + 8),
                                (-36, bot + 8), (-44, bot - 6)], True, 0.25)
            _o(ctx, S.shaded(ov, top, bot), lw)
            for s in (-1, 1):
                S.rounded_rect_path(ctx, s * 27 - 7, top + 2, 14, 62, 6)
                _o(ctx, ov, lw)
                S.circle(ctx, s * 27, top + 60, 5, S.PALETTE["yellow"], lw * 0.6)
            S.rounded_rect_path(ctx, -17, top + 78, 34, 26, 7)
            _o(ctx, S.lighter(ov, 0.2), lw * 0.7)
            S.star(ctx, 0, top + 91, 8, S.PALETTE["yellow"], lw * 0.5)
        if look.get("emblem") == "star":
            S.star(ctx, 0, top + 64, 19, S.PALETTE["yellow"], lw * 0.8)
        elif look.get("emblem") == "heart":
            ctx.move_to(0, top + 82)
            ctx.curve_to(-26, top + 62, -15, top + 40, 0, top + 54)
            ctx.curve_to(15, top + 40, 26, top + 62, 0, top + 82)
            _o(ctx, S.PALETTE["pink"], lw * 0.8)
    # collar
    ctx.move_to(-16, top + 2)
    ctx.curve_to(-10, top + 16, 10, top + 16, 16, top + 2)
    _o(ctx, look["skin"], lw)


def _hair_back(ctx, f, look):
    lw = f.lw()
    style = look["hair_style"]
    hair = look["hair"]
    if style == "ponytail":
        S.smooth_path(ctx, [(40, -30), (84, -10), (96, 40), (80, 92), (66, 60), (60, 10)], True, 0.5)
        _o(ctx, S.shaded(hair, -30, 90), lw)
        S.circle(ctx, 56, -22, 12, look.get("bow", S.PALETTE["pink"]), lw)
    elif style == "pigtails":
        for s in (-1, 1):
            S.smooth_path(ctx, [(s * 52, -4), (s * 86, 10), (s * 92, 56), (s * 74, 78), (s * 60, 40)], True, 0.5)
            _o(ctx, S.shaded(hair, -4, 80), lw)
            S.circle(ctx, s * 60, 0, 10, look.get("bow", S.PALETTE["pink"]), lw)
    elif style == "long":
        S.smooth_path(ctx, [(-60, -10), (0, -52), (60, -10), (70, 60), (58, 96), (-58, 96), (-70, 60)], True, 0.5)
        _o(ctx, S.shaded(hair, -50, 96), lw)


def _head(ctx, f, look):
    lw = f.lw()
    skin = look["skin"]
    _hair_back(ctx, f, look)
    # ears
    for s in (-1, 1):
        S.ellipse(ctx, s * 57, 16, 10, 13, skin, lw)
        S.ellipse(ctx, s * 57, 16, 4.5, 7, S.darker(skin, 0.12), 0)
    # face
    S.ellipse_path(ctx, 0, 14, 56, 56)
    _o(ctx, S.radial(-10, 0, 70, S.lighter(skin, 0.25), skin), lw)
    S.cheeks(ctx, 0, 30, 34, 8)
    # nose
    ctx.move_to(-4, 22)
    ctx.curve_to(-2, 27, 2, 27, 4, 22)
    S.stroke(ctx, S.darker(skin, 0.35), lw * 0.8)
    # eyebrows
    for s in (-1, 1):
        ctx.move_to(s * 12, -20)
        ctx.curve_to(s * 17, -25, s * 24, -25, s * 28, -20)
        S.stroke(ctx, S.darker(look["hair"], 0.2), lw * 1.1)
    _hair_front(ctx, f, look)


def _hair_front(ctx, f, look):
    lw = f.lw()
    hair = look["hair"]
    style = look["hair_style"]
    pat = S.shaded(hair, -60, 0)
    if style == "spiky":
        pts = [(-58, 10), (-62, -20), (-50, -40), (-46, -62), (-28, -50), (-16, -72), (0, -54),
               (14, -74), (26, -52), (44, -64), (48, -40), (62, -22), (58, 10), (46, -14),
               (24, -26), (0, -30), (-26, -26), (-46, -14)]
        S.polygon(ctx, pts, pat, lw)
    elif style == "short":
        S.smooth_path(ctx, [(-58, 8), (-56, -30), (-20, -58), (24, -56), (56, -30), (58, 8), (48, -10),
                            (30, -22), (8, -30), (-10, -22), (-30, -24), (-48, -10)], True, 0.45)
        _o(ctx, pat, lw)
        # a cowlick on top
        ctx.move_to(4, -56)
        ctx.curve_to(8, -74, 22, -72, 20, -62)
        S.stroke(ctx, S.OUTLINE, lw)
    else:
        # rounded fringe that keeps above the eyebrows
        S.smooth_path(ctx, [(-58, 14), (-60, -24), (-30, -56), (10, -60), (48, -44), (60, -14), (58, 14),
                            (50, -6), (40, -26), (20, -30), (4, -34), (-14, -28), (-30, -32), (-46, -14)],
                      True, 0.45)
        _o(ctx, pat, lw)
        ctx.move_to(-6, -54)
        ctx.curve_to(-16, -44, -20, -40, -28, -36)
        S.stroke(ctx, S.darker(hair, 0.3), lw * 0.7)
    S.highlight(ctx, -36, -50, 30, 9, 0.35)


def figure(ctx, f, look, pose_left="down", pose_right="down", torso_end=250, leg_end=450,
           holes=True, mouth=None):
    """Draws a whole child at Face f; cuts the eye openings afterwards."""
    torso_top = 78
    ctx.save()
    f.body(ctx)
    _legs(ctx, f, look, torso_end, leg_end)
    for side, pose in ((-1, pose_left), (1, pose_right)):
        if pose != "wave":
            _arm(ctx, f, look, side, pose, torso_top)
    _torso(ctx, f, look, torso_top, torso_end)
    for side, pose in ((-1, pose_left), (1, pose_right)):
        if pose == "wave":
            _arm(ctx, f, look, side, pose, torso_top)
    # neck
    S.rounded_rect_path(ctx, -11, 58, 22, 24, 6)
    S.outlined(ctx, S.darker(look["skin"], 0.08), 0)
    ctx.restore()
    ctx.save()
    f.head(ctx)
    _head(ctx, f, look)
    if mouth:
        mouth(ctx, f)
    ctx.restore()
    if holes:
        eye_openings(ctx, f)


def eye_openings(ctx, f):
    """Transparent eye openings with a dark rim: the eye ball shows through."""
    ctx.save()
    f.head(ctx)
    for s in (-1, 1):
        S.ellipse_path(ctx, s * EYE_DX, 0, HOLE_RX, HOLE_RY)
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    ctx.fill()
    ctx.set_operator(cairo.OPERATOR_OVER)
    for s in (-1, 1):
        S.ellipse_path(ctx, s * EYE_DX, 0, HOLE_RX, HOLE_RY)
        S.stroke(ctx, S.OUTLINE, f.lw(2.6))
        # upper lashes
        ctx.move_to(s * EYE_DX + s * HOLE_RX * 0.9, -HOLE_RY * 0.5)
        ctx.line_to(s * EYE_DX + s * (HOLE_RX + 5), -HOLE_RY * 0.85)
        S.stroke(ctx, S.OUTLINE, f.lw(2.2))
    ctx.restore()


# ---- face parts: each picture is centred on its own sprite position


def part_surface(w, h):
    return S.new_surface(w, h)


def eye_ball(k, tilt, w, h, dx=0.0, dy=0.0):
    """Both eye whites, a little larger than the openings they sit behind."""
    surf, ctx = part_surface(w, h)
    f = Face(w / 2 + dx, h / 2 + dy, k, tilt)
    ctx.save()
    f.head(ctx)
    for s in (-1, 1):
        S.ellipse_path(ctx, s * EYE_DX, 0, HOLE_RX * 1.35, HOLE_RY * 1.3)
        S.outlined(ctx, S.vgradient(-HOLE_RY, HOLE_RY, (1, 1, 1), S.rgb("#e4ecf4")), 0)
    ctx.restore()
    return surf


def lens(k, tilt, w, h, dx=0.0, dy=0.0, iris=None):
    """Both pupils with an iris ring and a shine; they glance left and right."""
    iris = iris or S.rgb("#6b4a2b")
    surf, ctx = part_surface(w, h)
    f = Face(w / 2 + dx, h / 2 + dy, k, tilt)
    ctx.save()
    f.head(ctx)
    for s in (-1, 1):
        S.ellipse(ctx, s * EYE_DX, 1.5, 6.6, 8.0, iris, 0)
        S.ellipse(ctx, s * EYE_DX, 1.5, 4.0, 5.0, S.OUTLINE, 0)
        S.circle(ctx, s * EYE_DX - 2.2, -2.0, 2.0, (1, 1, 1), 0)
    ctx.restore()
    return surf


def closed_eyes(k, tilt, w, h, skin, dx=0.0, dy=0.0):
    """Skin-coloured lids with a sleepy lash line, covering openings and rims."""
    surf, ctx = part_surface(w, h)
    f = Face(w / 2 + dx, h / 2 + dy, k, tilt)
    ctx.save()
    f.head(ctx)
    for s in (-1, 1):
        S.ellipse_path(ctx, s * EYE_DX, 0, HOLE_RX + 3.2, HOLE_RY + 3.2)
        S.outlined(ctx, skin, 0)
        ctx.move_to(s * EYE_DX - HOLE_RX, 0)
        ctx.curve_to(s * EYE_DX - 4, 7, s * EYE_DX + 4, 7, s * EYE_DX + HOLE_RX, 0)
        S.stroke(ctx, S.OUTLINE, f.lw(2.6))
        for t in (-0.5, 0.0, 0.5):
            x = s * EYE_DX + t * HOLE_RX
            ctx.move_to(x, 5)
            ctx.line_to(x + t * 3, 9.5)
            S.stroke(ctx, S.OUTLINE, f.lw(1.8))
    ctx.restore()
    return surf


def lips_shape(ctx, f, width=26.0, open_mouth=True):
    """A happy mouth in local units, centred on (0, 0)."""
    lw = f.lw(2.6)
    hw = width / 2
    ctx.move_to(-hw, -2)
    ctx.curve_to(-hw * 0.5, -4, hw * 0.5, -4, hw, -2)
    ctx.curve_to(hw * 0.7, 13, -hw * 0.7, 13, -hw, -2)
    ctx.close_path()
    S.outlined(ctx, S.rgb("#b8334a") if open_mouth else S.PALETTE["lip"], lw)
    if open_mouth:
        # teeth and tongue
        ctx.save()
        ctx.move_to(-hw, -2)
        ctx.curve_to(-hw * 0.5, -4, hw * 0.5, -4, hw, -2)
        ctx.curve_to(hw * 0.7, 13, -hw * 0.7, 13, -hw, -2)
        ctx.clip()
        ctx.rectangle(-hw, -4, width, 4.5)
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
        S.ellipse(ctx, 0, 9, hw * 0.45, 4, S.rgb("#ff8a9a"), 0)
        ctx.restore()
        ctx.move_to(-hw, -2)
        ctx.curve_to(-hw * 0.5, -4, hw * 0.5, -4, hw, -2)
        ctx.curve_to(hw * 0.7, 13, -hw * 0.7, 13, -hw, -2)
        ctx.close_path()
        S.stroke(ctx, S.OUTLINE, lw)


def calm_mouth(ctx, f, dy=34.0, width=22.0, depth=8.0):
    """A small closed smile, for figure(mouth=...)."""
    hw = width / 2
    ctx.move_to(-hw, dy)
    ctx.curve_to(6 - hw, dy + depth, hw - 6, dy + depth, hw, dy)
    S.stroke(ctx, S.OUTLINE, f.lw(2.8))


def happy_mouth(ctx, f, dy=36.0, width=28.0):
    """A wide open smile, for figure(mouth=...)."""
    ctx.save()
    ctx.translate(0, dy)
    lips_shape(ctx, f, width)
    ctx.restore()


def lips(k, tilt, w, h):
    surf, ctx = part_surface(w, h)
    f = Face(w / 2, h / 2 - 2 * k, k, tilt)
    ctx.save()
    f.head(ctx)
    lips_shape(ctx, f)
    ctx.restore()
    return surf


# ---- the two children

KID1 = {  # the left child: a boy in a star t-shirt and blue trousers
    "skin": S.PALETTE["skin"], "hair": S.PALETTE["hair_black"], "hair_style": "spiky",
    "shirt": S.rgb("#f0625d"), "emblem": "star", "pants": S.rgb("#4f7fd6"),
    "shoes": S.rgb("#ffd23f"),
}
KID2 = {  # the right child: a girl with a ponytail, striped top and overalls
    "skin": S.PALETTE["skin"], "hair": S.PALETTE["hair_red"], "hair_style": "ponytail",
    "shirt": S.rgb("#ffd93d"), "emblem": "stripes", "overalls": S.rgb("#a77be0"),
    "pants": S.rgb("#a77be0"), "shoes": S.rgb("#f58bbf"), "bow": S.rgb("#3fc1b0"),
}
CUSTOMER1 = {  # customer 1 of the street: a boy with fair hair in green
    "skin": S.PALETTE["skin_tan"], "hair": S.PALETTE["hair_blond"], "hair_style": "short",
    "shirt": S.rgb("#6fcf6a"), "emblem": "heart", "pants": S.rgb("#a8714a"), "shorts": True,
    "shoes": S.rgb("#4f9df0"),
}
