"""The town map (a street with home, bar, mall and consulting office) and the three interiors.

Interface art, 1680 x 720 reference pixels: the middle 960 (x 360 to 1320) holds everything that matters.
Buildings are separate sprites so the scene can make them buttons.
"""
import random
from common import *
import characters

W, H = 1680, 720
STREET = 560   # pavement line where the buildings stand


def person(look, x, y, scale=1.0, blink=False):
    fig = characters.idle(look, blink)
    return g(fig.body, transform='translate(%s %s) scale(%s) translate(-75 -300)' % (n(x), n(y), n(scale)))


def tree(x, y, s=1.0, c=LEAF):
    return [rect(x - 8 * s, y - 70 * s, 16 * s, 70 * s, 4, fill=WALNUT, stroke=INK, sw=4),
            path(blob_path(x, y - 110 * s, 52 * s, 50 * s, 0.12, 9, int(x)), fill=c, stroke=INK, sw=5),
            path(blob_path(x - 14 * s, y - 122 * s, 22 * s, 18 * s, 0.1, 7, 2), fill=light(c, 0.3))]


def lamp_post(x, y):
    return [rect(x - 5, y - 150, 10, 150, 3, fill=NAVY_L, stroke=INK, sw=4),
            path('M%s %sq0 -20 26 -20' % (n(x), n(y - 148)), stroke=INK, sw=6),
            ellipse(x + 30, y - 166, 16, 8, fill=MUSTARD_L, stroke=INK, sw=4)]


def map_background(root):
    d = Doc(W, H)
    d.add(rect(0, 0, W, H, fill=d.linear(0, 0, 0, 420, [(0, '#63bbea'), (1, '#d8f2fb')])))
    for cx, cy, s in ((260, 90, 1), (760, 60, 0.8), (1300, 110, 1.1), (1560, 50, 0.7)):
        for dx, dy, rx, ry in ((-50, 8, 44, 30), (0, -10, 56, 40), (50, 6, 44, 30)):
            d.add(ellipse(cx + dx * s, cy + dy * s, rx * s, ry * s, fill=PAPER))
    rnd = random.Random(4)
    x = 0
    while x < W:
        bw = rnd.choice([70, 90, 110])
        bh = rnd.uniform(90, 220)
        d.add(rect(x, 420 - bh, bw, bh + 40, 6, fill=mix(SKY_S, NAVY_L, 0.35)))
        x += bw + 6
    d.add(path('M0 430Q300 360 640 420T1280 410T1680 400V%sH0Z' % n(STREET), fill=LEAF_L))
    d.add(path('M0 470Q400 430 840 470T1680 460V%sH0Z' % n(STREET), fill=LEAF))
    for tx in (120, 330, 620, 880, 1120, 1380, 1600):
        d.add(tree(tx, STREET - 4, 0.8 + (tx % 3) * 0.1, LEAF_S if tx % 2 else LEAF))
    d.add(rect(0, STREET, W, 30, fill=PAPER_S), path('M0 %sH%s' % (n(STREET), n(W)), stroke=INK, sw=4),
          rect(0, STREET + 30, W, H - STREET - 30, fill=STEEL_S), rect(0, STREET + 30, W, 10, fill=STEEL),
          path('M0 %sH%s' % (n(STREET + 30), n(W)), stroke=INK, sw=4))
    for lx in range(40, W, 140):
        d.add(rect(lx, STREET + 92, 70, 10, 5, fill=PAPER))
    for lx in (240, 600, 1080, 1440):
        d.add(lamp_post(lx, STREET + 2))
    # a little car and a bus stop for life
    cx, cy = 1500, STREET + 120
    d.add(rect(cx - 70, cy - 50, 140, 46, 18, fill=CORAL), rect(cx - 40, cy - 80, 84, 40, 16, fill=CORAL_L),
          rect(cx - 30, cy - 72, 30, 24, 6, fill=SKY_L), rect(cx + 6, cy - 72, 30, 24, 6, fill=SKY_L),
          rect(cx - 70, cy - 50, 140, 46, 18, stroke=INK, sw=5), rect(cx - 40, cy - 80, 84, 40, 16, stroke=INK, sw=5),
          circle(cx - 40, cy - 4, 17, fill=INK), circle(cx + 40, cy - 4, 17, fill=INK),
          circle(cx - 40, cy - 4, 7, fill=STEEL_L), circle(cx + 40, cy - 4, 7, fill=STEEL_L))
    d.save(root, 'art/town/map.svg')


def building_home(root):
    d = Doc(240, 280)
    b = 276
    d.add(rect(30, 110, 180, b - 110, 6, fill=CREAM), rect(150, 110, 60, b - 110, 0, fill=CREAM_S))
    d.add(rect(30, 110, 180, b - 110, 6, stroke=INK, sw=LINE_UI + 1))
    d.add(poly([(14, 118), (120, 26), (226, 118)], fill=CORAL, stroke=INK, sw=LINE_UI + 1),
          rect(160, 40, 26, 50, 3, fill=WALNUT, stroke=INK, sw=4))
    d.add(rect(50, 150, 56, 50, 6, fill=MUSTARD_L), rect(50, 150, 56, 50, 6, stroke=INK, sw=4),
          line(78, 150, 78, 200, stroke=INK, sw=3), line(50, 175, 106, 175, stroke=INK, sw=3))
    d.add(rect(132, 180, 52, b - 180, 6, fill=WALNUT), rect(132, 180, 52, b - 180, 6, stroke=INK, sw=4),
          circle(174, 230, 5, fill=MUSTARD))
    d.add(path(blob_path(50, 262, 30, 16, 0.1, 7, 3), fill=LEAF, stroke=INK, sw=3.5))
    d.save(root, 'art/town/map_home.svg')


def building_bar(root):
    d = Doc(260, 270)
    b = 266
    d.add(box(20, 70, 220, b - 70, WALNUT, WALNUT_S, rx=8, side=0.15, lw=LINE_UI + 1))
    d.add(rect(10, 56, 240, 26, 8, fill=NAVY), rect(10, 56, 240, 26, 8, stroke=INK, sw=4))
    # the sign: a glowing mug
    d.add(rect(80, 8, 100, 58, 12, fill=NAVY_S), rect(80, 8, 100, 58, 12, stroke=INK, sw=4),
          rect(112, 20, 30, 36, 5, stroke=MUSTARD_L, sw=5), path('M142 28q12 0 12 10t-12 10', stroke=MUSTARD_L, sw=5),
          path('M110 20q8 -8 16 0q8 -8 16 0', stroke=PAPER, sw=5))
    # awning
    for k in range(8):
        d.add(path('M%s 84h28v26q-14 10 -28 0Z' % n(18 + k * 28), fill=CORAL if k % 2 else PAPER))
    d.add(path('M18 84H242', stroke=INK, sw=4))
    d.add(rect(40, 130, 80, 70, 8, fill=MUSTARD_L), rect(40, 130, 80, 70, 8, stroke=INK, sw=4),
          rect(150, 140, 64, b - 140, 8, fill=WALNUT_L), rect(150, 140, 64, b - 140, 8, stroke=INK, sw=4),
          rect(162, 156, 40, 40, 6, fill=MUSTARD_L, stroke=INK, sw=3))
    d.save(root, 'art/town/map_bar.svg')


def building_mall(root):
    d = Doc(330, 320)
    b = 316
    d.add(box(14, 70, 302, b - 70, PAPER, PAPER_S, rx=12, side=0.1, lw=LINE_UI + 1))
    d.add(rect(4, 50, 322, 34, 10, fill=TEAL), rect(4, 50, 322, 34, 10, stroke=INK, sw=4))
    d.add(rect(110, 8, 110, 56, 14, fill=PINK), rect(110, 8, 110, 56, 14, stroke=INK, sw=4),
          path('M142 28h46l-6 22h-34Z', fill=PAPER, stroke=INK, sw=3.5), path('M152 28q0 -12 13 -12t13 12',
                                                                               stroke=INK, sw=3.5))
    for k in range(4):
        x = 30 + k * 72
        d.add(rect(x, 104, 58, 74, 6, fill=SKY_L), rect(x, 104, 58, 74, 6, stroke=INK, sw=4))
    d.add(poly([(40, 160), (60, 132), (76, 160)], fill=CORAL), circle(128, 150, 14, fill=MUSTARD),
          rect(186, 138, 30, 24, 4, fill=LILAC), rect(250, 130, 16, 32, 4, fill=LEAF))
    d.add(rect(120, 200, 90, b - 200, 8, fill=SKY_L), rect(120, 200, 90, b - 200, 8, stroke=INK, sw=4),
          line(165, 200, 165, b, stroke=INK, sw=3.5))
    for x in (30, 250):
        d.add(rect(x, 204, 50, 60, 6, fill=SKY_L), rect(x, 204, 50, 60, 6, stroke=INK, sw=4))
    d.save(root, 'art/town/map_mall.svg')


def building_consulting(root):
    d = Doc(220, 400)
    b = 396
    d.add(box(30, 40, 160, b - 40, NAVY_L, NAVY, rx=10, side=0.18, lw=LINE_UI + 1))
    for r in range(7):
        for c in range(3):
            x, y = 46 + c * 42, 60 + r * 42
            lit = (r * 3 + c) % 4 != 1
            d.add(rect(x, y, 30, 30, 4, fill=SKY_L if lit else SKY_S), rect(x, y, 30, 30, 4, stroke=INK, sw=3))
    d.add(rect(80, b - 70, 60, 70, 6, fill=SKY_L), rect(80, b - 70, 60, 70, 6, stroke=INK, sw=4),
          line(110, b - 70, 110, b, stroke=INK, sw=3))
    # rooftop sign: a rising chart
    d.add(rect(60, 2, 100, 44, 10, fill=MUSTARD), rect(60, 2, 100, 44, 10, stroke=INK, sw=4),
          polyline([(74, 36), (96, 22), (114, 30), (144, 12)], stroke=INK, sw=5))
    d.save(root, 'art/town/map_consulting.svg')


def interior_bar(root):
    d = Doc(W, H)
    d.add(rect(0, 0, W, H, fill=mix(WALNUT, NAVY, 0.35)))
    for x in range(0, W, 90):
        d.add(rect(x, 0, 44, 470, fill=mix(WALNUT, NAVY, 0.25)))
    # shelves with bottles
    rnd = random.Random(8)
    for sy in (140, 260, 380):
        d.add(rect(420, sy, 840, 16, 4, fill=WOOD_L), rect(420, sy, 840, 16, 4, stroke=INK, sw=4))
        x = 440
        while x < 1240:
            c = rnd.choice([LEAF_S, CORAL, MUSTARD, TEAL, LILAC, SKY_S])
            hgt = rnd.uniform(60, 90)
            d.add(path('M%s %sv-%sq0 -14 10 -18v-%sh12v%sq10 4 10 18v%sZ' % (
                n(x), n(sy), n(hgt * 0.6), n(hgt * 0.3), n(hgt * 0.3), n(hgt * 0.6)), fill=c, stroke=INK, sw=3.5))
            x += rnd.uniform(44, 70)
    # a neon sign
    p = 'M160 150l-40 -38c-20 -22 8 -52 40 -24c32 -28 60 2 40 24Z'
    d.add(path(p, stroke=PINK, sw=20, so=0.3), path(p, stroke=PINK_L, sw=8))
    d.add(g([path('M0 0h50v60q0 20 -20 20h-10q-20 0 -20 -20Z', stroke=MUSTARD, sw=20, so=0.3),
             path('M0 0h50v60q0 20 -20 20h-10q-20 0 -20 -20Z', stroke=MUSTARD_L, sw=7)],
            transform='translate(1440 90)'))
    # the bartender behind the counter
    look = dict(skin=2, hair='#2a1d1f', style='beanie', top=PAPER, pants=NAVY, shoes=INK, extra=['beard'], bg=LEAF_L,
                hat=CORAL)
    d.add(person(look, 840, 640, 1.25))
    d.add(rect(0, 500, W, 40, 10, fill=WOOD_L), rect(0, 530, W, H - 530, fill=WALNUT),
          path('M0 500H%s' % n(W), stroke=INK, sw=5), path('M0 540H%s' % n(W), stroke=INK, sw=5))
    for x in range(60, W, 180):
        d.add(rect(x, 570, 120, 120, 10, fill=WALNUT_S), rect(x, 570, 120, 120, 10, stroke=INK, sw=4))
    d.add(rect(700, 470, 36, 34, 6, fill=SKY_L, stroke=INK, sw=4), rect(960, 460, 40, 44, 6, fill=MUSTARD_L,
                                                                        stroke=INK, sw=4))
    d.save(root, 'art/town/bar_interior.svg')


def interior_mall(root):
    d = Doc(W, H)
    d.add(rect(0, 0, W, H, fill=mix(PINK_L, PAPER, 0.5)))
    for x in range(0, W, 120):
        d.add(rect(x, 0, 60, 520, fill=mix(PINK_L, PAPER, 0.25)))
    d.add(rect(0, 520, W, H - 520, fill=mix(STEEL_L, PAPER, 0.4)), path('M0 520H%s' % n(W), stroke=INK, sw=5))
    for x in range(0, W, 120):
        d.add(line(x, 520, x - 60, H, stroke=STEEL_L, sw=3))
    # display stands along the wall
    for k in range(6):
        x = 340 + k * 200  # centred on the picture: 340 .. 1340
        d.add(rect(x - 70, 380, 140, 140, 10, fill=PAPER), rect(x + 40, 380, 30, 140, 0, fill=PAPER_S),
              rect(x - 70, 380, 140, 140, 10, stroke=INK, sw=5), rect(x - 80, 370, 160, 20, 8, fill=TEAL),
              rect(x - 80, 370, 160, 20, 8, stroke=INK, sw=4))
    d.add(rect(420, 60, 840, 110, 24, fill=TEAL), rect(420, 60, 840, 110, 24, stroke=INK, sw=5),
          path('M790 96h100l-12 50h-76Z', fill=PAPER, stroke=INK, sw=5), path('M812 96q0 -26 28 -26t28 26',
                                                                              stroke=INK, sw=5))
    for x in (500, 1180):
        d.add(poly(star_points(x, 115, 26, 12), fill=MUSTARD_L, stroke=INK, sw=4))
    look = dict(skin=0, hair='#e3a94b', style='ponytail', top=TEAL, pants=NAVY_L, shoes=CORAL, extra=['lashes'],
                bg=TEAL_L)
    d.add(person(look, 1570, 660, 1.2))  # beside the last stand, seen on wide screens
    d.add(tree(120, 640, 1.1))
    d.save(root, 'art/town/mall_interior.svg')


def interior_consulting(root):
    d = Doc(W, H)
    d.add(rect(0, 0, W, H, fill=mix(NAVY_L, PAPER, 0.7)))
    d.add(rect(0, 540, W, H - 540, fill=WALNUT_L), path('M0 540H%s' % n(W), stroke=INK, sw=5))
    # a big window onto the skyline
    d.add(rect(360, 50, 960, 330, 12, fill=d.linear(0, 50, 0, 380, [(0, '#63bbea'), (1, '#d8f2fb')])))
    rnd = random.Random(6)
    x = 360
    while x < 1310:
        bw = rnd.choice([60, 80, 100])
        bh = rnd.uniform(80, 220)
        d.add(rect(x, 380 - bh, min(bw, 1320 - x), bh, 0, fill=mix(SKY_S, NAVY_L, 0.5)))
        x += bw + 8
    d.add(rect(360, 50, 960, 330, 12, stroke=INK, sw=6))
    for k in range(1, 4):
        d.add(rect(356 + k * 240, 50, 8, 330, fill=PAPER), line(360 + k * 240, 50, 360 + k * 240, 380, stroke=INK,
                                                                sw=3))
    # charts on an easel
    d.add(rect(120, 160, 180, 140, 8, fill=PAPER), rect(120, 160, 180, 140, 8, stroke=INK, sw=5),
          polyline([(140, 270), (180, 230), (220, 250), (276, 186)], stroke=CORAL, sw=6),
          line(170, 300, 150, 540, stroke=INK, sw=7), line(250, 300, 270, 540, stroke=INK, sw=7))
    for k, (hgt, c) in enumerate(((80, TEAL), (130, MUSTARD), (180, LILAC))):
        d.add(rect(1400 + k * 60, 480 - hgt, 44, hgt, 6, fill=c), rect(1400 + k * 60, 480 - hgt, 44, hgt, 6,
                                                                        stroke=INK, sw=4))
    d.add(line(1380, 480, 1600, 480, stroke=INK, sw=5))
    look = dict(skin=3, hair='#2a1d1f', style='bob', top=NAVY, pants=NAVY_S, shoes=INK, extra=['lashes', 'glasses',
                                                                                            'earrings'], bg=SKY_L)
    d.add(person(look, 840, 640, 1.2))
    d.add(rect(560, 520, 560, 40, 10, fill=WALNUT), rect(560, 520, 560, 40, 10, stroke=INK, sw=5),
          rect(600, 560, 480, 160, 0, fill=WALNUT_S), path('M600 560V720M1080 560V720', stroke=INK, sw=5))
    d.add(rect(640, 470, 90, 54, 6, fill=INK), rect(648, 478, 74, 38, 3, fill=SCREEN),
          polyline([(656, 506), (676, 492), (692, 500), (714, 484)], stroke=LEAF_L, sw=3))
    d.save(root, 'art/town/consulting_interior.svg')


def build(root):
    map_background(root)
    building_home(root)
    building_bar(root)
    building_mall(root)
    building_consulting(root)
    interior_bar(root)
    interior_mall(root)
    interior_consulting(root)
