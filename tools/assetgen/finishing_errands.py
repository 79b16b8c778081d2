# Pictures of the ironing, folding-rack and box-packing stages and of the van
# errands: van wash, street, van, driver, customers 2 to 4 and the boxes.
#
# Sizes follow the stages' numbers. Positions in comments are design units with
# the origin at the bottom left (y up); drawing code works in cairo's y-down
# picture space, so a y-up value v in a picture h high is drawn at h - v.
import functools
import math

import cairo

import figures as F
import props as PR
import scenery as C
import style as S

P = S.PALETTE
LW = S.LINE_W


def _up(h, y):
    return h - y


def _save(surf, out, rel):
    S.save(surf, out, rel)


class Frame:
    """Maps design (layer) coordinates into a picture placed with its centre
    at (cx, cy) on the layer, so scenery can be drawn where the play is."""

    def __init__(self, w, h, cx, cy):
        self.w, self.h = w, h
        self.left = cx - w / 2.0
        self.bottom = cy - h / 2.0

    def x(self, lx):
        return lx - self.left

    def y(self, ly):
        return self.h - (ly - self.bottom)

    def pt(self, lx, ly):
        return self.x(lx), self.y(ly)


def _tube(ctx, path, colour, width):
    """A thick outlined line along the path that path() lays out again."""
    for col, w in ((S.OUTLINE, width + 6), (colour, width)):
        path()
        S.stroke(ctx, col, w)


def _clear_ellipse(ctx, cx, cy, rx, ry):
    ctx.save()
    S.ellipse_path(ctx, cx, cy, rx, ry)
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    ctx.fill()
    ctx.restore()


def _wall(ctx, w, h, floor_y, wall=None, floor=None):
    """A room: papered wall over a wooden floor, floor_y in cairo space."""
    wall = wall or P["wall"]
    floor = floor or P["floor"]
    ctx.rectangle(0, 0, w, floor_y)
    S.fill(ctx, S.vgradient(0, floor_y, S.lighter(wall, 0.25), wall))
    # soft vertical stripes on the wallpaper
    for x in range(0, int(w) + 60, 60):
        ctx.rectangle(x, 0, 26, floor_y)
        ctx.set_source_rgba(1, 1, 1, 0.18)
        ctx.fill()
    ctx.rectangle(0, floor_y, w, h - floor_y)
    S.fill(ctx, S.vgradient(floor_y, h, floor, S.darker(floor, 0.12)))
    for i in range(0, int(w) + 90, 90):
        ctx.move_to(i, floor_y)
        ctx.line_to(i - (h - floor_y) * 0.5, h)
        S.stroke(ctx, S.darker(floor, 0.12), 2)
    # skirting board
    ctx.rectangle(0, floor_y - 14, w, 16)
    S.fill(ctx, S.lighter(P["wood"], 0.3))
    ctx.move_to(0, floor_y - 14)
    ctx.line_to(w, floor_y - 14)
    S.stroke(ctx, S.darker(P["wood"], 0.2), 2.5)
    ctx.move_to(0, floor_y + 2)
    ctx.line_to(w, floor_y + 2)
    S.stroke(ctx, S.OUTLINE, 3)


def _room(floor_up, wall):
    """A full-screen room background, with its floor line at y floor_up."""
    fr = Frame(960, 640, 480, 320)
    surf, ctx = S.new_surface(fr.w, fr.h)
    _wall(ctx, fr.w, fr.h, fr.y(floor_up), wall)
    return surf, ctx, fr


def _window(ctx, x, y, w, h):
    """A window with sky, a cloud and curtains (cairo box)."""
    S.rounded_rect(ctx, x - 10, y - 10, w + 20, h + 20, 12, S.lighter(P["wood"], 0.2))
    ctx.rectangle(x, y, w, h)
    S.outlined(ctx, S.vgradient(y, y + h, P["sky_top"], P["sky"]), LW)
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    S.cloud(ctx, x + w * 0.35, y + h * 0.35, w * 0.45)
    S.cloud(ctx, x + w * 0.8, y + h * 0.62, w * 0.3)
    ctx.restore()
    ctx.move_to(x + w / 2, y)
    ctx.line_to(x + w / 2, y + h)
    ctx.move_to(x, y + h / 2)
    ctx.line_to(x + w, y + h / 2)
    S.stroke(ctx, S.lighter(P["wood"], 0.2), 8)
    ctx.move_to(x + w / 2, y)
    ctx.line_to(x + w / 2, y + h)
    ctx.move_to(x, y + h / 2)
    ctx.line_to(x + w, y + h / 2)
    S.stroke(ctx, S.OUTLINE, 2)
    S.rounded_rect(ctx, x - 14, y + h + 6, w + 28, 14, 5, P["wood"])
    for s in (-1, 1):
        cx = x + (w * 0.12 if s < 0 else w * 0.88)
        S.smooth_path(ctx, [(cx - 26, y - 14), (cx + 26, y - 14), (cx + 18 - s * 6, y + h * 0.5),
                            (cx + 30, y + h + 4), (cx - 30, y + h + 4), (cx - 18 - s * 6, y + h * 0.5)],
                      True, 0.3)
        S.outlined(ctx, S.shaded(P["pink"], y, y + h), LW)
    S.rounded_rect(ctx, x - 30, y - 22, w + 60, 12, 6, P["wood_dark"])


# ---- ironing stage

# The garment lies on the board at (481.69, 382) turned 90 degrees at scale 1;
# dress pictures are 200 x 200, so the board's cover spans y 290..478 and
# x 150..806 around it, with the 100 x 100 board target (411..511, 336..436)
# well inside.
BOARD_TOP, BOARD_BOTTOM = 478, 290


def _board_path(ctx, fr):
    pts = [(150, 384), (196, 446), (330, 474), (560, 478), (790, 474), (806, 460), (806, 306),
           (790, 292), (560, 290), (330, 294), (196, 320)]
    S.smooth_path(ctx, [fr.pt(x, y) for x, y in pts], True, 0.35)


def ironing_bg(out):
    surf, ctx, fr = _room(236, S.rgb("#d8ecf7"))
    _window(ctx, fr.x(180), fr.y(618), 220, 120)
    # a shelf with folded towels, clear of the next button's corner
    S.rounded_rect(ctx, fr.x(560), fr.y(530), 230, 14, 5, P["wood"])
    for i, c in enumerate((P["teal"], P["yellow"], P["pink"])):
        for j in range(2 - (i == 1)):
            S.folded_garment(ctx, "towel", fr.x(574 + i * 72), fr.y(530 + 34 + j * 30), 62, 34, c)
    # legs of the board, crossed, standing on the floor behind the belt
    for (x0, x1) in ((330, 640), (640, 330)):
        def leg(x0=x0, x1=x1):
            ctx.move_to(*fr.pt(x0, 292))
            ctx.line_to(*fr.pt(x1, 60))

        _tube(ctx, leg, P["metal_dark"], 10)
    for x in (330, 640):
        S.rounded_rect(ctx, fr.x(x - 34), fr.y(70), 68, 16, 8, S.darker(P["metal_dark"], 0.2))
    S.circle(ctx, *fr.pt(485, 176), 9, P["metal"])
    # board: a thick edge under the cover
    ctx.save()
    ctx.translate(0, 16)
    _board_path(ctx, fr)
    S.outlined(ctx, P["metal_dark"], LW)
    ctx.restore()
    _board_path(ctx, fr)
    S.outlined(ctx, S.vgradient(fr.y(BOARD_TOP), fr.y(BOARD_BOTTOM), S.rgb("#bfe6ff"), S.rgb("#8fcdf2")), LW)
    ctx.save()
    _board_path(ctx, fr)
    ctx.clip()
    for row in range(8):
        for col in range(24):
            x = 150 + col * 30 + (15 if row % 2 else 0)
            y = 300 + row * 24
            S.circle(ctx, *fr.pt(x, y), 4.5, (1, 1, 1, 0.75), 0)
    ctx.restore()
    _board_path(ctx, fr)
    S.stroke(ctx, S.OUTLINE, LW)
    S.highlight(ctx, fr.x(230), fr.y(470), 300, 16, 0.4)
    _save(surf, out, "ironing scene/bg.png")


# The iron is drawn 400 below the finger and must meet the board target
# (y 336..436) for strokes to count. The picture is 500 high with the iron in
# its top third (centre + 90 .. centre + 245) and its cord hanging below, so
# the box's top edge is the iron's top: strokes count once the finger is above
# y 486, when the iron visibly touches the board. At home (838, 60) the iron
# stands on the belt (its sole at y 150) and its top stays under y 305, below
# the hint arrow that is put 300 above it.
IRON_W, IRON_H = 200, 500


def iron(out):
    w, h = IRON_W, IRON_H
    surf, ctx = S.new_surface(w, h)
    sole_y = h / 2 - 90        # cairo y of the sole (centre + 90 up)
    top_y = h / 2 - 245
    # the cord: from the heel down to the bottom edge in lazy curls
    def cord():
        ctx.move_to(170, sole_y - 30)
        ctx.curve_to(196, sole_y + 10, 150, sole_y + 60, 120, sole_y + 100)
        for i in range(5):
            y0 = sole_y + 100 + i * 52
            ctx.curve_to(80, y0 + 20, 160, y0 + 30, 120, y0 + 52)
        ctx.line_to(118, h - 2)

    _tube(ctx, cord, S.rgb("#5b6b7a"), 4)
    # sole plate: a pointed shoe, tip to the left
    ctx.move_to(8, sole_y)
    ctx.curve_to(30, sole_y - 52, 90, sole_y - 78, 180, sole_y - 76)
    ctx.line_to(192, sole_y - 10)
    ctx.curve_to(192, sole_y - 2, 186, sole_y, 176, sole_y)
    ctx.close_path()
    S.outlined(ctx, S.vgradient(sole_y - 80, sole_y, S.rgb("#eef3f7"), P["metal_dark"]), LW)
    # coloured body on the plate
    ctx.move_to(30, sole_y - 20)
    ctx.curve_to(50, sole_y - 66, 100, sole_y - 92, 178, sole_y - 90)
    ctx.line_to(186, sole_y - 20)
    ctx.close_path()
    S.outlined(ctx, S.shaded(P["teal"], sole_y - 95, sole_y - 20), LW)
    # handle arch
    ctx.move_to(70, sole_y - 72)
    ctx.curve_to(70, top_y + 10, 96, top_y, 130, top_y)
    ctx.line_to(176, top_y)
    ctx.curve_to(190, top_y, 190, top_y + 26, 176, top_y + 26)
    ctx.line_to(136, top_y + 26)
    ctx.curve_to(112, top_y + 26, 104, top_y + 40, 110, sole_y - 86)
    ctx.close_path()
    S.outlined(ctx, S.shaded(S.rgb("#ff8f7a"), top_y, sole_y - 80), LW)
    # dial, steam holes and a shine
    S.circle(ctx, 150, sole_y - 52, 16, S.rgb("#ffe08a"))
    ctx.move_to(150, sole_y - 52)
    ctx.line_to(150, sole_y - 64)
    S.stroke(ctx, S.OUTLINE, 3)
    for i in range(4):
        S.circle(ctx, 60 + i * 30, sole_y - 8, 3, S.darker(P["metal_dark"], 0.3), 0)
    S.highlight(ctx, 60, sole_y - 74, 60, 12, 0.55)
    S.highlight(ctx, 128, top_y + 4, 38, 8, 0.5)
    _save(surf, out, "ironing scene/iron.png")


# The ironing belt is drawn 970 wide and 220 high with one spare column at each
# end (972 in all): its copy sits at (-485.07, 110) in the belt's own space, so
# the two make one long belt after the basket swap moves it 700 to the right,
# and the spare columns overlap by 1.9 where 970 left a 0.07 seam. Only the
# horizontal bands cross the join (no leg, roller or slat lies within 16 of an
# end), so the 1.07 the pattern moves there does not show. Its top face spans
# y 95..165 on the layer, under the belt drop area at y 120 where delivered
# garments lie, and the iron's home (sole at y 150) stands on it. Legs repeat
# every 194 and the slats every 48.5, both dividing 970.
BELT_W, BELT_H, BELT_SPARE = 970, 220, 1


def ironing_belt(out):
    w, h = BELT_W, BELT_H
    surf, ctx = S.new_surface(w + 2 * BELT_SPARE, h)
    ctx.translate(BELT_SPARE, 0)
    top, face, frame, foot = _up(h, 165), _up(h, 95), _up(h, 72), _up(h, 0)
    for i in range(5):
        x = 97 + i * 194
        S.rounded_rect(ctx, x - 11, frame - 6, 22, foot - frame + 2, 6, S.shaded(P["metal_dark"], frame, foot))
        S.rounded_rect(ctx, x - 26, foot - 14, 52, 12, 6, S.darker(P["metal_dark"], 0.3))
    def rail():
        ctx.move_to(-10, frame - 4)
        ctx.line_to(w + 10, frame - 4)

    _tube(ctx, rail, P["metal"], 10)
    # the belt's front: a dark band with roller ends
    ctx.rectangle(-4, face, w + 8, frame - face)
    S.outlined(ctx, S.vgradient(face, frame, S.rgb("#5d6470"), S.rgb("#3b404a")), LW)
    for i in range(10):
        x = 48.5 + i * 97
        S.circle(ctx, x, (face + frame) / 2, 8, P["metal"], 2.5)
        S.circle(ctx, x, (face + frame) / 2, 2.5, S.OUTLINE, 0)
    # the top face with slats running across it
    ctx.rectangle(-4, top, w + 8, face - top)
    S.outlined(ctx, S.vgradient(top, face, S.rgb("#8a93a0"), S.rgb("#6c7480")), LW)
    for i in range(20):
        x = 24.25 + i * 48.5
        ctx.move_to(x - 8, top + 4)
        ctx.line_to(x + 8, face - 4)
        S.stroke(ctx, S.rgb("#7a828e"), 6)
    ctx.rectangle(-4, top + 3, w + 8, 6)
    ctx.set_source_rgba(1, 1, 1, 0.25)
    ctx.fill()
    _save(surf, out, "ironing scene/belt.png")


# ---- conveyor belt of the packing stages

# Strip A starts at x 469.86 and moves 4 a frame; in the frame after its x
# passes 1516.06 it goes back, so it shows at 473.86 .. 1517.86 and the jump
# sets the pattern back by 1048 against the steady run. Strip B hangs at
# (-485.07, 36) in strip A's space, i.e. its right end at A's x - 485.07 and
# its left end at x - 485.07 - W. For B to reach the screen's left edge at
# x 1517.86, W must be at least 1033; for A to reach the right edge at x
# 469.86, at least 981. With W 1042 and cleats every 1048 / 25 = 41.92 the jump
# is exactly 25 cleats, and B's pattern sits 485.07 + 521 = 1006.07 = 24
# cleats (less 0.01) behind A's, so where B overlaps A's left end by 36 the two
# coincide. The 72 height puts B on A's line (y 44..116 on the layer).
STRIP_W, STRIP_H = 1042, 72
CLEAT = 1048 / 25.0
BELT_DARK = S.rgb("#4a505b")


def belt_strip(out):
    w, h = STRIP_W, STRIP_H
    surf, ctx = S.new_surface(w, h)
    ctx.rectangle(-4, 2, w + 8, h - 4)
    S.outlined(ctx, S.vgradient(2, h - 2, S.rgb("#6b727e"), S.rgb("#3d424b")), LW)
    for i in range(int(w / CLEAT) + 1):
        x = CLEAT * (i + 0.5)
        S.rounded_rect(ctx, x - 10, 12, 20, h - 24, 7, S.vgradient(12, h - 12, S.rgb("#8c95a2"), S.rgb("#5b626d")), 2.5)
        S.highlight(ctx, x - 6, 15, 6, h - 34, 0.3)
    ctx.rectangle(-4, 4, w + 8, 5)
    ctx.set_source_rgba(1, 1, 1, 0.3)
    ctx.fill()
    _save(surf, out, "paking scene/belt/1.png")


# The base stands at (480, 20): 980 x 48 covers x -10..970 and y -4..44 under
# the strips. Rollers 1 to 3 are added before it and roller 4 after it, all at
# z 1, so the base has round openings at the four roller points (x 169, 395,
# 619, 826; y 18) and all four wheels look alike.
BASE_W, BASE_H = 980, 48
ROLLER_X = (169.01416, 395.493, 618.59155, 826.47894)
ROLLER_Y = 18.00003
ROLLER_R = 21


def belt_base(out):
    w, h = BASE_W, BASE_H
    fr = Frame(w, h, 480.00006, 20.00003)
    surf, ctx = S.new_surface(w, h)
    ctx.rectangle(-4, 2, w + 8, h + 4)
    S.outlined(ctx, S.vgradient(0, h, P["metal"], P["metal_dark"]), LW)
    for i in range(0, w, 70):
        S.circle(ctx, i + 35, 10, 3, S.darker(P["metal_dark"], 0.2), 0)
    for x in ROLLER_X:
        _clear_ellipse(ctx, fr.x(x), fr.y(ROLLER_Y), ROLLER_R + 1, ROLLER_R + 1)
        S.circle(ctx, fr.x(x), fr.y(ROLLER_Y), ROLLER_R + 2.5, None, 5, S.darker(P["metal_dark"], 0.35))
    _save(surf, out, "paking scene/belt/2.png")


def belt_roller(out):
    size = 2 * ROLLER_R + 4
    surf, ctx = S.new_surface(size, size)
    c = size / 2
    S.circle(ctx, c, c, ROLLER_R, S.radial(c, c, ROLLER_R, P["metal"], P["metal_dark"]))
    for i in range(4):
        a = i * math.pi / 4
        ctx.move_to(c - math.cos(a) * (ROLLER_R - 5), c - math.sin(a) * (ROLLER_R - 5))
        ctx.line_to(c + math.cos(a) * (ROLLER_R - 5), c + math.sin(a) * (ROLLER_R - 5))
        S.stroke(ctx, S.darker(P["metal_dark"], 0.3), 3)
    S.circle(ctx, c, c, 6, P["yellow"], 2.5)
    _save(surf, out, "paking scene/belt/3.png")


# Hangers: a little stand that rides the belt, waiting at (480, 146). It is
# only 90 wide so that, in the box-packing stage, a hanger waiting in the
# middle does not already meet the back of box 2 (x 360.56) or box 3
# (x 622.39): (90 + 112) / 2 = 101 < 119.4. It is 90 high (y 101..191) so that
# a touch on the hint arrow's tip (480, 188) or on the middle of the garment
# (y 163) takes it; its wheels stand on the strips' top edge (y 116), the lower
# 15 units are empty. The garment hangs at (74.37, 62) and the clip at
# (74.37, 88) in its space, right of its middle (45), so the rack pictures draw
# their garment 29.37 left of their own middle: on a hanger the garment is
# centred over the stand and the clip (a peg) grips its right shoulder.
# In the folding-rack stages the bottom-row garments 2 and 3 already touch the
# waiting hanger's box from their rack spots: they hang at the first move,
# which is the only place they can go anyway.
HANGER_W, HANGER_H = 90, 90
HANGER_FOOT = 15
RACK_W, RACK_H = 200, 96
RACK_SHIFT = 74.36633 - HANGER_W / 2.0
CLIP_W, CLIP_H = 20, 44


def hanger(out):
    w, h = HANGER_W, HANGER_H
    surf, ctx = S.new_surface(w, h)
    bar = _up(h, 80)
    foot = _up(h, HANGER_FOOT)
    # T-bar of the stand: a wooden coat-hanger bar under the clip
    def t_bar():
        ctx.move_to(8, bar + 5)
        ctx.curve_to(20, bar - 4, 70, bar - 4, 82, bar + 5)

    _tube(ctx, t_bar, P["wood"], 6)
    S.rounded_rect(ctx, 41, bar + 3, 8, foot - bar - 14, 3, P["metal_dark"], 2.5)
    S.rounded_rect(ctx, 16, foot - 16, 58, 10, 5, S.shaded(P["orange"], foot - 16, foot - 6), 2.5)
    for x in (26, 64):
        S.circle(ctx, x, foot - 5.5, 5.5, S.darker(P["metal_dark"], 0.35), 2.5)
    _save(surf, out, "paking scene/2.png")


def clip(out):
    """A clothes peg from the T-bar (y 66) to just over the garment's top."""
    w, h = CLIP_W, CLIP_H
    surf, ctx = S.new_surface(w, h)
    for x0 in (3, 10):
        S.rounded_rect(ctx, x0, 3, 7, h - 6, 3.5, S.shaded(S.lighter(P["wood"], 0.25), 0, h), 2.2)
    S.rounded_rect(ctx, 2, 14, w - 4, 8, 3, P["metal"], 2.2)
    S.highlight(ctx, 4, 5, 3, 8, 0.5)
    _save(surf, out, "paking scene/1.png")


def rack_cloth(n, white):
    w, h = RACK_W, RACK_H
    surf, ctx = S.new_surface(w, h)
    gw = 140
    gx = w / 2.0 - RACK_SHIFT - gw / 2.0
    S.garment(ctx, S.garment_kind(n), gx + 2, 3, gw - 4, h - 6, S.garment_colour(n, white),
              white=white, align="top")
    return surf


def rack_cloths(out):
    for n in range(1, 13):
        # the coloured set's seventh file carries a bracket in its name
        name = "7]" if n == 7 else str(n)
        _save(rack_cloth(n, False), out, "paking scene/rack cloth/%s.png" % name)
        _save(rack_cloth(n, True), out, "rack white cloth/%d.png" % n)


def _belt_band(ctx, fr):
    # shows under the strips where their scroll leaves a gap at the left
    ctx.rectangle(0, fr.y(116), fr.w, 72)
    S.fill(ctx, BELT_DARK)


# The folding rack: garments hang on three rails with their tops at their rack
# spot + 46 (bottom row y 226..236, middle 354..356, top 470..476), so the rails
# run just under those tops and the garments seem draped over them.
RACK_RAILS = (268, 392, 510)


def packing_bg(out):
    surf, ctx, fr = _room(150, S.rgb("#fde3ec"))
    h = fr.h
    for x in (44, 916):
        S.rounded_rect(ctx, fr.x(x - 12), fr.y(560), 24, fr.y(120) - fr.y(560), 8, S.shaded(P["wood"], 0, h))
        S.rounded_rect(ctx, fr.x(x - 36), fr.y(132), 72, 18, 8, P["wood_dark"])
    for y in RACK_RAILS:
        S.rounded_rect(ctx, fr.x(30), fr.y(y + 7), 900, 14, 7, S.shaded(P["metal"], fr.y(y + 7), fr.y(y - 7)))
    S.rounded_rect(ctx, fr.x(24), fr.y(572), 912, 20, 10, S.shaded(P["wood"], fr.y(572), fr.y(552)))
    _belt_band(ctx, fr)
    _save(surf, out, "paking scene/bg.png")


# ---- box-packing stage

# Boxes stand at (105, 204), (361, 204), (622, 202) and (874, 204). Back and
# front share the position; hangers dropped into a box sit between them at
# scale 0.7. The back (the drop target) is 112 wide: see the hanger's width.
# The front is wider only by its two opened side flaps. Front wall y 0..88 of
# the box (layer 129..217): the three coloured and three white garments, 10
# apart, show above it; the back rim is at 140.
BOX_W, BOX_FRONT_W, BOX_H = 112, 168, 150
BOX_FRONT_TOP = 88
BOX_RIM = 140
CARDBOARD = S.rgb("#d9a566")
BOX_MARKS = (P["red"], P["blue"], P["green"], P["yellow"])


def _box_mark(ctx, k, cx, cy, r):
    """The sticker that tells the four customers' boxes apart."""
    S.circle(ctx, cx, cy, r, S.lighter(BOX_MARKS[k], 0.1), 2.5)
    icon = ("star", "heart", "drop", "sun")[k]
    c = (1, 1, 1)
    if icon == "star":
        S.star(ctx, cx, cy, r * 0.62, c, 1.5)
    elif icon == "heart":
        ctx.move_to(cx, cy + r * 0.5)
        ctx.curve_to(cx - r * 0.9, cy - r * 0.1, cx - r * 0.4, cy - r * 0.75, cx, cy - r * 0.25)
        ctx.curve_to(cx + r * 0.4, cy - r * 0.75, cx + r * 0.9, cy - r * 0.1, cx, cy + r * 0.5)
        S.outlined(ctx, c, 1.5)
    elif icon == "drop":
        ctx.move_to(cx, cy - r * 0.6)
        ctx.curve_to(cx + r * 0.6, cy, cx + r * 0.5, cy + r * 0.55, cx, cy + r * 0.55)
        ctx.curve_to(cx - r * 0.5, cy + r * 0.55, cx - r * 0.6, cy, cx, cy - r * 0.6)
        S.outlined(ctx, c, 1.5)
    else:
        S.circle(ctx, cx, cy, r * 0.35, c, 1.5)
        for i in range(8):
            a = i * math.pi / 4
            ctx.move_to(cx + math.cos(a) * r * 0.5, cy + math.sin(a) * r * 0.5)
            ctx.line_to(cx + math.cos(a) * r * 0.72, cy + math.sin(a) * r * 0.72)
            S.stroke(ctx, c, 2.5)


def box_back(k):
    w, h = BOX_W, BOX_H
    surf, ctx = S.new_surface(w, h)
    rim = _up(h, BOX_RIM)
    # back flap, folded up behind the rim
    S.polygon(ctx, [(10, rim), (20, rim - 8), (w - 20, rim - 8), (w - 10, rim)], S.darker(CARDBOARD, 0.05), 2.5)
    # the inside: back wall in light, the floor of the box in shade
    ctx.rectangle(4, rim, w - 8, h - rim - 4)
    S.outlined(ctx, S.vgradient(rim, h, S.lighter(CARDBOARD, 0.15), S.darker(CARDBOARD, 0.45)), LW)
    return surf


def box_front(k):
    w, h = BOX_FRONT_W, BOX_H
    surf, ctx = S.new_surface(w, h)
    x0 = (w - BOX_W) / 2.0
    top = _up(h, BOX_FRONT_TOP)
    rim = _up(h, BOX_RIM)
    # the side flaps, opened outwards
    for s in (-1, 1):
        xa = x0 + 4 if s < 0 else x0 + BOX_W - 4
        xb = xa + s * 30
        S.polygon(ctx, [(xa, top + 2), (xa, rim + 2), (xb, rim - 6), (xb, top - 10)], S.darker(CARDBOARD, 0.12), 2.5)
    # the inner side walls from the front rim back to the back rim
    for s in (-1, 1):
        xa = x0 + 4 if s < 0 else x0 + BOX_W - 4
        xi = xa + (-s) * 6
        S.polygon(ctx, [(xa, top + 2), (xa, rim + 2), (xi, rim + 2), (xi, top + 2)], S.darker(CARDBOARD, 0.3), 0)
    S.box_front(ctx, x0 + 2, top, BOX_W - 4, h - top - 4, CARDBOARD)
    ctx.move_to(x0 + 2, top + 8)
    ctx.line_to(x0 + BOX_W - 2, top + 8)
    S.stroke(ctx, S.darker(CARDBOARD, 0.3), 2)
    _box_mark(ctx, k, w / 2, top + (h - top) * 0.58, 17)
    return surf


def boxes(out):
    for k in range(4):
        _save(box_back(k), out, "boxes/%d.png" % (k + 1))
        _save(box_front(k), out, "boxes/%d.png" % (k + 5))


def boxes_bg(out):
    surf, ctx, fr = _room(200, S.rgb("#e4f3dc"))
    w = fr.w
    _window(ctx, fr.x(120), fr.y(560), 200, 120)
    _window(ctx, fr.x(560), fr.y(560), 200, 120)
    # a long packing table behind the belt; the boxes stand on it at y 129
    S.rounded_rect(ctx, fr.x(-10), fr.y(138), w + 20, 20, 6, S.shaded(P["wood"], fr.y(138), fr.y(118)))
    ctx.rectangle(-10, fr.y(118), w + 20, fr.y(96) - fr.y(118))
    S.outlined(ctx, S.darker(P["wood"], 0.25), LW)
    _belt_band(ctx, fr)
    _save(surf, out, "boxes/bg.png")


# ---- the van (van wash and street)

# The van picture is 644 x 366 so that its tyres, children at (539.72, 44) and
# (134.08, 44) in its space, sit on the tyre mud of the van-wash stage (703.1,
# 126) and (287.3, 124) when the van stands at (485.07, 264). In the street
# (scale 0.9 at (530.38, 196)) the door at (-30.75, 228) lands on the layer at
# (213, 237), beside the rear (x 241) and reachable from every box; the driver
# at (379.15, 224) sits in the middle window (x 305..455, y 165..300): the
# driver picture is 140 x 118, its lower edge on the window sill.
VAN_W, VAN_H = 644, 366
VAN_AT = (485.0703, 264)
VAN_TYRES = ((539.71814, 43.99997), (134.08441, 44))
TYRE_R = 54
DRIVER_AT = (379.15475, 223.99995)
DRIVER_W, DRIVER_H = 140, 118
WINDOW = (305, 165, 455, 300)
VAN_BODY = S.rgb("#f7fbff")
VAN_STRIPE = S.rgb("#3fc1b0")


def _van_layer(vx, vy):
    """Van space to layer in the van-wash stage."""
    return vx + VAN_AT[0] - VAN_W / 2.0, vy + VAN_AT[1] - VAN_H / 2.0


def _van_outline(ctx, m):
    """The body silhouette (without tyres), m maps van space to the picture."""
    def P_(x, y):
        return m(x, y)

    ctx.new_path()
    ctx.move_to(*P_(8, 64))
    ctx.line_to(*P_(8, 330))
    ctx.curve_to(*P_(8, 348), *P_(14, 352), *P_(32, 352))
    ctx.line_to(*P_(536, 352))
    ctx.curve_to(*P_(548, 352), *P_(552, 348), *P_(556, 340))
    ctx.line_to(*P_(624, 222))
    ctx.curve_to(*P_(628, 214), *P_(636, 208), *P_(638, 196))
    ctx.line_to(*P_(640, 70))
    ctx.curve_to(*P_(640, 56), *P_(632, 50), *P_(620, 50))
    for (tx, ty) in sorted(VAN_TYRES, reverse=True):
        ax0, ax1 = tx + 64, tx - 64
        ctx.line_to(*P_(ax0, 50))
        # the wheel arch
        steps = 16
        for i in range(steps + 1):
            a = math.pi * i / steps
            ctx.line_to(*P_(tx + 64 * math.cos(a), ty + 64 * math.sin(a) * 0.98))
        ctx.line_to(*P_(ax1, 50))
    ctx.line_to(*P_(24, 50))
    ctx.curve_to(*P_(12, 50), *P_(8, 54), *P_(8, 64))
    ctx.close_path()


def _vm(x, y):
    return x, VAN_H - y


def van(out):
    w, h = VAN_W, VAN_H
    surf, ctx = S.new_surface(w, h)
    m = _vm
    _van_outline(ctx, m)
    S.outlined(ctx, S.vgradient(m(0, 352)[1], m(0, 50)[1], S.lighter(VAN_BODY, 0.4), S.rgb("#d6e2ee")), LW)
    ctx.save()
    _van_outline(ctx, m)
    ctx.clip()
    # stripe and a darker skirt along the bottom
    ctx.rectangle(0, m(0, 150)[1], w, 34)
    S.fill(ctx, S.shaded(VAN_STRIPE, m(0, 150)[1], m(0, 116)[1]))
    ctx.rectangle(0, m(0, 86)[1], w, 40)
    S.fill(ctx, S.rgb("#b9c9d8"))
    ctx.restore()
    _van_outline(ctx, m)
    S.stroke(ctx, S.OUTLINE, LW)
    # rear door seam, tail light, handle
    ctx.move_to(*m(40, 344))
    ctx.line_to(*m(40, 88))
    S.stroke(ctx, S.darker(VAN_BODY, 0.3), 2.5)
    S.rounded_rect(ctx, *m(10, 190), 14, 44, 6, S.rgb("#ff6b5e"), 2.5)
    # the side: a big soap bubble with a shirt, and the name
    bx, by = m(170, 250)
    S.circle(ctx, bx, by, 62, S.radial(bx, by, 62, (1, 1, 1), S.rgb("#bfe6ff")), LW, S.rgb("#3b97d6"))
    S.highlight(ctx, bx - 40, by - 46, 34, 16, 0.8)
    S.garment(ctx, "tshirt", bx - 40, by - 34, 80, 70, P["pink"], 2.5)
    for (dx, dy, r) in ((72, -40, 14), (88, -12, 8), (60, 44, 10)):
        S.circle(ctx, bx + dx, by + dy, r, (1, 1, 1, 0.9), 2.2, S.rgb("#3b97d6"))
    S.text(ctx, "Sudsbury", m(170, 160)[0] + 4, m(170, 160)[1] + 2, 34, (1, 1, 1), S.rgb("#2b6f9e"))
    # windows: the driver's and the front one, following the windscreen
    x0, y0, x1, y1 = WINDOW
    S.rounded_rect(ctx, x0, m(0, y1)[1], x1 - x0, y1 - y0, 16,
                   S.vgradient(m(0, y1)[1], m(0, y0)[1], S.rgb("#d9f3ff"), S.rgb("#8fd0f0")), LW)
    S.polygon(ctx, [m(470, 300), m(560, 300), m(604, 222), m(604, 200), m(470, 200)],
              S.vgradient(m(0, 300)[1], m(0, 200)[1], S.rgb("#d9f3ff"), S.rgb("#8fd0f0")), LW)
    S.highlight(ctx, *m(316, 292), 60, 12, 0.6)
    S.highlight(ctx, *m(480, 292), 40, 10, 0.6)
    # door line of the cab, handle, mirror, headlight and bumpers
    ctx.move_to(*m(462, 330))
    ctx.line_to(*m(462, 96))
    S.stroke(ctx, S.darker(VAN_BODY, 0.3), 2.5)
    S.rounded_rect(ctx, *m(478, 186), 26, 9, 4, P["metal_dark"], 2)
    S.rounded_rect(ctx, *m(600, 256), 26, 34, 8, VAN_STRIPE, 2.5)
    S.ellipse(ctx, *m(628, 168), 12, 16, S.rgb("#fff3a8"), 2.5)
    S.rounded_rect(ctx, *m(596, 78), 48, 24, 10, P["metal_dark"], 2.5)
    S.rounded_rect(ctx, *m(2, 80), 40, 24, 10, P["metal_dark"], 2.5)
    _save(surf, out, "car/car.png")


def tyre(name):
    size = 2 * TYRE_R + 6
    surf, ctx = S.new_surface(size, size)
    c = size / 2
    S.circle(ctx, c, c, TYRE_R, S.radial(c, c, TYRE_R, S.rgb("#55505a"), S.rgb("#2f2a33")))
    S.circle(ctx, c, c, TYRE_R - 9, None, 2, S.rgb("#6e6874"))
    S.circle(ctx, c, c, 27, S.radial(c, c, 27, (1, 1, 1), P["metal"]), 3)
    for i in range(5):
        a = i * 2 * math.pi / 5
        S.circle(ctx, c + math.cos(a) * 16, c + math.sin(a) * 16, 3.5, P["metal_dark"], 1.5)
    S.circle(ctx, c, c, 7, VAN_STRIPE, 2)
    return surf


def tyres(out):
    _save(tyre("front"), out, "spa scene/car/fron-tyre.png")
    _save(tyre("back"), out, "spa scene/car/back-tyre.png")


def _splat(ctx, rnd, x, y, r, col, alpha=1.0):
    """A mud splat: a blob with a few droplets thrown around it."""
    pts = []
    n = 11
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r * rnd.uniform(0.7, 1.15)
        pts.append((x + math.cos(a) * rr, y + math.sin(a) * rr * 0.85))
    S.smooth_path(ctx, pts, True, 0.6)
    S.set_source(ctx, (*col, alpha))
    ctx.fill()
    for _ in range(4):
        a = rnd.uniform(0, 2 * math.pi)
        d = r * rnd.uniform(1.25, 1.7)
        S.circle(ctx, x + math.cos(a) * d, y + math.sin(a) * d, r * rnd.uniform(0.12, 0.22), (*col, alpha), 0)


MUD = S.rgb("#8a5a36")
DUST = S.rgb("#b59a7a")


def _on_van(w, h, cx, cy):
    """A picture centred at (cx, cy) on the van-wash layer, clipped to the
    van's body; m maps van space into it."""
    fr = Frame(w, h, cx, cy)
    surf, ctx = S.new_surface(w, h)

    def m(vx, vy):
        return fr.pt(*_van_layer(vx, vy))

    _van_outline(ctx, m)
    ctx.clip()
    return surf, ctx, m


# The dust lies on the body: 710 x 380 centred at (454.65, 278), 30 left of the
# van's centre, so the body silhouette is drawn shifted inside it.
def car_dust(out):
    surf, ctx, m = _on_van(710, 380, 454.64783, 278.00003)
    rnd = S.rng(41)
    _van_outline(ctx, m)
    ctx.set_source_rgba(*DUST, 0.45)
    ctx.fill()
    for _ in range(140):
        x, y = m(rnd.uniform(10, 640), rnd.uniform(50, 352))
        S.circle(ctx, x, y, rnd.uniform(3, 12), (*S.darker(DUST, 0.2), 0.45), 0)
    for _ in range(30):
        x, y = m(rnd.uniform(20, 620), rnd.uniform(60, 340))
        ctx.move_to(x, y)
        ctx.line_to(x + rnd.uniform(-30, 30), y + rnd.uniform(-6, 6))
        S.stroke(ctx, (*S.darker(DUST, 0.3), 0.35), 3)
    _save(surf, out, "spa scene/car/car-dust.png")


# Body mud: 620 x 330 centred at (485.07, 272), splashed up from the wheels.
def car_mud(out):
    surf, ctx, m = _on_van(620, 330, 485.07056, 271.99997)
    rnd = S.rng(7)
    for _ in range(26):
        vx = rnd.uniform(20, 630)
        vy = rnd.uniform(52, 150) if rnd.random() < 0.7 else rnd.uniform(150, 320)
        x, y = m(vx, vy)
        _splat(ctx, rnd, x, y, rnd.uniform(10, 26), MUD, 0.92)
    # a muddy band along the sill
    ctx.move_to(*m(0, 60))
    for i in range(17):
        vx = i * 40
        ctx.line_to(*m(vx + 20, 84 + rnd.uniform(-8, 10)))
    ctx.line_to(*m(660, 40))
    ctx.line_to(*m(0, 40))
    ctx.close_path()
    S.set_source(ctx, (*MUD, 0.9))
    ctx.fill()
    _save(surf, out, "spa scene/car/car-mud.png")


def tyre_mud(out):
    w, h = 124, 118
    surf, ctx = S.new_surface(w, h)
    rnd = S.rng(3)
    c = (w / 2, h / 2)
    ctx.save()
    S.ellipse_path(ctx, c[0], c[1], TYRE_R + 4, TYRE_R + 2)
    S.ellipse_path(ctx, c[0], c[1], 22, 22)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    S.set_source(ctx, (*MUD, 0.9))
    ctx.fill()
    ctx.restore()
    for _ in range(9):
        a = rnd.uniform(0, 2 * math.pi)
        d = rnd.uniform(26, 48)
        _splat(ctx, rnd, c[0] + math.cos(a) * d, c[1] + math.sin(a) * d * 0.9, rnd.uniform(7, 13),
               S.darker(MUD, 0.15), 0.95)
    _save(surf, out, "spa scene/car/tyre-mud.png")


# ---- van-wash stage: scenery, tools, buttons

def spa_bg(out):
    """The wash yard; transparent above the hedge so the sky (z 0 behind it)
    and the clouds drifting at y 490..590 show through."""
    w, h = 960, 640
    fr = Frame(w, h, w / 2, h / 2)
    surf, ctx = S.new_surface(w, h)
    rnd = S.rng(11)
    C.hills(ctx, w, h, [(360, 26, P["grass"], 2.2), (300, 18, S.rgb("#7cc95e"), 3.1)], rnd)
    # the wash portal around the van: two pillars and a beam with the sign,
    # the beam between the van's roof (y 447) and the clouds
    for x in (128, 842):
        S.rounded_rect(ctx, fr.x(x - 20), fr.y(470), 40, fr.y(200) - fr.y(470), 10,
                       S.hgradient(fr.x(x - 20), fr.x(x + 20), P["metal"], P["metal_dark"]))
        for i in range(4):
            S.circle(ctx, fr.x(x), fr.y(430 - i * 60), 7, S.rgb("#8fd0f0"), 2.5)
    S.rounded_rect(ctx, fr.x(100), fr.y(496), 770, 40, 14, S.shaded(P["blue"], fr.y(496), fr.y(456)))
    S.text(ctx, "Sudsbury Wash", fr.x(485), fr.y(476), 28, (1, 1, 1), S.rgb("#2b6f9e"))
    for (x, r) in ((150, 12), (176, 8), (800, 12), (824, 7)):
        S.circle(ctx, fr.x(x), fr.y(476), r, (1, 1, 1, 0.9), 2.2, S.rgb("#3b97d6"))
    for x in (120, 840, 900):
        C.bush(ctx, fr.x(x), fr.y(236), 110, S.rgb("#5fae4a"))
    # the wash pad: blue tiles with a drain, and puddles
    ctx.rectangle(0, fr.y(214), w, fr.y(0) - fr.y(214))
    S.outlined(ctx, S.vgradient(fr.y(214), h, S.rgb("#d7eef8"), S.rgb("#a9d3ea")), LW)
    for i in range(-8, 20):
        ctx.move_to(fr.x(480 + i * 70 * 0.45), fr.y(214))
        ctx.line_to(fr.x(480 + i * 70), fr.y(0))
        S.stroke(ctx, S.rgb("#9cc8df"), 2)
    for y in (170, 118, 58):
        ctx.move_to(0, fr.y(y))
        ctx.line_to(w, fr.y(y))
        S.stroke(ctx, S.rgb("#9cc8df"), 2)
    S.rounded_rect(ctx, fr.x(380), fr.y(40), 200, 18, 8, S.rgb("#7a8895"), 2.5)
    for i in range(9):
        ctx.move_to(fr.x(392 + i * 22), fr.y(36))
        ctx.line_to(fr.x(392 + i * 22), fr.y(26))
        S.stroke(ctx, S.OUTLINE, 2.5)
    for (x, y, rx) in ((150, 60, 70), (840, 90, 60), (700, 30, 50)):
        S.ellipse(ctx, fr.x(x), fr.y(y), rx, rx * 0.22, (*S.rgb("#8fd0f0"), 0.7), 0)
        S.highlight(ctx, fr.x(x - rx * 0.5), fr.y(y + 4), rx * 0.5, 4, 0.7)
    _save(surf, out, "spa scene/bg.png")


def bird(frame):
    """Facing right; the stage mirrors it as it flies to the left."""
    w, h = 72, 54
    surf, ctx = S.new_surface(w, h)
    col = S.rgb("#ff9f43")
    up = frame == 1

    def wing():
        ctx.save()
        ctx.translate(32, 28)
        ctx.rotate(math.radians(-55 if up else 50))
        S.ellipse(ctx, -14, 0, 18, 8, S.darker(col, 0.12), 2.5)
        ctx.restore()

    if up:
        wing()
    S.polygon(ctx, [(14, 28), (3, 21), (5, 37), (15, 35)], S.darker(col, 0.2), 2.5)
    S.ellipse(ctx, 34, 31, 21, 13, S.shaded(col, 18, 44), 2.5)
    S.circle(ctx, 54, 24, 11, col, 2.5)
    S.polygon(ctx, [(63, 21), (71, 25), (63, 29)], P["yellow"], 2)
    S.dot_eye(ctx, 57, 22, 2.8)
    if not up:
        wing()
    return surf


def birds(out):
    _save(bird(1), out, "spa scene/bird ani/1.png")
    _save(bird(2), out, "spa scene/bird ani/2.png")


def _dryer_shape(ctx, ox, oy, k, lw=LW):
    """A blow-dryer, nozzle to the right, in a 300 x 260 frame scaled by k."""
    def pt(x, y):
        return ox + x * k, oy + y * k
    # handle
    ctx.move_to(*pt(120, 120))
    ctx.line_to(*pt(96, 236))
    ctx.curve_to(*pt(94, 250), *pt(142, 252), *pt(146, 238))
    ctx.line_to(*pt(170, 122))
    ctx.close_path()
    S.outlined(ctx, S.shaded(P["purple"], oy + 120 * k, oy + 250 * k), lw)
    # body and nozzle
    S.rounded_rect(ctx, *pt(190, 52), 90 * k, 62 * k, 12 * k, S.shaded(P["metal"], oy + 52 * k, oy + 114 * k), lw)
    S.circle(ctx, *pt(130, 84), 72 * k, S.radial(*pt(130, 84), 72 * k, S.lighter(P["pink"], 0.4), P["pink"]), lw)
    S.circle(ctx, *pt(130, 84), 40 * k, S.rgb("#fce4f0"), lw)
    for i in range(6):
        a = i * math.pi / 3
        ctx.move_to(*pt(130 + math.cos(a) * 10, 84 + math.sin(a) * 10))
        ctx.line_to(*pt(130 + math.cos(a) * 34, 84 + math.sin(a) * 34))
        S.stroke(ctx, S.darker(P["pink"], 0.2), 4 * k)
    S.rounded_rect(ctx, *pt(276, 44), 18 * k, 78 * k, 8 * k, P["metal_dark"], lw)
    S.rounded_rect(ctx, *pt(120, 170), 36 * k, 20 * k, 8 * k, P["yellow"], lw * 0.8)
    S.highlight(ctx, *pt(84, 26), 60 * k, 20 * k, 0.55)


def _shower_shape(ctx, ox, oy, k, lw=LW):
    def pt(x, y):
        return ox + x * k, oy + y * k
    # the hose, curling down from the handle
    def hose():
        ctx.move_to(*pt(150, 170))
        ctx.curve_to(*pt(120, 230), *pt(40, 220), *pt(50, 280))
        ctx.line_to(*pt(60, 300))

    _tube(ctx, hose, P["metal"], 10 * k)
    # handle up to the head at the top right
    ctx.move_to(*pt(140, 186))
    ctx.line_to(*pt(236, 60))
    ctx.line_to(*pt(258, 78))
    ctx.line_to(*pt(166, 200))
    ctx.close_path()
    S.outlined(ctx, S.shaded(P["blue"], oy + 60 * k, oy + 200 * k), lw)
    S.ellipse(ctx, *pt(256, 46), 36 * k, 28 * k, S.radial(*pt(256, 46), 36 * k, (1, 1, 1), P["metal"]), lw)
    ctx.save()
    ctx.translate(*pt(256, 46))
    # the holes face the side the spray leaves from (left once mirrored)
    ctx.rotate(math.radians(75))
    S.ellipse(ctx, 0, -10 * k, 30 * k, 12 * k, S.rgb("#dff3ff"), lw * 0.8)
    for i in range(-2, 3):
        S.circle(ctx, i * 10 * k, -10 * k, 2.4 * k, S.rgb("#3b97d6"), 0)
    ctx.restore()
    S.highlight(ctx, *pt(190, 96), 20 * k, 40 * k, 0.45)


def _brush_shape(ctx, ox, oy, k, lw=LW):
    def pt(x, y):
        return ox + x * k, oy + y * k
    for i in range(9):
        x = 16 + i * 15
        S.rounded_rect(ctx, *pt(x, 62), 8 * k, 40 * k, 4 * k, S.rgb("#ffd93d"), lw * 0.6)
    S.rounded_rect(ctx, *pt(6, 36), 138 * k, 34 * k, 14 * k, S.shaded(P["wood"], oy + 36 * k, oy + 70 * k), lw)
    def grip():
        ctx.move_to(*pt(40, 38))
        ctx.curve_to(*pt(40, 4), *pt(110, 4), *pt(110, 38))

    _tube(ctx, grip, P["red"], 10 * k)
    S.highlight(ctx, *pt(20, 40), 60 * k, 8 * k, 0.5)


def _sponge_shape(ctx, ox, oy, k, lw=LW):
    def pt(x, y):
        return ox + x * k, oy + y * k
    S.rounded_rect(ctx, *pt(6, 30), 118 * k, 54 * k, 16 * k, S.rgb("#5fd36a"), lw)
    S.rounded_rect(ctx, *pt(6, 8), 118 * k, 40 * k, 16 * k, S.shaded(P["yellow"], oy + 8 * k, oy + 48 * k), lw)
    for (x, y, r) in ((30, 22, 5), (56, 30, 4), (84, 20, 6), (104, 34, 4), (44, 38, 3)):
        S.circle(ctx, *pt(x, y), r * k, S.darker(P["yellow"], 0.15), 0)
    S.highlight(ctx, *pt(16, 12), 40 * k, 8 * k, 0.6)


def _cloth_shape(ctx, ox, oy, k, lw=LW):
    def pt(x, y):
        return ox + x * k, oy + y * k
    col = S.rgb("#f58bbf")
    S.smooth_path(ctx, [pt(10, 30), pt(70, 10), pt(132, 24), pt(126, 92), pt(64, 102), pt(14, 88)], True, 0.35)
    S.outlined(ctx, S.shaded(col, oy + 10 * k, oy + 100 * k), lw)
    S.polygon(ctx, [pt(14, 88), pt(64, 102), pt(50, 70)], S.darker(col, 0.15), lw * 0.8)
    for i in range(4):
        ctx.move_to(*pt(30 + i * 22, 30 - i * 2))
        ctx.line_to(*pt(36 + i * 22, 80 - i * 2))
        S.stroke(ctx, S.lighter(col, 0.45), 4 * k)


# Tools start off-screen right and park at the right edge. The blow-dryer is
# held 250 right and 200 below the finger and parks at (932.96, 6), so its
# nozzle (top left once mirrored) points back at the finger and its top shows
# above the bottom edge at the parking spot; the shower likewise (200, -200),
# with its head at the top right of the unmirrored picture, where the water
# emitter sits at (0.05 w, 0.92 h) once mirrored.
TOOLS = (  # picture, shape, size
    ("dryer.png", _dryer_shape, 300, 260),
    ("shawer.png", _shower_shape, 300, 300),
    ("tyre-cleaner.png", _brush_shape, 150, 110),
    ("sponge.png", _sponge_shape, 130, 92),
    ("clothe.png", _cloth_shape, 140, 110),
)


def tools(out):
    for name, shape, w, h in TOOLS:
        surf, ctx = S.new_surface(w, h)
        shape(ctx, 0, 0, 1)
        _save(surf, out, "spa scene/tools/" + name)


def tool_buttons(out):
    """Round tool buttons, 92 across so the 1.1 pulse keeps them 104 apart.
    Their numbers: 1 blow-dryer, 2 sponge, 3 shower, 4 tyre cleaner, 5 cloth."""
    def icon(shape, w, h, flip=False, x0=0, y0=0):
        def draw(ctx, cx, cy, r):
            k = 1.45 * r / max(w, h)
            ctx.save()
            S.ellipse_path(ctx, cx, cy, r * 0.88, r * 0.88)
            ctx.clip()
            if flip:
                ctx.translate(cx, 0)
                ctx.scale(-1, 1)
                ctx.translate(-cx, 0)
            shape(ctx, cx - (x0 + w / 2) * k, cy - (y0 + h / 2) * k, k, LW * 0.7)
            ctx.restore()
        return draw

    buttons = {
        1: (P["pink"], icon(_dryer_shape, 300, 260, True)),
        2: (P["yellow"], icon(_sponge_shape, 130, 92)),
        3: (P["blue"], icon(_shower_shape, 180, 190, True, 110, 8)),
        4: (P["orange"], icon(_brush_shape, 150, 110)),
        5: (P["purple"], icon(_cloth_shape, 140, 110)),
    }
    for n, (col, draw) in buttons.items():
        _save(PR.round_button(92, S.lighter(col, 0.25), draw), out, "spa scene/buttons/%d.png" % n)


def spa_sky_clouds(out):
    _save(C.sky(), out, "spa scene/sky.png")
    _save(C.cloud_picture(0), out, "spa scene/cloud-1.png")
    _save(C.cloud_picture(1, True), out, "spa scene/cloud-2.png")


# ---- the street (box collecting and delivery)

# The street is one long picture cut in two: "last scene/1.png" (1917 x 652)
# centred at (958.31, 326) spans street x 0..1917 with its bottom on the
# screen's; "last scene/2.png" (1924 x 640) sits at (2878.31, 320) in the
# first's space, so it covers street x 1916.31..3840.31 with the same bottom
# and overlaps the first by 0.7: no gap at the seam. At the last stop (street
# at x -1904.51) its right edge is at 977.5 on the layer, past the screen's.
# Both halves are drawn from one scene of street coordinates, so everything
# runs on across the seam. The sky picture (behind, z 0) covers y 328 and up:
# below that the street is opaque everywhere.
STREET1 = (1917, 652, 0.0)
STREET2 = (1924, 640, 1916.31)
SKY_BOTTOM = 328
ROAD_TOP, KERB_TOP, WALK_TOP = 96, 106, 168
CUSTOMERS = ((147.60538, 307.99994), (950.42224, 265.99997), (2324.507, 273.99997), (2993.5215, 281.99994))
BOX_HOMES = ((59.71817, 409.9999), (876.05615, 346), (2234.9302, 343.99994), (2917.7463, 380.00006))
CLOSE_W, CLOSE_H = 108, 94
CLOSE_SCALE = 0.7
HOUSES = (  # centre x, width, wall, roof
    (210, 330, S.rgb("#ffd0dc"), P["red"]),
    (610, 300, S.rgb("#fff0b8"), S.rgb("#7a6ff0")),
    (1010, 340, S.rgb("#d8f0c8"), S.rgb("#e0524f")),
    (1430, 300, S.rgb("#d6ecff"), P["orange"]),
    (1830, 320, S.rgb("#f3dcff"), P["teal"]),
    (2290, 340, S.rgb("#cdeefc"), S.rgb("#f58bbf")),
    (2700, 300, S.rgb("#ffe3c4"), P["blue"]),
    (3080, 330, S.rgb("#e6f7d2"), S.rgb("#a77be0")),
    (3500, 320, S.rgb("#ffd8cc"), P["green"]),
)


def _house(ctx, m, cx, w, wall, roof, rnd):
    x0, x1 = cx - w / 2, cx + w / 2
    base, top = WALK_TOP + 14, 372 + rnd.uniform(-10, 16)
    peak = top + 92 + rnd.uniform(-8, 14)
    # chimney behind the roof
    S.rounded_rect(ctx, *m(x1 - 80, peak - 10), 30, 60, 4, S.darker(wall, 0.35))
    ctx.rectangle(*m(x0, top), w, top - base)
    S.outlined(ctx, S.vgradient(m(0, top)[1], m(0, base)[1], S.lighter(wall, 0.3), wall), LW)
    S.polygon(ctx, [m(x0 - 22, top - 6), m(cx, peak), m(x1 + 22, top - 6)],
              S.vgradient(m(0, peak)[1], m(0, top)[1], S.lighter(roof, 0.15), S.darker(roof, 0.1)))
    for i in range(4):
        y = top + 14 + i * 18
        half = (peak - y) / (peak - top + 6) * (w / 2 + 22)
        ctx.move_to(*m(cx - half + 6, y))
        ctx.line_to(*m(cx + half - 6, y))
        S.stroke(ctx, S.darker(roof, 0.2), 2)
    S.circle(ctx, *m(cx, top + 46), 16, S.rgb("#d9f3ff"))
    # door and windows
    S.rounded_rect(ctx, *m(cx - 28, base + 118), 56, 118, 10, S.shaded(S.darker(roof, 0.1), 0, 1000))
    S.circle(ctx, *m(cx + 16, base + 58), 4, P["yellow"], 2)
    S.rounded_rect(ctx, *m(cx - 42, base + 130), 84, 16, 6, S.darker(roof, 0.25))
    for wx in (x0 + w * 0.2, x1 - w * 0.2):
        for (wy, wh) in ((base + 170, 70),):
            glass = S.vgradient(m(0, wy)[1], m(0, wy - wh)[1], S.rgb("#e6f7ff"), S.rgb("#8fd0f0"))
            S.rounded_rect(ctx, *m(wx - 30, wy), 60, wh, 8, glass)
            ctx.move_to(*m(wx, wy))
            ctx.line_to(*m(wx, wy - wh))
            S.stroke(ctx, S.OUTLINE, 2.5)
            S.rounded_rect(ctx, *m(wx - 36, wy - wh + 2), 72, 10, 4, P["white"], 2.5)
            C.flower(ctx, *m(wx - 18, wy - wh + 10), 4, P["pink"])
            C.flower(ctx, *m(wx + 18, wy - wh + 10), 4, P["yellow"])


def _pillar(ctx, m, x, top):
    """A garden-gate pillar; its cap carries the customer's box."""
    S.rounded_rect(ctx, *m(x - 36, top - 12), 72, top - 12 - (WALK_TOP - 6), 4, S.shaded(S.rgb("#e7a07a"), 0, 1000))
    for i, y in enumerate(range(int(WALK_TOP), int(top - 14), 18)):
        ctx.move_to(*m(x - 34, y))
        ctx.line_to(*m(x + 34, y))
        S.stroke(ctx, S.darker(S.rgb("#e7a07a"), 0.25), 2)
        off = 0 if i % 2 else 18
        for bx in range(int(x - 34 + off), int(x + 34), 36):
            ctx.move_to(*m(bx, y))
            ctx.line_to(*m(bx, y + 18))
            S.stroke(ctx, S.darker(S.rgb("#e7a07a"), 0.25), 2)
    S.rounded_rect(ctx, *m(x - 44, top), 88, 14, 5, S.shaded(P["metal"], 0, 1000), LW)


def _street_scene(ctx, m, x_from, x_to):
    """The whole street in street coordinates; m maps them into a picture."""
    # far hedge and trees: opaque well above the sky's lower edge
    ctx.rectangle(*m(x_from - 10, SKY_BOTTOM + 40), x_to - x_from + 20, SKY_BOTTOM + 40 - WALK_TOP + 10)
    S.fill(ctx, S.rgb("#7cc95e"))
    x = x_from - 60 - ((x_from - 60) % 70)
    while x < x_to + 80:
        green = S.rgb("#6fbf55") if int(x) % 140 else S.rgb("#5fae4a")
        C.bush(ctx, *m(x, SKY_BOTTOM + 40 + (x * 37 % 23) - 10), 120, green)
        x += 70
    tree = C.tree()
    for tx in range(-100, 3900, 400):
        px, py = m(tx + 200, 560)
        ctx.set_source_surface(tree, px - 110, py)
        ctx.paint()
    for (cx, w, wall, roof) in HOUSES:
        if cx + w / 2 + 40 > x_from and cx - w / 2 - 40 < x_to:
            _house(ctx, m, cx, w, wall, roof, S.rng(int(cx)))
    # picket fence along the front gardens
    y0, y1 = WALK_TOP - 2, WALK_TOP + 44
    ctx.rectangle(*m(x_from - 10, y1 - 16), x_to - x_from + 20, 8)
    S.outlined(ctx, P["white"], 2.5)
    for px in range(int(x_from) - int(x_from) % 24 - 24, int(x_to) + 24, 24):
        S.polygon(ctx, [m(px - 8, y0), m(px - 8, y1), m(px, y1 + 8), m(px + 8, y1), m(px + 8, y0)], P["white"], 2.5)
    # sidewalk, kerb and road
    ctx.rectangle(*m(x_from - 10, WALK_TOP), x_to - x_from + 20, WALK_TOP - KERB_TOP)
    S.outlined(ctx, S.vgradient(m(0, WALK_TOP)[1], m(0, KERB_TOP)[1], S.rgb("#efe2cc"), S.rgb("#dccbb0")), LW)
    for px in range(int(x_from) - int(x_from) % 60 - 60, int(x_to) + 60, 60):
        ctx.move_to(*m(px, WALK_TOP))
        ctx.line_to(*m(px - 14, KERB_TOP))
        S.stroke(ctx, S.rgb("#c9b696"), 2)
    ctx.rectangle(*m(x_from - 10, KERB_TOP), x_to - x_from + 20, KERB_TOP - ROAD_TOP)
    S.outlined(ctx, P["metal"], LW)
    ctx.rectangle(*m(x_from - 10, ROAD_TOP), x_to - x_from + 20, ROAD_TOP + 10)
    S.fill(ctx, S.vgradient(m(0, ROAD_TOP)[1], m(0, 0)[1], S.rgb("#7b828d"), S.rgb("#5d636c")))
    for px in range(int(x_from) - int(x_from) % 120 - 120, int(x_to) + 120, 120):
        S.rounded_rect(ctx, *m(px, 16), 64, 8, 4, (1, 1, 1, 0.85), 0)
    # lamp posts between the houses, clear of the customers and their boxes
    for lx in (420, 1230, 1640, 2050, 2510, 3290, 3700):
        S.rounded_rect(ctx, *m(lx - 5, 330), 10, 330 - WALK_TOP + 20, 4, S.rgb("#4a505b"), 2.5)
        S.rounded_rect(ctx, *m(lx - 18, 350), 36, 24, 8, S.rgb("#fff3a8"), LW)
        S.rounded_rect(ctx, *m(lx - 22, 356), 44, 8, 4, S.rgb("#4a505b"), 2.5)
    for (bx, by) in BOX_HOMES:
        _pillar(ctx, m, bx, by - CLOSE_H * CLOSE_SCALE / 2.0 - 1)


def street_halves(out):
    for i, (w, h, x0) in enumerate((STREET1, STREET2)):
        surf, ctx = S.new_surface(w, h)

        def m(sx, sy, x0=x0, h=h):
            return sx - x0, h - sy

        _street_scene(ctx, m, x0, x0 + w)
        _save(surf, out, "last scene/%d.png" % (i + 1))


def street_sky(out):
    # seen only from y 328 up: its lower half, pale towards the roofs
    _save(C.sky(960, 640, S.rgb("#3fa3e6"), S.rgb("#e2f5ff")), out, "last scene/clouds/sky.png")


# ---- people: the driver and customers 2 to 4

def _eyes_under(ctx, f):
    """Eyes painted beneath a figure's eye openings, for pictures that carry
    no separate eye parts."""
    ctx.save()
    f.head(ctx)
    ctx.set_operator(cairo.OPERATOR_DEST_OVER)
    for s in (-1, 1):
        S.circle(ctx, s * F.EYE_DX - 2.0, -1.0, 2.0, (1, 1, 1), 0)
        S.ellipse(ctx, s * F.EYE_DX, 2.0, 4.0, 5.0, S.OUTLINE, 0)
        S.ellipse(ctx, s * F.EYE_DX, 2.0, 6.6, 8.0, S.rgb("#4a3524"), 0)
        S.ellipse(ctx, s * F.EYE_DX, 0, F.HOLE_RX * 1.3, F.HOLE_RY * 1.25, (1, 1, 1), 0)
    ctx.restore()


# the street's faces carry their mouths a little lower than the shell's
_calm_mouth = functools.partial(F.calm_mouth, dy=35.0, width=24.0, depth=9.0)
_happy_mouth = functools.partial(F.happy_mouth, dy=37.0, width=26.0)


CUSTOMER2 = {  # a boy in a striped blue shirt
    "skin": P["skin_dark"], "hair": P["hair_black"], "hair_style": "short",
    "shirt": S.rgb("#4f9df0"), "emblem": "stripes", "pants": S.rgb("#3a5fb0"), "shoes": P["red"],
}
CUSTOMER3 = {  # a girl with pigtails in a pink dress
    "skin": P["skin"], "hair": P["hair_brown"], "hair_style": "pigtails", "skirt": True,
    "shirt": S.rgb("#f58bbf"), "pants": S.rgb("#f58bbf"), "shoes": P["purple"], "bow": P["yellow"],
}
CUSTOMER4 = {  # a boy with fair spiky hair in orange and dungarees
    "skin": P["skin"], "hair": P["hair_blond"], "hair_style": "spiky",
    "shirt": P["orange"], "overalls": S.rgb("#3fc1b0"), "pants": S.rgb("#3fc1b0"), "shoes": S.rgb("#6b3f22"),
}

# Each customer stands on the sidewalk with the box's pillar just left of the
# face. Customer 4's eye ball and lens sit at (80, 224) in its picture, so its
# picture is 146 x 280 with the eyes there; customers 2 and 3 carry their own
# eyes, their faces set right of the picture's middle to clear their boxes.
CUSTOMER_PICS = {
    2: (CUSTOMER2, 200, 312, 122, 252.5, 0.77, ("character2/boy1.png", "character2/boy2.png")),
    3: (CUSTOMER3, 200, 310, 106, 249.0, 0.76, ("character3/girl1.png", "character3/girl2.png")),
    4: (CUSTOMER4, 146, 280, 79.999756, 223.99991, 0.7, ("character4/boy1.png", "character4/boy2.png")),
}


def customer(n, happy):
    look, w, h, ex, ey_up, k, _paths = CUSTOMER_PICS[n]
    f = F.Face(ex, h - ey_up, k)
    surf, ctx = S.new_surface(w, h)
    pose = "wave" if happy else "down"
    # legs shortened like customer 1's, so that the figure fits its picture
    leg_end = (ey_up - 5) / k - 14
    F.figure(ctx, f, look, pose, pose, torso_end=min(215, leg_end - 90), leg_end=leg_end,
             mouth=_happy_mouth if happy else _calm_mouth)
    if n != 4:
        _eyes_under(ctx, f)
    return surf


def customers(out):
    for n, (look, w, h, ex, ey_up, k, paths) in CUSTOMER_PICS.items():
        _save(customer(n, False), out, "characters/" + paths[0])
        _save(customer(n, True), out, "characters/" + paths[1])
    k = CUSTOMER_PICS[4][5]
    _save(F.eye_ball(k, 0, 48, 28), out, "characters/character4/eyeBall.png")
    _save(F.lens(k, 0, 48, 28), out, "characters/character4/lense.png")


def driver(look):
    """The chosen child at the van's window: head and shoulders, waving, the
    lower edge on the sill."""
    w, h = DRIVER_W, DRIVER_H
    surf, ctx = S.new_surface(w, h)
    f = F.Face(w / 2, 54, 0.64)
    F.figure(ctx, f, look, "down", "wave", mouth=_happy_mouth)
    _eyes_under(ctx, f)
    return surf


def drivers(out):
    _save(driver(F.KID1), out, "characterincar/1.png")
    _save(driver(F.KID2), out, "characterincar/2.png")


def close_box(k):
    """A taped-up box, 108 x 94, shown at 0.7 beside its customer."""
    w, h = CLOSE_W, CLOSE_H
    surf, ctx = S.new_surface(w, h)
    top = 26
    S.polygon(ctx, [(4, top), (22, 4), (w - 4, 4), (w - 20, top)], S.lighter(CARDBOARD, 0.2))
    S.polygon(ctx, [(w - 20, top), (w - 4, 4), (w - 4, h - 22), (w - 20, h - 4)], S.darker(CARDBOARD, 0.18))
    S.box_front(ctx, 4, top, w - 24, h - top - 4, CARDBOARD)
    S.polygon(ctx, [(w / 2 - 16, top), (w / 2, 4), (w / 2 + 12, 4), (w / 2 - 4, top)],
              S.lighter(CARDBOARD, 0.45), 2)
    _box_mark(ctx, k, (w - 20) / 2 + 2, top + (h - top) * 0.55, 15)
    return surf


def close_boxes(out):
    for k in range(4):
        _save(close_box(k), out, "close boxes/%d.png" % (k + 1))


PICTURES = (
    ironing_bg, iron, ironing_belt,
    belt_strip, belt_base, belt_roller, hanger, clip, rack_cloths, packing_bg,
    boxes, boxes_bg,
    spa_bg, spa_sky_clouds, birds, tools, tool_buttons, van, tyres, car_dust, car_mud, tyre_mud,
    street_halves, street_sky, customers, drivers, close_boxes,
)


def make_all(out_dir):
    for draw in PICTURES:
        draw(out_dir)
