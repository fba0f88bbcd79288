"""Drawing pieces shared by several families."""
from svg import *
from palette import *


def shadow(cx, cy, rx, ry=None, op=0.18):
    return ellipse(cx, cy, rx, ry if ry is not None else max(4, rx * 0.12), fill=SHADOW, fo=op)


def box(x, y, w, h, base, sh=None, rx=8, side=0.22, lw=LINE_PROP, top_light=True):
    """A flat box facing us: base, a shade strip on the right, a highlight line top-left, outline."""
    sh = sh or shade(base)
    out = [rect(x, y, w, h, rx, fill=base)]
    if side > 0:
        sw = w * side
        out.append(path('M%s %sH%sA%s %s 0 0 0 %s %sV%sA%s %s 0 0 0 %s %sH%sZ' % (
            n(x + w - sw), n(y), n(x + w - rx), n(rx), n(rx), n(x + w), n(y + rx), n(y + h - rx), n(rx), n(rx),
            n(x + w - rx), n(y + h), n(x + w - sw)), fill=sh))
    if top_light and w > 30 and h > 30:
        out.append(path('M%s %sV%sQ%s %s %s %s' % (n(x + lw * 1.4), n(y + h * 0.45), n(y + rx + lw * 0.9),
                                                  n(x + lw * 1.4), n(y + lw * 1.4), n(x + rx + lw), n(y + lw * 1.4)),
                        stroke=light(base, 0.45), sw=lw * 0.6))
    out.append(rect(x, y, w, h, rx, stroke=INK, sw=lw))
    return out


def outline_rect(x, y, w, h, rx=0, lw=LINE_PROP):
    return rect(x, y, w, h, rx, stroke=INK, sw=lw)


def code_lines(x, y, w, h, seed=0, rows=None, colours=(TEAL_L, MUSTARD_L, CORAL_L, LILAC_L, PAPER)):
    """Little bars of 'code' on a screen."""
    import random
    rnd = random.Random(seed)
    rows = rows or max(2, int(h // 9))
    step = h / rows
    out = []
    for i in range(rows):
        ind = rnd.choice([0, 0, 1, 2]) * w * 0.08
        xx = x + ind
        left = w - ind
        while left > w * 0.12:
            seg = min(left, rnd.uniform(w * 0.1, w * 0.35))
            out.append(rect(xx, y + i * step + step * 0.25, seg * 0.85, max(2, step * 0.45), min(2, step * 0.2),
                            fill=rnd.choice(colours)))
            xx += seg
            left -= seg
            if rnd.random() < 0.35:
                break
    return out
