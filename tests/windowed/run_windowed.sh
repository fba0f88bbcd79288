#!/bin/bash
# Plays a scenario script in the game's real SDL window (X11) on a private Xvfb display:
# the program must exit 0 and leave the screenshot the script takes at its end.
#
#   run_windowed.sh GAME SCRIPT SCREENSHOT [openbox]
#
# With "openbox" the display gets Debian's openbox as its window manager (fullscreen needs one).
# Exits 77 (a skipped test) when Xvfb (or the asked window manager) is not installed. Each run takes the first free display
# number from one derived from its process id, so parallel runs do not meet; the display, its
# authority file and the run's folder go away however the run ends.
set -u

game=$1
script=$2
screenshot=$3
wm=${4:-}

if ! command -v Xvfb > /dev/null; then
  echo "Xvfb is not installed: the windowed run is skipped (tools/bootstrap.sh installs xvfb)"
  exit 77
fi

if [ -n "$wm" ] && ! command -v "$wm" > /dev/null; then
  echo "$wm is not installed: the windowed run is skipped (tools/bootstrap.sh installs it)"
  exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/gigsmith-windowed.XXXXXX")
xvfb_pid=
game_pid=
wm_pid=
cleanup() {
  if [ -n "$wm_pid" ]; then
    kill "$wm_pid" 2> /dev/null
    wait "$wm_pid" 2> /dev/null
  fi
  if [ -n "$game_pid" ]; then
    kill "$game_pid" 2> /dev/null
    wait "$game_pid" 2> /dev/null
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2> /dev/null
    wait "$xvfb_pid" 2> /dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A private cookie when xauth is there; without it the display takes local clients only.
export XAUTHORITY=$work/Xauthority
: > "$XAUTHORITY"
auth_args=()
if command -v xauth > /dev/null; then
  auth_args=(-auth "$XAUTHORITY")
fi

start_display() {  # number: starts Xvfb on :number; fails when the number is taken
  local n=$1
  if command -v xauth > /dev/null; then
    local cookie
    cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    xauth -f "$XAUTHORITY" add ":$n" . "$cookie" 2> /dev/null || return 1
  fi
  Xvfb ":$n" -screen 0 1600x900x24 -nolisten tcp "${auth_args[@]}" > "$work/xvfb-$n.log" 2>&1 &
  xvfb_pid=$!
  # Ready once its socket is there; on a loaded machine that may take a while.
  for _ in $(seq 1 600); do
    if ! kill -0 "$xvfb_pid" 2> /dev/null; then
      wait "$xvfb_pid" 2> /dev/null
      xvfb_pid=
      return 1
    fi
    [ -S "/tmp/.X11-unix/X$n" ] && return 0
    sleep 0.1
  done
  kill "$xvfb_pid" 2> /dev/null
  wait "$xvfb_pid" 2> /dev/null
  xvfb_pid=
  return 1
}

base=$((200 + $$ % 700))
display=
for offset in $(seq 0 99); do
  n=$((base + offset))
  [ -e "/tmp/.X$n-lock" ] && continue
  if start_display "$n"; then
    display=$n
    break
  fi
done
if [ -z "$display" ]; then
  echo "no free X display for Xvfb from :$base on"
  cat "$work"/xvfb-*.log 2> /dev/null | tail -n 20
  exit 1
fi
echo "Xvfb on :$display"
if [ -n "$wm" ]; then
  DISPLAY=:$display "$wm" > "$work/wm.log" 2>&1 &
  wm_pid=$!
  # Give it a moment to take the display; the script waits for the window's size anyway.
  sleep 1
fi

# The script writes its screenshots into the working folder: this run's own.
mkdir -p "$work/data" "$work/shots"
cd "$work/shots" || exit 1
# Leak checking stays with the headless tests: in a window, the system's libraries that SDL
# starts (D-Bus, and X11 modules it loads and unloads) keep allocations for the life of the
# process, which a sanitized build would report as the game's own.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# In the background, so that a signal to this script is handled at once, not after the game.
DISPLAY=:$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  timeout --kill-after=30 900 "$game" --script "$script" --windowed --data-dir "$work/data" --seed 1 &
game_pid=$!
wait "$game_pid"
rc=$?
game_pid=
if [ $rc -ne 0 ]; then
  echo "the windowed run failed (exit $rc)"
  exit 1
fi
if [ ! -s "$screenshot" ] || [ "$(head -c 8 "$screenshot" | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ]; then
  echo "the windowed run wrote no screenshot $screenshot"
  ls -l
  exit 1
fi
# Proof that the run was windowed: the window remembered its size when it closed.
if ! grep -q '^window_width' "$work/data/prefs.txt" 2> /dev/null; then
  echo "the run left no window size behind: was it windowed?"
  exit 1
fi
echo "windowed run passed: $screenshot written"
