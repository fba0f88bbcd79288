"""Tutorial illustrations (360 x 240, one per page that needs one), the guide cat, and the three
class pictures of character creation (256 x 256)."""
import math
from common import *


def blob_bg(d, c, seed=1):
    d.add(path(blob_path(180, 124, 150, 100, 0.08, 11, seed), fill=c))
    for x, y, r in ((40, 40, 8), (320, 54, 6), (300, 200, 10), (56, 196, 5)):
        d.add(circle(x, y, r, fill=c))


def coin(x, y, r):
    return [circle(x, y + 4, r, fill=MUSTARD_S), circle(x, y, r, fill=MUSTARD), circle(x, y, r * 0.66, stroke=MUSTARD_S,
                                                                                       sw=4),
            circle(x, y, r, stroke=INK, sw=4)]


def rocket(x, y, s=1.0, a=30):
    return g([path('M0 -44Q18 -24 16 12H-16Q-18 -24 0 -44Z', fill=PAPER),
              path('M-16 0L-28 22L-14 16ZM16 0L28 22L14 16Z', fill=CORAL, stroke=INK, sw=4),
              path('M0 -44Q18 -24 16 12H-16Q-18 -24 0 -44Z', stroke=INK, sw=4.5),
              circle(0, -16, 7, fill=SKY), circle(0, -16, 7, stroke=INK, sw=3),
              path('M-9 14Q0 40 9 14Z', fill=MUSTARD, stroke=INK, sw=3)],
             transform='translate(%s %s) rotate(%s) scale(%s)' % (n(x), n(y), n(a), n(s)))


def heart(x, y, s, c):
    return path('M%s %sl%s %sc%s %s %s %s %s %sc%s %s %s %s %s %sZ' % (
        n(x), n(y + 18 * s), n(-24 * s), n(-22 * s), n(-14 * s), n(-16 * s), n(4 * s), n(-36 * s), n(24 * s),
        n(-18 * s), n(20 * s), n(-18 * s), n(38 * s), n(2 * s), n(24 * s), n(18 * s)), fill=c, stroke=INK, sw=4)


def page(root, name, colour, items, seed=1):
    d = Doc(360, 240)
    blob_bg(d, colour, seed)
    d.add(items(d) if callable(items) else items)
    d.save(root, 'art/tutorial/%s.svg' % name)


def pc_mini(x, y):
    return [rect(x - 70, y - 90, 120, 80, 10, fill=INK), rect(x - 62, y - 82, 104, 64, 5, fill=SCREEN)] + \
        code_lines(x - 54, y - 74, 60, 48, seed=3) + [
        rect(x - 18, y - 10, 16, 20, 3, fill=STEEL, stroke=INK, sw=3.5), rect(x - 44, y + 8, 68, 8, 4, fill=STEEL,
                                                                               stroke=INK, sw=3.5),
        rect(x - 70, y - 90, 120, 80, 10, stroke=INK, sw=5),
        rect(x + 62, y - 100, 56, 116, 8, fill=NAVY_S), rect(x + 62, y - 100, 56, 116, 8, stroke=INK, sw=5),
        circle(x + 90, y - 58, 16, fill=INK), circle(x + 90, y - 58, 13, stroke=GLOW, sw=3),
        circle(x + 90, y - 12, 12, fill=INK), circle(x + 90, y - 12, 9, stroke=GLOW, sw=3)]


def guide(root):
    """The guide: the office cat in a headset, waving (260 x 300)."""
    d = Doc(260, 300)
    fur, fur_s, fur_l = MUSTARD, MUSTARD_S, MUSTARD_L
    d.add(ellipse(130, 288, 80, 10, fill=SHADOW, fo=0.2))
    d.add(path('M190 270Q250 250 236 190Q228 160 206 176', stroke=INK, sw=22),
          path('M190 270Q250 250 236 190Q228 160 206 176', stroke=fur_s, sw=12))
    body = 'M70 284Q50 200 90 160H170Q210 200 190 284Z'
    d.add(path(body, fill=fur), path('M150 160H170Q210 200 190 284H160Q176 220 150 160Z', fill=fur_s),
          path('M104 284Q100 210 130 196Q160 210 156 284Z', fill=PAPER), path(body, stroke=INK, sw=6))
    d.add(ellipse(100, 282, 22, 10, fill=fur_l, stroke=INK, sw=5), ellipse(160, 282, 22, 10, fill=fur_l, stroke=INK,
                                                                            sw=5))
    # waving paw
    d.add(path('M86 180Q50 150 52 110', stroke=INK, sw=30), path('M86 180Q50 150 52 110', stroke=fur, sw=20),
          circle(52, 104, 17, fill=fur_l, stroke=INK, sw=5))
    for k in (-1, 0, 1):
        d.add(path('M%s 82q%s -10 %s -18' % (n(52 + k * 14), n(k * 4), n(k * 8)), stroke=STEEL, sw=4))
    hx, hy = 130, 112
    for s in (-1, 1):
        d.add(path('M%s %sL%s %sL%s %sZ' % (n(hx + s * 52), n(hy - 14), n(hx + s * 46), n(hy - 74), n(hx + s * 10),
                                            n(hy - 40)), fill=fur, stroke=INK, sw=5.5),
              path('M%s %sL%s %sL%s %sZ' % (n(hx + s * 42), n(hy - 26), n(hx + s * 40), n(hy - 58), n(hx + s * 20),
                                            n(hy - 38)), fill=PINK))
    d.add(ellipse(hx, hy, 62, 52, fill=fur), ellipse(hx, hy + 18, 34, 22, fill=PAPER),
          ellipse(hx, hy, 62, 52, stroke=INK, sw=6))
    for s in (-1, 1):
        d.add(ellipse(hx + s * 24, hy - 4, 8, 10, fill=INK), circle(hx + s * 24 + 3, hy - 8, 3, fill=PAPER),
              circle(hx + s * 38, hy + 16, 9, fill=BLUSH, fo=0.6),
              path('M%s %sH%s' % (n(hx + s * 48), n(hy + 16), n(hx + s * 78)), stroke=INK, sw=3))
    d.add(path('M%s %sl7 7l7 -7Z' % (n(hx - 7), n(hy + 8)), fill=PINK_S, stroke=INK, sw=3),
          path('M%s %sq7 10 14 0q7 10 14 0' % (n(hx - 14), n(hy + 20)), stroke=INK, sw=4))
    # headset
    d.add(path('M%s %sQ%s %s %s %s' % (n(hx - 62), n(hy - 4), n(hx), n(hy - 86), n(hx + 62), n(hy - 4)), stroke=INK,
               sw=14), path('M%s %sQ%s %s %s %s' % (n(hx - 62), n(hy - 4), n(hx), n(hy - 86), n(hx + 62), n(hy - 4)),
                            stroke=TEAL, sw=7))
    d.add(rect(hx + 52, hy - 18, 22, 34, 8, fill=TEAL, stroke=INK, sw=5),
          path('M%s %sQ%s %s %s %s' % (n(hx + 62), n(hy + 14), n(hx + 60), n(hy + 44), n(hx + 30), n(hy + 42)),
               stroke=INK, sw=5), circle(hx + 28, hy + 42, 6, fill=INK))
    d.save(root, 'art/tutorial/guide.svg')


def pages(root):
    page(root, 'page_welcome', TEAL_L, lambda d: pc_mini(150, 170) + [
        poly(star_points(60, 70, 20, 9), fill=MUSTARD, stroke=INK, sw=4),
        poly(star_points(300, 60, 14, 6), fill=MUSTARD_L, stroke=INK, sw=3.5)], 1)
    page(root, 'page_currencies', MUSTARD_L, lambda d: coin(100, 140, 44) + coin(70, 86, 22) + [
        rocket(190, 120, 1.4, 25), poly(star_points(280, 130, 46, 22), fill=MUSTARD, stroke=INK, sw=5),
        poly(star_points(280, 130, 26, 12), fill=MUSTARD_L)], 2)

    def needs(d):
        out = []
        cols = [MUSTARD, CORAL, LILAC, PINK, TEAL]
        for k, c in enumerate(cols):
            x, y = 60 + k * 60, 120 + (k % 2) * 22
            out += [circle(x, y, 30, fill=PAPER), circle(x, y, 30, stroke=INK, sw=4)]
            ang = math.radians(-90 + 360 * (0.9 - k * 0.12))
            out.append(path('M%s %sA24 24 0 %d 1 %s %s' % (n(x), n(y - 24), 1 if 0.9 - k * 0.12 > 0.5 else 0,
                                                           n(x + 24 * math.cos(ang)), n(y + 24 * math.sin(ang))),
                            stroke=c, sw=8))
        out.append(heart(240, 46, 0.8, CORAL))
        return out
    page(root, 'page_needs', PINK_L, needs, 3)
    page(root, 'page_computer', SKY_L, lambda d: pc_mini(160, 180) + [
        poly(star_points(292, 62, 18, 7, 4), fill=MUSTARD, stroke=INK, sw=3.5),
        poly(star_points(64, 60, 12, 5, 4), fill=MUSTARD_L, stroke=INK, sw=3)], 4)

    def contract(d):
        return [g([rect(-70, -90, 140, 180, 14, fill=WOOD), rect(-58, -72, 116, 150, 8, fill=PAPER),
                   rect(-30, -100, 60, 26, 8, fill=STEEL_L), rect(-30, -100, 60, 26, 8, stroke=INK, sw=4),
                   rect(-70, -90, 140, 180, 14, stroke=INK, sw=5)] +
                  [rect(-44, -50 + k * 30, 70, 10, 5, fill=[TEAL_L, MUSTARD_L, CORAL_L, LILAC_L][k]) for k in range(4)] +
                  [path('M10 40L26 56L54 24', stroke=LEAF_S, sw=10)], transform='translate(150 124) rotate(-6)'),
                ] + coin(270, 160, 30)
    page(root, 'page_contract', LEAF_L, contract, 5)
    page(root, 'page_payday', MUSTARD_L, lambda d: [
        g([rect(-60, -26 + k * 14, 120, 40, 6, fill=LEAF if k % 2 else LEAF_L, stroke=INK, sw=4)
           for k in range(3)], transform='translate(130 140)')] + coin(250, 120, 36) + coin(290, 170, 24) + [
        poly(star_points(70, 60, 16, 7, 4), fill=PAPER)], 6)

    def food(d):
        return [rect(90, 50, 130, 170, 22, fill=mix(TEAL_L, PAPER, 0.45)), rect(90, 50, 130, 170, 22, stroke=INK, sw=5),
                rect(104, 64, 102, 140, 10, fill=PAPER), rect(104, 64, 102, 140, 10, stroke=INK, sw=3.5),
                line(104, 120, 206, 120, stroke=STEEL, sw=4), line(104, 164, 206, 164, stroke=STEEL, sw=4),
                circle(130, 104, 14, fill=CORAL, stroke=INK, sw=3), rect(150, 92, 20, 26, 4, fill=MUSTARD, stroke=INK,
                                                                         sw=3),
                ellipse(150, 152, 30, 10, fill=WOOD_L, stroke=INK, sw=3), rect(180, 138, 16, 24, 3, fill=SKY,
                                                                               stroke=INK, sw=3),
                path('M240 200L270 110Q300 100 320 110L300 200Z', fill=MUSTARD_L, stroke=INK, sw=5),
                circle(282, 150, 7, fill=CORAL), circle(296, 130, 6, fill=CORAL), circle(290, 176, 5, fill=CORAL)]
    page(root, 'page_food', CORAL_L, food, 7)

    def rest(d):
        return [rect(60, 130, 200, 60, 20, fill=TEAL), rect(50, 150, 40, 56, 16, fill=TEAL_S),
                rect(230, 150, 40, 56, 16, fill=TEAL_S), rect(70, 170, 180, 34, 10, fill=TEAL_L),
                rect(60, 130, 200, 60, 20, stroke=INK, sw=5), rect(50, 150, 40, 56, 16, stroke=INK, sw=5),
                rect(230, 150, 40, 56, 16, stroke=INK, sw=5),
                path('M270 40A30 30 0 1 0 300 90A24 24 0 1 1 270 40Z', fill=MUSTARD_L, stroke=INK, sw=4),
                path('M120 60H150L120 90H150', stroke=LILAC_S, sw=8), path('M170 40H190L170 60H190', stroke=LILAC_S,
                                                                             sw=6)]
    page(root, 'page_rest', LILAC_L, rest, 8)

    def quests(d):
        return [path('M90 60H250Q270 60 270 80V200H110Q90 200 90 180Z', fill=CREAM_L),
                path('M90 60H250Q270 60 270 80V200H110Q90 200 90 180Z', stroke=INK, sw=5),
                path('M70 60Q90 40 110 60V180Q90 160 70 180Z', fill=CREAM_S, stroke=INK, sw=5)] + \
            [rect(130, 90 + k * 30, 110, 10, 5, fill=[TEAL_L, CORAL_L, LILAC_L][k]) for k in range(3)] + \
            [poly(star_points(250, 190, 30, 14), fill=MUSTARD, stroke=INK, sw=4)]
    page(root, 'page_quests', TEAL_L, quests, 9)


def classes(root):
    def card(name, bg, items):
        d = Doc(256, 256)
        d.add(rect(4, 4, 248, 248, 44, fill=bg), circle(196, 64, 60, fill=PAPER, fo=0.25))
        d.add(items)
        d.add(rect(4, 4, 248, 248, 44, stroke=INK, sw=8))
        d.save(root, 'art/creation/%s.svg' % name)
    # 0: the programmer
    card('class_0', TEAL_L, [
        path('M40 190H216L200 210H56Z', fill=STEEL_L, stroke=INK, sw=5),
        rect(62, 70, 132, 120, 12, fill=INK), rect(72, 80, 112, 100, 6, fill=SCREEN),
        polyline([(100, 110), (86, 128), (100, 146)], stroke=TEAL_L, sw=7),
        polyline([(156, 110), (170, 128), (156, 146)], stroke=TEAL_L, sw=7), line(136, 106, 120, 150, stroke=MUSTARD,
                                                                                  sw=6),
        rect(62, 70, 132, 120, 12, stroke=INK, sw=5)])
    # 1: the designer and artist
    card('class_1', PINK_L, [
        path('M128 56Q210 56 214 128Q216 170 176 168Q150 166 158 190Q164 214 128 212Q50 208 44 136Q44 56 128 56Z',
             fill=CREAM_L, stroke=INK, sw=6), circle(96, 100, 14, fill=CORAL, stroke=INK, sw=3.5),
        circle(136, 86, 14, fill=MUSTARD, stroke=INK, sw=3.5), circle(176, 108, 14, fill=TEAL, stroke=INK, sw=3.5),
        circle(82, 146, 14, fill=LILAC, stroke=INK, sw=3.5), circle(120, 178, 12, fill=LEAF, stroke=INK, sw=3.5),
        g([rect(-8, -70, 16, 100, 6, fill=WOOD), path('M-8 30H8L4 60Q0 70 -4 60Z', fill=NAVY),
           rect(-8, -70, 16, 100, 6, stroke=INK, sw=4)], transform='translate(178 150) rotate(35)')])
    # 2: the manager
    card('class_2', MUSTARD_L, [
        rect(56, 110, 144, 100, 14, fill=WALNUT), rect(56, 110, 144, 100, 14, stroke=INK, sw=6),
        path('M100 110V92Q100 82 110 82H146Q156 82 156 92V110', stroke=INK, sw=8),
        rect(56, 140, 144, 12, fill=WALNUT_S), rect(116, 134, 24, 22, 4, fill=MUSTARD, stroke=INK, sw=4),
        polyline([(60, 74), (98, 50), (130, 62), (190, 30)], stroke=LEAF_S, sw=9),
        poly([(176, 24), (200, 22), (196, 46)], fill=LEAF_S)])


def build(root):
    guide(root)
    pages(root)
    classes(root)
