# Pictures of the shell (title, character choice, loading) and the laundry
# stages (washing, dryer, clothes lines), plus the pieces later stages share.
import cairo

import style as S
import figures as F
import props as P
import scenery as C

# Face geometry, from the face-part positions in the bodies (origin of the
# layout: bottom left of the body; here converted to picture coordinates).
#   title body 380 x 1000 at (189.3, 142): eye ball (190.99, 836), lens 1.69
#   left of it, lids 2 higher; lips on the layer at (177.46, 410), which puts
#   the mouth 68 below and 12.8 left of the eyes: the head tilts 10.7 degrees.
TITLE_FACE = F.Face(190.98654, 1000 - 835.9999, 1.922, 10.68)
#   choice bodies 200 x 540: eye ball and lens at (101.41, 468), lids 2 lower,
#   lips 36 below the eyes. Both children wear these parts, so their heads match.
CHOICE_FACE = F.Face(101.40918, 540 - 467.9999)
#   customer 1, 200 x 330: eye ball (100.28, 270), lens 2 lower, the "normal"
#   mouth patch at (100.28, 240).
CUSTOMER_FACE = F.Face(100.28143, 330 - 269.99994, 0.83)


def _kid(look, w, h, face, torso_end, leg_end, left="down", right="down", mouth=None):
    surf, ctx = S.new_surface(w, h)
    F.figure(ctx, face, look, left, right, torso_end, leg_end, mouth=mouth)
    return surf


def customer_normal():
    """Customer 1's calm mouth: a patch of his own face (drawn from the same
    head) with a straight little mouth, laid over the smile of both pictures."""
    w, h = 40, 26
    surf, ctx = S.new_surface(w, h)
    k = CUSTOMER_FACE.k
    f = F.Face(w / 2, h / 2 - F.MOUTH_DY * k, k)
    ctx.save()
    ctx.translate(w / 2, h / 2)
    ctx.scale(w / 2 - 1, h / 2 - 1)
    ctx.arc(0, 0, 1, 0, 6.2832)
    ctx.restore()
    ctx.clip()
    ctx.save()
    f.head(ctx)
    S.ellipse_path(ctx, 0, 14, 56, 56)
    skin = F.CUSTOMER1["skin"]
    ctx.set_source(S.radial(-10, 0, 70, S.lighter(skin, 0.25), skin))
    ctx.fill()
    ctx.move_to(-4, 22)
    ctx.curve_to(-2, 27, 2, 27, 4, 22)
    S.stroke(ctx, S.darker(skin, 0.35), f.lw(S.LINE_W * 0.8))
    ctx.move_to(-8, 37)
    ctx.curve_to(-3, 39, 3, 39, 8, 37)
    S.stroke(ctx, S.OUTLINE, f.lw(2.8))
    ctx.restore()
    return surf


def van_door(w=84, h=250):
    """The van's back doorway, its door swung open towards the viewer. It hangs
    at (-30.75, 228) in the van's space, behind the body (z -6): so it spans
    van x -73..11 (hinge side tucked behind the rear at x 8) and van y 103..353
    (the roof). A loaded box slides in behind it (z -7) from van (-13.5, 212)
    at scale 0.7, i.e. picture x 20..97 and y 88..194: the frame is open there,
    only a light shadow of the van's inside over it, so the box is seen going
    in, and its floor (the sill) meets the box's bottom. The stripe follows
    the van's, at van y 116..150; the window stays in the door's top rail."""
    surf, ctx = S.new_surface(w, h)
    sill = 196

    def face():
        ctx.move_to(6, 16)
        ctx.line_to(w - 4, 2)
        ctx.line_to(w - 4, h - 2)
        ctx.line_to(6, h - 14)
        ctx.close_path()

    def opening():
        S.rounded_rect_path(ctx, 16, 60, w - 30, sill - 60, 8)

    # the frame: the face with the opening cut out (even-odd fill)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    face()
    opening()
    S.set_source(ctx, S.hgradient(6, w, S.rgb("#d6e2ee"), S.rgb("#f7fbff")))
    ctx.fill()
    ctx.save()
    face()
    opening()
    ctx.clip()
    ctx.rectangle(0, 353 - 150, w, 34)
    ctx.set_source(S.shaded(S.rgb("#3fc1b0"), 203, 237))
    ctx.fill()
    ctx.restore()
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    # the shadow of the inside, deeper towards the van
    opening()
    shade = cairo.LinearGradient(16, 0, w - 14, 0)
    shade.add_color_stop_rgba(0, 0.14, 0.17, 0.26, 0.45)
    shade.add_color_stop_rgba(1, 0.14, 0.17, 0.26, 0.6)
    ctx.set_source(shade)
    ctx.fill()
    face()
    S.stroke(ctx, S.OUTLINE, S.LINE_W)
    opening()
    S.stroke(ctx, S.OUTLINE, S.LINE_W * 0.8)
    # the sill's top edge, catching the light
    ctx.move_to(19, sill - 1.5)
    ctx.line_to(w - 17, sill - 1.5)
    S.stroke(ctx, S.rgb("#ffffff"), 2)
    S.polygon(ctx, [(16, 26), (w - 14, 18), (w - 14, 46), (16, 50)],
              S.vgradient(18, 50, S.rgb("#d9f3ff"), S.rgb("#8fd0f0")), S.LINE_W * 0.8)
    S.highlight(ctx, 22, 28, 20, 6, 0.6)
    S.rounded_rect(ctx, 14, sill + 12, 22, 10, 4, S.rgb("#93a1ad"), S.LINE_W * 0.7)
    for y in (36, h - 36):
        S.rounded_rect(ctx, w - 12, y - 8, 10, 16, 3, S.rgb("#93a1ad"), S.LINE_W * 0.6)
    return surf


def pictures():
    """Every picture of this share: path -> surface factory."""
    pics = {}

    def add(path, fn, *a, **kw):
        pics[path] = (fn, a, kw)

    # shared pieces
    add("arrow.png", P.arrow)
    add("button/next.png", P.round_button, 70, S.rgb("#5fd36a"), P.icon_next)
    add("button/1.png", P.round_button, 70, S.rgb("#4f9df0"), P.icon_home)
    add("bubbles.png", P.foam_bubbles)
    add("drop.png", P.water_drop)
    add("door.png", van_door)
    for n in range(1, 13):
        add("washing scene/color dress/%d.png" % n, P.dress, n, False)
        add("washing scene/white dress/%d.png" % n, P.dress, n, True)
        # garments 11 and 12 show each other's folded picture, so each of
        # those two files shows the garment that uses it
        g = {11: 12, 12: 11}.get(n, n)
        add("cloth/%d.png" % n, P.folded, g, False)
        add("white cloth/%d.png" % n, P.folded, g, True)

    # title scene
    add("main page/bg.png", C.main_page_bg)
    add("main page/character/character.png", _kid, F.KID2, 380, 1000, TITLE_FACE, 268, 420, "wave")
    add("main page/character/eye-ball.png", F.eye_ball, TITLE_FACE.k, TITLE_FACE.tilt, 140, 84)
    add("main page/character/lense.png", F.lens, TITLE_FACE.k, TITLE_FACE.tilt, 140, 84, 1.69, 0)
    add("main page/character/close-eyes.png", F.closed_eyes, TITLE_FACE.k, TITLE_FACE.tilt, 140, 84,
        S.lighter(F.KID2["skin"], 0.12), 1.69, 2)
    add("main page/character/lips.png", F.lips, TITLE_FACE.k, TITLE_FACE.tilt, 64, 44)
    add("main page/machine/1.png", P.title_machine)
    add("main page/machine/2.png", P.door_closed, 180)
    add("main page/play.png", P.round_button, 84, S.rgb("#5fd36a"), P.icon_play)
    # the store buttons stand 62.5 apart; at 86 across they overlap by at least 23
    # at every moment of their pulse, so one tap can reach both
    add("main page/more-games.png", P.round_button, 86, S.rgb("#ffb347"), P.icon_games)
    add("main page/rate-us.png", P.round_button, 86, S.rgb("#f0625d"), P.icon_star)
    add("main page/text.png", P.title_text)

    # character choice
    add("selection scene/bg.png", C.selection_bg)
    add("selection scene/boat.png", C.boat)
    add("selection scene/clouds/sky.png", C.sky)
    for i in range(3):
        add("selection scene/clouds/%d.png" % (i + 1), C.cloud_picture, i, True)
    add("selection scene/character 2/tree.png", C.tree)
    add("selection scene/character 2/clothes.png", C.small_garment_line)
    add("selection scene/character 1/character.png", _kid, F.KID1, 200, 540, CHOICE_FACE, 268, 450)
    add("selection scene/character 2/1.png", _kid, F.KID2, 200, 540, CHOICE_FACE, 268, 450, "wave")
    add("selection scene/character 2/character.png", _kid, F.KID2, 200, 540, CHOICE_FACE, 268, 450)
    add("selection scene/character 1/eye-ball1.png", F.eye_ball, 1, 0, 72, 44)
    add("selection scene/character 1/lense.png", F.lens, 1, 0, 72, 44)
    add("selection scene/character 1/close-eyes.png", F.closed_eyes, 1, 0, 72, 44,
        S.lighter(F.KID1["skin"], 0.12), 0, -2)
    add("selection scene/character 1/lips.png", F.lips, 1, 0, 36, 24)

    # loading scene
    for n in range(1, 7):
        add("loading scene/bg/%d.png" % n, C.loading_bg, n)
        add("loading scene/bar/%d.png" % n, C.loading_bar_fill, n)
    add("loading scene/bar/bgBar.png", C.loading_bar_frame)

    # washing stage
    add("washing scene/bg.png", C.washing_bg)
    add("washing scene/pipe.png", C.pipe_picture)
    add("washing scene/board ani/board.png", P.board)
    add("washing scene/board ani/1.png", P.board_button, False)
    add("washing scene/board ani/2.png", P.board_button, True)
    add("washing scene/machine/1.png", P.drawer)
    add("washing scene/machine/3.png", P.washer_body)
    add("washing scene/machine/4.png", P.drum)
    add("washing scene/machine/5.png", P.door_open)
    add("washing scene/machine/7.png", P.door_closed)
    add("washing scene/machine/on.png", P.power_switch, True)
    add("washing scene/machine/off.png", P.power_switch, False)
    add("washing scene/handle.png", P.tap_handle)
    add("washing scene/bottles/color.png", P.bottle, False)
    add("washing scene/bottles/white.png", P.bottle, True)
    add("washing scene/baskit/1.png", P.basket_back)
    add("washing scene/baskit/2.png", P.basket_front)
    add("water ani/1.png", P.water_column, 0)
    add("water ani/2.png", P.water_column, 1)
    add("water ani/4.png", P.pour_stream)
    for k in (1, 2, 3):
        add("light ani/%d.png" % k, P.light_frame, k)
    add("dryer scene/3.png", P.timer_panel)

    # dryer stage
    add("dryer scene/dry-scene-bg.png", C.dryer_bg)
    add("dryer scene/1.png", P.dryer_body)

    # clothes-line stages (the clouds also drift over the street)
    add("dry/sky.png", C.sky, 960, 640, S.rgb("#3fa3e6"), S.rgb("#bfe9ff"))
    add("dry/bg.png", C.dry_bg)
    add("dry/rope.png", C.rope)
    add("dry/3.png", C.peg, True)
    add("dry/4.png", C.peg, False)
    add("sun.png", C.sun)
    add("sunRaise.png", C.sunshine)
    for i in range(3):
        add("last scene/clouds/%d.png" % (i + 1), C.cloud_picture, i)

    # street customer 1
    add("characters/character1/boy1.png", _kid, F.CUSTOMER1, 200, 330, CUSTOMER_FACE, 215, 310,
        mouth=F.calm_mouth)
    add("characters/character1/boy2.png", _kid, F.CUSTOMER1, 200, 330, CUSTOMER_FACE, 215, 310, "wave", "wave",
        mouth=F.happy_mouth)
    add("characters/character1/eyeBall.png", F.eye_ball, CUSTOMER_FACE.k, 0, 60, 36)
    add("characters/character1/lense.png", F.lens, CUSTOMER_FACE.k, 0, 60, 36, 0, -2)
    add("characters/character1/normal.png", customer_normal)
    return pics


def make_all(out):
    written = []
    for path, (fn, a, kw) in sorted(pictures().items()):
        S.save(fn(*a, **kw), out, path)
        written.append(path)
    return written
