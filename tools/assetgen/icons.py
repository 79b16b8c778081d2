#!/usr/bin/python3
# The application icon: one square motif, the title scene's washing machine seen from the
# front with a red sock behind its round door, as PNGs for the icon theme's sizes and as SVG.
# The smallest sizes drop the small parts and keep the lines on whole pixels, so the machine
# still reads at 16 px. Writes host/desktop/share/icons/hicolor/ and touches no other asset.
#   /usr/bin/python3 tools/assetgen/icons.py [--out DIR]
import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import cairo  # noqa: E402

import style as S  # noqa: E402

APP_ID = "org.sudsbury.Sudsbury"
SIZES = (16, 32, 48, 64, 128, 256)
DEFAULT_OUT = os.path.join(ROOT, "host", "desktop", "share", "icons", "hicolor")
UNIT = 256.0  # the motif is drawn in a 256 x 256 square

BODY = S.rgb("#e6f4ff")
BODY_SHADE = S.rgb("#bcd6ea")
STRIP = S.rgb("#62b6e6")
RING = S.rgb("#d3e4f1")
WATER_TOP = S.rgb("#9fe0fa")
WATER = S.rgb("#3b97d6")
SOCK = S.PALETTE["red"]


def sock_path(ctx, cx, cy, s):
    """A sock lying on its side in the water, toe to the right; s is its height."""
    pts = [(-0.9, -0.55), (-0.1, -0.55), (0.05, 0.0), (0.75, -0.05), (1.0, 0.3),
           (0.75, 0.6), (-0.05, 0.6), (-0.5, 0.45), (-0.9, 0.2)]
    S.smooth_path(ctx, [(cx + x * s, cy + y * s) for x, y in pts], tension=0.35)


def draw_full(ctx, detail):
    """The motif in 256 units. detail 1 (32 px) keeps only what survives that size."""
    line = 9.0 if detail > 1 else 14.0
    # body
    S.rounded_rect(ctx, 24, 12, 208, 232, 30,
                   S.hgradient(24, 232, S.lighter(BODY, 0.5), BODY_SHADE), line)
    # control strip with its lamps and dial
    S.rounded_rect(ctx, 40, 28, 176, 46, 14, S.vgradient(28, 74, S.rgb("#9fd8f5"), STRIP),
                   line * 0.8)
    lamps = (S.PALETTE["red"], S.PALETTE["yellow"], S.PALETTE["green"])
    if detail > 1:
        S.rounded_rect(ctx, 54, 40, 56, 22, 8, BODY, line * 0.6)
        for i, col in enumerate(lamps):
            S.circle(ctx, 128 + i * 22, 51, 7, col, line * 0.5)
        S.circle(ctx, 196, 51, 12, S.radial(196, 51, 12, (1, 1, 1), RING), line * 0.6)
    else:
        for i, col in enumerate(lamps[:2]):
            S.circle(ctx, 150 + i * 40, 51, 12, col, 0)
    # the round door: a pale ring, the glass with water, the sock and bubbles
    cx, cy, ring_r, glass_r = 128.0, 156.0, 72.0, 52.0
    S.circle(ctx, cx, cy, ring_r, S.radial(cx, cy, ring_r, (1, 1, 1), RING), line)
    ctx.save()
    S.ellipse_path(ctx, cx, cy, glass_r, glass_r)
    ctx.clip()
    S.set_source(ctx, S.vgradient(cy - glass_r, cy + glass_r, WATER_TOP, WATER))
    ctx.paint()
    # the wave across the top of the water
    ctx.move_to(cx - glass_r, cy - 14)
    for i in range(1, 41):
        x = cx - glass_r + 2 * glass_r * i / 40
        ctx.line_to(x, cy - 14 + 5 * math.sin(i / 40 * 4 * math.pi))
    ctx.line_to(cx + glass_r, cy - glass_r)
    ctx.line_to(cx - glass_r, cy - glass_r)
    ctx.close_path()
    S.fill(ctx, S.lighter(WATER_TOP, 0.45))
    sock_path(ctx, cx - 2, cy + 16, 24)
    S.outlined(ctx, S.shaded(SOCK, cy - 8, cy + 40), line * 0.7)
    if detail > 1:
        for bx, by, br in ((-24, -30, 7), (-34, -12, 4.5), (26, -26, 5.5), (34, 4, 4)):
            S.circle(ctx, cx + bx, cy + by, br, (1, 1, 1, 0.85), line * 0.35, S.rgb("#ffffff"))
        S.highlight(ctx, cx - 40, cy - 30, 14, 34, 0.5)
    ctx.restore()
    S.circle(ctx, cx, cy, glass_r, None, line * 0.8)
    if detail > 1:
        S.highlight(ctx, 36, 92, 10, 120, 0.45)


def draw_tiny(ctx):
    """The 16 px icon on whole pixels: body, strip, two lamps, the door and the sock."""
    ctx.set_antialias(cairo.ANTIALIAS_GRAY)
    S.rounded_rect(ctx, 1.5, 0.5, 13, 15, 2.5, S.hgradient(1, 15, S.lighter(BODY, 0.5), BODY_SHADE),
                   1.0)
    S.rounded_rect_path(ctx, 2, 1, 12, 4, 1.5)
    S.fill(ctx, STRIP)
    for x, col in ((9, S.PALETTE["red"]), (11, S.PALETTE["yellow"])):
        ctx.rectangle(x, 2, 1, 1)
        S.fill(ctx, col)
    ctx.move_to(2, 4.5)
    ctx.line_to(14, 4.5)
    S.stroke(ctx, S.OUTLINE, 1.0)
    S.circle(ctx, 8, 10, 4.5, S.vgradient(6, 14, WATER_TOP, WATER), 1.0)
    ctx.rectangle(6, 10, 3, 2)
    S.fill(ctx, SOCK)
    ctx.rectangle(8, 11, 2, 1)
    S.fill(ctx, SOCK)


def draw(ctx, size):
    if size <= 16:
        ctx.scale(size / 16.0, size / 16.0)
        draw_tiny(ctx)
        return
    ctx.scale(size / UNIT, size / UNIT)
    draw_full(ctx, 1 if size <= 32 else 2)


def png(size):
    surf, ctx = S.new_surface(size, size)
    draw(ctx, size)
    return surf


def make_all(out=DEFAULT_OUT):
    """Writes every size and the SVG; returns their paths below out."""
    written = []
    for size in SIZES:
        rel = "%dx%d/apps/%s.png" % (size, size, APP_ID)
        S.save(png(size), out, rel)
        written.append(rel)
    rel = "scalable/apps/%s.svg" % APP_ID
    path = os.path.join(out, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    svg = cairo.SVGSurface(path, UNIT, UNIT)
    svg.set_document_unit(cairo.SVGUnit.PX)
    ctx = cairo.Context(svg)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    draw_full(ctx, 2)
    svg.finish()
    written.append(rel)
    return written


def main():
    ap = argparse.ArgumentParser(description="Draw the application icon at every size.")
    ap.add_argument("--out", default=DEFAULT_OUT)
    args = ap.parse_args()
    for rel in make_all(os.path.abspath(args.out)):
        print("icons: %s" % os.path.join(args.out, rel))


if __name__ == "__main__":
    main()
