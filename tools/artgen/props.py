"""The six room objects bought in the mall: music box, lava lamp, cat, posters, stickers, vinyl player."""
import math
from common import *


def boombox(root, on):
    w, h = 140, 96
    d = Doc(w, h)
    y0 = 26
    if on:
        d.add(ellipse(70, 58, 70, 40, fill=d.radial(70, 58, 70, [(0, MUSTARD_L, 0.45), (1, MUSTARD_L, 0)])))
    # handle
    d.add(path('M36 %sV12Q36 6 42 6H98Q104 6 104 12V%s' % (n(y0 + 4), n(y0 + 4)), stroke=INK, sw=9),
          path('M36 %sV12Q36 6 42 6H98Q104 6 104 12V%s' % (n(y0 + 4), n(y0 + 4)), stroke=STEEL, sw=4))
    d.add(box(8, y0, 124, h - y0 - 4, CORAL, CORAL_S, rx=12, side=0.12))
    for cx in (36, 104):
        d.add(circle(cx, 60, 20, fill=INK), circle(cx, 60, 14, fill=STEEL_S),
              circle(cx, 60, 6 if not on else 8, fill=MUSTARD if on else STEEL))
    d.add(rect(58, 40, 24, 14, 3, fill=SCREEN if not on else GLOW), rect(58, 40, 24, 14, 3, stroke=INK, sw=3))
    for k in range(3):
        d.add(rect(58 + k * 9, 62, 6, 10, 2, fill=PAPER if k != 1 or not on else LEAF_L))
    if on:
        for sx, sy, a in ((10, 16, -20), (128, 14, 20)):
            d.add(path('M%s %sq6 -4 12 0' % (n(sx - 6), n(sy)), stroke=MUSTARD_S, sw=3,
                       ) if False else '')
        # notes
        for (nx, ny, c) in ((14, 18, TEAL), (124, 12, LILAC)):
            d.add(ellipse(nx, ny + 8, 6, 4.5, fill=c), line(nx + 5, ny + 8, nx + 5, ny - 8, stroke=c, sw=3),
                  path('M%s %sq6 2 8 8' % (n(nx + 5), n(ny - 8)), stroke=c, sw=3))
    d.save(root, 'art/props/boombox_%s.svg' % ('on' if on else 'off'))


def lamp(root, on):
    w, h = 80, 140
    d = Doc(w, h)
    base_y = h - 4
    if on:
        d.add(ellipse(40, 66, 40, 66, fill=d.radial(40, 66, 60, [(0, PINK_L, 0.55), (1, LILAC, 0)])))
    # base cone and cap
    d.add(path('M20 %sL28 %sH52L60 %sZ' % (n(base_y), n(base_y - 30), n(base_y)), fill=STEEL_S, stroke=INK, sw=5))
    glass = 'M28 %sQ16 70 30 26Q40 14 50 26Q64 70 52 %sZ' % (n(base_y - 30), n(base_y - 30))
    if on:
        d.add(path(glass, fill=d.linear(0, 20, 0, base_y - 30, [(0, PINK_L), (0.6, PINK), (1, CORAL_L)])))
        for cx, cy, rx, ry, c in ((40, 44, 8, 11, LILAC), (36, 74, 10, 8, LILAC_S), (44, 92, 6, 6, LILAC)):
            d.add(ellipse(cx, cy, rx, ry, fill=c))
    else:
        d.add(path(glass, fill=mix(LILAC_S, NAVY, 0.35)))
        for cx, cy, rx, ry in ((38, 88, 10, 9), (44, 70, 5, 5)):
            d.add(ellipse(cx, cy, rx, ry, fill=mix(LILAC_S, NAVY, 0.6)))
    d.add(path('M32 40Q28 60 32 80', stroke=PAPER, sw=3, so=0.5))
    d.add(path(glass, stroke=INK, sw=5))
    d.add(path('M32 20Q40 8 48 20Z', fill=STEEL_S, stroke=INK, sw=4))
    d.save(root, 'art/props/lamp_%s.svg' % ('on' if on else 'off'))


def cat(root):
    """A ginger cat loafing, tail hanging over the edge it lies on (anchor bottom centre)."""
    w, h = 130, 90
    d = Doc(w, h)
    fur, fur_s, fur_l = MUSTARD, MUSTARD_S, MUSTARD_L
    by = h - 4
    # tail hanging down over the right edge? keep it curled in front
    d.add(path('M100 %sQ128 %s 118 %sQ112 %s 106 %s' % (n(by - 10), n(by - 16), n(by - 44), n(by - 52), n(by - 40)),
               stroke=INK, sw=15), path('M100 %sQ128 %s 118 %sQ112 %s 106 %s' % (
                   n(by - 10), n(by - 16), n(by - 44), n(by - 52), n(by - 40)), stroke=fur_s, sw=8))
    body = 'M20 %sQ14 %s 34 %sQ66 %s 100 %sQ116 %s 110 %sZ' % (n(by), n(by - 40), n(by - 46), n(by - 54), n(by - 40),
                                                              n(by - 16), n(by))
    d.add(path(body, fill=fur))
    d.add(path('M70 %sQ100 %s 106 %sQ116 %s 110 %sH74Z' % (n(by - 50), n(by - 46), n(by - 30), n(by - 12), n(by)),
               fill=fur_s))
    for sx in (56, 72, 88):
        d.add(path('M%s %sq4 10 0 20' % (n(sx), n(by - 48)), stroke=fur_s if sx < 72 else shade(fur_s), sw=5))
    d.add(path(body, stroke=INK, sw=LINE_CHAR))
    # front paws
    d.add(ellipse(30, by - 3, 12, 6, fill=fur_l, stroke=INK, sw=4), ellipse(52, by - 3, 12, 6, fill=fur_l, stroke=INK,
                                                                             sw=4))
    # head
    hx, hy = 36, by - 44
    d.add(path('M%s %sL%s %sL%s %sZ' % (n(hx - 26), n(hy - 6), n(hx - 22), n(hy - 36), n(hx - 4), n(hy - 18)),
               fill=fur, stroke=INK, sw=4.5, ),
          path('M%s %sL%s %sL%s %sZ' % (n(hx + 26), n(hy - 6), n(hx + 22), n(hy - 36), n(hx + 4), n(hy - 18)),
               fill=fur, stroke=INK, sw=4.5))
    d.add(path('M%s %sL%s %sL%s %sZ' % (n(hx - 20), n(hy - 12), n(hx - 19), n(hy - 28), n(hx - 9), n(hy - 18)),
               fill=PINK), path('M%s %sL%s %sL%s %sZ' % (n(hx + 20), n(hy - 12), n(hx + 19), n(hy - 28), n(hx + 9),
                                                          n(hy - 18)), fill=PINK))
    d.add(ellipse(hx, hy, 30, 24, fill=fur), ellipse(hx, hy + 8, 18, 11, fill=PAPER),
          ellipse(hx, hy, 30, 24, stroke=INK, sw=LINE_CHAR))
    d.add(path('M%s %sq4 -4 8 0M%s %sq4 -4 8 0' % (n(hx - 16), n(hy - 1), n(hx + 8), n(hy - 1)), stroke=INK, sw=3.5))
    d.add(path('M%s %sl4 4l4 -4Z' % (n(hx - 4), n(hy + 4)), fill=PINK_S, stroke=INK, sw=2))
    d.add(path('M%s %sq3 4 6 0q3 4 6 0' % (n(hx - 6), n(hy + 9)), stroke=INK, sw=2.5))
    d.add(path('M%s %sH%sM%s %sH%s' % (n(hx - 38), n(hy + 6), n(hx - 22), n(hx + 22), n(hy + 6), n(hx + 38)),
               stroke=INK, sw=2))
    d.add(circle(hx - 18, hy + 8, 4, fill=BLUSH, fo=0.6), circle(hx + 18, hy + 8, 4, fill=BLUSH, fo=0.6))
    d.save(root, 'art/props/cat.svg')


def poster(root, i):
    w, h = [(130, 170), (150, 110), (110, 150)][i]
    d = Doc(w, h)
    pad = 8
    x0, y0, ww, hh = pad, pad, w - 2 * pad, h - 2 * pad
    bg = [NAVY, MUSTARD_L, TEAL][i]
    d.add(rect(x0 + 4, y0 + 6, ww, hh, 4, fill=SHADOW, fo=0.15))
    d.add(rect(x0, y0, ww, hh, 4, fill=bg))
    if i == 0:   # a rocket over the planet: "launch your game"
        d.add(path('M%s %sQ%s %s %s %sV%sH%sZ' % (n(x0), n(y0 + hh - 26), n(x0 + ww / 2), n(y0 + hh - 80), n(x0 + ww),
                                                  n(y0 + hh - 26), n(y0 + hh), n(x0)), fill=LILAC),
              circle(x0 + ww * 0.3, y0 + hh - 22, 7, fill=LILAC_S), circle(x0 + ww * 0.66, y0 + hh - 12, 5, fill=LILAC_S))
        for sx, sy in ((20, 24), (96, 30), (30, 70), (100, 92), (60, 16)):
            d.add(circle(x0 + sx, y0 + sy, 2.5, fill=PAPER))
        rx, ry = x0 + ww * 0.5, y0 + hh * 0.45
        d.add(g([
            path('M0 -44Q18 -24 16 12H-16Q-18 -24 0 -44Z', fill=PAPER),
            path('M-16 0L-28 22L-14 16ZM16 0L28 22L14 16Z', fill=CORAL, stroke=INK, sw=3.5),
            path('M0 -44Q18 -24 16 12H-16Q-18 -24 0 -44Z', stroke=INK, sw=4),
            circle(0, -16, 7, fill=SKY), circle(0, -16, 7, stroke=INK, sw=3),
            path('M-9 14Q0 40 9 14Z', fill=MUSTARD, stroke=INK, sw=3)], transform=translate(rx, ry) + ' rotate(20)'))
    elif i == 1:  # a game controller with hearts
        cx, cy = x0 + ww / 2, y0 + hh / 2 + 4
        d.add(path('M%s %sQ%s %s %s %sH%sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sH%sQ%s %s %s %sQ%s %s %s %sZ' % (
            n(cx - 40), n(cy - 20), n(cx - 44), n(cy - 24), n(cx - 30), n(cy - 24), n(cx + 30), n(cx + 44), n(cy - 24),
            n(cx + 40), n(cy - 20), n(cx + 58), n(cy + 26), n(cx + 40), n(cy + 24), n(cx + 30), n(cy + 8), n(cx + 18),
            n(cy + 8), n(cx - 18), n(cx - 30), n(cy + 8), n(cx - 40), n(cy + 24), n(cx - 58), n(cy + 26), n(cx - 40),
            n(cy - 20)), fill=CORAL, stroke=INK, sw=4))
        d.add(rect(cx - 30, cy - 9, 18, 6, 2, fill=PAPER), rect(cx - 24, cy - 15, 6, 18, 2, fill=PAPER))
        d.add(circle(cx + 20, cy - 10, 4.5, fill=TEAL_L), circle(cx + 30, cy - 2, 4.5, fill=MUSTARD),
              circle(cx + 20, cy + 4, 4.5, fill=LEAF_L), circle(cx + 10, cy - 2, 4.5, fill=LILAC_L))
        for hx, hy, s in ((x0 + 16, y0 + 16, 1), (x0 + ww - 20, y0 + 14, 0.8)):
            d.add(path('M%s %sc-4 -6 -12 -2 -8 4l8 7l8 -7c4 -6 -4 -10 -8 -4Z' % (n(hx), n(hy)), fill=CORAL_S))
    else:  # a cat-shaped lightbulb idea
        cx, cy = x0 + ww / 2, y0 + hh * 0.42
        for k in range(8):
            a = math.radians(k * 45)
            d.add(line(cx + 36 * math.cos(a), cy + 36 * math.sin(a), cx + 46 * math.cos(a), cy + 46 * math.sin(a),
                       stroke=MUSTARD_L, sw=4))
        d.add(circle(cx, cy, 26, fill=MUSTARD_L), path('M%s %sL%s %sL%s %sZM%s %sL%s %sL%s %sZ' % (
            n(cx - 22), n(cy - 12), n(cx - 18), n(cy - 32), n(cx - 6), n(cy - 24), n(cx + 22), n(cy - 12), n(cx + 18),
            n(cy - 32), n(cx + 6), n(cy - 24)), fill=MUSTARD_L))
        d.add(circle(cx - 9, cy - 2, 3, fill=INK), circle(cx + 9, cy - 2, 3, fill=INK),
              path('M%s %sq3 3 6 0q3 3 6 0' % (n(cx - 6), n(cy + 6)), stroke=INK, sw=2.5))
        d.add(rect(cx - 12, cy + 28, 24, 18, 4, fill=STEEL_L), rect(cx - 12, cy + 28, 24, 18, 4, stroke=INK, sw=3),
              line(cx - 12, cy + 37, cx + 12, cy + 37, stroke=INK, sw=2.5))
    d.add(rect(x0, y0, ww, hh, 4, stroke=INK, sw=5))
    # tape corners
    for tx, ty, a in ((x0, y0, -35), (x0 + ww, y0, 35)):
        d.add(rect(tx - 12, ty - 5, 24, 10, 1, fill=PAPER, fo=0.85, ) if False else
              g([rect(-12, -5, 24, 10, 1, fill=CREAM_L, fo=0.9)], transform=translate(tx, ty) + ' ' + rotate(a)))
    d.save(root, 'art/props/poster_%d.svg' % i)


def stickers(root):
    """Stickers on the fridge door: a heart, a star, a pizza, a 'bug' and a smiley; centre anchored on the door."""
    w, h = 140, 180
    d = Doc(w, h)
    items = [
        (40, 34, -12, 'heart'), (100, 52, 14, 'star'), (48, 92, 8, 'smile'), (104, 118, -10, 'bug'), (56, 148, 6,
                                                                                                      'pizza')]
    for cx, cy, a, kind in items:
        parts = []
        if kind == 'heart':
            parts = [path('M0 14L-18 -2C-26 -12 -14 -24 0 -12C14 -24 26 -12 18 -2Z', fill=CORAL, stroke=PAPER, sw=6),
                     path('M0 14L-18 -2C-26 -12 -14 -24 0 -12C14 -24 26 -12 18 -2Z', stroke=INK, sw=2.5)]
        elif kind == 'star':
            parts = [poly(star_points(0, 0, 22, 10), fill=MUSTARD, stroke=PAPER, sw=6),
                     poly(star_points(0, 0, 22, 10), stroke=INK, sw=2.5)]
        elif kind == 'smile':
            parts = [circle(0, 0, 20, fill=LEAF_L, stroke=PAPER, sw=6), circle(0, 0, 20, stroke=INK, sw=2.5),
                     circle(-7, -4, 3, fill=INK), circle(7, -4, 3, fill=INK), path('M-9 5Q0 14 9 5', stroke=INK, sw=3)]
        elif kind == 'bug':
            parts = [ellipse(0, 2, 14, 18, fill=LILAC, stroke=PAPER, sw=6), ellipse(0, 2, 14, 18, stroke=INK, sw=2.5),
                     line(0, -14, 0, 20, stroke=INK, sw=2.5), circle(0, -18, 7, fill=INK),
                     path('M-14 -4H-22M14 -4H22M-14 8H-22M14 8H22', stroke=INK, sw=3)]
        else:
            parts = [path('M0 20L-20 -14Q0 -24 20 -14Z', fill=MUSTARD_L, stroke=PAPER, sw=6),
                     path('M-20 -14Q0 -24 20 -14L17 -9Q0 -18 -17 -9Z', fill=WOOD_L),
                     circle(-4, -4, 4, fill=CORAL), circle(6, 4, 3.5, fill=CORAL), circle(0, 12, 2.5, fill=CORAL),
                     path('M0 20L-20 -14Q0 -24 20 -14Z', stroke=INK, sw=2.5)]
        d.add(g(parts, transform=translate(cx, cy) + ' ' + rotate(a)))
    d.save(root, 'art/props/stickers.svg')


def vinyl(root):
    """Record player on a low cabinet with a crate of records."""
    w, h = 180, 170
    d = Doc(w, h)
    fy = h - 10
    d.add(shadow(90, fy, 84, 7))
    d.add(box(10, 86, 160, fy - 86, WALNUT, WALNUT_S, rx=8, side=0.15))
    d.add(rect(22, 98, 66, fy - 110, 5, fill=WALNUT_S), rect(22, 98, 66, fy - 110, 5, stroke=INK, sw=3.5))
    cols = [CORAL, TEAL, MUSTARD, LILAC, NAVY_L]
    for k, c in enumerate(cols):
        d.add(rect(26 + k * 12, 104 + (k % 2) * 3, 10, fy - 120 - (k % 2) * 3, 2, fill=c),
              rect(26 + k * 12, 104 + (k % 2) * 3, 10, fy - 120 - (k % 2) * 3, 2, stroke=INK, sw=2))
    d.add(rect(100, 98, 60, fy - 110, 5, fill=WALNUT_L), rect(100, 98, 60, fy - 110, 5, stroke=INK, sw=3.5),
          circle(130, 128, 5, fill=MUSTARD))
    # the player
    d.add(box(22, 56, 136, 30, PAPER, PAPER_S, rx=6, side=0.1))
    d.add(ellipse(80, 56, 52, 10, fill=INK), ellipse(80, 55, 34, 6, stroke=STEEL_S, sw=2),
          ellipse(80, 55, 10, 3, fill=CORAL))
    d.add(path('M140 50L140 40L108 54', stroke=INK, sw=7), path('M140 50L140 40L108 54', stroke=STEEL_L, sw=3))
    d.add(circle(140, 46, 6, fill=STEEL, stroke=INK, sw=3))
    for x in (36, 48):
        d.add(circle(x, 72, 4, fill=CORAL if x == 36 else LEAF))
    # a sleeve leaning on the back
    d.add(g([rect(-30, -30, 60, 60, 3, fill=TEAL), circle(0, 0, 20, fill=MUSTARD_L), circle(0, 0, 6, fill=TEAL),
             rect(-30, -30, 60, 60, 3, stroke=INK, sw=4)], transform=translate(136, 40) + ' ' + rotate(8)))
    d.save(root, 'art/props/vinyl.svg')


def build(root):
    for on in (False, True):
        boombox(root, on)
        lamp(root, on)
    cat(root)
    for i in range(3):
        poster(root, i)
    stickers(root)
    vinyl(root)
