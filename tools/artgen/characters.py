"""The six player avatars (figures and portraits) and the employees who share their faces.

Poses and canvases (100 px per unit, anchor bottom centre, feet 10 px above the bottom):
  idle   150 x 310, standing, facing us;           frames: _idle_0 (eyes open), _idle_1 (blink)
  work   200 x 320, seated in profile facing right, on the chair's spot; frames _work_0.._work_2
  sleep  380 x 200, lying on the sofa under a blanket, same canvas as the sofa
Portraits are 256 x 256 rounded squares.
"""
import math
from common import *

AVATARS = [
    # skin, hair colour, hair style, top, trousers, shoes, extras
    dict(skin=2, hair='#3b2a24', style='short', top=TEAL, pants=NAVY_L, shoes=PAPER, extra=[], bg=TEAL_L),
    dict(skin=0, hair='#c2522d', style='ponytail', top=MUSTARD, pants=NAVY, shoes=CORAL, extra=['lashes'],
         bg=MUSTARD_L),
    dict(skin=1, hair='#e3a94b', style='messy', top=CORAL, pants=NAVY_L, shoes=INK, extra=['glasses'], bg=CORAL_L),
    dict(skin=3, hair='#2a1d1f', style='afro', top=LILAC, pants=TEAL_S, shoes=PAPER, extra=['lashes', 'earrings'],
         bg=LILAC_L),
    dict(skin=1, hair='#6b3f26', style='beanie', top=LEAF, pants=NAVY_L, shoes=WALNUT, extra=['beard'], bg=LEAF_L,
         hat=MUSTARD),
    dict(skin=0, hair='#1f1a26', style='bob', top=NAVY_L, pants=WALNUT_S, shoes=PAPER, extra=['lashes', 'headphones'],
         bg=SKY_L),
]

# Employees: skin k looks like the avatar whose portrait the employee window shows for it.
WORKER_FACE = [2, 0, 1, 3]
WORKER_TOPS = [(SKY_S, MUSTARD), (PINK_S, TEAL), (TEAL, CORAL), (MUSTARD_S, LILAC)]


def limb(points, colour, width, outline=LINE_CHAR, bend=False):
    """A rounded limb: ink stroke under a colour stroke; bend=True keeps a sharp elbow or knee."""
    d = 'M%s %s' % (n(points[0][0]), n(points[0][1]))
    if len(points) == 3 and not bend:
        d += 'Q%s %s %s %s' % (n(points[1][0]), n(points[1][1]), n(points[2][0]), n(points[2][1]))
    else:
        for x, y in points[1:]:
            d += 'L%s %s' % (n(x), n(y))
    return [path(d, stroke=INK, sw=width + 2 * outline), path(d, stroke=colour, sw=width)]


def skin_of(a):
    c = SKINS[a['skin']]
    return c, mix(c, '#8a4a3a', 0.18)


# ---------------------------------------------------------------- faces, front view

def hair_back_front(a, cx, cy):
    h, st = a['hair'], a['style']
    if st == 'ponytail':
        return [path('M%s %sQ%s %s %s %sQ%s %s %s %sZ' % (n(cx + 30), n(cy - 30), n(cx + 82), n(cy - 10), n(cx + 62),
                                                          n(cy + 70), n(cx + 54), n(cy + 30), n(cx + 36), n(cy + 10)),
                     fill=h, stroke=INK, sw=LINE_CHAR)]
    if st == 'afro':
        return [circle(cx, cy - 58, 34, fill=h, stroke=INK, sw=LINE_CHAR),
                path(blob_path(cx, cy - 8, 62, 58, 0.07, 14, 4), fill=h, stroke=INK, sw=LINE_CHAR)]
    if st == 'bob':
        return [path('M%s %sQ%s %s %s %sQ%s %s %s %sZ' % (n(cx - 54), n(cy + 40), n(cx - 60), n(cy - 56), n(cx),
                                                          n(cy - 54), n(cx + 60), n(cy - 56), n(cx + 54), n(cy + 40)),
                     fill=h, stroke=INK, sw=LINE_CHAR)]
    return []


def hair_front(a, cx, cy):
    h, st = a['hair'], a['style']
    hs = shade(h, 0.2)
    out = []
    if st == 'short':
        p = 'M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ' % (
            n(cx - 47), n(cy + 4), n(cx - 52), n(cy - 52), n(cx), n(cy - 52), n(cx + 52), n(cy - 52), n(cx + 47),
            n(cy + 4), n(cx + 40), n(cy - 24), n(cx + 6), n(cy - 26), n(cx - 30), n(cy - 22), n(cx - 47), n(cy + 4))
        out += [path(p, fill=h), path('M%s %sQ%s %s %s %s' % (n(cx + 10), n(cy - 26), n(cx + 30), n(cy - 40),
                                                              n(cx + 44), n(cy - 20)), stroke=hs, sw=4),
                path(p, stroke=INK, sw=LINE_CHAR)]
    elif st == 'ponytail':
        p = 'M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ' % (
            n(cx - 47), n(cy + 14), n(cx - 54), n(cy - 54), n(cx + 2), n(cy - 52), n(cx + 54), n(cy - 50), n(cx + 47),
            n(cy + 10), n(cx + 36), n(cy - 30), n(cx - 4), n(cy - 36), n(cx - 28), n(cy - 18), n(cx - 47), n(cy + 14))
        out += [path(p, fill=h), path(p, stroke=INK, sw=LINE_CHAR),
                circle(cx + 40, cy - 34, 7, fill=TEAL, stroke=INK, sw=3.5)]
    elif st == 'messy':
        spikes = [(-50, 6), (-52, -26), (-40, -48), (-18, -60), (6, -62), (30, -56), (48, -40), (52, -10), (48, 6)]
        p = 'M%s %s' % (n(cx - 47), n(cy + 6))
        for i in range(1, len(spikes)):
            x0, y0 = spikes[i - 1]
            x1, y1 = spikes[i]
            mx, my = (x0 + x1) / 2 * 1.18, (y0 + y1) / 2 * 1.12
            p += 'Q%s %s %s %s' % (n(cx + mx), n(cy + my), n(cx + x1), n(cy + y1))
        p += 'Q%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ' % (n(cx + 30), n(cy - 30), n(cx + 12), n(cy - 22), n(cx - 4),
                                                        n(cy - 34), n(cx - 20), n(cy - 20), n(cx - 36), n(cy - 24),
                                                        n(cx - 47), n(cy + 6))
        out += [path(p, fill=h), path(p, stroke=INK, sw=LINE_CHAR)]
    elif st == 'afro':
        p = 'M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ' % (
            n(cx - 46), n(cy - 4), n(cx - 40), n(cy - 44), n(cx), n(cy - 42), n(cx + 40), n(cy - 44), n(cx + 46),
            n(cy - 4), n(cx + 10), n(cy - 30), n(cx - 46), n(cy - 4))
        out += [path(p, fill=h), path(p, stroke=INK, sw=LINE_CHAR)]
    elif st == 'beanie':
        hat, hat_s = a['hat'], shade(a['hat'])
        out += [path('M%s %sQ%s %s %s %s' % (n(cx - 47), n(cy + 6), n(cx - 50), n(cy - 8), n(cx - 44), n(cy - 16)),
                     stroke=INK, sw=14), path('M%s %sQ%s %s %s %s' % (n(cx - 47), n(cy + 6), n(cx - 50), n(cy - 8),
                                                                     n(cx - 44), n(cy - 16)), stroke=h, sw=6)]
        p = 'M%s %sQ%s %s %s %sQ%s %s %s %sZ' % (n(cx - 52), n(cy - 14), n(cx - 50), n(cy - 80), n(cx), n(cy - 80),
                                                 n(cx + 50), n(cy - 80), n(cx + 52), n(cy - 14))
        out += [path(p, fill=hat), path(p, stroke=INK, sw=LINE_CHAR), circle(cx, cy - 82, 12, fill=hat_s, stroke=INK,
                                                                             sw=4)]
        out += [rect(cx - 54, cy - 28, 108, 20, 10, fill=hat_s), rect(cx - 54, cy - 28, 108, 20, 10, stroke=INK, sw=4)]
        for k in range(-4, 5):
            out.append(line(cx + k * 11, cy - 24, cx + k * 11, cy - 12, stroke=hat, sw=3))
    elif st == 'bob':
        p = 'M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ' % (
            n(cx - 50), n(cy + 4), n(cx - 46), n(cy - 50), n(cx + 4), n(cy - 48), n(cx + 46), n(cy - 48), n(cx + 50),
            n(cy + 4), n(cx + 40), n(cy - 18), n(cx), n(cy - 18), n(cx - 40), n(cy - 18), n(cx - 50), n(cy + 4))
        out += [path(p, fill=h), path('M%s %sQ%s %s %s %s' % (n(cx - 30), n(cy - 36), n(cx), n(cy - 44), n(cx + 30),
                                                              n(cy - 38)), stroke=light(h, 0.25), sw=4),
                path(p, stroke=INK, sw=LINE_CHAR)]
    return out


def face_front(a, cx, cy, blink=False, sleepy=False):
    sk, sk_s = skin_of(a)
    out = [circle(cx - 46, cy + 8, 10, fill=sk, stroke=INK, sw=4), circle(cx + 46, cy + 8, 10, fill=sk, stroke=INK,
                                                                         sw=4)]
    if 'earrings' in a['extra']:
        out += [circle(cx - 48, cy + 22, 5, fill=MUSTARD, stroke=INK, sw=2.5),
                circle(cx + 48, cy + 22, 5, fill=MUSTARD, stroke=INK, sw=2.5)]
    out += [ellipse(cx, cy, 46, 48, fill=sk), path('M%s %sQ%s %s %s %s' % (n(cx + 30), n(cy - 30), n(cx + 48),
                                                                           n(cy + 4), n(cx + 26), n(cy + 40)),
                                                     stroke=sk_s, sw=7, so=0.6),
            ellipse(cx, cy, 46, 48, stroke=INK, sw=LINE_CHAR)]
    ey = cy + 10
    for s in (-1, 1):
        ex = cx + s * 17
        if blink or sleepy:
            out.append(path('M%s %sQ%s %s %s %s' % (n(ex - 7), n(ey), n(ex), n(ey + 6), n(ex + 7), n(ey)), stroke=INK,
                            sw=3.5))
        else:
            out += [ellipse(ex, ey, 5.5, 7, fill=INK), circle(ex + 2, ey - 3, 2, fill=PAPER)]
            if 'lashes' in a['extra']:
                out.append(path('M%s %sl%s -5' % (n(ex + s * 5), n(ey - 5), n(s * 5)), stroke=INK, sw=3))
        out.append(path('M%s %sQ%s %s %s %s' % (n(ex - 8), n(ey - 15), n(ex), n(ey - 19), n(ex + 8), n(ey - 15)),
                        stroke=shade(a['hair'], 0.1), sw=4))
        out.append(circle(cx + s * 29, cy + 24, 8, fill=BLUSH, fo=0.45))
    out.append(path('M%s %sQ%s %s %s %s' % (n(cx - 3), n(cy + 18), n(cx), n(cy + 21), n(cx + 3), n(cy + 18)),
                    stroke=sk_s, sw=3.5))
    if sleepy:
        out.append(ellipse(cx, cy + 32, 5, 6, fill=INK))
    else:
        out.append(path('M%s %sQ%s %s %s %s' % (n(cx - 10), n(cy + 28), n(cx), n(cy + 37), n(cx + 10), n(cy + 28)),
                        stroke=INK, sw=3.5))
    if 'beard' in a['extra']:
        p = 'M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ' % (
            n(cx - 44), n(cy + 8), n(cx - 40), n(cy + 58), n(cx), n(cy + 58), n(cx + 40), n(cy + 58), n(cx + 44),
            n(cy + 8), n(cx + 30), n(cy + 30), n(cx + 12), n(cy + 26), n(cx), n(cy + 40), n(cx - 30), n(cy + 30))
        out += [path(p, fill=a['hair'], stroke=INK, sw=4),
                path('M%s %sQ%s %s %s %s' % (n(cx - 9), n(cy + 34), n(cx), n(cy + 40), n(cx + 9), n(cy + 34)),
                     stroke=INK, sw=3.5)]
    if 'glasses' in a['extra']:
        for s in (-1, 1):
            out += [circle(cx + s * 17, ey, 12, fill=PAPER, fo=0.25), circle(cx + s * 17, ey, 12, stroke=INK, sw=4)]
        out.append(line(cx - 5, ey - 2, cx + 5, ey - 2, stroke=INK, sw=3.5))
    return out


def head_front(a, cx, cy, blink=False, sleepy=False):
    return hair_back_front(a, cx, cy) + face_front(a, cx, cy, blink, sleepy) + hair_front(a, cx, cy)


# ---------------------------------------------------------------- standing

def torso_front(a, cx, top, bottom, colour=None, accent=None):
    c = colour or a['top']
    cs = shade(c, 0.16)
    p = 'M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ' % (
        n(cx - 28), n(top), n(cx - 42), n(top + 2), n(cx - 42), n(top + 18), n(cx - 40), n(bottom), n(cx), n(bottom + 6),
        n(cx + 40), n(bottom), n(cx + 42), n(top + 18), n(cx + 42), n(top + 2), n(cx + 28), n(top))
    out = [path(p, fill=c), path('M%s %sL%s %sQ%s %s %s %sL%s %sZ' % (
        n(cx + 22), n(top + 2), n(cx + 26), n(bottom + 4), n(cx + 34), n(bottom + 2), n(cx + 40), n(bottom), n(cx + 42),
        n(top + 16)), fill=cs)]
    # collar
    out.append(path('M%s %sQ%s %s %s %s' % (n(cx - 16), n(top), n(cx), n(top + 16), n(cx + 16), n(top)), fill=light(c),
                    stroke=INK, sw=3.5))
    if accent:
        out += [path('M%s %sL%s %s' % (n(cx - 16), n(top + 2), n(cx - 2), n(top + 46)), stroke=accent, sw=4),
                path('M%s %sL%s %s' % (n(cx + 16), n(top + 2), n(cx + 2), n(top + 46)), stroke=accent, sw=4),
                rect(cx - 9, top + 44, 18, 24, 3, fill=PAPER), rect(cx - 9, top + 44, 18, 24, 3, stroke=INK, sw=3),
                rect(cx - 5, top + 50, 10, 3, fill=accent)]
    out.append(path(p, stroke=INK, sw=LINE_CHAR))
    return out


def idle(a, blink, top_colour=None, accent=None):
    w, h = 150, 310
    d = Doc(w, h)
    cx = 75
    fy = h - 10
    sk, sk_s = skin_of(a)
    top = top_colour or a['top']
    d.add(shadow(cx, fy, 44, 7))
    # legs and shoes
    for s in (-1, 1):
        d.add(limb([(cx + s * 15, 224), (cx + s * 16, fy - 14)], a['pants'] if s < 0 else shade(a['pants'], 0.12), 24))
    for s in (-1, 1):
        d.add(ellipse(cx + s * 19, fy - 6, 20, 10, fill=a['shoes'], stroke=INK, sw=4))
    # arms behind the body's outline
    for s in (-1, 1):
        d.add(limb([(cx + s * 38, 144), (cx + s * 48, 178), (cx + s * 46, 204)], top if s < 0 else shade(top, 0.16),
                   18))
        d.add(circle(cx + s * 46, 210, 11, fill=sk, stroke=INK, sw=4))
    d.add(torso_front(a, cx, 128, 232, top, accent))
    d.add(rect(cx - 9, 116, 18, 16, 4, fill=sk_s))
    if 'headphones' in a['extra']:
        d.add(path('M%s 130Q%s 152 %s 130' % (n(cx - 30), n(cx), n(cx + 30)), stroke=INK, sw=12),
              path('M%s 130Q%s 152 %s 130' % (n(cx - 30), n(cx), n(cx + 30)), stroke=CORAL, sw=6),
              rect(cx - 40, 122, 16, 22, 6, fill=CORAL, stroke=INK, sw=4),
              rect(cx + 24, 122, 16, 22, 6, fill=CORAL, stroke=INK, sw=4))
    d.add(head_front(a, cx, 72, blink))
    return d


# ---------------------------------------------------------------- seated, profile facing right

def head_profile(a, hx, hy, sleepy=False, nod=0):
    sk, sk_s = skin_of(a)
    h, st = a['hair'], a['style']
    out = []
    # hair behind the head
    if st == 'ponytail':
        out.append(path('M%s %sQ%s %s %s %sQ%s %s %s %sZ' % (n(hx - 30), n(hy - 28), n(hx - 76), n(hy - 24),
                                                             n(hx - 66), n(hy + 48), n(hx - 50), n(hy + 14),
                                                             n(hx - 34), n(hy + 2)), fill=h, stroke=INK, sw=LINE_CHAR))
        out.append(circle(hx - 34, hy - 20, 7, fill=TEAL, stroke=INK, sw=3.5))
    if st == 'afro':
        out.append(path(blob_path(hx - 10, hy - 10, 62, 58, 0.07, 14, 4), fill=h, stroke=INK, sw=LINE_CHAR))
        out.append(circle(hx - 26, hy - 62, 30, fill=h, stroke=INK, sw=LINE_CHAR))
    if st == 'bob':
        out.append(path('M%s %sQ%s %s %s %sQ%s %s %s %sZ' % (n(hx - 50), n(hy + 40), n(hx - 62), n(hy - 58),
                                                             n(hx + 10), n(hy - 54), n(hx + 50), n(hy - 40),
                                                             n(hx + 30), n(hy + 4)), fill=h, stroke=INK, sw=LINE_CHAR))
    # face: a round head with a small nose on the right
    face = 'M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ' % (
        n(hx), n(hy - 48), n(hx + 44), n(hy - 48), n(hx + 46), n(hy + 2), n(hx + 54), n(hy + 10), n(hx + 45),
        n(hy + 18), n(hx + 40), n(hy + 48), n(hx), n(hy + 48), n(hx - 46), n(hy + 48), n(hx - 46), n(hy),
        n(hx - 46), n(hy - 48), n(hx), n(hy - 48))
    out += [path(face, fill=sk), path(face, stroke=INK, sw=LINE_CHAR)]
    ex, ey = hx + 26, hy + 2
    if sleepy:
        out.append(path('M%s %sQ%s %s %s %s' % (n(ex - 7), n(ey), n(ex), n(ey + 6), n(ex + 6), n(ey)), stroke=INK,
                        sw=3.5))
    else:
        out += [ellipse(ex, ey, 5, 6.5, fill=INK), circle(ex + 2, ey - 3, 1.8, fill=PAPER)]
        if 'lashes' in a['extra']:
            out.append(path('M%s %sl5 -4' % (n(ex + 4), n(ey - 5)), stroke=INK, sw=3))
    out.append(path('M%s %sQ%s %s %s %s' % (n(ex - 8), n(ey - 14), n(ex), n(ey - 18), n(ex + 8), n(ey - 14)),
                    stroke=shade(h, 0.1), sw=4))
    out.append(circle(hx + 22, hy + 22, 8, fill=BLUSH, fo=0.45))
    out.append(path('M%s %sQ%s %s %s %s' % (n(hx + 30), n(hy + 30), n(hx + 36), n(hy + 34), n(hx + 42), n(hy + 28)),
                    stroke=INK, sw=3.5))
    # ear
    out += [ellipse(hx - 8, hy + 8, 9, 11, fill=sk, stroke=INK, sw=4),
            path('M%s %sq4 4 0 8' % (n(hx - 9), n(hy + 4)), stroke=sk_s, sw=3)]
    if 'earrings' in a['extra']:
        out.append(circle(hx - 8, hy + 24, 5, fill=MUSTARD, stroke=INK, sw=2.5))
    # hair over the head
    hs = shade(h, 0.2)
    if st in ('short', 'ponytail'):
        p = 'M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ' % (
            n(hx - 44), n(hy + 20), n(hx - 56), n(hy - 52), n(hx + 2), n(hy - 54), n(hx + 50), n(hy - 50), n(hx + 46),
            n(hy - 14), n(hx + 30), n(hy - 30), n(hx + 8), n(hy - 24), n(hx - 6), n(hy - 18), n(hx - 14), n(hy - 4),
            n(hx - 26), n(hy + 2), n(hx - 44), n(hy + 20))
        out += [path(p, fill=h), path(p, stroke=INK, sw=LINE_CHAR)]
    elif st == 'messy':
        p = 'M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ' % (
            n(hx - 44), n(hy + 20), n(hx - 70), n(hy - 30), n(hx - 40), n(hy - 50), n(hx - 20), n(hy - 74), n(hx + 10),
            n(hy - 58), n(hx + 40), n(hy - 70), n(hx + 52), n(hy - 36), n(hx + 62), n(hy - 20), n(hx + 44),
            n(hy - 12), n(hx + 20), n(hy - 30), n(hx - 4), n(hy - 18), n(hx - 30), n(hy - 4), n(hx - 44), n(hy + 20))
        out += [path(p, fill=h), path(p, stroke=INK, sw=LINE_CHAR)]
    elif st == 'afro':
        p = 'M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ' % (
            n(hx - 40), n(hy + 10), n(hx - 40), n(hy - 46), n(hx + 8), n(hy - 46), n(hx + 44), n(hy - 46), n(hx + 44),
            n(hy - 16), n(hx), n(hy - 30), n(hx - 40), n(hy + 10))
        out += [path(p, fill=h), path(p, stroke=INK, sw=LINE_CHAR)]
    elif st == 'bob':
        p = 'M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ' % (
            n(hx - 46), n(hy + 20), n(hx - 50), n(hy - 52), n(hx + 8), n(hy - 50), n(hx + 50), n(hy - 46), n(hx + 48),
            n(hy - 12), n(hx + 10), n(hy - 22), n(hx - 46), n(hy + 20))
        out += [path(p, fill=h), path(p, stroke=INK, sw=LINE_CHAR)]
    elif st == 'beanie':
        hat, hat_s = a['hat'], shade(a['hat'])
        p = 'M%s %sQ%s %s %s %sQ%s %s %s %sZ' % (n(hx - 50), n(hy - 10), n(hx - 54), n(hy - 82), n(hx), n(hy - 80),
                                                 n(hx + 50), n(hy - 78), n(hx + 50), n(hy - 14))
        out += [path(p, fill=hat), path(p, stroke=INK, sw=LINE_CHAR),
                circle(hx - 14, hy - 84, 12, fill=hat_s, stroke=INK, sw=4),
                rect(hx - 52, hy - 26, 104, 20, 10, fill=hat_s), rect(hx - 52, hy - 26, 104, 20, 10, stroke=INK, sw=4)]
        for k in range(-4, 5):
            out.append(line(hx + k * 11, hy - 22, hx + k * 11, hy - 10, stroke=hat, sw=3))
        out.append(path('M%s %sQ%s %s %s %s' % (n(hx - 44), n(hy + 20), n(hx - 48), n(hy), n(hx - 40), n(hy - 8)),
                        stroke=h, sw=8))
    if 'beard' in a['extra']:
        p = 'M%s %sQ%s %s %s %sQ%s %s %s %sQ%s %s %s %sZ' % (
            n(hx - 2), n(hy + 14), n(hx - 4), n(hy + 56), n(hx + 30), n(hy + 52), n(hx + 50), n(hy + 46), n(hx + 46),
            n(hy + 22), n(hx + 30), n(hy + 28), n(hx - 2), n(hy + 14))
        out += [path(p, fill=h, stroke=INK, sw=4),
                path('M%s %sQ%s %s %s %s' % (n(hx + 30), n(hy + 33), n(hx + 36), n(hy + 37), n(hx + 42), n(hy + 31)),
                     stroke=INK, sw=3.5)]
    if 'glasses' in a['extra']:
        out += [circle(ex + 2, ey, 12, fill=PAPER, fo=0.25), circle(ex + 2, ey, 12, stroke=INK, sw=4),
                line(ex - 10, ey - 2, hx - 6, ey - 2, stroke=INK, sw=3.5)]
    if 'headphones' in a['extra']:
        out += [path('M%s %sQ%s %s %s %s' % (n(hx - 20), n(hy + 44), n(hx - 6), n(hy + 70), n(hx + 20), n(hy + 54)),
                     stroke=INK, sw=12),
                path('M%s %sQ%s %s %s %s' % (n(hx - 20), n(hy + 44), n(hx - 6), n(hy + 70), n(hx + 20), n(hy + 54)),
                     stroke=CORAL, sw=6), rect(hx - 30, hy + 44, 18, 24, 7, fill=CORAL, stroke=INK, sw=4)]
    if nod:
        return [g(out, transform=rotate(nod, hx, hy + 40))]
    return out


def seated(a, frame, top_colour=None, accent=None, mode='work'):
    """Seated in profile facing right; the chair's centre is the canvas centre x = 100."""
    w, h = 200, 320
    d = Doc(w, h)
    sk, sk_s = skin_of(a)
    top = top_colour or a['top']
    fy = h - 10
    hip_y = fy - 90
    back_x, cx = 78, 100
    pants, pants_s = a['pants'], shade(a['pants'], 0.12)
    # legs: thigh forward, shin down to the floor
    knee = (cx + 56, hip_y - 2)
    foot = (cx + 62, fy - 12)
    d.add(limb([(cx + 6, hip_y - 4), knee], pants_s, 26))
    d.add(limb([knee, foot], pants_s, 22))
    d.add(ellipse(foot[0] + 10, fy - 7, 20, 9, fill=shade(a['shoes'], 0.08), stroke=INK, sw=4))
    # the far arm, reaching the keyboard
    if mode == 'work':
        hands = [((cx + 88, hip_y - 54), (cx + 96, hip_y - 50)), ((cx + 92, hip_y - 58), (cx + 100, hip_y - 50)),
                 ((cx + 86, hip_y - 50), (cx + 98, hip_y - 56))][frame]
    else:  # idle at the desk: holding a mug, leaning back
        hands = ((cx + 58, hip_y - 62), (cx + 66, hip_y - 74))
    shoulder = (back_x + 18, hip_y - 80)
    d.add(limb([shoulder, (shoulder[0] + 26, shoulder[1] + 44), hands[1]], shade(top, 0.22), 17, bend=True))
    d.add(circle(hands[1][0], hands[1][1], 10, fill=sk_s, stroke=INK, sw=4))
    # torso, leaning slightly forward when working
    lean = 8 if mode == 'work' else -4
    torso = 'M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ' % (
        n(back_x + lean), n(hip_y - 92), n(back_x - 6 + lean), n(hip_y - 90), n(back_x - 8 + lean / 2), n(hip_y - 60),
        n(back_x - 4), n(hip_y + 4), n(cx + 10), n(hip_y + 12), n(cx + 30), n(hip_y + 2),
        n(cx + 26 + lean), n(hip_y - 70), n(cx + 22 + lean), n(hip_y - 94), n(back_x + 20 + lean), n(hip_y - 96))
    d.add(path(torso, fill=top))
    d.add(path('M%s %sL%s %sQ%s %s %s %sZ' % (n(back_x - 4), n(hip_y - 20), n(back_x - 2), n(hip_y + 4),
                                               n(cx + 10), n(hip_y + 12), n(cx + 30), n(hip_y + 2)), fill=shade(top)))
    if accent:
        d.add(path('M%s %sL%s %s' % (n(cx + 10 + lean), n(hip_y - 94), n(cx + 18 + lean), n(hip_y - 48)),
                   stroke=accent, sw=4), rect(cx + 12 + lean, hip_y - 50, 14, 20, 3, fill=PAPER, stroke=INK, sw=3))
    d.add(path(torso, stroke=INK, sw=LINE_CHAR))
    # the near thigh over the torso's foot
    d.add(limb([(cx - 8, hip_y - 6), (knee[0] - 4, knee[1] + 2)], pants, 28))
    d.add(limb([(knee[0] - 4, knee[1] + 2), (foot[0] - 4, foot[1])], pants, 23))
    d.add(ellipse(foot[0] + 6, fy - 5, 21, 10, fill=a['shoes'], stroke=INK, sw=4))
    # head
    hx = back_x + 34 + lean
    hy = hip_y - 146
    d.add(rect(hx - 10, hy + 40, 20, 22, 5, fill=sk_s))
    nod = [0, 0, 4][frame] if mode == 'work' else -3
    d.add(head_profile(a, hx, hy, nod=nod))
    # the near arm
    sh = (back_x + 26 + lean, hip_y - 78)
    elbow = (sh[0] + 22, sh[1] + 46) if mode == 'work' else (sh[0] + 8, sh[1] + 50)
    d.add(limb([sh, elbow, hands[0]], top, 18, bend=True))
    d.add(circle(hands[0][0], hands[0][1], 11, fill=sk, stroke=INK, sw=4))
    if mode == 'idle':
        mx, my = hands[0][0] + 6, hands[0][1] - 8
        d.add(rect(mx - 10, my - 14, 22, 26, 5, fill=PAPER), rect(mx - 10, my - 14, 22, 26, 5, stroke=INK, sw=4),
              circle(mx, my - 1, 4, fill=accent or CORAL), circle(hands[0][0], hands[0][1], 11, fill=sk, stroke=INK,
                                                                   sw=4))
    return d


# ---------------------------------------------------------------- asleep on the sofa

def asleep(a):
    w, h = 380, 200
    d = Doc(w, h)
    sk, sk_s = skin_of(a)
    seat = 114
    # pillow on the left arm
    d.add(path('M26 %sQ20 %s 50 %sQ96 %s 110 %sQ112 %s 80 %sQ40 %s 26 %sZ' % (
        n(seat - 2), n(seat - 40), n(seat - 46), n(seat - 52), n(seat - 24), n(seat + 2), n(seat + 4), n(seat + 6),
        n(seat - 2)), fill=PAPER, stroke=INK, sw=LINE_INNER + 1))
    # feet sticking out at the right
    d.add(ellipse(334, seat - 16, 14, 20, fill=a['shoes'] if a['shoes'] != INK else STEEL_L, stroke=INK, sw=4))
    # body under a blanket
    blanket = 'M88 %sQ96 %s 150 %sQ230 %s 300 %sQ336 %s 332 %sQ300 %s 90 %sZ' % (
        n(seat + 6), n(seat - 46), n(seat - 50), n(seat - 60), n(seat - 44), n(seat - 34), n(seat + 4), n(seat + 12),
        n(seat + 10))
    d.add(path(blanket, fill=CORAL_L))
    for k in range(4):
        x = 140 + k * 46
        d.add(path('M%s %sQ%s %s %s %s' % (n(x), n(seat - 52 + (k % 2) * 4), n(x + 6), n(seat - 20), n(x - 4),
                                           n(seat + 10)), stroke=MUSTARD_L, sw=10))
    d.add(path('M300 %sQ316 %s 320 %s' % (n(seat - 44), n(seat - 20), n(seat + 6)), stroke=CORAL, sw=6))
    d.add(path(blanket, stroke=INK, sw=LINE_CHAR))
    # the arm over the blanket
    d.add(limb([(120, seat - 34), (160, seat - 44), (196, seat - 40)], a['top'], 18))
    d.add(circle(200, seat - 40, 11, fill=sk, stroke=INK, sw=4))
    # the head on the pillow, turned to us, eyes closed
    d.add(g(head_front(a, 0, 0, sleepy=True), transform=translate(74, seat - 58) + ' rotate(-14) scale(0.82)'))
    d.save_dir = None
    return d


# ---------------------------------------------------------------- portraits

def portrait(a, top_colour=None, accent=None):
    d = Doc(256, 256)
    bg = a['bg']
    d.add(rect(4, 4, 248, 248, 44, fill=bg))
    d.add(circle(200, 60, 70, fill=PAPER, fo=0.25), circle(40, 220, 50, fill=PAPER, fo=0.18))
    inner = torso_front(a, 75, 128, 232, top_colour or a['top'], accent) + [rect(66, 116, 18, 16, 4,
                                                                                  fill=skin_of(a)[1])]
    if 'headphones' in a['extra']:
        inner += [path('M45 130Q75 152 105 130', stroke=INK, sw=12), path('M45 130Q75 152 105 130', stroke=CORAL, sw=6),
                  rect(35, 122, 16, 22, 6, fill=CORAL, stroke=INK, sw=4),
                  rect(99, 122, 16, 22, 6, fill=CORAL, stroke=INK, sw=4)]
    inner += head_front(a, 75, 72)
    d.add(g(inner, transform='translate(128 146) scale(1.3) translate(-75 -80)'))
    d.add(rect(4, 4, 248, 248, 44, stroke=INK, sw=8))
    return d


def worker_away(k, a):
    """An empty seat: the employee's jacket on the chair back and a holiday sign (canvas of the seated pose)."""
    d = Doc(200, 320)
    top, accent = WORKER_TOPS[k]
    fy = 310
    hip_y = fy - 90
    jx = 80
    d.add(path('M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ' % (n(jx - 10), n(hip_y - 86), n(jx - 24), n(hip_y - 80),
                                                         n(jx - 20), n(hip_y - 40), n(jx - 14), n(hip_y + 4),
                                                         n(jx + 30), n(hip_y + 8), n(jx + 20), n(hip_y - 86)),
               fill=top, stroke=INK, sw=LINE_CHAR))
    d.add(path('M%s %sL%s %s' % (n(jx + 4), n(hip_y - 84), n(jx + 6), n(hip_y + 4)), stroke=shade(top), sw=4))
    # sign on a string: a palm and a sun
    sx, sy = 124, hip_y - 40
    d.add(path('M%s %sL%s %sL%s %s' % (n(jx + 10), n(hip_y - 84), n(sx), n(sy - 40), n(sx + 30), n(sy - 34)),
               stroke=INK, sw=2.5))
    d.add(rect(sx - 30, sy - 36, 70, 56, 10, fill=PAPER), rect(sx - 30, sy - 36, 70, 56, 10, stroke=INK, sw=4))
    d.add(circle(sx + 22, sy - 18, 9, fill=MUSTARD), path('M%s %sQ%s %s %s %s' % (n(sx - 16), n(sy + 14), n(sx - 6),
                                                                                 n(sy - 4), n(sx - 2), n(sy - 20)),
                                                          stroke=WALNUT, sw=5))
    for dx, dy in ((-16, -10), (12, -12), (-8, -26), (6, -4)):
        d.add(path('M%s %sQ%s %s %s %s' % (n(sx - 2), n(sy - 20), n(sx + dx * 0.6), n(sy - 30), n(sx + dx),
                                           n(sy - 20 + dy * 0.4 + 8)), stroke=LEAF, sw=6))
    d.add(path('M%s %sQ%s %s %s %s' % (n(sx - 26), n(sy + 16), n(sx + 6), n(sy + 6), n(sx + 36), n(sy + 16)),
               stroke=SKY_S, sw=5))
    return d


def build(root):
    for i, a in enumerate(AVATARS):
        for b in (0, 1):
            idle(a, b == 1).save(root, 'art/characters/avatar_%d_idle_%d.svg' % (i, b))
        for f in range(3):
            seated(a, f).save(root, 'art/characters/avatar_%d_work_%d.svg' % (i, f))
        asleep(a).save(root, 'art/characters/avatar_%d_sleep.svg' % i)
        portrait(a).save(root, 'art/avatars/avatar_%d.svg' % i)
    for k, face in enumerate(WORKER_FACE):
        a = AVATARS[face]
        top, accent = WORKER_TOPS[k]
        for f in range(2):
            seated(a, f, top, accent).save(root, 'art/workers/worker_%d_work_%d.svg' % (k, f))
        seated(a, 0, top, accent, mode='idle').save(root, 'art/workers/worker_%d_idle.svg' % k)
        worker_away(k, a).save(root, 'art/workers/worker_%d_away.svg' % k)
