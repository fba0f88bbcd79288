#!/usr/bin/env bash
# Installs the pinned Twemoji SVG set (@twemoji/svg, graphics CC-BY 4.0 by Twitter, Inc and
# other contributors) into the build tree and links it to assets/icons/twemoji there, where
# the game looks for icon:<name> files. Never into the repository.
#   bash tools/icons.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: tools/icons.sh BUILD_DIR}" && pwd)
version=15.0.0
npm_dir="$build/npm"
package="$npm_dir/node_modules/@twemoji/svg"
stamp="$npm_dir/.twemoji-$version"

if [ ! -f "$stamp" ] || [ ! -d "$package" ]; then
  if ! command -v npm >/dev/null 2>&1; then
    echo "icons: npm is missing (run tools/bootstrap.sh); icons will be missing" >&2
    exit 0
  fi
  mkdir -p "$npm_dir"
  if ! npm install --prefix "$npm_dir" --no-audit --no-fund --no-save --loglevel=error "@twemoji/svg@$version"; then
    echo "icons: npm could not fetch @twemoji/svg@$version; icons will be missing until it can" >&2
    exit 0
  fi
  touch "$stamp"
fi
mkdir -p "$build/assets/icons"
ln -sfn "$package" "$build/assets/icons/twemoji"
