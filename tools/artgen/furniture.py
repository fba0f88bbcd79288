"""Home furniture: desk, chair, sofa, fridge, side table, wall shelf, plant, rug."""
from common import *

M = 10  # floor margin (layout.FLOOR_MARGIN)


def desk(root):
    w, h = 340, 150
    fy = h - M  # feet
    d = Doc(w, h)
    d.add(shadow(w / 2, fy, 160, 9))
    # a slim leg on the left (room for the sitter's knees), a drawer block on the right
    d.add(rect(26, 26, 22, fy - 26, 5, fill=WOOD_S), rect(26, 26, 22, fy - 26, 5, stroke=INK, sw=LINE_PROP))
    d.add(rect(48, 30, 186, 8, 3, fill=WOOD_S), rect(48, 30, 186, 8, 3, stroke=INK, sw=LINE_INNER))
    d.add(box(232, 26, 86, fy - 26, WOOD, rx=6))
    for yy in (46, 80):
        d.add(rect(242, yy, 62, 28, 5, fill=WOOD_L), rect(242, yy, 62, 28, 5, stroke=INK, sw=LINE_INNER),
              rect(263, yy + 11, 20, 6, 3, fill=WALNUT))
    # top slab
    d.add(box(4, 6, w - 8, 22, WOOD, WOOD_S, rx=8, side=0.0))
    d.add(path('M16 14H%s' % n(w - 18), stroke=WOOD_L, sw=3))
    d.save(root, 'art/furniture/desk.svg')


def desk_things(root):
    """A mug, a stack of books and a little plant for the free right end of the desk (anchor bottom centre)."""
    w, h = 130, 90
    d = Doc(w, h)
    b = h - 2
    for k, (c, bw) in enumerate(((TEAL, 64), (CORAL, 58), (MUSTARD, 62))):
        y = b - 14 * (k + 1)
        d.add(rect(6 + k * 3, y, bw, 14, 3, fill=c), rect(6 + k * 3, y, bw, 14, 3, stroke=INK, sw=3.5),
              line(12 + k * 3, y + 7, 6 + k * 3 + bw - 8, y + 7, stroke=light(c, 0.4), sw=2.5))
    # mug with steam
    mx = 96
    d.add(path('M%s %sq14 0 14 10q0 10 -14 10' % (n(mx + 14), n(b - 32)), stroke=INK, sw=8),
          path('M%s %sq14 0 14 10q0 10 -14 10' % (n(mx + 14), n(b - 32)), stroke=PAPER, sw=3.5))
    d.add(rect(mx - 16, b - 40, 30, 40, 6, fill=PAPER), rect(mx + 4, b - 40, 10, 40, 4, fill=PAPER_S),
          rect(mx - 16, b - 40, 30, 40, 6, stroke=INK, sw=4), circle(mx - 2, b - 22, 6, fill=CORAL))
    d.add(path('M%s %sq-6 -8 0 -14q6 -6 0 -12M%s %sq-6 -8 0 -14' % (n(mx - 6), n(b - 46), n(mx + 6), n(b - 46)),
               stroke=STEEL_L, sw=3, so=0.8))
    d.save(root, 'art/furniture/desk_things.svg')


def chair(root):
    """Office chair in profile; the sitter faces right, so the backrest is on the left."""
    w, h = 120, 170
    fy = h - M
    d = Doc(w, h)
    d.add(shadow(60, fy, 50, 7))
    # star base and wheels
    d.add(path('M20 %sQ60 %s 100 %s' % (n(fy - 14), n(fy - 26), n(fy - 14)), stroke=INK, sw=12),
          path('M20 %sQ60 %s 100 %s' % (n(fy - 14), n(fy - 26), n(fy - 14)), stroke=STEEL_S, sw=6))
    for x in (20, 60, 100):
        d.add(circle(x, fy - 7, 7, fill=NAVY_S, stroke=INK, sw=4))
    # gas lift
    d.add(rect(54, 92, 12, fy - 112, 3, fill=STEEL_L), rect(54, 92, 12, fy - 112, 3, stroke=INK, sw=4))
    # backrest on its post
    d.add(path('M24 92Q14 92 16 80', stroke=INK, sw=9), path('M24 92Q14 92 16 80', stroke=STEEL_S, sw=4))
    d.add(box(6, 8, 30, 78, CORAL, CORAL_S, rx=14, side=0.3))
    # seat cushion
    d.add(box(10, 78, 104, 20, CORAL, CORAL_S, rx=10, side=0.0))
    d.add(path('M22 86H100', stroke=CORAL_L, sw=3))
    d.save(root, 'art/furniture/chair.svg')


def sofa(root):
    w, h = 380, 200
    fy = h - M
    d = Doc(w, h)
    d.add(shadow(w / 2, fy, 175, 9))
    for x in (40, w - 52):
        d.add(rect(x, fy - 16, 12, 16, 3, fill=WALNUT), rect(x, fy - 16, 12, 16, 3, stroke=INK, sw=4))
    # back
    d.add(box(26, 34, w - 52, 110, TEAL, TEAL_S, rx=26, side=0.0))
    # back cushions
    for i in range(2):
        x = 46 + i * 146
        d.add(rect(x, 46, 142, 78, 22, fill=TEAL_L), rect(x + 100, 46, 42, 78, 22, fill=TEAL),
              rect(x, 46, 142, 78, 22, stroke=INK, sw=LINE_INNER))
    # seat
    d.add(box(34, 112, w - 68, 44, TEAL, TEAL_S, rx=16, side=0.0))
    d.add(path('M%s 116V152' % n(w / 2), stroke=INK, sw=LINE_INNER))
    d.add(path('M52 122H%s' % n(w / 2 - 14), stroke=light(TEAL, 0.45), sw=4),
          path('M%s 122H%s' % (n(w / 2 + 14), n(w - 56)), stroke=light(TEAL, 0.45), sw=4))
    # base
    d.add(box(30, 150, w - 60, 26, TEAL_S, shade(TEAL_S), rx=10, side=0.0, top_light=False))
    # arms
    for x in (6, w - 62):
        d.add(box(x, 86, 56, 92, TEAL, TEAL_S, rx=24, side=0.35))
        d.add(path('M%s 100Q%s 92 %s 100' % (n(x + 12), n(x + 28), n(x + 44)), stroke=TEAL_L, sw=4))
    # a mustard cushion on the right
    d.add(path('M262 110Q262 72 300 74Q318 76 318 112Q300 118 262 110Z', fill=MUSTARD),
          path('M300 76Q316 80 316 110Q305 114 296 113Q304 96 300 76Z', fill=MUSTARD_S),
          path('M262 110Q262 72 300 74Q318 76 318 112Q300 118 262 110Z', stroke=INK, sw=LINE_INNER))
    d.save(root, 'art/furniture/sofa.svg')


def fridge(root):
    w, h = 180, 340
    fy = h - M
    body, body_s = mix(TEAL_L, PAPER, 0.45), mix(TEAL_L, TEAL, 0.35)
    d = Doc(w, h)
    d.add(shadow(w / 2, fy, 86, 8))
    for x in (24, w - 36):
        d.add(rect(x, fy - 12, 12, 12, 3, fill=STEEL_S), rect(x, fy - 12, 12, 12, 3, stroke=INK, sw=4))
    d.add(box(6, 6, w - 12, fy - 16, body, body_s, rx=30, side=0.2))
    # door split (freezer on top)
    d.add(path('M8 112H%s' % n(w - 8), stroke=INK, sw=LINE_PROP))
    # handles
    for y0, y1 in ((70, 102), (126, 196)):
        d.add(rect(22, y0, 12, y1 - y0, 6, fill=STEEL_L), rect(22, y0, 12, y1 - y0, 6, stroke=INK, sw=4))
    # vent and badge
    d.add(rect(56, fy - 40, 68, 12, 6, fill=body_s), rect(56, fy - 40, 68, 12, 6, stroke=INK, sw=LINE_INNER))
    for x in range(66, 120, 12):
        d.add(line(x, fy - 37, x, fy - 31, stroke=INK, sw=2.5))
    d.add(circle(w / 2, 34, 8, fill=CORAL), circle(w / 2, 34, 8, stroke=INK, sw=3))
    d.save(root, 'art/furniture/fridge.svg')


def side_table(root):
    w, h = 100, 100
    fy = h - M
    d = Doc(w, h)
    d.add(shadow(50, fy, 42, 6))
    for x in (18, 74):
        d.add(rect(x, 20, 8, fy - 20, 4, fill=WALNUT), rect(x, 20, 8, fy - 20, 4, stroke=INK, sw=4))
    d.add(rect(16, 50, 68, 8, 3, fill=WALNUT_S), rect(16, 50, 68, 8, 3, stroke=INK, sw=3.5))
    # a book on the lower shelf
    d.add(rect(30, 36, 34, 14, 3, fill=CORAL), rect(30, 36, 34, 14, 3, stroke=INK, sw=3))
    d.add(box(4, 8, 92, 16, WALNUT, WALNUT_S, rx=8, side=0.0, top_light=False))
    d.add(path('M14 13H84', stroke=WALNUT_L, sw=3))
    d.save(root, 'art/furniture/side_table.svg')


def shelf(root):
    w, h = 180, 50
    d = Doc(w, h)
    for x in (26, w - 40):
        d.add(path('M%s 14V40L%s 14Z' % (n(x), n(x + 14)), fill=WALNUT_S, stroke=INK, sw=3.5))
    d.add(box(4, 4, w - 8, 14, WALNUT, WALNUT_S, rx=6, side=0.0, top_light=False))
    d.add(path('M12 8H%s' % n(w - 14), stroke=WALNUT_L, sw=2.5))
    d.save(root, 'art/furniture/shelf.svg')


def plant(root):
    w, h = 140, 230
    fy = h - M
    d = Doc(w, h)
    d.add(shadow(70, fy, 46, 7))
    leaves = [(-50, 70), (-28, 40), (-6, 20), (18, 30), (40, 58), (52, 96), (-48, 112), (30, 110)]
    for i, (dx, top) in enumerate(leaves):
        x2, y2 = 70 + dx, top
        c = LEAF if i % 2 else LEAF_S
        d.add(path('M70 150Q%s %s %s %sQ%s %s 70 150Z' % (n(70 + dx * 0.2 - 18), n(top + 40), n(x2), n(y2),
                                                          n(70 + dx * 0.9 + 16), n(top + 60)), fill=c, stroke=INK,
                   sw=LINE_INNER))
        d.add(path('M70 148Q%s %s %s %s' % (n(70 + dx * 0.5), n(top + 50), n(x2 - dx * 0.1), n(y2 + 12)),
                   stroke=LEAF_L, sw=2.5))
    d.add(path('M34 150H106L96 %sH44Z' % n(fy - 2), fill=CORAL), path('M84 150H106L96 %sH80Z' % n(fy - 2), fill=CORAL_S),
          path('M34 150H106L96 %sH44Z' % n(fy - 2), stroke=INK, sw=LINE_PROP))
    d.add(rect(28, 142, 84, 16, 6, fill=CORAL_L), rect(28, 142, 84, 16, 6, stroke=INK, sw=LINE_INNER))
    d.save(root, 'art/furniture/plant.svg')


def build(root):
    for f in (desk, desk_things, chair, sofa, fridge, side_table, shelf, plant):
        f(root)
