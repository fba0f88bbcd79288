#!/usr/bin/env bash
# The performance report: builds the game in Release, measures each figure together with its
# baseline in the same run, and writes them into docs/performance.md (between its figure
# markers; the notes around them are kept).
#   bash tools/quality/perf_report.sh [-b BUILD_DIR] [-o REPORT]
# Windowed figures run on the display in $DISPLAY, or on a private Xvfb when there is none;
# rendering is SDL's software renderer (SDL_RENDER_DRIVER=software) at 1280x720, sound the
# dummy driver, so the figures do not depend on a graphics card or a sound card.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build-perf"
report="$root/docs/performance.md"
while getopts "b:o:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    o) report=$OPTARG ;;
    *) sed -n '2,7p' "$0" >&2; exit 2 ;;
  esac
done

[ -f "$build/build.ninja" ] ||
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGIGSMITH_BUILD_TESTS=OFF > /dev/null
cmake --build "$build" --parallel "${GIGSMITH_JOBS:-2}" --target gigsmith perf_probe bare_sdl bench_state_bench career > /dev/null
game="$build/app/gigsmith"
probe="$build/bench/perf/perf_probe"
bare="$build/bench/perf/bare_sdl"
rules="$build/tools/career/career"
# The office on a saved game past the tutorial, its clock running.
office_save="$root/tests/scenarios/tutorial_done_restart.data/game_datas.wxd"
# The whole career: its scripts played in order through one data folder; until they exist, the
# tutorial and the product played one after the other.
mapfile -t career_scripts < <(ls "$root"/tests/scenarios/career_whole*.txt 2> /dev/null | sort)
career_kind="the whole career ($(for f in "${career_scripts[@]}"; do basename "$f"; done | paste -sd, -))"
if [ ${#career_scripts[@]} -eq 0 ]; then
  career_scripts=("$root/tests/scenarios/tutorial_whole.txt" "$root/tests/scenarios/product_whole.txt")
  career_kind="**pending**: no career_whole*.txt yet, so tutorial_whole.txt then product_whole.txt"
fi

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  display=:$(( 90 + RANDOM % 400 ))
  Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display
  sleep 1
fi
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
value() { awk -v key="$1" '$1 == key { print $2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.3g", a / b; else print "-" }'; }

# Milliseconds from starting a program to its line "First frame presented".
first_frame_ms() {
  local start
  start=$(date +%s%N)
  "$@" 2>&1 | while IFS= read -r line; do
    case $line in *"First frame presented"*) echo $(( ($(date +%s%N) - start) / 1000000 )) ;; esac
  done
}
# Resident memory (kB) of a program after SECONDS; CPU ticks it used in the ten seconds after.
sample_process() {  # sample_process SECONDS COMMAND... -> "rss_kb cpu_percent"
  local wait=$1
  shift
  "$@" > /dev/null 2>&1 &
  local pid=$! rss ticks0 ticks1 hz
  hz=$(getconf CLK_TCK)
  sleep "$wait"
  rss=$(awk '$1 == "VmRSS:" { print $2 }' "/proc/$pid/status")
  ticks0=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  sleep 10
  ticks1=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  wait "$pid" || true
  echo "$rss $(awk -v t=$((ticks1 - ticks0)) -v hz="$hz" 'BEGIN { printf "%.2f", 100 * t / (10 * hz) }')"
}

data="$work/data"
mkdir -p "$data"
"$game" --data-dir "$data" --quit-after 2 > /dev/null 2>&1 || true  # a normal start, not the first

echo "perf: launch to the first frame"
# In turns, so that a busy moment of the machine falls on both alike.
for i in $(seq 11); do
  first_frame_ms "$game" --data-dir "$data" --quit-after 1 >> "$work/launch_game"
  first_frame_ms "$bare" first-frame 0.5 >> "$work/launch_bare"
done
game_launch=$(median < "$work/launch_game")
bare_launch=$(median < "$work/launch_bare")

echo "perf: memory and idle CPU of the menu at the frame cap"
read -r game_rss game_cpu < <(sample_process 4 "$game" --data-dir "$data" --quit-after 16)
read -r bare_rss bare_cpu < <(sample_process 4 "$bare" first-frame 16)
# The office in play: a saved game past the tutorial, the clock running, the figures moving.
office_data="$work/office"
mkdir -p "$office_data"
cp "$root/tests/scenarios/tutorial_done_restart.data/game_datas.wxd" "$office_data/"
read -r office_rss office_cpu < <(sample_process 6 "$game" --data-dir "$office_data" --scene GameScene --quit-after 18)
probe_memory=$("$probe" memory GameScene 240)  # a whole game day: every sky of the day shown
play_rss=$(echo "$probe_memory" | value resident_kb)
play_peak=$(echo "$probe_memory" | value peak_resident_kb)

echo "perf: software rendering"
office=$("$probe" render GameScene 5)
office_fps=$(echo "$office" | value frames_per_second)
office_quads=$(echo "$office" | value quads)
office_area=$(echo "$office" | value area)
office_redrawn=$(echo "$office" | value redrawn_percent)
menu=$("$probe" render Menu 5)
menu_fps=$(echo "$menu" | value frames_per_second)
menu_quads=$(echo "$menu" | value quads)
menu_area=$(echo "$menu" | value area)
menu_redrawn=$(echo "$menu" | value redrawn_percent)
bare_office_fps=$("$bare" quads "$office_quads" "$office_area" 5 | value frames_per_second)
bare_menu_fps=$("$bare" quads "$menu_quads" "$menu_area" 5 | value frames_per_second)

echo "perf: frames drawn whole"
whole=$("$probe" whole GameScene 5 --save "$office_save")
whole_fps=$(echo "$whole" | value frames_per_second)
whole_quads=$(echo "$whole" | value quads)
whole_area=$(echo "$whole" | value area)
bare_whole_fps=$("$bare" quads "$whole_quads" "$whole_area" 5 | value frames_per_second)
# Every window of the game scene opened over the office, each frame drawn whole, against the
# bare program drawing the same quads: the slowest window, and the least share of its floor.
windows_seen=0
windows_fast=0
: > "$work/windows"
while IFS= read -r window; do
  w=$("$probe" whole GameScene 1.5 "$window" --save "$office_save" 2> /dev/null) || continue
  fps=$(echo "$w" | value frames_per_second)
  floor=$("$bare" quads "$(echo "$w" | value quads)" "$(echo "$w" | value area)" 1.5 | value frames_per_second)
  echo "$window $fps $floor $(ratio "$fps" "$floor") $(echo "$w" | value quads)" >> "$work/windows"
done < <("$probe" list-windows --save "$office_save" 2> /dev/null)
windows_seen=$(wc -l < "$work/windows")
windows_fast=$(awk '$2 > 120 && $4 >= 0.8' "$work/windows" | wc -l)
read -r slow_window slow_fps slow_floor slow_ratio slow_quads < <(sort -k2 -g "$work/windows" | head -1)
read -r least_window least_fps least_floor least_ratio least_quads < <(sort -k4 -g "$work/windows" | head -1)

echo "perf: durable save"
save_folder="$build/perf-save"  # on the disk the data folder is on, not a memory file system
mkdir -p "$save_folder"

echo "perf: the whole career, headless"
career_data="$work/career"
mkdir -p "$career_data"
career_start=$(date +%s%N)
for script in "${career_scripts[@]}"; do
  args=()
  [ -f "${script%.txt}.args" ] && read -r -a args < "${script%.txt}.args"
  (cd "$work" && "$game" --headless --script "$script" --data-dir "$career_data" --seed 1 "${args[@]}" > "$work/career.log" 2>&1) ||
    { echo "perf: $script failed:"; tail -5 "$work/career.log"; exit 1; }
done
career_s=$(awk -v ns=$(( $(date +%s%N) - career_start )) 'BEGIN { printf "%.1f", ns / 1e9 }')
career_days=$(base64 -d "$career_data/game_datas.wxd" | grep -o '"day_number":[0-9]*' | head -1 | cut -d: -f2)
rules_start=$(date +%s%N)
"$rules" --seed 1 --days "${career_days:-60}" --quiet > /dev/null 2>&1 || true
rules_s=$(awk -v ns=$(( $(date +%s%N) - rules_start )) 'BEGIN { printf "%.1f", ns / 1e9 }')
save=$("$probe" save "$career_data/game_datas.wxd" "$save_folder" 50)
save_bytes=$(echo "$save" | value bytes)
durable_us=$(echo "$save" | value durable_us)
flushed_us=$(echo "$save" | value bare_us)
atomic_us=$(echo "$save" | value atomic_us)

echo "perf: memory over the whole career with every window opened (a few minutes)"
career_memory=$(cd "$work" && "$probe" career "$work/career_drawn" 1 "${career_scripts[@]}")
career_peak=$(echo "$career_memory" | value career_peak_resident_kb)
all_peak=$(echo "$career_memory" | value peak_resident_kb)
all_windows=$(echo "$career_memory" | value windows)

echo "perf: save serialisation"
bench=$("$build/bench/bench_state_bench" --benchmark_filter='SaveGameSerialiseAndEncode|DomBaselineSerialiseAndEncode' \
  --benchmark_repetitions=9 --benchmark_report_aggregates_only=true --benchmark_format=csv 2> /dev/null)
save_us=$(echo "$bench" | awk -F, '/SaveGameSerialiseAndEncode_median/ { printf "%.1f", $3 / 1000 }')
dom_us=$(echo "$bench" | awk -F, '/DomBaselineSerialiseAndEncode_median/ { printf "%.1f", $3 / 1000 }')

echo "perf: headless speed"
headless=$("$probe" headless GameScene 5 | value game_seconds_per_second)
headless_empty=$("$probe" headless empty 5 | value game_seconds_per_second)
headless_1s=$("$probe" headless GameScene 5 1 | value game_seconds_per_second)
headless_empty_1s=$("$probe" headless empty 5 1 | value game_seconds_per_second)

mb() { awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1024 }'; }
verdict() {
  awk -v v="$1" -v aim="$2" -v dir="$3" 'BEGIN {
    ok = (dir == "<") ? v < aim : (dir == "<=") ? v <= aim : (dir == ">") ? v > aim : v >= aim
    print ok ? "yes" : "**no**" }'
}
both() { [ "$1" = yes ] && [ "$2" = yes ] && echo yes || echo "**no**"; }
pending_office=""
if [ "${office_quads:-0}" -lt 20 ]; then
  pending_office="**Pending:** the game scene holds $office_quads quads: the office is not built yet, so the office and in-play lines measure the game scene as it stands. Run the report again once the office scene lands."
fi

cpu=$(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //')
figures="$work/figures.md"
{
  cat << EOF2
Produced by \`bash tools/quality/perf_report.sh\` on $(date -u +%Y-%m-%d) from commit
$(git -C "$root" rev-parse --short HEAD) (Release build, $cpu, $(nproc) cores shared with other work).
Each figure is measured together with its baseline in the same run. Windowed figures use SDL's
software renderer at 1280x720 on $( [ -n "$xvfb_pid" ] && echo "a private Xvfb display" || echo "the display $DISPLAY"), sound the dummy
driver. The baseline program is \`bench/perf/bare_sdl\`: SDL2 alone, none of the game's code.

| figure | game | baseline | ratio | aim | met |
| --- | ---: | ---: | ---: | --- | --- |
| launch to the first presented frame (median of 11) | $game_launch ms | $bare_launch ms (bare window, one frame) | $(ratio "$game_launch" "$bare_launch") | within 1.2 times the bare program | $(verdict "$(ratio "$game_launch" "$bare_launch")" 1.2 "<=") |
| resident memory in play (game scene through a whole game day, every frame drawn) | $(mb "$play_rss") MB at the day's end, $(mb "$play_peak") MB at the peak | $(mb "$bare_rss") MB (bare window) | $(ratio "$play_peak" "$bare_rss") | under 60 MB | $(verdict "$(mb "$play_peak")" 60 "<") |
| resident memory, menu in a window | $(mb "$game_rss") MB | $(mb "$bare_rss") MB (bare window) | $(ratio "$game_rss" "$bare_rss") | under 60 MB | $(verdict "$(mb "$game_rss")" 60 "<") |
| idle CPU, menu at the frame cap (10 s) | $game_cpu % of a core | $bare_cpu % (bare window waiting at 60 Hz) | - | under 1 % of a core | $(verdict "$game_cpu" 1 "<") |
| CPU in play, office in a window at the frame cap (10 s) | $office_cpu % of a core ($(mb "$office_rss") MB resident) | $bare_cpu % (bare window waiting at 60 Hz) | - | - | - |
| software-rendered frames per second, office at 1280x720 | $office_fps fps ($office_quads quads, $office_redrawn % of the screen redrawn a frame) | $bare_office_fps fps (same quads and area) | $(ratio "$office_fps" "$bare_office_fps") | - | - |
| software-rendered frames per second, menu at 1280x720 | $menu_fps fps ($menu_quads quads, $menu_redrawn % of the screen redrawn a frame) | $bare_menu_fps fps (same quads and area) | $(ratio "$menu_fps" "$bare_menu_fps") | - | - |
| a frame drawn whole, office at 1280x720 (as after a resize) | $whole_fps fps ($whole_quads quads) | $bare_whole_fps fps (same quads and area, every frame) | $(ratio "$whole_fps" "$bare_whole_fps") | 0.8 times the floor or more, above 120 fps | $(both "$(verdict "$(ratio "$whole_fps" "$bare_whole_fps")" 0.8 ">=")" "$(verdict "$whole_fps" 120 ">")") |
| a frame drawn whole, a window opened over the office: the slowest of $windows_seen ($slow_window) | $slow_fps fps ($slow_quads quads) | $slow_floor fps (same quads and area) | $slow_ratio | 0.8 times the floor or more, above 120 fps | $(both "$(verdict "$slow_ratio" 0.8 ">=")" "$(verdict "$slow_fps" 120 ">")") |
| a frame drawn whole, a window opened over the office: the least share of its floor ($least_window) | $least_fps fps ($least_quads quads) | $least_floor fps (same quads and area) | $least_ratio | 0.8 times the floor or more, above 120 fps | $(both "$(verdict "$least_ratio" 0.8 ">=")" "$(verdict "$least_fps" 120 ">")") |
| a durable save of the whole career's game (write, flush, rename, backup; median of 50) | $durable_us µs ($save_bytes bytes) | $flushed_us µs (a bare flushed write of the same bytes); $atomic_us µs (flushed write, rename, folder flushed) | $(ratio "$durable_us" "$flushed_us") | within 1.2 times the bare flushed write | $(verdict "$(ratio "$durable_us" "$flushed_us")" 1.2 "<=") |
| resident memory at the peak over $career_kind, a frame of each game second drawn, then every window opened ($all_windows) | $(mb "$all_peak") MB ($(mb "$career_peak") MB before the windows) | $(mb "$bare_rss") MB (bare window) | $(ratio "$all_peak" "$bare_rss") | under 60 MB | $(verdict "$(mb "$all_peak")" 60 "<") |
| headless time of $career_kind | $career_s s (${career_days:-?} game days) | $rules_s s (the same days on the rules alone, tools/career) | $(ratio "$career_s" "$rules_s") | under a minute | $(verdict "$career_s" 60 "<") |
| save serialisation and Base64 of a late game (median) | $save_us µs | $dom_us µs (nlohmann::json DOM dump) | $(ratio "$save_us" "$dom_us") | faster than the DOM | $(verdict "$(ratio "$save_us" "$dom_us")" 1 "<") |
| headless game seconds per wall second, office, step 1/60 s | $headless | $headless_empty (an empty scene) | $(ratio "$headless" "$headless_empty") | 1000 or more | $(verdict "$headless" 1000 ">=") |
| headless game seconds per wall second, office, step 1 s | $headless_1s | $headless_empty_1s (an empty scene) | $(ratio "$headless_1s" "$headless_empty_1s") | 1000 or more | $(verdict "$headless_1s" 1000 ">=") |
EOF2
  echo
  if [ -n "$pending_office" ]; then
    echo "$pending_office"
    echo
  fi
  cat << 'EOF2'
How each figure is taken:

- Launch: the time from starting the program to its log line "First frame presented", read
  from its output as it comes; the game starts on a data folder a previous run left (a normal
  start, not the first), the bare program opens its window and presents one cleared frame.
- Memory in play: `perf_probe memory GameScene 240`, the whole game (loader, menu, game
  scene) headless for 240 game seconds, a whole game day with every sky it has, each frame
  laid out and drawn by the software renderer into a 1280x720 surface; its VmRSS at the end
  and its peak (VmHWM). The windowed menu and the bare window are sampled four
  seconds after they start.
- Idle CPU: user and system time of the process over ten seconds, from the fourth second on,
  with the window showing the menu untouched; the game skips drawing an unchanged frame. CPU
  in play is taken the same way from the sixth second on, the game started in the office on
  a saved game past the tutorial (tests/scenarios/tutorial_done_restart.data).
- Software rendering: `perf_probe render SCENE 5` runs the game's update, layout and drawing
  for each frame as fast as they go; the quads are the sprites and the glyphs of one frame,
  their area the pixels they cover on the screen. The game's renderer draws again only the
  parts of the screen that changed since the last frame (the share is in the table); the
  baseline `bare_sdl quads N AREA 5` draws as many blended textured quads of equal size,
  covering the same area, every frame, with the same renderer.
- Frames drawn whole: `perf_probe whole GameScene 5 [WINDOW] --save ...` on the saved game past
  the tutorial, the renderer told before every frame that its last frame is gone (as after a
  resize, or the frame a window opens in), so each frame draws all of the screen; every window
  of the game scene as the soak counts them (`perf_probe list-windows`, app/monkey.h's
  `WindowsOf`: the closable windows, the canvas's objects the scene starts hidden, their pages)
  is opened alone over the office and measured for 1.5 s.
  The floor is `bare_sdl quads` with the same quads and area. Frame rates here and in the
  rendering rows count frames per second of the processor time the drawing thread used, so
  that other work on the machine does not show in them.
- Durable save: `perf_probe save FILE FOLDER 50`, the game's `WriteFileAtomically` (temporary
  file, flushed, the old file kept as ".bak", renamed over, the folder flushed) of the whole
  career's last save against an `open`, `write`, `fsync` of the same bytes in the same folder
  (in the build folder, on the disk), taken in turns; and the least an atomic, durable
  replacement needs (flushed write to a temporary file, rename, folder flushed).
- The whole career: the scripts played headless one after the other through one data folder
  (`gigsmith --headless --script FILE --data-dir DIR --seed 1` with each script's ".args");
  the floor plays as many game days on the rules alone (`tools/career`, no scenes). Its memory:
  `perf_probe career DIR 1 SCRIPTS...` plays the same scripts in one process with a frame drawn
  each game second (and at each screenshot), then starts the game on the last save and opens
  every window of the menu and of the game scene (the soak's list) in turn, each for a second
  of frames, every frame drawn; the figure is the process's VmHWM.
- Save serialisation: `bench_state_bench`, the medians of nine repetitions.
- Headless speed: `perf_probe headless SCENE 5 [STEP]`, frames of the default step (the one
  the runner uses unless given `--dt`) or of one second, as fast as they go.
EOF2
} > "$figures"

begin='<!-- figures: written by tools/quality/perf_report.sh -->'
end='<!-- end of figures -->'
if [ -f "$report" ] && grep -qF "$begin" "$report" && grep -qF "$end" "$report"; then
  awk -v begin="$begin" -v end="$end" -v figures="$figures" '
    $0 == begin { print; while ((getline line < figures) > 0) print line; skipping = 1; next }
    $0 == end { skipping = 0 }
    !skipping { print }' "$report" > "$work/report.md"
else
  { echo "# Performance"; echo; echo "$begin"; cat "$figures"; echo "$end"; } > "$work/report.md"
fi
cp "$work/report.md" "$report"
echo "perf: report written to $report"
cat "$figures"
