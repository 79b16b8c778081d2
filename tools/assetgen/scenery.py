# Backgrounds and scenery of the shell and laundry stages: rooms, meadows,
# skies, clouds, the tree, the boat, clothes lines, pegs, the sun.
import math

import cairo

import style as S

W, H = 960, 640


def _y(h, y_up):
    """Design y (origin bottom) to picture y (origin top)."""
    return h - y_up


# ---- sky and clouds


def sky(w=W, h=H, top=None, bottom=None):
    surf, ctx = S.new_surface(w, h)
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(S.vgradient(0, h, top or S.rgb("#5fb8ee"), bottom or S.rgb("#d4f1ff")))
    ctx.fill()
    return surf


def _circles(ctx, blobs):
    for (x, y, r) in blobs:
        ctx.new_sub_path()
        ctx.arc(x, y, r, 0, 2 * math.pi)


def blob_union(ctx, blobs, fill, outline=S.OUTLINE, lw=S.LINE_W):
    """A union of circles with one outer outline: the outline is stroked first
    and covered by the fill, so only the outer edge stays."""
    _circles(ctx, blobs)
    S.stroke(ctx, outline, lw * 2)
    _circles(ctx, blobs)
    S.set_source(ctx, fill)
    ctx.fill()


def cloud_blobs(ctx, blobs, outline=S.rgb("#a9d4ef"), shade=S.rgb("#dcecf8"), lw=3.0):
    """A cloud as a union of circles with a soft shade on its underside."""
    blob_union(ctx, blobs, (1, 1, 1), outline, lw)
    # soft shade on the underside
    ctx.save()
    _circles(ctx, blobs)
    ctx.clip()
    ymax = max(y + r for (x, y, r) in blobs)
    ctx.rectangle(0, ymax - 22, 10000, 30)
    ctx.set_source_rgba(*shade, 0.9)
    ctx.fill()
    ctx.restore()
    for (x, y, r) in blobs[:2]:
        S.highlight(ctx, x - r * 0.5, y - r * 0.7, r * 0.6, r * 0.28, 0.8)


CLOUD_SHAPES = [
    (220, 110, [(50, 70, 34), (92, 52, 44), (140, 58, 38), (178, 74, 28), (110, 80, 30), (70, 84, 22)]),
    (180, 96, [(44, 62, 28), (80, 44, 36), (120, 52, 32), (150, 66, 22), (96, 70, 24)]),
    (250, 116, [(46, 78, 30), (86, 56, 40), (132, 44, 44), (178, 60, 36), (212, 80, 24), (130, 84, 26)]),
]


def cloud_picture(i, flip=False):
    w, h, blobs = CLOUD_SHAPES[i]
    surf, ctx = S.new_surface(w, h)
    if flip:
        blobs = [(w - x, y, r) for (x, y, r) in blobs]
    cloud_blobs(ctx, blobs)
    return surf


# ---- small scenery


def flower(ctx, x, y, r, col):
    for i in range(5):
        a = 2 * math.pi * i / 5
        S.circle(ctx, x + math.cos(a) * r, y + math.sin(a) * r, r * 0.8, col, 1.6)
    S.circle(ctx, x, y, r * 0.6, S.PALETTE["yellow"], 1.6)


def grass_tufts(ctx, rng, x0, x1, y, colour, count):
    for _ in range(count):
        x = rng.uniform(x0, x1)
        yy = y + rng.uniform(-6, 6)
        for d in (-5, 0, 5):
            ctx.move_to(x + d, yy)
            ctx.line_to(x + d * 1.6, yy - rng.uniform(8, 14))
        S.stroke(ctx, colour, 2.2)


def bush(ctx, x, y, w, col):
    blobs = [(x - w * 0.3, y, w * 0.28), (x, y - w * 0.12, w * 0.34), (x + w * 0.3, y, w * 0.26)]
    blob_union(ctx, blobs, S.vgradient(y - w * 0.45, y + w * 0.3, S.lighter(col, 0.25), S.darker(col, 0.1)))


def hills(ctx, w, h, layers, rng):
    """Rolling hills: layers of (base y from bottom, amplitude, colour)."""
    for (base, amp, col, waves) in layers:
        ctx.move_to(0, h)
        ctx.line_to(0, _y(h, base))
        steps = int(w / 40) + 1
        phase = rng.uniform(0, 6.28)
        for i in range(steps + 1):
            x = i * w / steps
            yy = base + amp * math.sin(phase + x / w * math.pi * waves) + amp * 0.3 * math.sin(phase * 2 + x / 90)
            ctx.line_to(x, _y(h, yy))
        ctx.line_to(w, h)
        ctx.close_path()
        S.outlined(ctx, S.vgradient(_y(h, base + amp), h, S.lighter(col, 0.1), S.darker(col, 0.12)), S.LINE_W)


def tree(w=220, h=300):
    surf, ctx = S.new_surface(w, h)
    cx = w / 2
    ctx.move_to(cx - 16, h - 4)
    ctx.curve_to(cx - 10, h - 60, cx - 14, h - 110, cx - 8, h - 150)
    ctx.line_to(cx + 10, h - 150)
    ctx.curve_to(cx + 14, h - 110, cx + 10, h - 60, cx + 20, h - 4)
    ctx.close_path()
    S.outlined(ctx, S.hgradient(cx - 16, cx + 20, S.PALETTE["wood"], S.PALETTE["wood_dark"]))
    blobs = [(cx - 60, 120, 46), (cx + 56, 118, 48), (cx, 70, 62), (cx - 30, 150, 40), (cx + 34, 152, 40),
             (cx - 70, 78, 34), (cx + 68, 74, 34)]
    blob_union(ctx, blobs, S.vgradient(10, 200, S.rgb("#8fe07a"), S.rgb("#4fae4a")))
    for (x, y) in ((cx - 50, 100), (cx + 40, 90), (cx + 10, 140), (cx - 20, 60), (cx + 66, 130)):
        S.circle(ctx, x, y, 9, S.PALETTE["red"], 2)
        S.highlight(ctx, x - 5, y - 6, 5, 3, 0.7)
    S.highlight(ctx, cx - 40, 30, 50, 16, 0.3)
    return surf


def boat(w=130, h=100):
    """A sailing boat that sails to the left (bow on the left)."""
    surf, ctx = S.new_surface(w, h)
    mast = w / 2 + 6
    ctx.move_to(mast, 6)
    ctx.line_to(mast, 70)
    S.stroke(ctx, S.OUTLINE, 4)
    S.polygon(ctx, [(mast - 3, 10), (mast - 3, 66), (18, 66)], (1, 1, 1))
    S.polygon(ctx, [(mast + 4, 16), (mast + 4, 66), (mast + 44, 66)], S.rgb("#ffe7b8"))
    S.polygon(ctx, [(mast, 6), (mast + 20, 11), (mast, 16)], S.PALETTE["red"], 2.4)
    ctx.move_to(4, 70)
    ctx.line_to(w - 6, 70)
    ctx.line_to(w - 22, h - 8)
    ctx.line_to(24, h - 8)
    ctx.close_path()
    S.outlined(ctx, S.vgradient(70, h, S.rgb("#f0625d"), S.rgb("#c8424f")))
    ctx.move_to(10, 78)
    ctx.line_to(w - 12, 78)
    S.stroke(ctx, (1, 1, 1), 3)
    for x in (48, 70, 92):
        S.circle(ctx, x, 86, 4, S.rgb("#d4f1ff"), 1.8)
    return surf


def small_garment_line(w=420, h=150):
    """Two posts and a sagging line with small garments: decoration only."""
    surf, ctx = S.new_surface(w, h)
    for x in (14, w - 14):
        S.rounded_rect(ctx, x - 6, 10, 12, h - 12, 5, S.hgradient(x - 6, x + 6, S.PALETTE["wood"],
                                                                   S.PALETTE["wood_dark"]))
    ctx.move_to(14, 22)
    ctx.curve_to(w * 0.3, 40, w * 0.7, 40, w - 14, 22)
    S.stroke(ctx, S.OUTLINE, 3)
    kinds = [("tshirt", 1), ("socks", 6), ("dress", 4), ("shorts", 7), ("towel", 10), ("sweater", 8)]
    for i, (kind, n) in enumerate(kinds):
        t = (i + 0.5) / len(kinds)
        x = 14 + t * (w - 28)
        y = 22 + 4 * 18 * t * (1 - t) * 1.0
        S.garment(ctx, kind, x - 28, y - 2, 56, 66, S.garment_colour(n), line_w=2.6, align="top")
        S.rounded_rect(ctx, x - 4, y - 8, 8, 16, 3, S.PALETTE["wood"], 2)
    return surf


def sun(size=70):
    surf, ctx = S.new_surface(size, size)
    c = size / 2
    r = size * 0.3
    for i in range(12):
        ctx.save()
        ctx.translate(c, c)
        ctx.rotate(2 * math.pi * i / 12)
        S.polygon(ctx, [(r * 1.08, -r * 0.2), (r * 1.6, 0), (r * 1.08, r * 0.2)], S.rgb("#ffb347"), 1.8)
        ctx.restore()
    S.circle(ctx, c, c, r, S.radial(c, c, r, S.rgb("#fff3a0"), S.PALETTE["sun"]), 2.4)
    for s in (-1, 1):
        S.circle(ctx, c + s * r * 0.36, c - r * 0.1, r * 0.1, S.OUTLINE, 0)
    S.cheeks(ctx, c, c + r * 0.25, r * 0.55, r * 0.13)
    ctx.move_to(c - r * 0.32, c + r * 0.22)
    ctx.curve_to(c - r * 0.15, c + r * 0.5, c + r * 0.15, c + r * 0.5, c + r * 0.32, c + r * 0.22)
    S.stroke(ctx, S.OUTLINE, 1.8)
    return surf


def sunshine(w=1000, h=560, src=(776, 94)):
    """Soft warm rays from the sun's highest point, faded in over the line."""
    surf, ctx = S.new_surface(w, h)
    sx, sy = src
    for i in range(9):
        a0 = math.radians(100 + i * 10)
        a1 = a0 + math.radians(4.5)
        ctx.move_to(sx, sy)
        ctx.line_to(sx + math.cos(a0) * 1400, sy + math.sin(a0) * 1400)
        ctx.line_to(sx + math.cos(a1) * 1400, sy + math.sin(a1) * 1400)
        ctx.close_path()
        g = cairo.RadialGradient(sx, sy, 10, sx, sy, 900)
        g.add_color_stop_rgba(0, 1, 0.95, 0.6, 0.45)
        g.add_color_stop_rgba(1, 1, 0.95, 0.6, 0.0)
        ctx.set_source(g)
        ctx.fill()
    g = cairo.RadialGradient(sx, sy, 10, sx, sy, 420)
    g.add_color_stop_rgba(0, 1, 0.97, 0.75, 0.55)
    g.add_color_stop_rgba(1, 1, 0.97, 0.75, 0.0)
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(g)
    ctx.fill()
    return surf


# ---- clothes-line pieces


ROPE_W = 1800


def rope():
    surf, ctx = S.new_surface(ROPE_W, 14)
    ctx.move_to(2, 7)
    ctx.line_to(ROPE_W - 2, 7)
    S.stroke(ctx, S.OUTLINE, 7)
    ctx.move_to(2, 7)
    ctx.line_to(ROPE_W - 2, 7)
    S.stroke(ctx, S.rgb("#f2f2f2"), 3.5)
    for x in range(8, ROPE_W, 14):
        ctx.move_to(x, 5.5)
        ctx.line_to(x + 6, 8.5)
        S.stroke(ctx, S.rgb("#c9c9c9"), 1.2)
    return surf


def peg(front, w=24, h=60):
    """A clothes peg standing 512 up with its jaws at the bottom: they grip the
    rope (488) and the top of the hanging garment; the back half lies behind
    the rope, the front half over the garment."""
    surf, ctx = S.new_surface(w, h)
    col = S.rgb("#f5c16c") if front else S.rgb("#c98b52")
    if front:
        S.rounded_rect(ctx, 3, 2, w - 6, h - 4, 7, S.hgradient(3, w - 3, S.lighter(col, 0.25), col))
        S.rounded_rect(ctx, 1, h * 0.36, w - 2, 10, 4, S.PALETTE["metal"],
                       S.LINE_W * 0.8)
        ctx.move_to(w / 2, h * 0.55)
        ctx.line_to(w / 2, h - 6)
        S.stroke(ctx, S.darker(col, 0.3), 2)
    else:
        S.rounded_rect(ctx, 5, 6, w - 10, h - 10, 6, col, S.LINE_W * 0.8)
    return surf


# ---- rooms


def _tiles(ctx, x0, y0, x1, y1, size, c0, c1, grout):
    ctx.rectangle(x0, y0, x1 - x0, y1 - y0)
    ctx.set_source(S.vgradient(y0, y1, c0, c1))
    ctx.fill()
    x = x0
    while x <= x1:
        ctx.move_to(x, y0)
        ctx.line_to(x, y1)
        x += size
    y = y1
    while y >= y0:
        ctx.move_to(x0, y)
        ctx.line_to(x1, y)
        y -= size
    S.stroke(ctx, grout, 1.5)


def _floor(ctx, w, h, top, c0, c1, line):
    """Plank floor from the picture's bottom up to design y `top`."""
    y0 = _y(h, top)
    ctx.rectangle(0, y0, w, h - y0)
    ctx.set_source(S.vgradient(y0, h, c0, c1))
    ctx.fill()
    for i, y in enumerate(range(int(y0) + 22, h, 26)):
        ctx.move_to(0, y)
        ctx.line_to(w, y)
        for x in range((i * 90) % 180, w, 180):
            ctx.move_to(x, y - 26)
            ctx.line_to(x, y)
    S.stroke(ctx, line, 2)
    ctx.rectangle(0, y0 - 12, w, 14)
    ctx.set_source_rgb(*S.lighter(c0, 0.4))
    ctx.fill_preserve()
    S.stroke(ctx, S.OUTLINE, 2.5)


def _window(ctx, x, y, w, h, rng, curtains=None):
    S.rounded_rect(ctx, x - 10, y - 10, w + 20, h + 20, 12, S.rgb("#ffffff"), S.LINE_W)
    ctx.rectangle(x, y, w, h)
    ctx.set_source(S.vgradient(y, y + h, S.rgb("#6cc3f2"), S.rgb("#d4f1ff")))
    ctx.fill_preserve()
    S.stroke(ctx, S.OUTLINE, 2.5)
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    cloud_blobs(ctx, [(x + w * 0.3, y + h * 0.35, 18), (x + w * 0.42, y + h * 0.28, 22),
                      (x + w * 0.55, y + h * 0.36, 16)], lw=2)
    ctx.move_to(x, y + h)
    ctx.curve_to(x + w * 0.3, y + h * 0.7, x + w * 0.6, y + h * 0.82, x + w, y + h * 0.72)
    ctx.line_to(x + w, y + h)
    ctx.close_path()
    S.outlined(ctx, S.PALETTE["grass"], 2.5)
    ctx.restore()
    ctx.move_to(x + w / 2, y)
    ctx.line_to(x + w / 2, y + h)
    ctx.move_to(x, y + h / 2)
    ctx.line_to(x + w, y + h / 2)
    S.stroke(ctx, (1, 1, 1), 7)
    ctx.move_to(x + w / 2, y)
    ctx.line_to(x + w / 2, y + h)
    ctx.move_to(x, y + h / 2)
    ctx.line_to(x + w, y + h / 2)
    S.stroke(ctx, S.OUTLINE, 1.5)
    if curtains:
        for s in (0, 1):
            cx = x - 24 if s == 0 else x + w - 14
            ctx.move_to(cx, y - 18)
            ctx.line_to(cx + 38, y - 18)
            ctx.curve_to(cx + 30 - s * 0, y + h * 0.4, cx + 44, y + h * 0.8, cx + 36, y + h + 18)
            ctx.line_to(cx, y + h + 18)
            ctx.close_path()
            S.outlined(ctx, S.vgradient(y, y + h, S.lighter(curtains, 0.2), curtains))
        S.rounded_rect(ctx, x - 34, y - 26, w + 68, 10, 5, S.PALETTE["wood"], 2.5)


def _bubbles_deco(ctx, rng, n, x0, x1, y0, y1, alpha=0.55):
    for _ in range(n):
        x = rng.uniform(x0, x1)
        y = rng.uniform(y0, y1)
        r = rng.uniform(6, 18)
        S.circle(ctx, x, y, r, (1, 1, 1, alpha * 0.5), 2, (1, 1, 1, alpha))
        S.highlight(ctx, x - r * 0.5, y - r * 0.6, r * 0.5, r * 0.3, alpha)


def main_page_bg():
    rng = S.rng(101)
    surf, ctx = S.new_surface(W, H)
    ctx.rectangle(0, 0, W, H)
    ctx.set_source(S.vgradient(0, H, S.rgb("#b9e6ff"), S.rgb("#e8f7ff")))
    ctx.fill()
    # wallpaper: rows of soft dots
    for row in range(0, 14):
        for col in range(0, 22):
            x = col * 48 + (24 if row % 2 else 0)
            y = row * 44 + 10
            S.circle(ctx, x, y, 5, (1, 1, 1, 0.45), 0)
    # a glow behind the title
    g = cairo.RadialGradient(760, _y(H, 498), 20, 760, _y(H, 498), 260)
    g.add_color_stop_rgba(0, 1, 1, 0.85, 0.9)
    g.add_color_stop_rgba(1, 1, 1, 0.85, 0.0)
    ctx.rectangle(0, 0, W, H)
    ctx.set_source(g)
    ctx.fill()
    _window(ctx, 400, _y(H, 610), 150, 170, rng, S.rgb("#f58bbf"))
    # shelf with towels on the right, clear of the machine (its body ends at x 826)
    S.rounded_rect(ctx, 834, _y(H, 340), 118, 12, 5, S.PALETTE["wood"])
    for i, n in enumerate((3, 9, 6)):
        S.folded_garment(ctx, "towel", 839 + i * 37, _y(H, 340) - 31, 35, 31, S.garment_colour(n), 2.4)
    _floor(ctx, W, H, 92, S.rgb("#c9b6f0"), S.rgb("#a58fdc"), S.rgb("#8f79c8"))
    _bubbles_deco(ctx, rng, 24, 0, W, 40, 560)
    return surf


def washing_bg():
    rng = S.rng(203)
    surf, ctx = S.new_surface(W, H)
    _tiles(ctx, 0, 0, W, H, 48, S.rgb("#e9f7f4"), S.rgb("#cfeee8"), S.rgb("#b8dcd5"))
    # a band of blue tiles at hand height
    ctx.rectangle(0, _y(H, 300), W, 24)
    ctx.set_source_rgb(*S.rgb("#7fd3f2"))
    ctx.fill_preserve()
    S.stroke(ctx, S.OUTLINE, 2)
    # shelf for the two bottles, between the machines
    S.rounded_rect(ctx, 398, _y(H, 366), 196, 14, 6, S.PALETTE["wood"])
    for x in (412, 566):
        ctx.move_to(x, _y(H, 352))
        ctx.line_to(x + 14, _y(H, 330))
        S.stroke(ctx, S.PALETTE["wood_dark"], 5)
    _floor(ctx, W, H, 88, S.rgb("#e2b98d"), S.rgb("#c99668"), S.rgb("#b07d52"))
    _bubbles_deco(ctx, rng, 14, 380, 600, 260, 420, 0.5)
    return surf


def pipe_picture():
    """Water pipe 960 x 166 at (480, 588): a pipe along the top and two drops
    ending in spouts (picture bottom = design y 505) at the taps' x."""
    w, h = W, 166
    surf, ctx = S.new_surface(w, h)
    py = _y(671, 612)  # 671 = picture top in design y
    for x in (223.66, 732.39):
        S.rounded_rect(ctx, x - 13, py, 26, h - py - 18, 6, S.hgradient(x - 13, x + 13, S.rgb("#d5dde4"),
                                                                         S.rgb("#93a1ad")))
        S.rounded_rect(ctx, x - 18, h - 28, 36, 22, 6, S.hgradient(x - 18, x + 18, S.rgb("#e8eef3"),
                                                                    S.rgb("#93a1ad")))
        S.rounded_rect(ctx, x - 10, h - 10, 20, 8, 3, S.rgb("#6f7e8b"), S.LINE_W * 0.8)
        S.rounded_rect(ctx, x - 17, py + 14, 34, 12, 4, S.rgb("#b8c4ce"), S.LINE_W * 0.8)
    S.rounded_rect(ctx, -10, py - 16, w + 20, 32, 14, S.vgradient(py - 16, py + 16, S.rgb("#e8eef3"),
                                                                   S.rgb("#93a1ad")))
    for x in (120, 480, 840):
        S.rounded_rect(ctx, x - 14, py - 20, 28, 40, 6, S.rgb("#b8c4ce"), S.LINE_W * 0.8)
    return surf


def dryer_bg():
    rng = S.rng(307)
    surf, ctx = S.new_surface(W, H)
    ctx.rectangle(0, 0, W, H)
    ctx.set_source(S.vgradient(0, H, S.rgb("#ffe3d1"), S.rgb("#fff3ea")))
    ctx.fill()
    for x in range(0, W, 60):
        ctx.rectangle(x, 0, 26, H)
    ctx.set_source_rgba(1, 1, 1, 0.45)
    ctx.fill()
    _window(ctx, 400, _y(H, 612), 170, 150, rng, S.rgb("#6fcf6a"))
    # a rail of hangers high on the left
    ctx.move_to(20, _y(H, 600))
    ctx.line_to(300, _y(H, 600))
    S.stroke(ctx, S.rgb("#93a1ad"), 6)
    for i in range(4):
        S.hanger(ctx, 60 + i * 66, _y(H, 596), 56)
    S.rounded_rect(ctx, 640, _y(H, 560), 280, 12, 5, S.PALETTE["wood"])
    for i, n in enumerate((1, 4, 7, 10, 12)):
        S.folded_garment(ctx, S.garment_kind(n), 650 + i * 52, _y(H, 560) - 34, 48, 34, S.garment_colour(n), 2.2)
    _floor(ctx, W, H, 70, S.rgb("#bfe3c8"), S.rgb("#95cfa5"), S.rgb("#7bb88c"))
    return surf


def selection_bg():
    """Meadow by the sea: transparent sky above the sea's horizon (525), a sea
    band where the boat sails (its water line near 490), grass below."""
    rng = S.rng(409)
    surf, ctx = S.new_surface(W, H)
    # sea
    ctx.rectangle(0, _y(H, 525), W, 120)
    ctx.set_source(S.vgradient(_y(H, 525), _y(H, 440), S.rgb("#4fb3e8"), S.rgb("#8fd8f7")))
    ctx.fill()
    ctx.move_to(0, _y(H, 525))
    ctx.line_to(W, _y(H, 525))
    S.stroke(ctx, S.rgb("#2b77b8"), 2.5)
    for i in range(26):
        x = rng.uniform(0, W)
        y = _y(H, rng.uniform(470, 515))
        ctx.move_to(x, y)
        ctx.curve_to(x + 6, y - 4, x + 12, y - 4, x + 18, y)
        S.stroke(ctx, (1, 1, 1, 0.8), 2)
    # sand strip and hills
    ctx.move_to(0, _y(H, 452))
    ctx.curve_to(300, _y(H, 444), 600, _y(H, 460), W, _y(H, 448))
    ctx.line_to(W, H)
    ctx.line_to(0, H)
    ctx.close_path()
    S.outlined(ctx, S.rgb("#ffe7a8"), S.LINE_W)
    hills(ctx, W, H, [(405, 16, S.rgb("#9be07f"), 2.2), (330, 26, S.PALETTE["grass"], 1.6),
                      (200, 16, S.rgb("#7cc95e"), 1.3)], rng)
    for _ in range(40):
        flower(ctx, rng.uniform(10, W - 10), _y(H, rng.uniform(20, 300)), rng.uniform(3, 5),
               rng.choice([S.PALETTE["pink"], (1, 1, 1), S.PALETTE["yellow"], S.PALETTE["purple"]]))
    grass_tufts(ctx, rng, 0, W, _y(H, 150), S.PALETTE["grass_dark"], 40)
    return surf


def dry_bg():
    """The clothes-line garden, 1917 x 640, scrolled between x 958 (left part on
    screen) and x 1.7 (right part). Sky transparent above the hills (the sun
    rises behind them at x 850-960); rope poles at x 50 and 1890."""
    rng = S.rng(521)
    w, h = 1917, H
    surf, ctx = S.new_surface(w, h)
    hills(ctx, w, h, [(470, 40, S.rgb("#a8e58c"), 5.0), (380, 30, S.rgb("#8ed36b"), 4.0)], rng)
    # distant trees on the hills
    for _ in range(14):
        x = rng.uniform(40, w - 40)
        y = _y(h, rng.uniform(340, 390))
        ctx.rectangle(x - 3, y, 6, 20)
        ctx.set_source_rgb(*S.PALETTE["wood_dark"])
        ctx.fill()
        S.circle(ctx, x, y - 6, 16, S.rgb("#5fae4a"), 2.4)
    # meadow
    ctx.move_to(0, _y(h, 300))
    for i in range(0, w + 40, 40):
        ctx.line_to(i, _y(h, 300 + 8 * math.sin(i / 130.0)))
    ctx.line_to(w, h)
    ctx.line_to(0, h)
    ctx.close_path()
    S.outlined(ctx, S.vgradient(_y(h, 310), h, S.rgb("#8fdc6f"), S.rgb("#5fb84a")))
    # picket fence
    for x in range(0, w, 34):
        S.polygon(ctx, [(x + 4, _y(h, 210)), (x + 4, _y(h, 276)), (x + 15, _y(h, 288)), (x + 26, _y(h, 276)),
                        (x + 26, _y(h, 210))], (1, 1, 1), 2.4)
    for y in (230, 262):
        ctx.rectangle(0, _y(h, y) - 5, w, 10)
        ctx.set_source_rgb(*S.rgb("#f4f4f4"))
        ctx.fill_preserve()
        S.stroke(ctx, S.OUTLINE, 2)
    for x in (160, 520, 1100, 1420, 1780):
        bush(ctx, x, _y(h, 212), 110, S.rgb("#4fae4a"))
    for _ in range(70):
        flower(ctx, rng.uniform(10, w - 10), _y(h, rng.uniform(14, 190)), rng.uniform(3, 5),
               rng.choice([S.PALETTE["pink"], (1, 1, 1), S.PALETTE["yellow"], S.PALETTE["orange"]]))
    grass_tufts(ctx, rng, 0, w, _y(h, 120), S.PALETTE["grass_dark"], 80)
    # the two line poles
    for x in (52, 1890):
        S.rounded_rect(ctx, x - 9, _y(h, 500), 18, 500 - 150, 6, S.hgradient(x - 9, x + 9, S.PALETTE["wood"],
                                                                             S.PALETTE["wood_dark"]))
        S.rounded_rect(ctx, x - 30, _y(h, 500) - 6, 60, 14, 6, S.PALETTE["wood_dark"])
        S.soft_shadow(ctx, x, _y(h, 150), 26, 6)
    return surf


# ---- loading scene


def loading_bg(n):
    rng = S.rng(600 + n)
    surf, ctx = S.new_surface(W, H)
    tops = ["#7fd0f7", "#9be07f", "#ffb3d1", "#ffe27a", "#9e8cf0", "#6fd6c6"]
    bots = ["#d9f4ff", "#e8fbd9", "#ffe6f0", "#fff6cf", "#dcd4ff", "#d7f7f1"]
    ctx.rectangle(0, 0, W, H)
    ctx.set_source(S.vgradient(0, H, S.rgb(tops[n - 1]), S.rgb(bots[n - 1])))
    ctx.fill()
    if n == 1:  # clouds and bubbles
        for i in range(5):
            cloud_blobs(ctx, [(x, y, r) for (x, y, r) in
                              [(80 + i * 200, 80 + (i % 2) * 60, 30), (120 + i * 200, 64 + (i % 2) * 60, 38),
                               (160 + i * 200, 82 + (i % 2) * 60, 28)]])
        _bubbles_deco(ctx, rng, 40, 0, W, 0, H, 0.7)
    elif n == 2:  # a line of garments along the top
        ctx.move_to(0, 40)
        ctx.curve_to(300, 90, 660, 90, W, 40)
        S.stroke(ctx, S.OUTLINE, 3)
        for i in range(8):
            t = (i + 0.5) / 8
            x = t * W
            y = 40 + 4 * 42 * t * (1 - t)
            S.garment(ctx, S.garment_kind(i + 1), x - 45, y, 90, 100, S.garment_colour(i + 1), 2.8, align="top")
        hills(ctx, W, H, [(110, 20, S.PALETTE["grass"], 2.0)], rng)
    elif n == 3:  # polka dots and socks
        for row in range(10):
            for col in range(15):
                S.circle(ctx, col * 70 + (35 if row % 2 else 0), row * 70, 12, (1, 1, 1, 0.55), 0)
        for (x, y, a) in ((90, 120, -20), (860, 110, 15), (120, 540, 25), (850, 540, -25)):
            ctx.save()
            ctx.translate(x, y)
            ctx.rotate(math.radians(a))
            S.garment(ctx, "socks", -60, -60, 120, 120, S.garment_colour(6 + (x > 400)), 3)
            ctx.restore()
    elif n == 4:  # sunshine
        for i in range(18):
            a0 = 2 * math.pi * i / 18
            ctx.move_to(W / 2, H / 2)
            ctx.line_to(W / 2 + math.cos(a0) * 900, H / 2 + math.sin(a0) * 900)
            ctx.line_to(W / 2 + math.cos(a0 + 0.17) * 900, H / 2 + math.sin(a0 + 0.17) * 900)
            ctx.close_path()
            ctx.set_source_rgba(1, 1, 1, 0.35)
            ctx.fill()
        for (x, y) in ((110, 110), (850, 520)):
            sun_s = sun(120)
            ctx.set_source_surface(sun_s, x - 60, y - 60)
            ctx.paint()
    elif n == 5:  # stars and a moon
        for _ in range(60):
            S.star(ctx, rng.uniform(0, W), rng.uniform(0, H), rng.uniform(4, 10), (1, 1, 0.8), 1.5)
        S.circle(ctx, 830, 110, 56, S.rgb("#fff3b0"))
        S.circle(ctx, 806, 94, 48, S.rgb(tops[n - 1]), 0)
    else:  # a row of little machines
        for i in range(6):
            x = 20 + i * 160
            S.rounded_rect(ctx, x, 14, 130, 140, 16, (1, 1, 1))
            S.circle(ctx, x + 65, 92, 42, S.rgb("#9aa8b5"))
            S.circle(ctx, x + 65, 92, 30, S.garment_colour(i * 2 + 1))
            S.rounded_rect(ctx, x + 12, 24, 50, 14, 5, S.rgb("#c2ceda"), 2)
        _bubbles_deco(ctx, rng, 30, 0, W, 170, H, 0.7)
    # a soft card behind the title and the bar
    S.rounded_rect(ctx, 230, _y(H, 440), 500, 360, 40, (1, 1, 1, 0.55), 0)
    return surf


BAR_FILL_W = 412  # left end at 274.14, so the frame's inner trough runs 274..686


def loading_bar_frame():
    w, h = 444, 52
    surf, ctx = S.new_surface(w, h)
    S.rounded_rect(ctx, 2, 2, w - 4, h - 4, (h - 4) / 2, S.vgradient(0, h, S.rgb("#ffffff"), S.rgb("#d6e2ee")),
                   S.LINE_W)
    # trough from x 16 to 428: centred at 480 it runs 274..686 on screen
    S.rounded_rect(ctx, 16, 12, BAR_FILL_W, h - 24, (h - 24) / 2, S.rgb("#5d6b78"), S.LINE_W * 0.7)
    return surf


def loading_bar_fill(n):
    w, h = BAR_FILL_W, 28
    cols = ["#4f9df0", "#6fcf6a", "#f58bbf", "#ffb347", "#a77be0", "#3fc1b0"]
    col = S.rgb(cols[n - 1])
    surf, ctx = S.new_surface(w, h)
    S.rounded_rect_path(ctx, 1, 1, w - 2, h - 2, (h - 2) / 2)
    ctx.set_source(S.vgradient(0, h, S.lighter(col, 0.35), col))
    ctx.fill()
    ctx.save()
    S.rounded_rect_path(ctx, 1, 1, w - 2, h - 2, (h - 2) / 2)
    ctx.clip()
    for x in range(-20, w + 20, 24):
        ctx.move_to(x, h)
        ctx.line_to(x + 12, 0)
        ctx.line_to(x + 22, 0)
        ctx.line_to(x + 10, h)
        ctx.close_path()
    ctx.set_source_rgba(1, 1, 1, 0.28)
    ctx.fill()
    ctx.rectangle(0, 3, w, 6)
    ctx.set_source_rgba(1, 1, 1, 0.35)
    ctx.fill()
    ctx.restore()
    S.rounded_rect_path(ctx, 1, 1, w - 2, h - 2, (h - 2) / 2)
    S.stroke(ctx, S.darker(col, 0.35), 2)
    return surf
