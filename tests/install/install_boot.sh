#!/usr/bin/env bash
# Installs the built game into a fresh prefix, checks the layout Linux expects, and plays a
# headless boot with the installed program, which must use the installed assets only.
#   install_boot.sh BUILD_DIR PREFIX SCRIPT
set -euo pipefail
build=$1 prefix=$2 script=$3
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/gigsmith share/applications/io.gigsmith.Gigsmith.desktop \
  share/icons/hicolor/scalable/apps/io.gigsmith.Gigsmith.svg share/metainfo/io.gigsmith.Gigsmith.metainfo.xml \
  share/gigsmith/assets/scenes/Menu.xml share/gigsmith/assets/lang/en.xml share/gigsmith/assets/music; do
  if [ ! -e "$prefix/$file" ]; then
    echo "not installed: $file" >&2
    exit 1
  fi
done
if [ -e "$prefix/share/gigsmith/assets/audio" ]; then
  echo "the sound sources were installed" >&2
  exit 1
fi
log="$prefix/boot.log"
status=0
"$prefix/bin/gigsmith" --headless --script "$script" --data-dir "$prefix/data" >"$log" 2>&1 || status=$?
cat "$log"
if [ "$status" -ne 0 ]; then
  echo "the installed game failed its boot ($status)" >&2
  exit 1
fi
# Every asset it read came from the prefix: with the build tree out of reach, a file left
# out of the install is reported missing.
if grep -qiE "is missing|not found|no such file" "$log"; then
  echo "the installed game misses files of its own" >&2
  exit 1
fi
