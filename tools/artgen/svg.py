"""A tiny SVG writer limited to what the game's SVG reader draws.

Elements are plain strings; numbers are rounded to 0.1 px to keep files small.
No text, no use, no filters, masks or clip paths (the reader ignores them).
"""
import math
import os


def n(v):
    """Format a number with at most one decimal."""
    r = round(float(v), 1)
    if r == int(r):
        return str(int(r))
    return ('%.1f' % r)


def pts(points):
    return ' '.join('%s,%s' % (n(x), n(y)) for x, y in points)


def _attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip('_').replace('_', '-')
        if isinstance(v, float) or isinstance(v, int) and not isinstance(v, bool):
            v = n(v)
        out.append('%s="%s"' % (k, v))
    return (' ' + ' '.join(out)) if out else ''


def style(fill='none', stroke=None, sw=None, opacity=None, cap='round', join='round', rule=None, fo=None, so=None,
          dash=None):
    """Paint attributes. fill/stroke are colours or url(#id)."""
    d = {'fill': fill}
    if stroke:
        d['stroke'] = stroke
        d['stroke_width'] = sw if sw is not None else 6
        d['stroke_linecap'] = cap
        d['stroke_linejoin'] = join
        if so is not None:
            d['stroke_opacity'] = so
        if dash:
            d['stroke_dasharray'] = dash
    if opacity is not None:
        d['opacity'] = opacity
    if fo is not None:
        d['fill_opacity'] = fo
    if rule:
        d['fill_rule'] = rule
    return d


def rect(x, y, w, h, rx=0, **st):
    return '<rect%s/>' % _attrs(x=x, y=y, width=w, height=h, rx=rx if rx else None, **style(**st))


def circle(cx, cy, r, **st):
    return '<circle%s/>' % _attrs(cx=cx, cy=cy, r=r, **style(**st))


def ellipse(cx, cy, rx, ry, **st):
    return '<ellipse%s/>' % _attrs(cx=cx, cy=cy, rx=rx, ry=ry, **style(**st))


def path(d, **st):
    return '<path%s/>' % _attrs(d=d, **style(**st))


def poly(points, **st):
    return '<polygon%s/>' % _attrs(points=pts(points), **style(**st))


def polyline(points, **st):
    st.setdefault('fill', 'none')
    return '<polyline%s/>' % _attrs(points=pts(points), **style(**st))


def line(x1, y1, x2, y2, **st):
    return '<line%s/>' % _attrs(x1=x1, y1=y1, x2=x2, y2=y2, **style(**st))


def g(children, transform=None, opacity=None):
    body = ''.join(children) if isinstance(children, (list, tuple)) else children
    return '<g%s>%s</g>' % (_attrs(transform=transform, opacity=opacity), body)


def translate(x, y):
    return 'translate(%s %s)' % (n(x), n(y))


def rotate(a, cx=0, cy=0):
    return 'rotate(%s %s %s)' % (n(a), n(cx), n(cy))


def mirror_x(cx):
    """Flip horizontally around x = cx."""
    return 'matrix(-1 0 0 1 %s 0)' % n(2 * cx)


def rrect_path(x, y, w, h, r):
    """A rounded rectangle as a path (for evenodd holes)."""
    r = min(r, w / 2, h / 2)
    return ('M%s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sZ' % (
        n(x + r), n(y), n(x + w - r), n(r), n(r), n(x + w), n(y + r), n(y + h - r), n(r), n(r), n(x + w - r),
        n(y + h), n(x + r), n(r), n(r), n(x), n(y + h - r), n(y + r), n(r), n(r), n(x + r), n(y)))


def circle_path(cx, cy, r):
    return 'M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 0 %s %sZ' % (
        n(cx - r), n(cy), n(r), n(r), n(cx + r), n(cy), n(r), n(r), n(cx - r), n(cy))


def star_points(cx, cy, r_out, r_in, count=5, rot=-90):
    out = []
    for i in range(count * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / count)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def blob_path(cx, cy, rx, ry, wobble=0.12, count=9, seed=1):
    """A soft irregular round shape (clouds, bushes), smooth through quadratic midpoints."""
    import random
    rnd = random.Random(seed)
    p = []
    for i in range(count):
        a = 2 * math.pi * i / count
        k = 1 + rnd.uniform(-wobble, wobble)
        p.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return smooth_closed(p)


def smooth_closed(p):
    m = [((p[i][0] + p[(i + 1) % len(p)][0]) / 2, (p[i][1] + p[(i + 1) % len(p)][1]) / 2) for i in range(len(p))]
    d = 'M%s %s' % (n(m[-1][0]), n(m[-1][1]))
    for i in range(len(p)):
        d += 'Q%s %s %s %s' % (n(p[i][0]), n(p[i][1]), n(m[i][0]), n(m[i][1]))
    return d + 'Z'


class Doc:
    """One SVG file: width and height in px equal the viewBox."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = 0

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.add(*it)
            elif it:
                self.body.append(it)
        return self

    def _id(self, prefix):
        self._ids += 1
        return '%s%d' % (prefix, self._ids)

    def linear(self, x1, y1, x2, y2, stops):
        """stops: list of (offset 0..1, colour[, opacity]). Coordinates in user space."""
        gid = self._id('l')
        s = ''.join(self._stop(st) for st in stops)
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s'
                         '</linearGradient>' % (gid, n(x1), n(y1), n(x2), n(y2), s))
        return 'url(#%s)' % gid

    def radial(self, cx, cy, r, stops):
        gid = self._id('r')
        s = ''.join(self._stop(st) for st in stops)
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s" fx="%s" '
                         'fy="%s">%s</radialGradient>' % (gid, n(cx), n(cy), n(r), n(cx), n(cy), s))
        return 'url(#%s)' % gid

    @staticmethod
    def _stop(st):
        off, col = st[0], st[1]
        op = st[2] if len(st) > 2 else 1
        return '<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (n(off * 100) + '%', col, n(op) if op in (0, 1)
                                                                         else ('%.2f' % op))

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">' %
                (n(self.w), n(self.h), n(self.w), n(self.h)))
        defs = ('<defs>%s</defs>' % ''.join(self.defs)) if self.defs else ''
        return head + defs + '\n'.join(self.body) + '</svg>\n'

    def save(self, root, rel):
        full = os.path.join(root, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w', encoding='utf-8') as f:
            f.write(self.text())
        REGISTRY.append((rel, self.w, self.h))
        return rel


REGISTRY = []
