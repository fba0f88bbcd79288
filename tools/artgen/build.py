"""Writes every SVG of assets/art from the generator modules.

    python3 tools/artgen/build.py [--list]
--list prints each file with its world size (100 px per unit).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svg  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets'))
MODULES = ['furniture', 'sky', 'rooms', 'pc', 'props', 'characters', 'ui', 'fx', 'logos', 'offices', 'town', 'tutorial']


def main():
    only = [a for a in sys.argv[1:] if not a.startswith('--')]
    for name in MODULES:
        if only and name not in only:
            continue
        __import__(name).build(ROOT)
    if '--list' in sys.argv:
        for rel, w, h in svg.REGISTRY:
            print('%-44s %5.2f x %5.2f' % (rel, w / 100, h / 100))
    print('%d files written under %s' % (len(svg.REGISTRY), ROOT))


if __name__ == '__main__':
    main()
