"""Room backgrounds: wall, floor, windows (holes the sky shows through), doors and fixed decoration.

Each background is anchored at its centre, which goes to (room centre x, 0).
Interactive objects and bought props are separate sprites placed in front.
"""
import random
from common import *

H = 1000
WALL_TOP, FLOOR_Y = 30, 800   # px: ceiling band above, floor line (world y -3) below


class Room:
    def __init__(self, width_units):
        self.W = width_units * 100
        self.half = width_units / 2
        self.d = Doc(self.W, H)
        self.holes = []

    def X(self, wx):
        return (wx + self.half) * 100

    def Y(self, wy):
        return (5 - wy) * 100

    def window_hole(self, wx0, wy0, wx1, wy1, r=10):
        self.holes.append((self.X(wx0), self.Y(wy1), (wx1 - wx0) * 100, (wy1 - wy0) * 100, r))


def wall(room, colour, pattern=None, wainscot=None):
    d, W = room.d, room.W
    p = 'M0 %sH%sV%sH0Z' % (n(WALL_TOP), n(W), n(FLOOR_Y))
    for x, y, w, h, r in room.holes:
        p += rrect_path(x, y, w, h, r)
    d.add(path(p, fill=colour, rule='evenodd'))
    if pattern:
        col, step = pattern
        dots = ''
        for yy in range(WALL_TOP + 40, FLOOR_Y - 40, step):
            off = (yy // step) % 2 * step / 2
            for xx in range(int(20 + off), int(W), step):
                if any(x - 20 < xx < x + w + 20 and y - 20 < yy < y + h + 20 for x, y, w, h, r in room.holes):
                    continue
                if wainscot and yy > wainscot[0] - 20:
                    continue
                dots += 'M%s %sl6 -8l6 8l-6 8Z' % (n(xx - 6), n(yy))
        if dots:
            d.add(path(dots, fill=col))
    if wainscot:
        top, col, col_s, rail = wainscot
        d.add(rect(0, top, W, FLOOR_Y - top, fill=col))
        for xx in range(40, int(W), 160):
            d.add(rect(xx, top + 30, 120, FLOOR_Y - top - 70, 8, fill=col_s, fo=0.5),
                  rect(xx, top + 30, 120, FLOOR_Y - top - 70, 8, stroke=shade(col, 0.3), sw=3))
        d.add(rect(0, top - 10, W, 18, fill=rail), path('M0 %sH%s' % (n(top - 10), n(W)), stroke=INK, sw=4),
              path('M0 %sH%s' % (n(top + 8), n(W)), stroke=INK, sw=4))


def ceiling(room, colour, trim):
    d, W = room.d, room.W
    d.add(rect(0, 0, W, WALL_TOP, fill=colour), rect(0, WALL_TOP - 6, W, 14, fill=trim),
          path('M0 %sH%s' % (n(WALL_TOP + 8), n(W)), stroke=INK, sw=4))


def floor(room, base, seam, light_col, skirting):
    d, W = room.d, room.W
    d.add(rect(0, FLOOR_Y, W, H - FLOOR_Y, fill=base))
    rnd = random.Random(5)
    bands = [(FLOOR_Y + 16, 46), (FLOOR_Y + 62, 56), (FLOOR_Y + 118, 82)]
    d.add(rect(0, FLOOR_Y, W, 16, fill=shade(base, 0.25)))
    for i, (y, hgt) in enumerate(bands):
        if i == 2:
            d.add(rect(0, y, W, hgt, fill=light_col))
        d.add(path('M0 %sH%s' % (n(y), n(W)), stroke=seam, sw=3))
        x = rnd.uniform(0, 200)
        seams = ''
        while x < W:
            seams += 'M%s %sv%s' % (n(x), n(y + 4), n(hgt - 8))
            x += rnd.uniform(260, 420)
        d.add(path(seams, stroke=seam, sw=3))
    # skirting board on the wall's foot
    d.add(rect(0, FLOOR_Y - 22, W, 22, fill=skirting), path('M0 %sH%s' % (n(FLOOR_Y - 22), n(W)), stroke=INK, sw=4),
          path('M0 %sH%s' % (n(FLOOR_Y), n(W)), stroke=INK, sw=4))


def corners(room, wall_col, floor_col):
    """Side walls at the ends, seen edge-on, so a wide window never shows the room ending in a cut."""
    d, W = room.d, room.W
    for left in (True, False):
        x0, x1 = (0, 70) if left else (W, W - 70)
        d.add(poly([(x0, 0), (x1, WALL_TOP + 10), (x1, FLOOR_Y + 20), (x0, H)], fill=shade(wall_col, 0.22)),
              polyline([(x1, WALL_TOP + 10), (x1, FLOOR_Y + 20)], stroke=INK, sw=4),
              poly([(x0, H), (x1, FLOOR_Y + 20), (x1, FLOOR_Y)], fill=shade(floor_col, 0.2)))


def window(room, wx0, wy0, wx1, wy1, frame=PAPER, frame_s=PAPER_S, bars=(1, 1), curtains=None, sill=WOOD_L):
    d = room.d
    x, y, w, h = room.X(wx0), room.Y(wy1), (wx1 - wx0) * 100, (wy1 - wy0) * 100
    f = 16
    p = rrect_path(x - f, y - f, w + 2 * f, h + 2 * f, 14) + rrect_path(x, y, w, h, 10)
    d.add(path(p, fill=frame, rule='evenodd'), path('M%s %sV%sH%s' % (n(x + w + f), n(y - f + 10), n(y + h + f),
                                                                    n(x - f + 10)), stroke=frame_s, sw=6))
    d.add(rect(x - f, y - f, w + 2 * f, h + 2 * f, 14, stroke=INK, sw=LINE_PROP),
          rect(x, y, w, h, 10, stroke=INK, sw=4))
    cols, rows = bars
    for i in range(1, cols + 1):
        bx = x + w * i / (cols + 1)
        d.add(rect(bx - 6, y, 12, h, fill=frame), rect(bx - 6, y, 12, h, stroke=INK, sw=3))
    for i in range(1, rows + 1):
        by = y + h * i / (rows + 1)
        d.add(rect(x, by - 6, w, 12, fill=frame), rect(x, by - 6, w, 12, stroke=INK, sw=3))
    # glass sheen
    for k in (0.18, 0.62):
        sx = x + w * k
        d.add(poly([(sx, y + h * 0.12), (sx + 30, y + h * 0.12), (sx - 20, y + h * 0.55), (sx - 50, y + h * 0.55)],
                   fill=PAPER, fo=0.16))
    if sill:
        d.add(rect(x - f - 18, y + h + f - 4, w + 2 * f + 36, 22, 6, fill=sill),
              rect(x - f - 18, y + h + f - 4, w + 2 * f + 36, 22, 6, stroke=INK, sw=4))
    if curtains:
        c, cs = curtains
        top = y - f - 34
        d.add(rect(x - f - 60, top - 6, w + 2 * f + 120, 12, 6, fill=WALNUT),
              rect(x - f - 60, top - 6, w + 2 * f + 120, 12, 6, stroke=INK, sw=4))
        for left in (True, False):
            edge = x - f - 60 if left else x + w + f + 60
            inner = x - f + 30 if left else x + w + f - 30
            bottom = y + h + f + 40
            s = 1 if left else -1
            tie_y = y + h * 0.62
            pth = ('M%s %sL%s %sQ%s %s %s %sQ%s %s %s %sL%s %sZ' % (
                n(edge), n(top), n(inner), n(top), n(inner - s * 10), n(tie_y - 60), n(edge + s * 44), n(tie_y),
                n(inner - s * 26), n(tie_y + 40), n(inner - s * 4), n(bottom), n(edge), n(bottom)))
            d.add(path(pth, fill=c))
            for k in (0.3, 0.6):
                fx = edge + (inner - edge) * k
                d.add(path('M%s %sQ%s %s %s %s' % (n(fx), n(top + 10), n(fx + s * 6), n(tie_y - 40),
                                                   n(fx - s * 2), n(tie_y - 6)), stroke=cs, sw=5))
                d.add(path('M%s %sQ%s %s %s %s' % (n(fx), n(tie_y + 16), n(fx + s * 8), n(bottom - 40),
                                                   n(fx + s * 4), n(bottom - 6)), stroke=cs, sw=5))
            d.add(path(pth, stroke=INK, sw=LINE_INNER + 0.5))
            d.add(rect(edge + s * 30 - 16, tie_y - 8, 32, 16, 8, fill=MUSTARD),
                  rect(edge + s * 30 - 16, tie_y - 8, 32, 16, 8, stroke=INK, sw=3))


def door(room, wx, colour=WALNUT, colour_s=WALNUT_S, frame=WALNUT_L, glass=False):
    d = room.d
    x, w, top = room.X(wx) - 90, 180, room.Y(0.9)
    h = FLOOR_Y - top
    d.add(rect(x - 16, top - 16, w + 32, h + 16, 10, fill=frame),
          rect(x - 16, top - 16, w + 32, h + 16, 10, stroke=INK, sw=LINE_PROP))
    d.add(box(x, top, w, h, colour, colour_s, rx=6, side=0.18))
    if glass:
        d.add(rect(x + 30, top + 30, w - 60, 120, 8, fill=SKY_L), rect(x + 30, top + 30, w - 60, 120, 8,
                                                                       stroke=INK, sw=4),
              poly([(x + 60, top + 40), (x + 80, top + 40), (x + 50, top + 140), (x + 30, top + 140)], fill=PAPER,
                   fo=0.4))
    else:
        for yy, hh in ((top + 30, 130), (top + 190, 150)):
            d.add(rect(x + 28, yy, w - 56, hh, 8, fill=light(colour, 0.12)),
                  rect(x + 28, yy, w - 56, hh, 8, stroke=INK, sw=LINE_INNER))
    d.add(circle(x + w - 28, top + h * 0.55, 10, fill=MUSTARD), circle(x + w - 28, top + h * 0.55, 10, stroke=INK,
                                                                        sw=4))


def pendant(room, wx, colour=MUSTARD, colour_s=MUSTARD_S, drop=110):
    d = room.d
    x = room.X(wx)
    d.add(line(x, WALL_TOP, x, WALL_TOP + drop, stroke=INK, sw=4))
    y = WALL_TOP + drop
    d.add(path('M%s %sL%s %sQ%s %s %s %sL%s %sZ' % (n(x - 18), n(y), n(x + 18), n(y), n(x + 60), n(y + 30),
                                                    n(x + 62), n(y + 50), n(x - 62), n(y + 50)), fill=colour),
          path('M%s %sL%s %sL%s %sL%s %sZ' % (n(x + 10), n(y), n(x + 18), n(y), n(x + 62), n(y + 50), n(x + 30),
                                              n(y + 50)), fill=colour_s),
          path('M%s %sL%s %sQ%s %s %s %sL%s %sZ' % (n(x - 18), n(y), n(x + 18), n(y), n(x + 60), n(y + 30),
                                                    n(x + 62), n(y + 50), n(x - 62), n(y + 50)), stroke=INK,
               sw=LINE_INNER + 0.5))
    d.add(path('M%s %sA22 22 0 0 0 %s %sZ' % (n(x - 22), n(y + 50), n(x + 22), n(y + 50)), fill=PAPER),
          path('M%s %sA22 22 0 0 0 %s %s' % (n(x - 22), n(y + 50), n(x + 22), n(y + 50)), stroke=INK, sw=4))


def clock(room, wx, wy):
    d = room.d
    x, y = room.X(wx), room.Y(wy)
    d.add(circle(x, y, 40, fill=WALNUT), circle(x, y, 31, fill=PAPER), circle(x, y, 40, stroke=INK, sw=LINE_PROP),
          circle(x, y, 31, stroke=INK, sw=3))
    for i in range(12):
        import math
        a = math.radians(i * 30)
        r0 = 24 if i % 3 else 20
        d.add(line(x + r0 * math.sin(a), y - r0 * math.cos(a), x + 27 * math.sin(a), y - 27 * math.cos(a),
                   stroke=INK, sw=3 if i % 3 == 0 else 2))
    d.add(line(x, y, x + 12, y - 12, stroke=INK, sw=4), line(x, y, x, y - 20, stroke=CORAL, sw=3),
          circle(x, y, 4, fill=INK))


def outlet(room, wx, wy):
    d = room.d
    x, y = room.X(wx), room.Y(wy)
    d.add(rect(x - 16, y - 20, 32, 40, 6, fill=PAPER), rect(x - 16, y - 20, 32, 40, 6, stroke=INK, sw=3),
          circle(x - 6, y - 2, 3, fill=INK), circle(x + 6, y - 2, 3, fill=INK))


def rug(room, wx0, wx1, y0, y1, base, stripe, fringe=PAPER):
    """A rug lying on the floor, seen from the front: its far edge narrower than the near one,
    tassels at both short ends and a border with a row of diamonds, so it reads as cloth on the
    floor and never as a bar of the interface."""
    d = room.d
    x0, x1 = room.X(wx0), room.X(wx1)
    inset = (y1 - y0) * 0.9
    far_l, far_r = x0 + inset, x1 - inset
    outline = [(far_l, y0), (far_r, y0), (x1, y1), (x0, y1)]
    for k in range(5):
        t = (k + 0.5) / 5
        yy = y0 + (y1 - y0) * t
        for left in (True, False):
            edge = far_l + (x0 - far_l) * t if left else far_r + (x1 - far_r) * t
            dx = -14 if left else 14
            d.add(line(edge, yy, edge + dx, yy + 2, stroke=fringe, sw=4))
    d.add(poly(outline, fill=base))
    m = (y1 - y0) * 0.2
    def at(t, u):
        # a point of the rug: t across from the left end, u down from the far edge
        left = far_l + (x0 - far_l) * u
        right = far_r + (x1 - far_r) * u
        return (left + (right - left) * t, y0 + (y1 - y0) * u)
    tm = m / (x1 - x0) * 2.2
    d.add(poly([at(tm, 0.2), at(1 - tm, 0.2), at(1 - tm * 0.8, 0.8), at(tm * 0.8, 0.8)], stroke=stripe, sw=5))
    count = max(3, int((x1 - x0) / 110))
    for i in range(count):
        cx, cy = at((i + 0.5) / count, 0.5)
        r = (y1 - y0) * 0.16
        d.add(poly([(cx - r * 2.2, cy), (cx, cy - r), (cx + r * 2.2, cy), (cx, cy + r)], fill=stripe))
    d.add(poly(outline, stroke=INK, sw=4))


def home(root):
    r = Room(26)
    r.window_hole(-5.3, -0.2, -2.1, 2.8)
    wall(r, CREAM, pattern=(CREAM_S, 90), wainscot=(600, mix(WOOD_L, CREAM, 0.55), mix(WOOD_L, CREAM, 0.25),
                                                        WOOD_L))
    ceiling(r, WALNUT, WALNUT_L)
    window(r, -5.3, -0.2, -2.1, 2.8, curtains=(CORAL, CORAL_S))
    door(r, -8.0)
    # a doormat in front of the door
    r.d.add(rect(r.X(-8.9), 806, 180, 18, 8, fill=CORAL_S), rect(r.X(-10.6), 806, 180, 18, 8, stroke=INK, sw=3))
    pendant(r, 0.9)
    clock(r, 5.4, 3.35)
    outlet(r, 2.55, -2.3)
    outlet(r, -10.4, -1.5)
    floor(r, WOOD, WOOD_S, WOOD_L, WALNUT_L)
    rug(r, -5.6, 2.4, 832, 896, MUSTARD, CORAL)
    corners(r, CREAM, WOOD)
    r.d.save(root, 'art/rooms/room_home.svg')


def build(root):
    home(root)
