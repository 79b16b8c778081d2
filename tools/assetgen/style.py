# The one cartoon style of every generated picture: palette, outlines, shapes,
# faces, clouds and the twelve garment kinds. Coordinates are cairo's (y down).
import math
import os
import random

import cairo

OUTLINE = (0.22, 0.16, 0.20)
LINE_W = 3.5
THIN_W = 2.0
FONT_FACE = "Comic Neue"


def rgb(hexstr):
    h = hexstr.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


PALETTE = {
    "sky": rgb("#9ad8f5"),
    "sky_top": rgb("#5fb8ee"),
    "cloud": rgb("#ffffff"),
    "grass": rgb("#8ed36b"),
    "grass_dark": rgb("#5fae4a"),
    "sun": rgb("#ffd23f"),
    "sun_ray": rgb("#ffe98a"),
    "water": rgb("#6cc6f0"),
    "water_dark": rgb("#3b97d6"),
    "foam": rgb("#f4fbff"),
    "wall": rgb("#fbe7c6"),
    "wall_dark": rgb("#efcf9e"),
    "floor": rgb("#d9b48a"),
    "floor_dark": rgb("#b98f64"),
    "wood": rgb("#c98b52"),
    "wood_dark": rgb("#9b6434"),
    "metal": rgb("#d5dde4"),
    "metal_dark": rgb("#93a1ad"),
    "machine": rgb("#f2f6fa"),
    "machine_shade": rgb("#c6d3de"),
    "glass": rgb("#b8e4f7"),
    "red": rgb("#f0625d"),
    "orange": rgb("#ff9f43"),
    "yellow": rgb("#ffd93d"),
    "green": rgb("#6fcf6a"),
    "teal": rgb("#3fc1b0"),
    "blue": rgb("#4f9df0"),
    "navy": rgb("#3a5fb0"),
    "purple": rgb("#a77be0"),
    "pink": rgb("#f58bbf"),
    "brown": rgb("#a8714a"),
    "skin": rgb("#ffd6b0"),
    "skin_dark": rgb("#8d5a3b"),
    "skin_tan": rgb("#e8b287"),
    "hair_brown": rgb("#6b3f22"),
    "hair_black": rgb("#2d2430"),
    "hair_blond": rgb("#f2c14e"),
    "hair_red": rgb("#d2602f"),
    "white": (1.0, 1.0, 1.0),
    "black": OUTLINE,
    "shadow": (0.0, 0.0, 0.0),
    "lip": rgb("#e8546a"),
    "cheek": rgb("#ff9aa8"),
}

# Garment n of the colour set wears COLOUR_SET[n - 1].
COLOUR_SET = [
    rgb("#f0625d"),  # red
    rgb("#ff9f43"),  # orange
    rgb("#ffd93d"),  # yellow
    rgb("#6fcf6a"),  # green
    rgb("#3fc1b0"),  # teal
    rgb("#4f9df0"),  # blue
    rgb("#7a6ff0"),  # indigo
    rgb("#a77be0"),  # purple
    rgb("#f58bbf"),  # pink
    rgb("#e0524f"),  # crimson
    rgb("#2fb4e8"),  # sky blue
    rgb("#8fd14f"),  # lime
]
WHITE_FILL = rgb("#fbfdff")
WHITE_SHADE = rgb("#d6e2ee")
WHITE_TRIM = rgb("#bcd0e4")

# Garment n of either set is GARMENTS[n - 1].
GARMENTS = [
    "shirt", "tshirt", "trousers", "dress", "skirt", "socks",
    "shorts", "sweater", "cap", "towel", "scarf", "pyjamas",
]


def garment_kind(n):
    return GARMENTS[(n - 1) % len(GARMENTS)]


def garment_colour(n, white=False):
    return WHITE_FILL if white else COLOUR_SET[(n - 1) % len(COLOUR_SET)]


def mix(a, b, t):
    return tuple(a[i] * (1 - t) + b[i] * t for i in range(3))


def lighter(c, t=0.35):
    return mix(c, (1.0, 1.0, 1.0), t)


def darker(c, t=0.25):
    return mix(c, (0.0, 0.0, 0.0), t)


def rng(seed):
    """A fixed-seed random source, so every run draws the same picture."""
    return random.Random(seed)


# ---- surfaces


def new_surface(w, h):
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, int(w), int(h))
    ctx = cairo.Context(surf)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    return surf, ctx


def save(surface, out, relpath):
    path = os.path.join(out, relpath)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    surface.flush()
    surface.write_to_png(path)
    return path


# ---- fills and strokes


def set_source(ctx, fill):
    if isinstance(fill, cairo.Pattern):
        ctx.set_source(fill)
    elif len(fill) == 4:
        ctx.set_source_rgba(*fill)
    else:
        ctx.set_source_rgb(*fill)


def outlined(ctx, fill, line_w=LINE_W, outline=OUTLINE):
    """Fills the current path and strokes it with the dark cartoon outline."""
    if fill is not None:
        set_source(ctx, fill)
        ctx.fill_preserve()
    if line_w and outline is not None:
        ctx.set_line_width(line_w)
        set_source(ctx, outline)
        ctx.stroke()
    else:
        ctx.new_path()


def stroke(ctx, colour=OUTLINE, line_w=LINE_W):
    ctx.set_line_width(line_w)
    set_source(ctx, colour)
    ctx.stroke()


def fill(ctx, colour):
    set_source(ctx, colour)
    ctx.fill()


def vgradient(y0, y1, c0, c1):
    pat = cairo.LinearGradient(0, y0, 0, y1)
    pat.add_color_stop_rgb(0, *c0[:3])
    pat.add_color_stop_rgb(1, *c1[:3])
    return pat


def hgradient(x0, x1, c0, c1):
    pat = cairo.LinearGradient(x0, 0, x1, 0)
    pat.add_color_stop_rgb(0, *c0[:3])
    pat.add_color_stop_rgb(1, *c1[:3])
    return pat


def shaded(colour, y0, y1, amount=0.18):
    """Soft top-light shading: a little lighter at y0, a little darker at y1."""
    return vgradient(y0, y1, lighter(colour, amount), darker(colour, amount * 0.7))


def radial(cx, cy, r, c0, c1):
    pat = cairo.RadialGradient(cx - r * 0.3, cy - r * 0.3, r * 0.05, cx, cy, r)
    pat.add_color_stop_rgb(0, *c0[:3])
    pat.add_color_stop_rgb(1, *c1[:3])
    return pat


# ---- paths and shapes


def rounded_rect_path(ctx, x, y, w, h, r):
    r = max(0.0, min(r, w / 2.0, h / 2.0))
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def rounded_rect(ctx, x, y, w, h, r, fill_c, line_w=LINE_W, outline=OUTLINE):
    rounded_rect_path(ctx, x, y, w, h, r)
    outlined(ctx, fill_c, line_w, outline)


def ellipse_path(ctx, cx, cy, rx, ry):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(max(rx, 0.01), max(ry, 0.01))
    ctx.new_sub_path()
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()


def ellipse(ctx, cx, cy, rx, ry, fill_c, line_w=LINE_W, outline=OUTLINE):
    ellipse_path(ctx, cx, cy, rx, ry)
    outlined(ctx, fill_c, line_w, outline)


def circle(ctx, cx, cy, r, fill_c, line_w=LINE_W, outline=OUTLINE):
    ellipse(ctx, cx, cy, r, r, fill_c, line_w, outline)


def polygon_path(ctx, pts):
    ctx.move_to(*pts[0])
    for p in pts[1:]:
        ctx.line_to(*p)
    ctx.close_path()


def polygon(ctx, pts, fill_c, line_w=LINE_W, outline=OUTLINE):
    polygon_path(ctx, pts)
    outlined(ctx, fill_c, line_w, outline)


def smooth_path(ctx, pts, closed=True, tension=0.5):
    """A Catmull-Rom curve through the points: friendly rounded outlines."""
    n = len(pts)
    if n < 3:
        polygon_path(ctx, pts)
        return
    ctx.move_to(*pts[0])
    count = n if closed else n - 1
    for i in range(count):
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[i]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        ctx.curve_to(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    if closed:
        ctx.close_path()


def star_path(ctx, cx, cy, r_out, r_in, points=5, rot=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    polygon_path(ctx, pts)


def star(ctx, cx, cy, r, fill_c=PALETTE["yellow"], line_w=LINE_W, outline=OUTLINE, points=5):
    star_path(ctx, cx, cy, r, r * 0.48, points)
    outlined(ctx, fill_c, line_w, outline)


def highlight(ctx, x, y, w, h, alpha=0.45):
    """A white gloss streak, the shine on round or glassy things."""
    ellipse_path(ctx, x + w / 2, y + h / 2, w / 2, h / 2)
    ctx.set_source_rgba(1, 1, 1, alpha)
    ctx.fill()


def soft_shadow(ctx, cx, cy, rx, ry, alpha=0.18):
    ellipse_path(ctx, cx, cy, rx, ry)
    ctx.set_source_rgba(0, 0, 0, alpha)
    ctx.fill()


def cloud_path(ctx, cx, cy, w):
    h = w * 0.55
    bumps = [(-0.30, 0.10, 0.22), (-0.08, -0.12, 0.28), (0.20, -0.02, 0.24), (0.34, 0.14, 0.16)]
    ctx.new_path()
    for bx, by, br in bumps:
        ctx.new_sub_path()
        ctx.arc(cx + bx * w, cy + by * w, br * w, 0, 2 * math.pi)
    rounded_rect_path(ctx, cx - 0.44 * w, cy + 0.02 * w, 0.88 * w, h * 0.42, h * 0.2)


def cloud(ctx, cx, cy, w, fill_c=PALETTE["cloud"], line_w=LINE_W, outline=None):
    """A puffy cloud about w wide; drawn as one merged shape with a soft belly."""
    ctx.push_group()
    cloud_path(ctx, cx, cy, w)
    ctx.set_source_rgb(*fill_c[:3])
    ctx.fill()
    cloud_path(ctx, cx, cy + w * 0.06, w * 0.92)
    ctx.set_operator(cairo.OPERATOR_ATOP)
    ctx.set_source_rgba(*darker(fill_c, 0.08), 0.0)
    ctx.fill()
    ctx.set_operator(cairo.OPERATOR_OVER)
    if outline is not None:
        cloud_path(ctx, cx, cy, w)
        ctx.set_operator(cairo.OPERATOR_DEST_OVER)
        ctx.set_line_width(line_w * 2)
        ctx.set_source_rgb(*outline)
        ctx.stroke()
        ctx.set_operator(cairo.OPERATOR_OVER)
    ctx.pop_group_to_source()
    ctx.paint()
    # a light blue underside gives the puff some volume
    ctx.save()
    cloud_path(ctx, cx, cy, w)
    ctx.clip()
    ellipse_path(ctx, cx, cy + w * 0.30, w * 0.5, w * 0.12)
    ctx.set_source_rgba(0.75, 0.86, 0.95, 0.55)
    ctx.fill()
    ctx.restore()


def sun(ctx, cx, cy, r, rays=12, face_on=True):
    for i in range(rays):
        a = 2 * math.pi * i / rays
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(a)
        polygon(ctx, [(r * 1.12, -r * 0.16), (r * 1.55, 0), (r * 1.12, r * 0.16)], PALETTE["sun_ray"], THIN_W)
        ctx.restore()
    circle(ctx, cx, cy, r, radial(cx, cy, r, lighter(PALETTE["sun"], 0.5), PALETTE["sun"]))
    if face_on:
        face(ctx, cx, cy + r * 0.05, r * 1.1)


# ---- faces


def eye(ctx, cx, cy, r, look=0.0):
    """A friendly cartoon eye: white ball, dark pupil, one shine dot."""
    ellipse(ctx, cx, cy, r * 0.85, r, (1, 1, 1), max(1.5, r * 0.22))
    px = cx + look * r * 0.3
    ellipse(ctx, px, cy + r * 0.15, r * 0.5, r * 0.6, OUTLINE, 0)
    circle(ctx, px - r * 0.18, cy - r * 0.08, r * 0.18, (1, 1, 1), 0)


def dot_eye(ctx, cx, cy, r):
    ellipse(ctx, cx, cy, r * 0.8, r, OUTLINE, 0)
    circle(ctx, cx - r * 0.25, cy - r * 0.35, r * 0.3, (1, 1, 1), 0)


def smile(ctx, cx, cy, w, open_mouth=False, line_w=None):
    lw = line_w or max(2.0, w * 0.12)
    if open_mouth:
        ctx.move_to(cx - w / 2, cy)
        ctx.curve_to(cx - w / 3, cy + w * 0.7, cx + w / 3, cy + w * 0.7, cx + w / 2, cy)
        ctx.close_path()
        outlined(ctx, rgb("#c8424f"), lw)
        ctx.save()
        ctx.move_to(cx - w / 2, cy)
        ctx.curve_to(cx - w / 3, cy + w * 0.7, cx + w / 3, cy + w * 0.7, cx + w / 2, cy)
        ctx.close_path()
        ctx.clip()
        ellipse(ctx, cx, cy + w * 0.5, w * 0.25, w * 0.14, rgb("#ff8a9a"), 0)
        ctx.restore()
    else:
        ctx.move_to(cx - w / 2, cy)
        ctx.curve_to(cx - w / 4, cy + w * 0.45, cx + w / 4, cy + w * 0.45, cx + w / 2, cy)
        stroke(ctx, OUTLINE, lw)


def cheeks(ctx, cx, cy, spread, r):
    for s in (-1, 1):
        ellipse_path(ctx, cx + s * spread, cy, r, r * 0.65)
        ctx.set_source_rgba(*PALETTE["cheek"], 0.55)
        ctx.fill()


def face(ctx, cx, cy, size, open_mouth=False, blush=True):
    """Dot eyes, rosy cheeks and a smile, fitted in a face about size wide."""
    er = size * 0.08
    for s in (-1, 1):
        dot_eye(ctx, cx + s * size * 0.2, cy - size * 0.08, er)
    if blush:
        cheeks(ctx, cx, cy + size * 0.1, size * 0.3, size * 0.09)
    smile(ctx, cx, cy + size * 0.12, size * 0.3, open_mouth)


# ---- text


def text(ctx, s, cx, cy, size, fill_c=(1, 1, 1), outline=OUTLINE, line_w=None, bold=True):
    """Centred rounded lettering with an outline behind the fill."""
    ctx.select_font_face(FONT_FACE, cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    ext = ctx.text_extents(s)
    x = cx - ext.width / 2 - ext.x_bearing
    y = cy - ext.height / 2 - ext.y_bearing
    ctx.new_path()
    ctx.move_to(x, y)
    ctx.text_path(s)
    if outline is not None:
        ctx.set_line_width(line_w or size * 0.16)
        set_source(ctx, outline)
        ctx.stroke_preserve()
    set_source(ctx, fill_c)
    ctx.fill()


# ---- garments
#
# Each garment is drawn inside a box (x, y, w, h), centred, keeping its own
# proportions so that all twelve read as different things even at half size.

_SHAPES = {
    # (aspect w/h of the drawing inside its box)
    "shirt": 1.15, "tshirt": 1.1, "trousers": 0.72, "dress": 0.85, "skirt": 1.1,
    "socks": 1.0, "shorts": 1.15, "sweater": 1.15, "cap": 1.35, "towel": 0.8,
    "scarf": 0.7, "pyjamas": 0.85,
}


def _fit(x, y, w, h, aspect, align="center"):
    if w / h > aspect:
        dw, dh = h * aspect, h
    else:
        dw, dh = w, w / aspect
    top = y if align == "top" else y + (h - dh) / 2
    return x + (w - dw) / 2, top, dw, dh


def _unit_path(ctx, bx, by, bw, bh, pts, smooth=False):
    p = [(bx + px * bw, by + py * bh) for px, py in pts]
    if smooth:
        smooth_path(ctx, p)
    else:
        polygon_path(ctx, p)


def _garment_outline(ctx, kind, bx, by, bw, bh):
    """The silhouette path of one garment kind in its fitted box."""
    U = lambda pts, smooth=False: _unit_path(ctx, bx, by, bw, bh, pts, smooth)  # noqa: E731
    if kind == "tshirt":
        U([(0.32, 0.02), (0.42, 0.08), (0.58, 0.08), (0.68, 0.02), (0.98, 0.18), (0.88, 0.42),
           (0.76, 0.36), (0.78, 0.98), (0.22, 0.98), (0.24, 0.36), (0.12, 0.42), (0.02, 0.18)])
    elif kind in ("shirt", "sweater"):
        U([(0.34, 0.02), (0.42, 0.06), (0.58, 0.06), (0.66, 0.02), (0.86, 0.12), (0.99, 0.86),
           (0.87, 0.90), (0.76, 0.40), (0.77, 0.98), (0.23, 0.98), (0.24, 0.40), (0.13, 0.90),
           (0.01, 0.86), (0.14, 0.12)])
    elif kind == "trousers":
        U([(0.12, 0.02), (0.88, 0.02), (0.98, 0.98), (0.58, 0.98), (0.50, 0.30), (0.42, 0.98),
           (0.02, 0.98)])
    elif kind == "shorts":
        U([(0.10, 0.04), (0.90, 0.04), (0.99, 0.92), (0.58, 0.96), (0.50, 0.50), (0.42, 0.96),
           (0.01, 0.92)])
    elif kind == "skirt":
        U([(0.24, 0.04), (0.76, 0.04), (0.99, 0.92), (0.75, 0.98), (0.5, 0.96), (0.25, 0.98),
           (0.01, 0.92)])
    elif kind == "dress":
        U([(0.30, 0.02), (0.38, 0.02), (0.42, 0.12), (0.58, 0.12), (0.62, 0.02), (0.70, 0.02),
           (0.72, 0.22), (0.66, 0.40), (0.98, 0.94), (0.75, 0.99), (0.5, 0.97), (0.25, 0.99),
           (0.02, 0.94), (0.34, 0.40), (0.28, 0.22)])
    elif kind == "socks":
        for ox in (0.0, 0.42):
            U([(ox + 0.10, 0.02), (ox + 0.38, 0.02), (ox + 0.38, 0.62), (ox + 0.56, 0.74),
               (ox + 0.58, 0.92), (ox + 0.46, 0.98), (ox + 0.18, 0.90), (ox + 0.10, 0.78)], True)
    elif kind == "cap":
        ctx.new_sub_path()
        ctx.move_to(bx + 0.06 * bw, by + 0.78 * bh)
        ctx.curve_to(bx + 0.02 * bw, by + 0.10 * bh, bx + 0.76 * bw, by + 0.02 * bh,
                     bx + 0.80 * bw, by + 0.70 * bh)
        ctx.curve_to(bx + 0.92 * bw, by + 0.72 * bh, bx + 1.0 * bw, by + 0.80 * bh,
                     bx + 0.98 * bw, by + 0.90 * bh)
        ctx.curve_to(bx + 0.70 * bw, by + 0.98 * bh, bx + 0.30 * bw, by + 0.92 * bh,
                     bx + 0.06 * bw, by + 0.78 * bh)
        ctx.close_path()
    elif kind == "towel":
        rounded_rect_path(ctx, bx + 0.04 * bw, by + 0.02 * bh, 0.92 * bw, 0.90 * bh, bw * 0.06)
    elif kind == "scarf":
        # a knitted scarf hung as a loop: two ends falling from a rounded top
        ctx.new_sub_path()
        ctx.move_to(bx + 0.10 * bw, by + 0.96 * bh)
        ctx.line_to(bx + 0.10 * bw, by + 0.22 * bh)
        ctx.curve_to(bx + 0.10 * bw, by - 0.02 * bh, bx + 0.90 * bw, by - 0.02 * bh, bx + 0.90 * bw, by + 0.22 * bh)
        ctx.line_to(bx + 0.90 * bw, by + 0.86 * bh)
        ctx.line_to(bx + 0.60 * bw, by + 0.86 * bh)
        ctx.line_to(bx + 0.60 * bw, by + 0.26 * bh)
        ctx.curve_to(bx + 0.60 * bw, by + 0.18 * bh, bx + 0.40 * bw, by + 0.18 * bh, bx + 0.40 * bw, by + 0.26 * bh)
        ctx.line_to(bx + 0.40 * bw, by + 0.96 * bh)
        ctx.close_path()
    elif kind == "pyjamas":
        U([(0.34, 0.02), (0.42, 0.06), (0.58, 0.06), (0.66, 0.02), (0.86, 0.10), (0.99, 0.50),
           (0.88, 0.54), (0.76, 0.30), (0.78, 0.98), (0.54, 0.98), (0.50, 0.62), (0.46, 0.98),
           (0.22, 0.98), (0.24, 0.30), (0.12, 0.54), (0.01, 0.50), (0.14, 0.10)])
    else:
        raise ValueError(kind)


def _details(ctx, kind, bx, by, bw, bh, col, line_w):
    trim = darker(col, 0.22)
    lw = max(1.5, line_w * 0.6)

    def line(pts, c=OUTLINE, w=lw):
        ctx.move_to(bx + pts[0][0] * bw, by + pts[0][1] * bh)
        for px, py in pts[1:]:
            ctx.line_to(bx + px * bw, by + py * bh)
        stroke(ctx, c, w)

    def dot(px, py, r, c):
        circle(ctx, bx + px * bw, by + py * bh, r * bw, c, lw * 0.7)

    if kind == "tshirt":
        ctx.move_to(bx + 0.42 * bw, by + 0.08 * bh)
        ctx.curve_to(bx + 0.45 * bw, by + 0.18 * bh, bx + 0.55 * bw, by + 0.18 * bh, bx + 0.58 * bw, by + 0.08 * bh)
        stroke(ctx, OUTLINE, lw)
        star(ctx, bx + 0.5 * bw, by + 0.55 * bh, 0.11 * bw, lighter(col, 0.6), lw)
    elif kind == "shirt":
        for s in (-1, 1):  # the two collar points
            polygon(ctx, [(bx + (0.5 + s * 0.08) * bw, by + 0.06 * bh), (bx + 0.5 * bw, by + 0.20 * bh),
                          (bx + (0.5 + s * 0.14) * bw, by + 0.18 * bh)], lighter(col, 0.5), lw)
        line([(0.5, 0.20), (0.5, 0.97)])
        for i in range(4):
            dot(0.54, 0.32 + i * 0.17, 0.018, lighter(col, 0.6))
        line([(0.60, 0.34), (0.70, 0.34), (0.70, 0.44), (0.60, 0.44), (0.60, 0.34)])
    elif kind == "sweater":
        ctx.move_to(bx + 0.42 * bw, by + 0.06 * bh)
        ctx.curve_to(bx + 0.45 * bw, by + 0.16 * bh, bx + 0.55 * bw, by + 0.16 * bh, bx + 0.58 * bw, by + 0.06 * bh)
        stroke(ctx, OUTLINE, lw)
        # a zigzag band across the chest
        pts = []
        for i in range(9):
            pts.append((0.25 + i * 0.0625, 0.46 if i % 2 == 0 else 0.54))
        line(pts, lighter(col, 0.65), lw * 2.2)
        line([(0.24, 0.88), (0.77, 0.88)], trim, lw)
        line([(0.02, 0.80), (0.13, 0.84)], trim, lw)
        line([(0.98, 0.80), (0.87, 0.84)], trim, lw)
    elif kind == "trousers":
        line([(0.11, 0.12), (0.89, 0.12)])
        line([(0.5, 0.12), (0.5, 0.30)])
        line([(0.2, 0.12), (0.24, 0.24)], trim)
        line([(0.8, 0.12), (0.76, 0.24)], trim)
        line([(0.06, 0.88), (0.41, 0.88)], trim)
        line([(0.59, 0.88), (0.94, 0.88)], trim)
    elif kind == "shorts":
        line([(0.09, 0.18), (0.91, 0.18)])
        line([(0.5, 0.18), (0.5, 0.5)])
        line([(0.45, 0.04), (0.42, 0.12)], lighter(col, 0.6))
        line([(0.55, 0.04), (0.58, 0.12)], lighter(col, 0.6))
    elif kind == "skirt":
        line([(0.23, 0.16), (0.77, 0.16)])
        for px in (0.36, 0.5, 0.64):
            line([(px, 0.18), (0.5 + (px - 0.5) * 2.2, 0.94)], trim)
        for i in range(5):
            dot(0.2 + i * 0.15, 0.75 + (i % 2) * 0.06, 0.025, lighter(col, 0.65))
    elif kind == "dress":
        ctx.move_to(bx + 0.33 * bw, by + 0.40 * bh)
        ctx.line_to(bx + 0.67 * bw, by + 0.40 * bh)
        stroke(ctx, OUTLINE, lw)
        for i in range(3):
            dot(0.5, 0.18 + i * 0.07, 0.018, lighter(col, 0.6))
        ctx.move_to(bx + 0.08 * bw, by + 0.86 * bh)
        for i in range(8):
            x0 = 0.08 + i * 0.105
            ctx.curve_to(bx + (x0 + 0.03) * bw, by + 0.80 * bh, bx + (x0 + 0.07) * bw, by + 0.80 * bh,
                         bx + (x0 + 0.105) * bw, by + 0.86 * bh)
        stroke(ctx, lighter(col, 0.65), lw * 1.3)
    elif kind == "socks":
        for ox in (0.0, 0.42):
            line([(ox + 0.11, 0.16), (ox + 0.37, 0.16)], lighter(col, 0.6), lw * 2.2)
            line([(ox + 0.11, 0.26), (ox + 0.37, 0.26)], lighter(col, 0.6), lw * 2.2)
            ctx.move_to(bx + (ox + 0.42) * bw, by + 0.96 * bh)
            ctx.curve_to(bx + (ox + 0.48) * bw, by + 0.86 * bh, bx + (ox + 0.56) * bw, by + 0.84 * bh,
                         bx + (ox + 0.58) * bw, by + 0.9 * bh)
            stroke(ctx, trim, lw)
    elif kind == "cap":
        ctx.move_to(bx + 0.80 * bw, by + 0.70 * bh)
        ctx.curve_to(bx + 0.56 * bw, by + 0.66 * bh, bx + 0.30 * bw, by + 0.66 * bh, bx + 0.08 * bw, by + 0.74 * bh)
        stroke(ctx, OUTLINE, lw)
        ctx.move_to(bx + 0.42 * bw, by + 0.14 * bh)
        ctx.curve_to(bx + 0.36 * bw, by + 0.3 * bh, bx + 0.36 * bw, by + 0.5 * bh, bx + 0.4 * bw, by + 0.67 * bh)
        stroke(ctx, trim, lw)
        circle(ctx, bx + 0.42 * bw, by + 0.12 * bh, 0.035 * bw, trim, lw * 0.7)
    elif kind == "towel":
        for py in (0.16, 0.22, 0.70, 0.76):
            line([(0.05, py), (0.95, py)], lighter(col, 0.6), lw * 1.8)
        for i in range(10):
            px = 0.09 + i * 0.092
            line([(px, 0.92), (px, 0.99)], OUTLINE, lw * 0.8)
    elif kind == "scarf":
        for py in (0.40, 0.52, 0.64, 0.76):
            line([(0.10, py), (0.40, py)], lighter(col, 0.6), lw * 2.2)
        for py in (0.40, 0.52, 0.64):
            line([(0.60, py), (0.90, py)], lighter(col, 0.6), lw * 2.2)
        line([(0.40, 0.30), (0.60, 0.44)], trim, lw)
        for i in range(4):
            line([(0.14 + i * 0.08, 0.90), (0.14 + i * 0.08, 0.99)], OUTLINE, lw * 0.8)
            line([(0.64 + i * 0.08, 0.78), (0.64 + i * 0.08, 0.87)], OUTLINE, lw * 0.8)
    elif kind == "pyjamas":
        for (px, py) in [(0.35, 0.25), (0.62, 0.22), (0.40, 0.45), (0.66, 0.48), (0.33, 0.70),
                         (0.68, 0.74), (0.30, 0.90), (0.70, 0.92), (0.50, 0.34), (0.90, 0.32), (0.10, 0.32)]:
            star(ctx, bx + px * bw, by + py * bh, 0.035 * bw, lighter(col, 0.7), lw * 0.6)
        ctx.move_to(bx + 0.42 * bw, by + 0.06 * bh)
        ctx.curve_to(bx + 0.45 * bw, by + 0.15 * bh, bx + 0.55 * bw, by + 0.15 * bh, bx + 0.58 * bw, by + 0.06 * bh)
        stroke(ctx, OUTLINE, lw)


def garment(ctx, kind, x, y, w, h, colour, line_w=LINE_W, white=False, align="center"):
    """A garment lying flat, fitted into the box (x, y, w, h): centred, or with
    align="top" touching the box's top edge (garments that hang from pegs)."""
    bx, by, bw, bh = _fit(x, y, w, h, _SHAPES[kind], align)
    if white:
        colour = WHITE_FILL
        pat = vgradient(by, by + bh, WHITE_FILL, WHITE_SHADE)
    else:
        pat = shaded(colour, by, by + bh)
    _garment_outline(ctx, kind, bx, by, bw, bh)
    outlined(ctx, pat, line_w)
    detail_col = WHITE_TRIM if white else colour
    if white:
        # white pieces keep their features through a blue-grey trim
        detail_col = rgb("#8fb2d6")
    ctx.save()
    _garment_outline(ctx, kind, bx, by, bw, bh)
    ctx.clip()
    _details(ctx, kind, bx, by, bw, bh, detail_col, line_w)
    ctx.restore()
    _garment_outline(ctx, kind, bx, by, bw, bh)
    stroke(ctx, OUTLINE, line_w)


def folded_garment(ctx, kind, x, y, w, h, colour, line_w=LINE_W, white=False):
    """A folded garment: a neat soft stack with the kind's mark on top."""
    col = WHITE_FILL if white else colour
    shade = WHITE_SHADE if white else darker(colour, 0.2)
    mark = rgb("#8fb2d6") if white else lighter(colour, 0.6)
    fx, fy, fw, fh = _fit(x, y, w, h, 1.45)
    # the lower layer peeks out, so it reads as folded cloth
    rounded_rect(ctx, fx + fw * 0.02, fy + fh * 0.30, fw * 0.96, fh * 0.68, fh * 0.16, shade, line_w)
    rounded_rect(ctx, fx, fy + fh * 0.04, fw, fh * 0.70, fh * 0.16,
                 vgradient(fy, fy + fh * 0.74, lighter(col, 0.2), col), line_w)
    cx, cy = fx + fw / 2, fy + fh * 0.39
    lw = max(1.5, line_w * 0.6)
    ctx.move_to(fx + fw * 0.12, fy + fh * 0.62)
    ctx.line_to(fx + fw * 0.88, fy + fh * 0.62)
    stroke(ctx, shade, lw)
    if kind in ("shirt", "tshirt", "sweater", "pyjamas", "dress"):
        ctx.move_to(cx - fw * 0.14, fy + fh * 0.04)
        ctx.curve_to(cx - fw * 0.1, fy + fh * 0.24, cx + fw * 0.1, fy + fh * 0.24, cx + fw * 0.14, fy + fh * 0.04)
        outlined(ctx, shade, lw)
        if kind == "shirt":
            for i in range(2):
                circle(ctx, cx, fy + fh * (0.34 + i * 0.14), fw * 0.025, mark, lw * 0.7)
        elif kind == "tshirt":
            star(ctx, cx, cy + fh * 0.05, fh * 0.13, mark, lw)
        elif kind == "sweater":
            pts = [(fx + fw * (0.2 + i * 0.075), cy + (fh * 0.04 if i % 2 else -fh * 0.04)) for i in range(9)]
            ctx.move_to(*pts[0])
            for p in pts[1:]:
                ctx.line_to(*p)
            stroke(ctx, mark, lw * 2)
        elif kind == "pyjamas":
            for i, px in enumerate((0.25, 0.45, 0.65, 0.8)):
                star(ctx, fx + fw * px, cy + (i % 2) * fh * 0.12, fh * 0.06, mark, lw * 0.6)
        else:
            ctx.move_to(fx + fw * 0.15, cy + fh * 0.12)
            for i in range(6):
                x0 = fx + fw * (0.15 + i * 0.117)
                ctx.curve_to(x0 + fw * 0.03, cy + fh * 0.04, x0 + fw * 0.08, cy + fh * 0.04,
                             x0 + fw * 0.117, cy + fh * 0.12)
            stroke(ctx, mark, lw * 1.4)
    elif kind in ("trousers", "shorts", "skirt"):
        ctx.move_to(fx + fw * 0.05, fy + fh * 0.2)
        ctx.line_to(fx + fw * 0.95, fy + fh * 0.2)
        stroke(ctx, OUTLINE, lw)
        ctx.move_to(cx, fy + fh * 0.2)
        ctx.line_to(cx, fy + fh * 0.6)
        stroke(ctx, shade, lw)
    elif kind == "socks":
        for s in (-1, 1):
            ctx.move_to(cx + s * fw * 0.2 - fw * 0.1, cy)
            ctx.line_to(cx + s * fw * 0.2 + fw * 0.1, cy)
            stroke(ctx, mark, lw * 2.5)
    elif kind == "cap":
        ellipse(ctx, cx, cy, fw * 0.28, fh * 0.2, shade, lw)
        circle(ctx, cx, cy - fh * 0.12, fw * 0.03, mark, lw * 0.7)
    else:  # towel, scarf: striped cloth with a fringe
        for py in (0.2, 0.3):
            ctx.move_to(fx + fw * 0.03, fy + fh * py)
            ctx.line_to(fx + fw * 0.97, fy + fh * py)
            stroke(ctx, mark, lw * 1.8)
        if kind == "scarf":
            for i in range(5):
                px = fx + fw * (0.3 + i * 0.1)
                ctx.move_to(px, fy + fh * 0.98)
                ctx.line_to(px, fy + fh * 1.0)
                stroke(ctx, OUTLINE, lw)


def hanger(ctx, cx, top_y, width, colour=None, line_w=LINE_W):
    """A coat hanger: hook at (cx, top_y), bar about width wide below it."""
    colour = colour or PALETTE["wood"]
    h = width * 0.32
    ctx.move_to(cx, top_y + h * 0.38)
    ctx.curve_to(cx, top_y + h * 0.18, cx + width * 0.09, top_y + h * 0.16, cx + width * 0.09, top_y + h * 0.02)
    ctx.curve_to(cx + width * 0.09, top_y - h * 0.14, cx - width * 0.06, top_y - h * 0.14, cx - width * 0.07, top_y)
    stroke(ctx, OUTLINE, line_w * 2.2)
    ctx.move_to(cx, top_y + h * 0.38)
    ctx.curve_to(cx, top_y + h * 0.18, cx + width * 0.09, top_y + h * 0.16, cx + width * 0.09, top_y + h * 0.02)
    ctx.curve_to(cx + width * 0.09, top_y - h * 0.14, cx - width * 0.06, top_y - h * 0.14, cx - width * 0.07, top_y)
    stroke(ctx, PALETTE["metal"], line_w)
    polygon(ctx, [(cx - width * 0.06, top_y + h * 0.32), (cx + width * 0.06, top_y + h * 0.32),
                  (cx + width * 0.5, top_y + h * 0.92), (cx + width * 0.48, top_y + h),
                  (cx - width * 0.48, top_y + h), (cx - width * 0.5, top_y + h * 0.92)], colour, line_w)


def box_front(ctx, x, y, w, h, colour=None, line_w=LINE_W):
    """A cardboard box front with a tape strip, shared by the box pictures."""
    colour = colour or rgb("#d9a566")
    rounded_rect(ctx, x, y, w, h, 6, shaded(colour, y, y + h), line_w)
    ctx.rectangle(x + w * 0.42, y + 2, w * 0.16, h * 0.3)
    ctx.set_source_rgba(*lighter(colour, 0.35), 0.9)
    ctx.fill()
