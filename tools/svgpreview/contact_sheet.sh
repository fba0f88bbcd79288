#!/usr/bin/env bash
# Builds the preview tool and renders the art for review into OUT (default build/art, outside git):
# one contact sheet of every sprite with its file name, and each room and the town as a player sees them.
#   bash tools/svgpreview/contact_sheet.sh [OUT]
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:-build/art}
cmake -S tools/svgpreview -B build/svgpreview -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build/svgpreview --parallel 2 > /dev/null
tool=build/svgpreview/svgpreview
mkdir -p "$out"
"$tool" sheet --root assets --cell 180 --cols 12 --out "$out/contact_sheet.png" assets/art
for layout in tools/svgpreview/layouts/*.txt; do
    name=$(basename "$layout" .txt)
    "$tool" compose --root assets --ppu 72 --out "$out/$name.png" "$layout"
done
echo "art previews in $out"
