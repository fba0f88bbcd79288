"""Effects over the character (working, playing, chatting, sleeping), the bot, and the random events."""
import math
from common import *


def fx(root):
    W, H = 140, 120
    for f in range(2):
        up = f * 8
        # working: a code sign in a bubble, little blocks flying up
        d = Doc(W, H)
        d.add(rect(26, 30 - up, 88, 58, 18, fill=PAPER), rect(26, 30 - up, 88, 58, 18, stroke=TEAL_S, sw=4))
        y = 59 - up
        d.add(polyline([(58, y - 14), (44, y), (58, y + 14)], stroke=TEAL, sw=7),
              polyline([(82, y - 14), (96, y), (82, y + 14)], stroke=TEAL, sw=7),
              line(74, y - 16, 66, y + 16, stroke=MUSTARD_S, sw=6))
        for x, yy, c in ((18, 20, MUSTARD), (122, 14, CORAL_L), (112, 100, LILAC_L)):
            d.add(rect(x - 6, yy - 6 - up * 1.5, 12, 12, 3, fill=c, opacity=1 - f * 0.4))
        d.save(root, 'art/fx/fx_work_%d.svg' % f)
        # playing: a controller with stars
        d = Doc(W, H)
        cx, cy = 70, 64 - up
        d.add(path('M%s %sQ%s %s %s %sH%sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sH%sQ%s %s %s %sQ%s %s %s %sZ' % (
            n(cx - 34), n(cy - 18), n(cx - 38), n(cy - 22), n(cx - 26), n(cy - 22), n(cx + 26), n(cx + 38), n(cy - 22),
            n(cx + 34), n(cy - 18), n(cx + 50), n(cy + 22), n(cx + 34), n(cy + 20), n(cx + 26), n(cy + 6),
            n(cx + 16), n(cy + 6), n(cx - 16), n(cx - 26), n(cy + 6), n(cx - 34), n(cy + 20), n(cx - 50), n(cy + 22),
            n(cx - 34), n(cy - 18)), fill=LILAC, stroke=PAPER, sw=5))
        d.add(rect(cx - 27, cy - 7, 16, 5, 2, fill=PAPER), rect(cx - 21.5, cy - 12.5, 5, 16, 2, fill=PAPER),
              circle(cx + 18, cy - 8, 4, fill=MUSTARD_L), circle(cx + 27, cy - 1, 4, fill=CORAL_L))
        for (sx, sy, r) in ((20, 26, 12), (118, 20, 9), (124, 96, 7)):
            d.add(poly(star_points(sx, sy - up * (1 + f), r, r * 0.45), fill=MUSTARD, opacity=1 - f * 0.3))
        d.save(root, 'art/fx/fx_play_%d.svg' % f)
        # chatting: two bubbles, the dots move
        d = Doc(W, H)
        d.add(path(rrect_path(8, 14 - up / 2, 80, 50, 20) + 'M28 60L22 80L46 62Z', fill=TEAL),
              path(rrect_path(56, 48 - up / 2, 76, 46, 20) + 'M110 90L118 110L96 92Z', fill=CORAL))
        for k in range(3):
            lift = 5 if (k + f) % 2 == 0 else 0
            d.add(circle(30 + k * 18, 39 - up / 2 - lift, 5.5, fill=PAPER), circle(76 + k * 18, 71 - up / 2 - (5 - lift),
                                                                                   5.5, fill=PAPER))
        d.save(root, 'art/fx/fx_chat_%d.svg' % f)
        # sleeping: Z z z
        d = Doc(W, H)
        for k, (x, y, s) in enumerate(((30, 92, 26), (70, 60, 20), (104, 32, 14))):
            y -= up * (k + 1) * 0.5
            z = 'M%s %sH%sL%s %sH%s' % (n(x - s / 2), n(y - s / 2), n(x + s / 2), n(x - s / 2), n(y + s / 2),
                                        n(x + s / 2))
            d.add(path(z, stroke=LILAC_S, sw=s / 3 + 4), path(z, stroke=PAPER, sw=s / 3, opacity=1))
        d.save(root, 'art/fx/fx_sleep_%d.svg' % f)


def bot(root):
    """A little round courier robot with a parcel, walking right (canvas 140 x 170, anchor bottom)."""
    for f in range(4):
        d = Doc(140, 170)
        fy = 160
        bob = [0, -4, 0, -4][f]
        swing = [14, 0, -14, 0][f]
        d.add(shadow(70, fy, 40, 6))
        for s, k in ((-1, 1), (1, -1)):
            dx = swing * k
            c = STEEL_S if s < 0 else STEEL
            d.add(path('M%s %sL%s %s' % (n(70 + s * 14), n(118 + bob), n(70 + s * 14 + dx), n(fy - 10)), stroke=INK,
                       sw=14), path('M%s %sL%s %s' % (n(70 + s * 14), n(118 + bob), n(70 + s * 14 + dx), n(fy - 10)),
                                    stroke=c, sw=6))
            d.add(ellipse(70 + s * 14 + dx + 4, fy - 7, 14, 7, fill=CORAL if s > 0 else CORAL_S, stroke=INK, sw=4))
        y = 26 + bob
        # antenna
        d.add(line(70, y + 4, 70, y - 14, stroke=INK, sw=4), circle(70, y - 18, 7, fill=CORAL, stroke=INK, sw=4))
        d.add(box(22, y, 96, 96, PAPER, PAPER_S, rx=34, side=0.2))
        d.add(rect(36, y + 18, 68, 40, 18, fill=SCREEN), rect(36, y + 18, 68, 40, 18, stroke=INK, sw=4))
        blink = f == 3
        for ex in (58, 86):
            if blink:
                d.add(line(ex - 6, y + 38, ex + 6, y + 38, stroke=GLOW, sw=4))
            else:
                d.add(ellipse(ex, y + 37, 6, 8, fill=GLOW))
        d.add(path('M60 %sQ72 %s 84 %s' % (n(y + 48), n(y + 54), n(y + 48)), stroke=GLOW, sw=3))
        d.add(circle(32, y + 62, 6, fill=PINK, fo=0.7))
        # parcel held in front
        arm = [4, 0, -4, 0][f]
        d.add(box(78, y + 60 + arm, 52, 40, WOOD_L, WOOD, rx=6, side=0.2, lw=4))
        d.add(path('M104 %sV%s' % (n(y + 60 + arm), n(y + 100 + arm)), stroke=MUSTARD_S, sw=6),
              path('M78 %sH130' % n(y + 76 + arm), stroke=MUSTARD_S, sw=6))
        d.add(limb_pair(88, y + 62, 84, y + 80 + arm))
        d.save(root, 'art/bot/bot_walk_%d.svg' % f)


def limb_pair(x1, y1, x2, y2):
    return [line(x1, y1, x2, y2, stroke=INK, sw=12), line(x1, y1, x2, y2, stroke=STEEL_L, sw=5),
            circle(x2, y2, 7, fill=STEEL_L, stroke=INK, sw=3.5)]


def events(root):
    # the virus: a grumpy lilac germ, 360 x 300 (interface art)
    d = Doc(360, 300)
    cx, cy = 180, 160
    for k in range(10):
        a = math.radians(k * 36 + 8)
        x1, y1 = cx + 96 * math.cos(a), cy + 90 * math.sin(a)
        x2, y2 = cx + 130 * math.cos(a), cy + 124 * math.sin(a)
        d.add(line(x1, y1, x2, y2, stroke=INK, sw=18), line(x1, y1, x2, y2, stroke=LILAC_S, sw=9),
              circle(x2, y2, 14, fill=CORAL, stroke=INK, sw=5))
    d.add(path(blob_path(cx, cy, 104, 96, 0.08, 12, 9), fill=LILAC))
    d.add(path(blob_path(cx + 30, cy + 26, 60, 52, 0.1, 10, 3), fill=LILAC_S, fo=0.6))
    for x, y, r in ((120, 120, 12), (240, 200, 10), (226, 104, 8)):
        d.add(circle(x, y, r, fill=LILAC_L))
    d.add(path(blob_path(cx, cy, 104, 96, 0.08, 12, 9), stroke=INK, sw=7))
    for s in (-1, 1):
        ex = cx + s * 34
        d.add(ellipse(ex, cy - 6, 20, 22, fill=PAPER, stroke=INK, sw=5), circle(ex + s * -4, cy, 9, fill=INK),
              path('M%s %sL%s %s' % (n(ex - s * 26), n(cy - 42), n(ex + s * 18), n(cy - 28)), stroke=INK, sw=8))
    d.add(path('M%s %sQ%s %s %s %s' % (n(cx - 34), n(cy + 52), n(cx), n(cy + 30), n(cx + 34), n(cy + 52)),
               stroke=INK, sw=7))
    d.add(poly([(cx - 16, cy + 42), (cx - 8, cy + 54), (cx - 2, cy + 39)], fill=PAPER, stroke=INK, sw=3))
    d.save(root, 'art/events/virus.svg')
    # the attack: a hooded hacker behind a laptop, a red skull on the lid
    d = Doc(360, 300)
    d.add(ellipse(180, 286, 150, 12, fill=SHADOW, fo=0.2))
    hood = 'M80 290Q70 150 110 100Q180 20 250 100Q290 150 280 290Z'
    d.add(path(hood, fill=NAVY), path('M220 60Q290 110 280 290H240Q250 150 220 60Z', fill=NAVY_S),
          path(hood, stroke=INK, sw=7))
    d.add(path('M130 150Q130 84 180 84Q230 84 230 150Q230 196 180 200Q130 196 130 150Z', fill='#1a1426'))
    for s in (-1, 1):
        d.add(path('M%s 140L%s 150L%s 156Z' % (n(180 + s * 14), n(180 + s * 40), n(180 + s * 16)), fill=GLOW))
    d.add(path('M60 290L92 196H268L300 290Z', fill=STEEL_L, stroke=INK, sw=7))
    d.add(path('M92 196H268L300 290', stroke=STEEL, sw=3))
    # skull on the lid
    sx, sy = 180, 246
    d.add(circle(sx, sy - 6, 24, fill=CORAL), rect(sx - 14, sy + 8, 28, 16, 5, fill=CORAL),
          circle(sx - 9, sy - 6, 7, fill=STEEL_L), circle(sx + 9, sy - 6, 7, fill=STEEL_L),
          line(sx - 6, sy + 12, sx - 6, sy + 22, stroke=STEEL_L, sw=3), line(sx + 6, sy + 12, sx + 6, sy + 22,
                                                                            stroke=STEEL_L, sw=3))
    for x, y in ((40, 60), (310, 40), (320, 150), (30, 170)):
        d.add(rect(x - 14, y - 10, 28, 20, 4, fill=CORAL, fo=0.85), line(x - 8, y, x + 8, y, stroke=PAPER, sw=3))
    d.save(root, 'art/events/attack.svg')
    # a shield the player fills by tapping
    d = Doc(200, 220)
    sh = 'M100 10L180 40Q184 150 100 210Q16 150 20 40Z'
    d.add(path(sh, fill=TEAL), path('M100 10L180 40Q184 150 100 210Z', fill=TEAL_S), path(sh, stroke=INK, sw=7))
    d.add(path('M62 108L90 136L142 80', stroke=PAPER, sw=16))
    d.save(root, 'art/events/shield.svg')
    # the result notices
    d = Doc(240, 240)
    for k in range(12):
        a = math.radians(k * 30)
        d.add(poly([(120, 110), (120 + 120 * math.cos(a - 0.12), 110 + 120 * math.sin(a - 0.12)),
                    (120 + 120 * math.cos(a + 0.12), 110 + 120 * math.sin(a + 0.12))], fill=MUSTARD_L, fo=0.5))
    d.add(path('M72 40H168V92Q168 140 120 146Q72 140 72 92Z', fill=MUSTARD),
          path('M140 40H168V92Q168 140 126 146Q150 120 140 40Z', fill=MUSTARD_S),
          path('M72 56Q36 56 44 90Q52 110 76 112M168 56Q204 56 196 90Q188 110 164 112', stroke=INK, sw=12),
          path('M72 56Q36 56 44 90Q52 110 76 112M168 56Q204 56 196 90Q188 110 164 112', stroke=MUSTARD, sw=5),
          path('M72 40H168V92Q168 140 120 146Q72 140 72 92Z', stroke=INK, sw=6))
    d.add(rect(108, 146, 24, 36, 4, fill=MUSTARD_S, stroke=INK, sw=5), rect(80, 180, 80, 24, 8, fill=WALNUT,
                                                                            stroke=INK, sw=5))
    d.add(poly(star_points(120, 88, 24, 11), fill=PAPER))
    d.save(root, 'art/events/event_win.svg')
    d = Doc(240, 240)
    d.add(g([path('M0 -90L70 -64Q74 30 0 90Z', fill=STEEL_L), path('M0 -90L70 -64Q74 30 0 90Z', stroke=INK, sw=6)],
            transform='translate(128 120) rotate(12)'),
          g([path('M0 -90L-70 -64Q-74 30 0 90Z', fill=STEEL), path('M0 -90L-70 -64Q-74 30 0 90Z', stroke=INK, sw=6)],
            transform='translate(110 124) rotate(-10)'))
    d.add(path('M118 30L104 70L126 96L108 140L122 180L110 214', stroke=INK, sw=5))
    for x, y, r in ((52, 210, 10), (196, 206, 8), (176, 34, 12)):
        d.add(circle(x, y, r, fill=STEEL_L, fo=0.8))
    d.save(root, 'art/events/event_lose.svg')
    # coin burst of the bot's bonus
    d = Doc(200, 200)
    for k, (x, y, r) in enumerate(((100, 110, 46), (54, 70, 26), (150, 64, 22), (156, 150, 18), (44, 150, 16))):
        d.add(circle(x, y + 4, r, fill=MUSTARD_S), circle(x, y, r, fill=MUSTARD), circle(x, y, r * 0.68,
                                                                                        stroke=MUSTARD_S, sw=4),
              circle(x, y, r, stroke=INK, sw=4 if r > 20 else 3))
    d.add(rect(94, 84, 12, 52, 4, fill=MUSTARD_S), path('M116 96Q100 84 88 96Q84 108 100 110Q116 112 112 124Q100 136 84 124',
                                                        stroke=MUSTARD_S, sw=8))
    d.save(root, 'art/events/bonus.svg')
    # level up: a star on a burst
    d = Doc(240, 240)
    for k in range(16):
        a = math.radians(k * 22.5)
        d.add(poly([(120, 120), (120 + 118 * math.cos(a - 0.09), 120 + 118 * math.sin(a - 0.09)),
                    (120 + 118 * math.cos(a + 0.09), 120 + 118 * math.sin(a + 0.09))],
                   fill=TEAL_L if k % 2 else LILAC_L, fo=0.6))
    d.add(poly(star_points(120, 126, 80, 40), fill=MUSTARD_S), poly(star_points(120, 120, 80, 40), fill=MUSTARD),
          poly(star_points(120, 120, 80, 40), stroke=INK, sw=6), path('M100 120L116 136L144 104', stroke=PAPER, sw=12))
    d.save(root, 'art/events/level_up.svg')
    welcome(root)


def coin(d, x, y, r):
    """A gold coin with its rim and a dollar stroke, lit from the upper left."""
    d.add(circle(x, y + 3, r, fill=MUSTARD_S), circle(x, y, r, fill=MUSTARD),
          circle(x, y, r * 0.66, stroke=MUSTARD_S, sw=3), circle(x, y, r, stroke=INK, sw=4 if r > 16 else 3))


def welcome(root):
    # time away, less than a day: an alarm clock on a little pile of coins, 200 x 160
    d = Doc(200, 160)
    d.add(ellipse(100, 150, 84, 8, fill=SHADOW, fo=0.18))
    for x, y in ((150, 132), (162, 118), (148, 104)):
        d.add(ellipse(x, y + 4, 26, 9, fill=MUSTARD_S), ellipse(x, y, 26, 9, fill=MUSTARD), ellipse(x, y, 26, 9, stroke=INK, sw=3.5))
    for s in (-1, 1):
        d.add(line(90 + s * 30, 40, 90 + s * 40, 26, stroke=INK, sw=7),
              circle(90 + s * 42, 24, 13, fill=CORAL), circle(90 + s * 42, 24, 13, stroke=INK, sw=4))
        d.add(line(90 + s * 30, 128, 90 + s * 38, 144, stroke=INK, sw=8))
    d.add(circle(90, 84, 52, fill=SKY_L), path('M90 32A52 52 0 0 1 90 136A62 62 0 0 0 90 32Z', fill=SKY_S, fo=0.5),
          circle(90, 84, 42, fill=PAPER), circle(90, 84, 52, stroke=INK, sw=6))
    for k in range(12):
        a = math.radians(k * 30)
        r1 = 34 if k % 3 else 30
        d.add(line(90 + r1 * math.cos(a), 84 + r1 * math.sin(a), 90 + 38 * math.cos(a), 84 + 38 * math.sin(a),
                   stroke=INK, sw=3 if k % 3 else 4))
    d.add(line(90, 84, 90, 56, stroke=INK, sw=6), line(90, 84, 112, 94, stroke=CORAL_S, sw=5), circle(90, 84, 5, fill=INK))
    coin(d, 34, 128, 18)
    d.save(root, 'art/events/offline.svg')
    # a day or more away: the office door open on a warm light, a banner of coins, 200 x 160
    d = Doc(200, 160)
    d.add(ellipse(100, 152, 86, 7, fill=SHADOW, fo=0.18))
    d.add(rect(58, 14, 84, 138, 10, fill=WALNUT_S), rect(66, 22, 68, 130, 6, fill=MUSTARD_L))
    d.add(path('M66 22H134V152H66Z', fill=MUSTARD_L), path('M100 22H134V152H100Z', fill=MUSTARD, fo=0.45))
    d.add(path('M66 22L40 32V148L66 152Z', fill=WALNUT), path('M66 22L40 32V148L66 152Z', stroke=INK, sw=5),
          circle(48, 92, 4, fill=MUSTARD))
    d.add(rect(58, 14, 84, 138, 10, stroke=INK, sw=6))
    for k in range(7):
        a = math.radians(-150 + k * 20)
        d.add(line(100 + 40 * math.cos(a), 96 + 40 * math.sin(a), 100 + 62 * math.cos(a), 96 + 62 * math.sin(a),
                   stroke=PAPER, sw=5, so=0.8))
    coin(d, 160, 120, 20)
    coin(d, 176, 86, 14)
    coin(d, 24, 128, 14)
    d.add(poly(star_points(172, 30, 14, 6), fill=MUSTARD), poly(star_points(172, 30, 14, 6), stroke=INK, sw=3),
          poly(star_points(28, 48, 10, 4), fill=PAPER))
    d.save(root, 'art/events/welcome_back.svg')


def build(root):
    fx(root)
    bot(root)
    events(root)
