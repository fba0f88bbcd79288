"""The four offices: backgrounds (centred on the camera positions 48, 106, 175, 268) and their furniture.

Every employee seat is one workplace: office_desk.svg at seat x + 0.4 and, inside the seat's `Chairs`
entry, office_chair.svg and the worker figures at seat x - 1.2.
"""
import os
from common import *
import rooms
from rooms import Room, wall, ceiling, window, door, floor, corners, pendant, clock, outlet, rug

M = 10
SEATS = {
    1: [-3.2, 3.2],
    2: [-4.4, 0, 4.4],
    3: [-6.6, -2.2, 2.2, 6.6],
    4: [-8.8, -4.4, 0, 4.4, 8.8],
}
CENTRES = {1: 48, 2: 106, 3: 175, 4: 268}
WIDTHS = {1: 24, 2: 26, 3: 32, 4: 56}


def whiteboard(r, wx, wy, w=2.6, h=1.5):
    d = r.d
    x, y = r.X(wx) - w * 50, r.Y(wy) - h * 50
    d.add(rect(x - 10, y - 10, w * 100 + 20, h * 100 + 20, 10, fill=STEEL_L),
          rect(x, y, w * 100, h * 100, 6, fill=PAPER), rect(x - 10, y - 10, w * 100 + 20, h * 100 + 20, 10,
                                                              stroke=INK, sw=LINE_PROP))
    # a sketch of a chart and some sticky notes
    d.add(polyline([(x + 30, y + h * 100 - 30), (x + 80, y + h * 100 - 70), (x + 120, y + h * 100 - 50),
                    (x + 170, y + 40)], stroke=TEAL, sw=6))
    d.add(path('M%s %sV%sH%s' % (n(x + 24), n(y + 24), n(y + h * 100 - 24), n(x + 190)), stroke=INK, sw=3))
    for k, c in enumerate((MUSTARD_L, PINK_L, LEAF_L)):
        sx = x + w * 100 - 70 + (k % 2) * 30
        sy = y + 20 + k * 38
        d.add(rect(sx, sy, 36, 32, 3, fill=c), rect(sx, sy, 36, 32, 3, stroke=INK, sw=2.5))
    d.add(rect(x + 40, y + h * 100 + 6, 60, 8, 3, fill=STEEL), rect(x + 40, y + h * 100 + 6, 60, 8, 3, stroke=INK,
                                                                    sw=3))


def neon_heart(r, wx, wy):
    x, y = r.X(wx), r.Y(wy)
    p = 'M%s %sl-40 -38c-20 -22 8 -52 40 -24c32 -28 60 2 40 24Z' % (n(x), n(y + 30))
    r.d.add(path(p, stroke=PINK, sw=18, so=0.25), path(p, stroke=PINK_L, sw=7))


def frame_art(r, wx, wy, c1, c2):
    x, y = r.X(wx), r.Y(wy)
    d = r.d
    d.add(rect(x - 60, y - 45, 120, 90, 4, fill=c1), circle(x - 14, y - 6, 22, fill=c2),
          poly([(x - 60, y + 45), (x + 10, y - 10), (x + 60, y + 45)], fill=shade(c1, 0.25)),
          rect(x - 60, y - 45, 120, 90, 4, stroke=WALNUT, sw=12), rect(x - 66, y - 51, 132, 102, 6, stroke=INK,
                                                                          sw=4))


STYLES = {
    1: dict(wall=mix(LEAF_L, PAPER, 0.55), pattern=None, wainscot=(620, mix(LEAF, PAPER, 0.35), mix(LEAF, PAPER, 0.2),
                                                                      WOOD_L),
            floor=(WOOD, WOOD_S, WOOD_L, WALNUT_L), ceil=(WALNUT, WALNUT_L)),
    2: dict(wall=mix(MUSTARD_L, PAPER, 0.55), pattern=(mix(MUSTARD_L, PAPER, 0.2), 110), wainscot=None,
            floor=(mix(STEEL_L, WOOD_L, 0.3), mix(STEEL, WOOD_S, 0.3), mix(STEEL_L, PAPER, 0.4), TEAL_S),
            ceil=(NAVY_L, light(NAVY_L, 0.2))),
    3: dict(wall=mix(SKY_L, PAPER, 0.45), pattern=None, wainscot=(640, mix(NAVY_L, SKY_L, 0.45),
                                                                  mix(NAVY_L, SKY_L, 0.6), NAVY_L),
            floor=(WOOD_L, WOOD, mix(WOOD_L, PAPER, 0.3), PAPER), ceil=(PAPER_S, PAPER)),
    4: dict(wall=mix(NAVY, NAVY_L, 0.35), pattern=(mix(NAVY, NAVY_L, 0.55), 120), wainscot=None,
            floor=(WALNUT, WALNUT_S, WALNUT_L, MUSTARD_S), ceil=(NAVY_S, MUSTARD_S)),
}


def office(root, k):
    st = STYLES[k]
    r = Room(WIDTHS[k])
    half = WIDTHS[k] / 2
    wins = {1: [(-1.8, 0.4, 1.8, 3.0)],
            2: [(-8.2, 0.2, -5.2, 3.0), (5.2, 0.2, 8.2, 3.0)],
            3: [(-11, -0.2, -4.6, 3.6), (4.6, -0.2, 11, 3.6)],
            4: [(-25, -0.6, -14, 4.1), (-12, -0.6, 12, 4.1), (14, -0.6, 25, 4.1)]}[k]
    for w in wins:
        r.window_hole(*w)
    wall(r, st['wall'], pattern=st['pattern'], wainscot=st['wainscot'])
    ceiling(r, *st['ceil'])
    for i, (x0, y0, x1, y1) in enumerate(wins):
        if k == 4:
            window(r, x0, y0, x1, y1, frame=STEEL_S, frame_s=shade(STEEL_S), bars=(int((x1 - x0) / 2.6), 0), sill=None)
        elif k == 3:
            window(r, x0, y0, x1, y1, frame=PAPER, bars=(2, 1), sill=PAPER_S)
        elif k == 2:
            window(r, x0, y0, x1, y1, frame=TEAL, frame_s=TEAL_S, bars=(1, 1), curtains=None)
        else:
            window(r, x0, y0, x1, y1, curtains=(MUSTARD, MUSTARD_S))
    if k == 1:
        whiteboard(r, 5.6, 2.0)
        clock(r, -5.6, 3.2)
        frame_art(r, -6.2, 1.2, SKY, MUSTARD)
        door(r, -10.2)
        pendant(r, -3.2)
        pendant(r, 3.2)
    elif k == 2:
        whiteboard(r, 0, 2.2, 3.2, 1.6)
        clock(r, -10.6, 3.4)
        door(r, 11.0, colour=TEAL, colour_s=TEAL_S, frame=PAPER, glass=True)
        for x in (-4.4, 0, 4.4):
            pendant(r, x, TEAL, TEAL_S, 90)
    elif k == 3:
        whiteboard(r, 0, 2.0, 3.6, 1.7)
        neon_heart(r, -13.4, 2.4)
        frame_art(r, 13.4, 1.6, LILAC_L, CORAL)
        door(r, -14.2, colour=NAVY_L, colour_s=NAVY, frame=PAPER, glass=True)
        for x in (-6.6, -2.2, 2.2, 6.6):
            pendant(r, x, PAPER, PAPER_S, 80)
        clock(r, 11.5, 4.1)
    else:
        neon_heart(r, -27, 2.0)
        frame_art(r, 26.5, 1.4, MUSTARD_L, TEAL)
        door(r, -26.6, colour=MUSTARD, colour_s=MUSTARD_S, frame=NAVY_L, glass=True)
        for x in (-8.8, -4.4, 0, 4.4, 8.8, -19.5, 19.5):
            pendant(r, x, MUSTARD, MUSTARD_S, 70)
    for wx in (-half + 2.2, half - 2.4):
        outlet(r, wx, -2.3)
    floor(r, *st['floor'])
    if k == 4:
        rug(r, -23, -16, 832, 900, TEAL, TEAL_L)
        rug(r, 16, 23, 832, 900, LILAC, LILAC_L)
    elif k == 3:
        rug(r, -14.5, -9.5, 832, 896, CORAL, CORAL_L)
    corners(r, st['wall'], st['floor'][0])
    r.d.save(root, 'art/rooms/room_office_%d.svg' % (k - 1))


def office_desk(root):
    """A white office desk with a screen and a lamp; the worker's chair stands at its left."""
    w, h = 300, 280
    fy = h - M
    d = Doc(w, h)
    d.add(shadow(w / 2, fy, 140, 8))
    top_y = fy - 136
    for x in (20, w - 40):
        d.add(rect(x, top_y + 12, 20, fy - top_y - 12, 4, fill=STEEL_L), rect(x, top_y + 12, 20, fy - top_y - 12, 4,
                                                                               stroke=INK, sw=LINE_PROP))
    d.add(rect(40, top_y + 60, w - 80, 10, 3, fill=STEEL), rect(40, top_y + 60, w - 80, 10, 3, stroke=INK, sw=4))
    d.add(box(4, top_y, w - 8, 18, PAPER, PAPER_S, rx=7, side=0.0))
    # monitor
    sx, sy, sw_, sh_ = 150, top_y - 70, 130, 84
    d.add(rect(sx - 8, sy + 30, 16, 42, 3, fill=STEEL_S), rect(sx - 8, sy + 30, 16, 42, 3, stroke=INK, sw=4),
          rect(sx - 34, top_y - 6, 68, 8, 4, fill=STEEL_S), rect(sx - 34, top_y - 6, 68, 8, 4, stroke=INK, sw=4))
    d.add(rect(sx - sw_ / 2, sy - sh_ / 2, sw_, sh_, 8, fill=INK),
          rect(sx - sw_ / 2 + 6, sy - sh_ / 2 + 6, sw_ - 12, sh_ - 12, 4, fill=SCREEN))
    d.add(code_lines(sx - sw_ / 2 + 12, sy - sh_ / 2 + 12, sw_ * 0.6, sh_ - 24, seed=4))
    d.add(rect(sx + 22, sy - 28, 30, 24, 3, fill=TEAL_L, fo=0.4), rect(sx - sw_ / 2, sy - sh_ / 2, sw_, sh_, 8,
                                                                       stroke=INK, sw=5))
    # keyboard on the left, where the worker's hands are
    d.add(path('M28 %sL118 %sL124 %sL22 %sZ' % (n(top_y - 10), n(top_y - 10), n(top_y), n(top_y)), fill=STEEL_L,
               stroke=INK, sw=4))
    # a small desk lamp and a pot on the right
    d.add(path('M250 %sL262 %sL244 %s' % (n(top_y), n(top_y - 60), n(top_y - 86)), stroke=INK, sw=9),
          path('M250 %sL262 %sL244 %s' % (n(top_y), n(top_y - 60), n(top_y - 86)), stroke=CORAL, sw=4),
          path('M226 %sL258 %sL252 %sZ' % (n(top_y - 96), n(top_y - 82), n(top_y - 64)), fill=CORAL, stroke=INK, sw=4),
          ellipse(250, top_y - 2, 20, 5, fill=CORAL_S, stroke=INK, sw=3.5))
    d.save(root, 'art/furniture/office_desk.svg')


def office_chair(root):
    w, h = 120, 170
    fy = h - M
    d = Doc(w, h)
    d.add(shadow(60, fy, 50, 7))
    d.add(path('M20 %sQ60 %s 100 %s' % (n(fy - 14), n(fy - 26), n(fy - 14)), stroke=INK, sw=12),
          path('M20 %sQ60 %s 100 %s' % (n(fy - 14), n(fy - 26), n(fy - 14)), stroke=STEEL_S, sw=6))
    for x in (20, 60, 100):
        d.add(circle(x, fy - 7, 7, fill=INK))
    d.add(rect(54, 92, 12, fy - 112, 3, fill=STEEL_L), rect(54, 92, 12, fy - 112, 3, stroke=INK, sw=4))
    d.add(path('M24 92Q14 92 16 80', stroke=INK, sw=9))
    d.add(box(6, 2, 32, 86, NAVY_L, NAVY, rx=14, side=0.3))
    d.add(box(10, 78, 104, 20, NAVY_L, NAVY, rx=10, side=0.0))
    d.add(path('M22 86H100', stroke=light(NAVY_L, 0.3), sw=3))
    d.save(root, 'art/furniture/office_chair.svg')


def arcade(root):
    w, h = 150, 300
    fy = h - M
    d = Doc(w, h)
    d.add(shadow(75, fy, 66, 7))
    body = 'M20 %sV110L36 30H120L130 110V%sZ' % (n(fy), n(fy))
    d.add(path(body, fill=LILAC), path('M104 30H120L130 110V%sH112Z' % n(fy), fill=LILAC_S), path(body, stroke=INK,
                                                                                                 sw=LINE_PROP))
    d.add(rect(34, 8, 92, 30, 8, fill=CORAL), rect(34, 8, 92, 30, 8, stroke=INK, sw=5),
          poly(star_points(80, 23, 10, 5), fill=MUSTARD_L))
    d.add(rect(38, 50, 80, 62, 8, fill=SCREEN), rect(38, 50, 80, 62, 8, stroke=INK, sw=4))
    for x, y, c in ((56, 70, GLOW), (84, 92, PINK), (100, 66, MUSTARD_L)):
        d.add(rect(x, y, 10, 10, 2, fill=c))
    d.add(poly([(20, 126), (132, 126), (138, 150), (14, 150)], fill=light(LILAC, 0.2), stroke=INK, sw=5))
    d.add(line(50, 136, 50, 118, stroke=INK, sw=4), circle(50, 116, 7, fill=CORAL, stroke=INK, sw=3),
          circle(86, 138, 6, fill=MUSTARD, stroke=INK, sw=3), circle(106, 138, 6, fill=TEAL_L, stroke=INK, sw=3))
    d.add(rect(58, 196, 34, 40, 5, fill=LILAC_S), rect(58, 196, 34, 40, 5, stroke=INK, sw=4),
          rect(70, 206, 10, 16, 2, fill=INK))
    d.save(root, 'art/furniture/arcade.svg')


def coffee_bar(root):
    w, h = 240, 240
    fy = h - M
    d = Doc(w, h)
    d.add(shadow(120, fy, 112, 7))
    d.add(box(8, 110, 224, fy - 110, WALNUT, WALNUT_S, rx=8, side=0.12))
    for x in (24, 128):
        d.add(rect(x, 130, 88, fy - 146, 6, fill=WALNUT_L), rect(x, 130, 88, fy - 146, 6, stroke=INK, sw=3.5),
              rect(x + 34, 136, 20, 6, 3, fill=MUSTARD))
    d.add(rect(2, 100, 236, 16, 6, fill=PAPER), rect(2, 100, 236, 16, 6, stroke=INK, sw=4))
    # espresso machine
    d.add(box(40, 30, 90, 70, STEEL_L, STEEL, rx=10, side=0.2), rect(56, 44, 40, 20, 4, fill=SCREEN),
          circle(110, 54, 7, fill=CORAL, stroke=INK, sw=3), rect(66, 70, 20, 14, 3, fill=INK),
          rect(64, 84, 26, 14, 4, fill=PAPER, stroke=INK, sw=3))
    # cups and a plant
    for x, c in ((150, CORAL), (176, TEAL)):
        d.add(rect(x, 76, 20, 24, 5, fill=c), rect(x, 76, 20, 24, 5, stroke=INK, sw=3.5))
    d.add(path('M212 100H230L226 70H216Z', fill=MUSTARD, stroke=INK, sw=3.5),
          path('M221 70Q210 40 200 36M221 70Q226 40 236 30M221 70Q218 48 222 30', stroke=LEAF_S, sw=6))
    d.save(root, 'art/furniture/coffee_bar.svg')


def bookshelf(root):
    w, h = 180, 330
    fy = h - M
    d = Doc(w, h)
    d.add(shadow(90, fy, 84, 7))
    d.add(box(6, 6, 168, fy - 6, WOOD, WOOD_S, rx=8, side=0.08))
    import random
    rnd = random.Random(2)
    for k in range(4):
        y1 = 20 + k * 76
        d.add(rect(18, y1, 144, 62, 4, fill=WALNUT))
        x = 22
        while x < 140:
            bw = rnd.choice([12, 14, 16, 20])
            bh = rnd.uniform(40, 58)
            c = rnd.choice([CORAL, TEAL, MUSTARD, LILAC, NAVY_L, LEAF, PAPER])
            if rnd.random() < 0.15:
                d.add(circle(x + 14, y1 + 62 - 16, 14, fill=LEAF), rect(x + 4, y1 + 44, 20, 18, 3, fill=CORAL))
                x += 30
                continue
            d.add(rect(x, y1 + 62 - bh, bw, bh, 2, fill=c), rect(x, y1 + 62 - bh, bw, bh, 2, stroke=INK, sw=2.5))
            x += bw + 1
        d.add(rect(14, y1 + 60, 152, 10, 3, fill=WOOD_L), rect(14, y1 + 60, 152, 10, 3, stroke=INK, sw=3))
    d.save(root, 'art/furniture/bookshelf.svg')


def water_cooler(root):
    w, h = 90, 240
    fy = h - M
    d = Doc(w, h)
    d.add(shadow(45, fy, 38, 6))
    d.add(box(14, 100, 62, fy - 100, PAPER, PAPER_S, rx=8, side=0.2))
    d.add(rect(30, 124, 12, 8, 2, fill=CORAL), rect(48, 124, 12, 8, 2, fill=SKY_S))
    d.add(path('M22 100Q14 20 45 14Q76 20 68 100Z', fill=SKY_L, fo=0.9), path('M22 100Q14 20 45 14Q76 20 68 100Z',
                                                                              stroke=INK, sw=5),
          path('M30 60Q30 36 40 28', stroke=PAPER, sw=4), rect(36, 6, 18, 12, 3, fill=SKY_S, stroke=INK, sw=3.5))
    d.save(root, 'art/furniture/water_cooler.svg')


def build(root):
    for k in (1, 2, 3, 4):
        office(root, k)
    office_desk(root)
    office_chair(root)
    arcade(root)
    coffee_bar(root)
    bookshelf(root)
    water_cooler(root)
    write_layouts(os.path.join(root, '..', 'tools', 'svgpreview', 'layouts'))


DECOR = {
    1: [('furniture/plant.svg', -7.6), ('furniture/water_cooler.svg', 7.4)],
    2: [('furniture/bookshelf.svg', -10.2), ('furniture/plant.svg', 8.0), ('furniture/water_cooler.svg', 9.2)],
    3: [('furniture/bookshelf.svg', -10.9), ('furniture/sofa.svg', -12.4 + 0.4), ('furniture/plant.svg', 10.6),
        ('furniture/coffee_bar.svg', 13.0)],
    4: [('furniture/coffee_bar.svg', -24.6), ('furniture/sofa.svg', -19.5), ('furniture/plant.svg', -16.6),
        ('furniture/bookshelf.svg', -12.6), ('furniture/plant.svg', 12.4), ('furniture/arcade.svg', 16.8),
        ('furniture/arcade.svg', 18.6), ('furniture/sofa.svg', 21.6), ('furniture/water_cooler.svg', 24.8)],
}


def write_layouts(tools_dir, figures=True):
    """Preview layouts of the offices with every seat taken (svgpreview compose)."""
    os.makedirs(tools_dir, exist_ok=True)
    for k in (1, 2, 3, 4):
        c = CENTRES[k]
        span = max(8.9, WIDTHS[k] / 2)
        lines = ['# Office %d (camera x %d), every seat taken. Generated by tools/artgen/offices.py.' % (k - 1, c),
                 'view %s -5 %s 5' % (n(c - span), n(c + span)), 'bg dark']
        for sx in range(-1, 2) if WIDTHS[k] > 32 else [0]:
            lines.append('art/sky/sky_day.svg %s 0 center' % n(c + sx * 32))
            lines.append('art/sky/skyline_day.svg %s -1.2' % n(c + sx * 32))
        lines.append('art/sky/clouds.svg %s 2.6 center' % n(c))
        lines.append('art/rooms/room_office_%d.svg %s 0 center' % (k - 1, n(c)))
        for f, x in DECOR[k]:
            lines.append('art/%s %s -3.1' % (f, n(c + x)))
        for i, s in enumerate(SEATS[k]):
            x = c + s
            lines.append('art/furniture/office_desk.svg %s -3.1' % n(x + 0.4))
            lines.append('art/furniture/office_chair.svg %s -3.1' % n(x - 1.2))
            if figures:
                state = ['work_0', 'idle', 'work_1', 'away'][i % 4]
                lines.append('art/workers/worker_%d_%s.svg %s -3.1' % (i % 3, state, n(x - 1.2)))
        with open(os.path.join(tools_dir, 'office_%d.txt' % (k - 1)), 'w') as fh:
            fh.write('\n'.join(lines) + '\n')
