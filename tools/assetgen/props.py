# Props of the shell and laundry stages: buttons, arrow, machines, doors,
# baskets, bottles, taps, water, lights and the garment pictures.
import math

import cairo

import style as S

# ---- buttons


def round_button(size, colour, icon, line_w=S.LINE_W):
    """A glossy round button with an icon drawn by icon(ctx, cx, cy, r)."""
    surf, ctx = S.new_surface(size, size)
    c = size / 2
    r = c - line_w
    S.circle(ctx, c, c + 2, r - 1, S.darker(colour, 0.35), line_w)
    S.circle(ctx, c, c - 1, r - 3, S.radial(c, c - 3, r, S.lighter(colour, 0.45), colour), line_w)
    S.highlight(ctx, c - r * 0.55, c - r * 0.8, r * 0.9, r * 0.42, 0.5)
    icon(ctx, c, c - 1, r)
    return surf


def icon_play(ctx, cx, cy, r):
    S.polygon(ctx, [(cx - r * 0.3, cy - r * 0.45), (cx + r * 0.5, cy), (cx - r * 0.3, cy + r * 0.45)],
              (1, 1, 1), S.LINE_W * 0.9)


def icon_next(ctx, cx, cy, r):
    s = r * 0.5
    S.polygon(ctx, [(cx - s, cy - s * 0.35), (cx + s * 0.1, cy - s * 0.35), (cx + s * 0.1, cy - s * 0.85),
                    (cx + s * 1.0, cy), (cx + s * 0.1, cy + s * 0.85), (cx + s * 0.1, cy + s * 0.35),
                    (cx - s, cy + s * 0.35)], (1, 1, 1), S.LINE_W * 0.8)


def icon_home(ctx, cx, cy, r):
    s = r * 0.5
    S.polygon(ctx, [(cx, cy - s * 1.0), (cx + s * 0.95, cy - s * 0.05), (cx + s * 0.65, cy - s * 0.05),
                    (cx + s * 0.65, cy + s * 0.85), (cx - s * 0.65, cy + s * 0.85),
                    (cx - s * 0.65, cy - s * 0.05), (cx - s * 0.95, cy - s * 0.05)], (1, 1, 1), S.LINE_W * 0.8)
    S.rounded_rect(ctx, cx - s * 0.2, cy + s * 0.3, s * 0.4, s * 0.55, 2, S.PALETTE["orange"], S.LINE_W * 0.6)


def icon_games(ctx, cx, cy, r):
    # small and a little left of centre: the rate-us button overlaps the right side
    s = r * 0.24
    cx -= r * 0.08
    cols = [S.PALETTE["red"], S.PALETTE["yellow"], S.PALETTE["green"], S.PALETTE["blue"]]
    for i, (dx, dy) in enumerate(((-1, -1), (1, -1), (-1, 1), (1, 1))):
        S.rounded_rect(ctx, cx + dx * s * 1.1 - s * 0.9, cy + dy * s * 1.1 - s * 0.9, s * 1.8, s * 1.8, 3,
                       cols[i], S.LINE_W * 0.6)


def icon_star(ctx, cx, cy, r):
    S.star(ctx, cx, cy + r * 0.04, r * 0.62, S.PALETTE["yellow"], S.LINE_W * 0.8)


def arrow(w=44, h=56):
    """The hint arrow; it points down, its tip at the bottom middle."""
    surf, ctx = S.new_surface(w, h)
    lw = S.LINE_W
    pts = [(w * 0.3, lw), (w * 0.7, lw), (w * 0.7, h * 0.48), (w - lw, h * 0.48), (w / 2, h - lw),
           (lw, h * 0.48), (w * 0.3, h * 0.48)]
    S.polygon_path(ctx, pts)
    S.outlined(ctx, S.vgradient(0, h, S.rgb("#ffb347"), S.rgb("#f0625d")), lw)
    S.highlight(ctx, w * 0.36, h * 0.08, w * 0.12, h * 0.34, 0.55)
    return surf


# ---- garments


DRESS_SIZE = 200  # dress pictures: drawn at 0.5 in piles, 0.45 in drums, 0.7 on the line


def dress(n, white):
    """Garment n lying flat, top-aligned so that it hangs from the pegs."""
    surf, ctx = S.new_surface(DRESS_SIZE, DRESS_SIZE)
    kind = S.garment_kind(n)
    S.garment(ctx, kind, 8, 6, DRESS_SIZE - 16, DRESS_SIZE - 14, S.garment_colour(n, white),
              line_w=S.LINE_W * 1.4, white=white, align="top")
    return surf


def folded(n, white):
    """Folded garment picture; the ironing stage shows it turned 90 degrees
    clockwise (the turn it got on the board), so it is drawn turned back."""
    w, h = 100, 150
    surf, ctx = S.new_surface(w, h)
    ctx.translate(w / 2, h / 2)
    ctx.rotate(-math.pi / 2)
    ctx.translate(-h / 2, -w / 2)
    S.folded_garment(ctx, S.garment_kind(n), 6, 6, h - 12, w - 12, S.garment_colour(n, white),
                     white=white)
    return surf


# ---- baskets: back (rim and inner wall) and front (woven front wall)

BASKET_W = 240


def _weave(ctx, x, y, w, h, base, rows=4):
    dark = S.darker(base, 0.18)
    rh = h / rows
    for r in range(rows):
        for c in range(int(w / 24) + 2):
            off = 12 if r % 2 else 0
            S.rounded_rect_path(ctx, x + c * 24 - off - 10, y + r * rh + 2, 20, rh - 4, rh * 0.4)
            S.outlined(ctx, dark if (r + c) % 2 else S.lighter(base, 0.1), 0)


def basket_back():
    w, h = BASKET_W, 150
    surf, ctx = S.new_surface(w, h)
    base = S.rgb("#d9a05b")
    # the hollow inside, seen over the front rim: dark at the back wall
    S.ellipse_path(ctx, w / 2, 40, w / 2 - 6, 32)
    S.outlined(ctx, S.vgradient(8, 72, S.rgb("#6b4423"), S.rgb("#a8713f")), S.LINE_W)
    ctx.save()
    S.ellipse_path(ctx, w / 2, 40, w / 2 - 8, 30)
    ctx.clip()
    for i in range(7):
        ctx.move_to(20 + i * 33, 8)
        ctx.curve_to(24 + i * 33, 30, 24 + i * 33, 50, 20 + i * 33, 72)
    S.stroke(ctx, (0.35, 0.2, 0.1, 0.35), 3)
    ctx.restore()
    # the outer body below the rim, hidden mostly behind the front
    ctx.move_to(8, 40)
    ctx.line_to(22, h - 8)
    ctx.curve_to(60, h, w - 60, h, w - 22, h - 8)
    ctx.line_to(w - 8, 40)
    ctx.curve_to(w - 40, 76, 40, 76, 8, 40)
    ctx.close_path()
    S.outlined(ctx, S.darker(base, 0.3), S.LINE_W)
    # back rim
    ctx.new_path()
    ctx.arc(w / 2, 40, 1, math.pi, 2 * math.pi)
    ctx.new_path()
    ctx.save()
    ctx.translate(w / 2, 40)
    ctx.scale(w / 2 - 6, 32)
    ctx.arc(0, 0, 1, math.pi, 2 * math.pi)
    ctx.restore()
    S.stroke(ctx, S.OUTLINE, 12)
    ctx.save()
    ctx.translate(w / 2, 40)
    ctx.scale(w / 2 - 6, 32)
    ctx.arc(0, 0, 1, math.pi, 2 * math.pi)
    ctx.restore()
    S.stroke(ctx, S.lighter(base, 0.2), 7)
    return surf


def basket_front():
    w, h = BASKET_W, 112
    surf, ctx = S.new_surface(w, h)
    base = S.rgb("#e2ad68")

    def body():
        ctx.move_to(6, 14)
        ctx.curve_to(40, 44, w - 40, 44, w - 6, 14)
        ctx.line_to(w - 24, h - 10)
        ctx.curve_to(w - 60, h - 2, 60, h - 2, 24, h - 10)
        ctx.close_path()

    body()
    S.outlined(ctx, S.shaded(base, 0, h), S.LINE_W)
    ctx.save()
    body()
    ctx.clip()
    _weave(ctx, 0, 36, w, h - 40, base, 4)
    ctx.restore()
    body()
    S.stroke(ctx, S.OUTLINE, S.LINE_W)
    # front rim and two handles
    ctx.move_to(6, 14)
    ctx.curve_to(40, 44, w - 40, 44, w - 6, 14)
    S.stroke(ctx, S.OUTLINE, 14)
    ctx.move_to(6, 14)
    ctx.curve_to(40, 44, w - 40, 44, w - 6, 14)
    S.stroke(ctx, S.lighter(base, 0.3), 8)
    for s in (-1, 1):
        cx = w / 2 + s * 70
        S.rounded_rect(ctx, cx - 16, 52, 32, 14, 7, S.darker(base, 0.45), S.LINE_W * 0.7)
    return surf


# ---- the washing machine and its parts

WASHER_W, WASHER_H = 270, 350


def washer_body():
    """Machine body 270 x 350 at (226, 240): control strip at the top (drawer
    left, timer panel middle, light, switch right at +95), drum opening below
    centre (the drum picture lies over it), a water inlet on top."""
    w, h = WASHER_W, WASHER_H
    surf, ctx = S.new_surface(w, h)
    S.soft_shadow(ctx, w / 2, h - 8, w / 2 - 8, 8)
    S.rounded_rect(ctx, 6, 10, w - 12, h - 20, 22, S.hgradient(6, w - 6, S.PALETTE["machine"],
                                                               S.PALETTE["machine_shade"]), S.LINE_W)
    # control strip
    S.rounded_rect(ctx, 14, 16, w - 28, 50, 14, S.vgradient(16, 66, S.rgb("#dfe8f0"), S.rgb("#c7d4df")),
                   S.LINE_W * 0.8)
    # drawer slot behind the drawer
    S.rounded_rect(ctx, 16, 26, 76, 30, 8, S.rgb("#7f8d99"), S.LINE_W * 0.7)
    # water inlet on the top, wide enough for both taps' water
    S.rounded_rect(ctx, 70, 0, 84, 16, 6, S.rgb("#a9b7c3"), S.LINE_W * 0.8)
    for i in range(5):
        ctx.move_to(80 + i * 16, 5)
        ctx.line_to(80 + i * 16, 12)
        S.stroke(ctx, S.rgb("#6f7e8b"), 3)
    # drum surround (the drum itself is its own sprite)
    cx, cy = w / 2 - 3, h / 2 + 18
    S.circle(ctx, cx, cy, 104, S.rgb("#c2ceda"), S.LINE_W)
    S.circle(ctx, cx, cy, 92, S.rgb("#9aa8b5"), S.LINE_W * 0.8)
    # feet and a kick plate
    S.rounded_rect(ctx, 24, h - 44, w - 48, 18, 8, S.rgb("#d2dce6"), S.LINE_W * 0.7)
    for x in (30, w - 56):
        S.rounded_rect(ctx, x, h - 14, 26, 12, 4, S.rgb("#6f7e8b"), S.LINE_W * 0.7)
    S.highlight(ctx, 20, 76, 16, 180, 0.35)
    return surf


def drum(size=170):
    """The drum behind the door: steel rim, dark inside, lifter ribs and holes."""
    surf, ctx = S.new_surface(size, size)
    c = size / 2
    S.circle(ctx, c, c, c - 3, S.hgradient(0, size, S.rgb("#e8eef3"), S.rgb("#9aa8b5")), S.LINE_W)
    S.circle(ctx, c, c, c - 16, S.radial(c, c, c - 16, S.rgb("#5d6b78"), S.rgb("#2f3a45")), S.LINE_W * 0.8)
    for i in range(3):
        a = math.radians(90 + i * 120)
        ctx.save()
        ctx.translate(c + math.cos(a) * (c - 28), c + math.sin(a) * (c - 28))
        ctx.rotate(a)
        S.rounded_rect(ctx, -8, -14, 16, 28, 6, S.rgb("#9aa8b5"), S.LINE_W * 0.6)
        ctx.restore()
    for ring in (0.25, 0.45):
        n = 8 if ring < 0.3 else 14
        for i in range(n):
            a = 2 * math.pi * (i + 0.5) / n
            S.circle(ctx, c + math.cos(a) * (c - 16) * ring * 1.6, c + math.sin(a) * (c - 16) * ring * 1.6,
                     3, S.rgb("#1f2730"), 0)
    return surf


def door_closed(size=180, play_centre=False):
    """Round door with a glass window over the drum; the handle and the bolts
    show the door turning while the machine runs."""
    surf, ctx = S.new_surface(size, size)
    c = size / 2
    r = c - 3
    S.circle(ctx, c, c, r, S.hgradient(0, size, S.rgb("#f6f9fc"), S.rgb("#aab8c5")), S.LINE_W)
    S.circle(ctx, c, c, r - 16, S.rgb("#8595a4"), S.LINE_W * 0.8)
    # glass: clear in the middle so the garments show through
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    S.ellipse_path(ctx, c, c, r - 19, r - 19)
    ctx.fill()
    ctx.set_operator(cairo.OPERATOR_OVER)
    g = cairo.RadialGradient(c, c, 0, c, c, r - 19)
    g.add_color_stop_rgba(0, 0.75, 0.9, 1.0, 0.18)
    g.add_color_stop_rgba(0.8, 0.6, 0.82, 0.95, 0.35)
    g.add_color_stop_rgba(1, 0.45, 0.7, 0.9, 0.6)
    S.ellipse_path(ctx, c, c, r - 19, r - 19)
    ctx.set_source(g)
    ctx.fill()
    S.ellipse_path(ctx, c, c, r - 19, r - 19)
    S.stroke(ctx, S.OUTLINE, S.LINE_W * 0.8)
    # gloss arcs
    ctx.new_path()
    ctx.arc(c, c, r - 30, math.radians(200), math.radians(250))
    S.stroke(ctx, (1, 1, 1, 0.75), 6)
    ctx.new_path()
    ctx.arc(c, c, r - 30, math.radians(262), math.radians(272))
    S.stroke(ctx, (1, 1, 1, 0.75), 6)
    # handle on the right rim and bolts on the left
    S.rounded_rect(ctx, size - 22, c - 22, 16, 44, 7, S.rgb("#5d6b78"), S.LINE_W * 0.8)
    for a in (150, 180, 210):
        S.circle(ctx, c + math.cos(math.radians(a)) * (r - 8), c + math.sin(math.radians(a)) * (r - 8), 3.5,
                 S.rgb("#6f7e8b"), S.LINE_W * 0.5)
    return surf


def door_open(w=96, h=182):
    """The door swung open, seen from the side: a narrow ellipse with its glass,
    hinge arm towards the drum on the left."""
    surf, ctx = S.new_surface(w, h)
    cx, cy = w / 2 + 8, h / 2
    # hinge arm
    S.rounded_rect(ctx, 2, cy - 12, 30, 24, 8, S.rgb("#8595a4"), S.LINE_W * 0.8)
    S.ellipse(ctx, cx, cy, w / 2 - 12, h / 2 - 3, S.hgradient(cx - 40, cx + 40, S.rgb("#aab8c5"),
                                                                S.rgb("#f2f6fa")), S.LINE_W)
    S.ellipse(ctx, cx + 2, cy, w / 2 - 24, h / 2 - 18, S.rgb("#8595a4"), S.LINE_W * 0.8)
    S.ellipse(ctx, cx + 4, cy, w / 2 - 28, h / 2 - 24, S.vgradient(0, h, S.rgb("#d4eefb"), S.rgb("#86c3e6")),
              S.LINE_W * 0.8)
    S.highlight(ctx, cx - 6, cy - h * 0.32, 8, h * 0.3, 0.6)
    return surf


def drawer(w=80, h=34):
    surf, ctx = S.new_surface(w, h)
    S.rounded_rect(ctx, 2, 2, w - 4, h - 4, 8, S.vgradient(0, h, S.rgb("#f6f9fc"), S.rgb("#c2ceda")), S.LINE_W)
    S.rounded_rect(ctx, w / 2 - 18, h / 2 - 4, 36, 9, 4, S.rgb("#7f8d99"), S.LINE_W * 0.6)
    for i, col in enumerate((S.PALETTE["pink"], S.PALETTE["blue"])):
        S.circle(ctx, 12 + i * (w - 24), h / 2, 4, col, S.LINE_W * 0.5)
    return surf


def power_switch(on, size=46):
    col = S.rgb("#5fd36a") if on else S.rgb("#f0625d")

    def icon(ctx, cx, cy, r):
        ctx.new_path()
        ctx.arc(cx, cy + 1, r * 0.45, math.radians(-60), math.radians(240))
        S.stroke(ctx, (1, 1, 1), 4.5)
        ctx.move_to(cx, cy - r * 0.55)
        ctx.line_to(cx, cy - r * 0.05)
        S.stroke(ctx, (1, 1, 1), 4.5)

    surf = round_button(size, col, icon, S.LINE_W * 0.9)
    if on:
        ctx = cairo.Context(surf)
        g = cairo.RadialGradient(size / 2, size / 2, size * 0.2, size / 2, size / 2, size / 2)
        g.add_color_stop_rgba(0, 1, 1, 0.8, 0.0)
        g.add_color_stop_rgba(1, 1, 1, 0.8, 0.0)
        ctx.set_source(g)
        ctx.paint()
    return surf


def timer_panel(w=66, h=38):
    surf, ctx = S.new_surface(w, h)
    S.rounded_rect(ctx, 2, 2, w - 4, h - 4, 9, S.rgb("#8595a4"), S.LINE_W * 0.9)
    S.rounded_rect(ctx, 7, 7, w - 14, h - 14, 6, S.vgradient(7, h - 7, S.rgb("#2d4a3e"), S.rgb("#1b2e27")),
                   S.LINE_W * 0.6)
    S.highlight(ctx, 10, 9, w * 0.4, 5, 0.18)
    return surf


def light_frame(k, w=90, h=30):
    """Three lamps in a capsule; frame k lights lamp k (the running light)."""
    surf, ctx = S.new_surface(w, h)
    S.rounded_rect(ctx, 2, 2, w - 4, h - 4, h / 2 - 2, S.rgb("#4a5663"), S.LINE_W * 0.9)
    cols = [S.rgb("#ffd93d"), S.rgb("#6fdc6a"), S.rgb("#5fc3ff")]
    for i in range(3):
        cx = w / 2 + (i - 1) * 26
        lit = i == k - 1
        if lit:
            g = cairo.RadialGradient(cx, h / 2, 2, cx, h / 2, 15)
            g.add_color_stop_rgba(0, *cols[i], 0.9)
            g.add_color_stop_rgba(1, *cols[i], 0.0)
            ctx.set_source(g)
            ctx.arc(cx, h / 2, 15, 0, 2 * math.pi)
            ctx.fill()
        S.circle(ctx, cx, h / 2, 8, S.lighter(cols[i], 0.35) if lit else S.darker(cols[i], 0.55), S.LINE_W * 0.5)
        if lit:
            S.circle(ctx, cx - 2.5, h / 2 - 2.5, 2.5, (1, 1, 1), 0)
    return surf


def tap_handle(w=60, h=40):
    """Lever valve: hub at the centre (the turning point), red lever with its
    knob to the left, a short grey nub to the right; turned 180 degrees the
    knob points right, so the two states read differently.
    The hint arrows stand 50 beside the taps, turned sideways; as they pulse
    their tips come 22-28 from a tap's centre. The knob's outer edge lies 28.5
    left of the hub, so the left arrow's tip meets the knob instead of covering
    it; the right arrow's tip meets the nub's end, 23.5 right of the hub."""
    surf, ctx = S.new_surface(w, h)
    c = (w / 2, h / 2)
    S.rounded_rect(ctx, c[0] - 4, c[1] - 5, 26, 10, 5, S.vgradient(c[1] - 5, c[1] + 5, S.rgb("#c2ceda"),
                                                                   S.rgb("#7f8d99")), S.LINE_W * 0.8)
    S.rounded_rect(ctx, 10, c[1] - 6, c[0] - 10, 12, 6, S.hgradient(10, c[0], S.rgb("#f0625d"), S.rgb("#c8424f")),
                   S.LINE_W * 0.9)
    S.circle(ctx, 12, c[1], 9, S.rgb("#f0625d"), S.LINE_W * 0.9)
    S.highlight(ctx, 7, c[1] - 7, 8, 4, 0.6)
    S.circle(ctx, c[0], c[1], 12.5, S.radial(c[0], c[1], 12.5, S.rgb("#eef3f7"), S.rgb("#93a1ad")), S.LINE_W * 0.9)
    S.circle(ctx, c[0], c[1], 4, S.rgb("#5d6b78"), S.LINE_W * 0.5)
    return surf


def board():
    """Detergent board between the machines; the two board buttons sit in its
    slots at x -11 and +12 from its centre (they are only 24 apart)."""
    w, h = 116, 156
    surf, ctx = S.new_surface(w, h)
    S.rounded_rect(ctx, 3, 3, w - 6, h - 6, 16, S.vgradient(0, h, S.rgb("#7fd3f2"), S.rgb("#4aa9d9")), S.LINE_W)
    S.rounded_rect(ctx, 12, 12, w - 24, 36, 10, (1, 1, 1), S.LINE_W * 0.7)
    # a drop and bubbles as the soap sign
    ctx.move_to(34, 18)
    ctx.curve_to(26, 30, 26, 40, 34, 40)
    ctx.curve_to(42, 40, 42, 30, 34, 18)
    S.outlined(ctx, S.PALETTE["blue"], S.LINE_W * 0.6)
    for (x, y, r) in ((56, 34, 7), (72, 26, 5), (84, 36, 6)):
        S.circle(ctx, x, y, r, S.lighter(S.PALETTE["water"], 0.5), S.LINE_W * 0.5)
    cy = h / 2 + 0
    for dx, col in ((-11.3, S.PALETTE["pink"]), (12.4, (1, 1, 1))):
        x = w / 2 + dx
        S.rounded_rect(ctx, x - 13, cy - 26, 26, 52, 10, S.rgb("#2f5f7a"), S.LINE_W * 0.7)
        S.circle(ctx, x, cy + 40, 6, col, S.LINE_W * 0.5)
    return surf


def board_button(done, w=22, h=44):
    surf, ctx = S.new_surface(w, h)
    col = S.rgb("#6fdc6a") if done else S.rgb("#ffb347")
    S.rounded_rect(ctx, 2, 2, w - 4, h - 4, 8, S.vgradient(0, h, S.lighter(col, 0.35), col), S.LINE_W * 0.8)
    S.highlight(ctx, 5, 5, 5, h * 0.4, 0.5)
    cx, cy = w / 2, h / 2
    if done:
        ctx.move_to(cx - 5, cy)
        ctx.line_to(cx - 1, cy + 5)
        ctx.line_to(cx + 6, cy - 6)
        S.stroke(ctx, (1, 1, 1), 3.2)
    else:
        S.polygon(ctx, [(cx - 5, cy - 4), (cx + 5, cy - 4), (cx, cy + 5)], (1, 1, 1), 1.2)
    return surf


def bottle(white, w=62, h=104):
    """Detergent bottle, cap on top (it is tipped sideways to pour)."""
    surf, ctx = S.new_surface(w, h)
    body = S.rgb("#f58bbf") if not white else S.rgb("#8fd0f5")
    cap = S.rgb("#a77be0") if not white else S.rgb("#3b97d6")
    S.rounded_rect(ctx, w / 2 - 9, 4, 18, 14, 4, cap, S.LINE_W * 0.9)
    S.rounded_rect(ctx, w / 2 - 14, 14, 28, 14, 5, S.darker(body, 0.1), S.LINE_W * 0.9)
    ctx.move_to(w / 2 - 14, 26)
    ctx.curve_to(4, 32, 4, 40, 4, 50)
    ctx.line_to(4, h - 14)
    ctx.curve_to(4, h - 4, 10, h - 4, 16, h - 4)
    ctx.line_to(w - 16, h - 4)
    ctx.curve_to(w - 10, h - 4, w - 4, h - 4, w - 4, h - 14)
    ctx.line_to(w - 4, 50)
    ctx.curve_to(w - 4, 40, w - 4, 32, w / 2 + 14, 26)
    ctx.close_path()
    S.outlined(ctx, S.hgradient(4, w - 4, S.lighter(body, 0.3), S.darker(body, 0.1)), S.LINE_W)
    S.rounded_rect(ctx, 10, 50, w - 20, 36, 8, (1, 1, 1), S.LINE_W * 0.7)
    if white:
        cx, cy = w / 2, 68
        for a in range(0, 180, 60):
            ctx.save()
            ctx.translate(cx, cy)
            ctx.rotate(math.radians(a))
            ctx.move_to(-11, 0)
            ctx.line_to(11, 0)
            S.stroke(ctx, S.PALETTE["blue"], 3)
            ctx.restore()
        S.circle(ctx, cx, cy, 3, S.PALETTE["blue"], 0)
    else:
        cols = [S.PALETTE["red"], S.PALETTE["orange"], S.PALETTE["yellow"], S.PALETTE["green"], S.PALETTE["blue"]]
        for i, col in enumerate(cols):
            ctx.new_path()
            ctx.arc(w / 2, 80, 18 - i * 3, math.pi, 2 * math.pi)
            S.stroke(ctx, col, 3)
    S.highlight(ctx, 8, 34, 7, 46, 0.5)
    return surf


def water_column(frame, w=36, h=146, fall=90):
    """Water from the spout (top edge) down to the machine's inlet, `fall`
    pixels below; the rest of the picture stays empty."""
    surf, ctx = S.new_surface(w, h)
    cx = w / 2
    ctx.move_to(cx - 8, 0)
    ctx.curve_to(cx - 9, fall * 0.5, cx - 11, fall * 0.8, cx - 12, fall)
    ctx.line_to(cx + 12, fall)
    ctx.curve_to(cx + 11, fall * 0.8, cx + 9, fall * 0.5, cx + 8, 0)
    ctx.close_path()
    g = cairo.LinearGradient(cx - 12, 0, cx + 12, 0)
    g.add_color_stop_rgba(0, 0.30, 0.62, 0.90, 0.85)
    g.add_color_stop_rgba(0.5, 0.62, 0.86, 1.0, 0.85)
    g.add_color_stop_rgba(1, 0.30, 0.62, 0.90, 0.85)
    ctx.set_source(g)
    ctx.fill_preserve()
    S.stroke(ctx, S.rgb("#2b77b8"), 2)
    # moving streaks: the two frames swap them
    for i in range(4):
        y = (i * 24 + frame * 12) % fall
        ctx.move_to(cx - 3 + (i % 2) * 5, y)
        ctx.line_to(cx - 3 + (i % 2) * 5, min(fall - 4, y + 12))
        S.stroke(ctx, (1, 1, 1, 0.8), 2.5)
    # splash at the inlet
    for i, dx in enumerate((-14, -7, 7, 14)):
        r = 3.5 if (i + frame) % 2 else 2.5
        S.circle(ctx, cx + dx, fall - 4 - (i % 2) * 6 - frame * 2, r, S.rgb("#9fdcff"), 1.2)
    return surf


def pour_stream(w=42, h=72):
    """Detergent running from a tipped bottle (top left) down into the drawer
    (bottom, a little right); the left machine shows it mirrored."""
    surf, ctx = S.new_surface(w, h)
    ctx.move_to(4, 6)
    ctx.curve_to(22, 2, 26, 20, 24, h - 2)
    ctx.line_to(16, h - 2)
    ctx.curve_to(18, 24, 14, 14, 4, 14)
    ctx.close_path()
    g = cairo.LinearGradient(0, 0, w, 0)
    g.add_color_stop_rgba(0, 0.55, 0.45, 0.95, 0.95)
    g.add_color_stop_rgba(1, 0.75, 0.62, 1.0, 0.95)
    ctx.set_source(g)
    ctx.fill_preserve()
    S.stroke(ctx, S.rgb("#5a44b0"), 2)
    for (x, y, r) in ((28, h - 10, 4), (12, h - 8, 3), (32, h - 20, 2.5)):
        S.circle(ctx, x, y, r, S.rgb("#d7cbff"), 1.2)
    return surf


# ---- dryer

DRYER_W, DRYER_H = 350, 380


def dryer_body():
    """Dryer 350 x 380 at (377, 244): control strip 152 above centre (timer
    panel at -35, light at +88, switch at +148), a big round port right of
    centre where the drum and door sit (+44 left dryer, +57 right dryer)."""
    w, h = DRYER_W, DRYER_H
    surf, ctx = S.new_surface(w, h)
    S.soft_shadow(ctx, w / 2, h - 8, w / 2 - 8, 8)
    body = S.rgb("#ffe7b8")
    S.rounded_rect(ctx, 6, 6, w - 12, h - 16, 24, S.hgradient(6, w - 6, S.lighter(body, 0.4), S.darker(body, 0.08)),
                   S.LINE_W)
    S.rounded_rect(ctx, 14, 12, w - 28, 52, 14, S.vgradient(12, 64, S.rgb("#ffd39a"), S.rgb("#f5b86e")),
                   S.LINE_W * 0.8)
    # a vent row on the control strip, between timer and light
    for i in range(4):
        S.rounded_rect(ctx, 176 + i * 10, 26, 5, 24, 2.5, S.darker(body, 0.35), 0)
    cx, cy = w / 2 + 50, h / 2 + 15
    S.circle(ctx, cx, cy, 106, S.lighter(body, 0.2), S.LINE_W)
    S.circle(ctx, cx, cy, 94, S.rgb("#e0c08c"), S.LINE_W * 0.8)
    # heat waves printed on the left of the port
    for i in range(3):
        x = 40 + i * 20
        ctx.move_to(x, 150)
        ctx.curve_to(x - 8, 170, x + 8, 182, x, 200)
        ctx.curve_to(x - 8, 218, x + 8, 230, x, 250)
        S.stroke(ctx, S.rgb("#f0a04b"), 5)
    S.rounded_rect(ctx, 24, h - 46, w - 48, 18, 8, S.darker(body, 0.06), S.LINE_W * 0.7)
    for x in (30, w - 56):
        S.rounded_rect(ctx, x, h - 14, 26, 10, 4, S.rgb("#8a6a45"), S.LINE_W * 0.7)
    S.highlight(ctx, 18, 76, 14, 60, 0.4)
    return surf


# ---- main page machine

TITLE_MACHINE_W, TITLE_MACHINE_H = 528, 380
TITLE_MACHINE_LEFT = 44  # transparent: the picture is centred, the body runs on to the right


def title_machine():
    """Title machine at (567, 209), its body in the picture's right 484 px:
    drum at (200, 194) where the door turns over the tumbling
    garments. The store buttons (86 across, centres 62.5 apart, at picture
    (405, 171) and (467, 173)) sit on the right panel; the body reaches past
    the rate-us button's widest pulse (x 515)."""
    w, h = TITLE_MACHINE_W, TITLE_MACHINE_H
    surf, ctx = S.new_surface(w, h)
    ctx.translate(TITLE_MACHINE_LEFT, 0)
    w -= TITLE_MACHINE_LEFT
    S.soft_shadow(ctx, w / 2, h - 8, w / 2 - 10, 9)
    body = S.rgb("#e6f4ff")
    S.rounded_rect(ctx, 6, 8, w - 12, h - 18, 28, S.hgradient(6, w - 6, S.lighter(body, 0.5), S.rgb("#bcd6ea")),
                   S.LINE_W * 1.1)
    S.rounded_rect(ctx, 16, 16, w - 32, 58, 16, S.vgradient(16, 74, S.rgb("#9fd8f5"), S.rgb("#62b6e6")),
                   S.LINE_W * 0.9)
    # dials and lamps on the control strip
    knob = w - 60
    for i, col in enumerate((S.PALETTE["red"], S.PALETTE["yellow"], S.PALETTE["green"])):
        S.circle(ctx, knob - 130 + i * 30, 45, 9, col, S.LINE_W * 0.6)
        S.highlight(ctx, knob - 135 + i * 30, 39, 6, 4, 0.6)
    S.circle(ctx, knob, 45, 20, S.radial(knob, 45, 20, (1, 1, 1), S.rgb("#c2ceda")), S.LINE_W * 0.8)
    ctx.move_to(knob, 45)
    ctx.line_to(knob, 30)
    S.stroke(ctx, S.OUTLINE, 3)
    S.rounded_rect(ctx, 30, 28, 100, 34, 9, S.rgb("#e6f4ff"), S.LINE_W * 0.7)
    S.rounded_rect(ctx, 62, 40, 36, 10, 5, S.rgb("#7f8d99"), S.LINE_W * 0.5)
    # the drum seen when the door turns
    dx, dy = 155.8, 194.0
    S.circle(ctx, dx, dy, 112, S.rgb("#d3e4f1"), S.LINE_W)
    S.circle(ctx, dx, dy, 88, S.radial(dx, dy, 88, S.rgb("#5d6b78"), S.rgb("#2f3a45")), S.LINE_W * 0.8)
    for i in range(16):
        a = 2 * math.pi * i / 16
        S.circle(ctx, dx + math.cos(a) * 60, dy + math.sin(a) * 60, 3, S.rgb("#1f2730"), 0)
    # right panel behind the two store buttons
    S.rounded_rect(ctx, 308, 120, 164, 104, 26, S.rgb("#d3e4f1"), S.LINE_W * 0.7)
    S.rounded_rect(ctx, 30, h - 50, w - 60, 20, 9, S.rgb("#d3e4f1"), S.LINE_W * 0.7)
    for x in (36, w - 66):
        S.rounded_rect(ctx, x, h - 14, 30, 12, 4, S.rgb("#6f7e8b"), S.LINE_W * 0.7)
    S.highlight(ctx, 22, 90, 16, 200, 0.4)
    return surf


def title_text(w=380, h=140, word="Sudsbury"):
    """The game's title lettering: chunky letters, each tilted a little, with
    bubbles around; it breathes in x on the title scene."""
    surf, ctx = S.new_surface(w, h)
    cols = [S.rgb(c) for c in ("#4f9df0", "#3fc1b0", "#6fcf6a", "#ffd93d", "#ff9f43", "#f0625d", "#f58bbf",
                               "#a77be0")]
    ctx.select_font_face(S.FONT_FACE, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(100)
    size = 100 * (w - 36) / sum(ctx.text_extents(ch).x_advance for ch in word)
    ctx.set_font_size(size)
    widths = [ctx.text_extents(ch).x_advance for ch in word]
    total = sum(widths)
    x = (w - total) / 2
    base = h / 2 + size * 0.32
    for i, ch in enumerate(word):
        ctx.save()
        ctx.translate(x + widths[i] / 2, base - size * 0.3)
        ctx.rotate(math.radians(-6 if i % 2 else 5))
        ctx.translate(0, -4 if i % 2 else 3)
        ext = ctx.text_extents(ch)
        ctx.move_to(-ext.width / 2 - ext.x_bearing, size * 0.3)
        ctx.text_path(ch)
        ctx.set_line_width(12)
        ctx.set_source_rgb(*S.OUTLINE)
        ctx.stroke_preserve()
        ctx.set_source(S.vgradient(-size * 0.5, size * 0.35, S.lighter(cols[i % len(cols)], 0.45),
                                   cols[i % len(cols)]))
        ctx.fill()
        ctx.restore()
        x += widths[i]
    for (bx, by, r) in ((14, 26, 9), (28, 12, 5), (w - 20, 30, 10), (w - 36, 14, 5), (w - 12, h - 30, 6)):
        S.circle(ctx, bx, by, r, (0.85, 0.95, 1.0, 0.9), 2.2)
        S.highlight(ctx, bx - r * 0.5, by - r * 0.6, r * 0.6, r * 0.4, 0.9)
    return surf


def foam_bubbles(w=72, h=64):
    """A cluster of foam for the van wash: white bubbles with a blue rim."""
    surf, ctx = S.new_surface(w, h)
    blobs = [(22, 34, 17), (42, 26, 19), (54, 42, 14), (32, 48, 13), (14, 50, 9), (58, 22, 9)]
    for (x, y, r) in blobs:
        S.circle(ctx, x, y, r, S.radial(x, y, r, (1, 1, 1), S.rgb("#d6ecfa")), 2.2, S.rgb("#7fb6da"))
    for (x, y, r) in blobs:
        S.highlight(ctx, x - r * 0.55, y - r * 0.6, r * 0.55, r * 0.35, 0.9)
    return surf


def water_drop(w=30, h=42):
    surf, ctx = S.new_surface(w, h)
    ctx.move_to(w / 2, 2)
    ctx.curve_to(w / 2 + 4, 12, w - 3, 20, w - 3, 28)
    ctx.curve_to(w - 3, 36, w / 2 + 6, h - 2, w / 2, h - 2)
    ctx.curve_to(w / 2 - 6, h - 2, 3, 36, 3, 28)
    ctx.curve_to(3, 20, w / 2 - 4, 12, w / 2, 2)
    ctx.close_path()
    S.outlined(ctx, S.radial(w / 2, 28, 16, S.rgb("#d9f2ff"), S.rgb("#5fb8ee")), 2.4, S.rgb("#2b77b8"))
    S.highlight(ctx, 8, 20, 6, 10, 0.85)
    return surf
