#!/usr/bin/env bash
# Gathers the seed corpora of every fuzz target from the repository's real files:
#   bash fuzz/seeds.sh BUILD_DIR OUT_DIR      (fills OUT_DIR/<target>/)
# The save-file seeds come from the game's writer and from a headless run of the game; the
# scene, script, language and catalogue seeds are the shipped assets and tests; fuzz/seeds/
# holds hand-written inputs and fuzz/regressions/ every input that once broke a target.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: fuzz/seeds.sh BUILD_DIR OUT_DIR}
out=${2:?usage: fuzz/seeds.sh BUILD_DIR OUT_DIR}
rm -rf "$out"
mkdir -p "$out"

copy_into() {  # copy_into TARGET FILES...
  local target=$1
  shift
  mkdir -p "$out/$target"
  local f
  for f in "$@"; do
    [ -f "$f" ] && cp "$f" "$out/$target/$(basename "$(dirname "$f")")-$(basename "$f")"
  done
  return 0
}

# Saves: the writer's own output for a new and a late game...
"$build/fuzz/fuzz_seed_saves" "$out"
# A start on those files, on a broken file with a good backup, and on files of the wrong kind.
mkdir -p "$out/game_start"
cp "$out/game_data/late-game.wxd" "$out/game_start/late-game.txt"
{ cat "$out/game_data/new-game.wxd"; printf '\n#settings\n'; cat "$out/settings/russian-low.wxd"; } > "$out/game_start/new-game-russian.txt"
{ printf 'eyJpc19w'; printf '\n#backup\n'; cat "$out/game_data/late-game.wxd"; } > "$out/game_start/cut-short-with-backup.txt"
{ cat "$out/settings/first-start.wxd"; printf '\n#settings\n'; cat "$out/game_data/new-game.wxd"; } > "$out/game_start/files-swapped.txt"
# ...and the files a short headless game leaves in its data folder.
game="$build/app/gigsmith"
if [ -x "$game" ]; then
  data=$(mktemp -d)
  script=$(mktemp)
  printf 'wait-scene Menu\nload-scene GameScene\nadvance 30\nsave\n' > "$script"
  "$game" --script "$script" --data-dir "$data" --seed 7 > /dev/null 2>&1 || true
  copy_into game_data "$data"/game_datas.wxd "$data"/game_datas.wxd.bak
  copy_into settings "$data"/game_settings.wxd
  if [ -f "$data/game_datas.wxd" ] && [ -f "$data/game_settings.wxd" ]; then
    { cat "$data/game_datas.wxd"; printf '\n#settings\n'; cat "$data/game_settings.wxd"; } > "$out/game_start/headless-game.txt"
  fi
  rm -rf "$data" "$script"
fi

# Scenes as they ship, and each prefab placed in a scene of its own with the prefabs it uses.
copy_into scene "$root"/assets/scenes/*.xml
if [ -d "$root/assets/prefabs" ]; then
  while IFS= read -r prefab; do
    name=${prefab#"$root/assets/prefabs/"}
    name=${name%.xml}
    seed="$out/scene/prefab-$(echo "$name" | tr '/' '_').xml"
    printf '<Scene>\n  <Instance prefab="%s" name="Placed"/>\n</Scene>\n' "$name" > "$seed"
    printf '#prefab %s\n' "$name" >> "$seed"
    cat "$prefab" >> "$seed"
    for used in $(grep -o 'prefab="[^"]*"' "$prefab" | sed 's/prefab="\(.*\)"/\1/' | sort -u); do
      if [ -f "$root/assets/prefabs/$used.xml" ] && [ "$used" != "$name" ]; then
        printf '\n#prefab %s\n' "$used" >> "$seed"
        cat "$root/assets/prefabs/$used.xml" >> "$seed"
      fi
    done
  done < <(find "$root/assets/prefabs" -name '*.xml' | sort)
fi

copy_into scenario "$root"/tests/scenarios/*.txt
copy_into language "$root"/assets/lang/*.xml
copy_into catalogue "$root"/assets/catalogue/*.json
# The two catalogue documents as the manager reads them, one over the other.
if [ -f "$root/assets/catalogue/catalogue.json" ] && [ -f "$root/assets/catalogue/content.json" ]; then
  { cat "$root/assets/catalogue/catalogue.json"; printf '\n#content\n'; cat "$root/assets/catalogue/content.json"; } \
    > "$out/catalogue/catalogue-with-content.json"
fi

# Hand-written seeds and past crashes.
for folder in "$root"/fuzz/seeds/* "$root"/fuzz/regressions/*; do
  [ -d "$folder" ] || continue
  copy_into "$(basename "$folder")" "$folder"/*
done
