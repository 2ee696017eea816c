# Helpers for the real-window tests: an X server of our own, an optional
# window manager, finding windows, screenshots and picture comparison.
# Source it from a test script; every wait here is bounded and every
# process started here is ended when the script exits.
#
# Inputs from the environment (CMake sets them):
#   ZESTORIA      the program to test
#   ASSETS        the folder of the committed pictures
#   XV_ARTIFACTS  where screenshots are kept when a test fails (optional)
#   XV_LIMIT      seconds after which the script stops itself (default 50)

set -euo pipefail

XV_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
XV_TMP=$(mktemp -d "${TMPDIR:-/tmp}/zestoria-x.XXXXXX")
XV_XVFB_PID=
XV_WM_PID=
XV_WATCHDOG_PID=
APP_PID=
APP_RC=
XV_WM=0

# The game window's client area, below its menu bar.
CLIENT_W=436
CLIENT_H=463

export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
export HOME="$XV_TMP/home"
export XDG_CONFIG_HOME="$XV_TMP/config" XDG_CACHE_HOME="$XV_TMP/cache"
export XDG_DATA_HOME="$XV_TMP/data" XDG_RUNTIME_DIR="$XV_TMP/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

log() { echo "# $*"; }

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Ends a process we started: TERM, a short grace, then KILL.
xv_end() {
  local pid=$1 i
  [ -n "$pid" ] || return 0
  kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null || true; return 0; }
  kill -TERM "$pid" 2>/dev/null || true
  for i in $(seq 30); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

xv_cleanup() {
  local rc=$?
  trap - EXIT
  if [ "$rc" != 0 ] && [ -n "${XV_ARTIFACTS:-}" ]; then
    mkdir -p "$XV_ARTIFACTS"
    find "$XV_TMP" -maxdepth 1 \( -name '*.png' -o -name '*.log' \) ! -name 'cell-*' \
      -exec cp -f {} "$XV_ARTIFACTS"/ \; 2>/dev/null || true
    echo "# screenshots and logs kept in $XV_ARTIFACTS" >&2
  fi
  if [ "$rc" != 0 ] && [ -s "$XV_TMP/app.log" ]; then
    echo "# program output:" >&2
    tail -n 30 "$XV_TMP/app.log" >&2 || true
  fi
  xv_end "$APP_PID"
  xv_end "$XV_WM_PID"
  xv_end "$XV_XVFB_PID"
  xv_end "$XV_WATCHDOG_PID"
  rm -rf "$XV_TMP"
  exit "$rc"
}
trap xv_cleanup EXIT
trap 'echo "FAIL: stopped by a signal" >&2; exit 143' TERM INT HUP

# A test that runs too long stops itself, so the cleanup above still runs.
(
  trap 'kill "$nap" 2>/dev/null; exit 0' TERM
  sleep "${XV_LIMIT:-50}" >/dev/null 2>&1 &
  nap=$!
  wait "$nap"
  echo "FAIL: the test took more than ${XV_LIMIT:-50} s" >&2
  kill -TERM $$ 2>/dev/null
) &
XV_WATCHDOG_PID=$!

# Runs an X tool with a time limit, since some of them wait for events that
# may never come.
x() {
  local rc=0
  timeout 10 "$@" || rc=$?
  [ "$rc" != 124 ] || echo "FAIL: this took more than 10 s: $*" >&2
  return "$rc"
}

# Calls "$@" every 0.05 s until it succeeds or SECONDS pass; returns 1 then.
poll() {
  local seconds=$1 n
  shift
  n=$(awk -v s="$seconds" 'BEGIN { print int(s * 20) + 1 }')
  while [ "$n" -gt 0 ]; do
    "$@" && return 0
    sleep 0.05
    n=$((n - 1))
  done
  return 1
}

# Starts an X server with one screen of WIDTH x HEIGHT on a free display.
xv_start_x() {
  local w=$1 h=$2
  : >"$XV_TMP/display"
  Xvfb -displayfd 3 -screen 0 "${w}x${h}x24" -dpi 96 -nolisten tcp -noreset \
    3>"$XV_TMP/display" >"$XV_TMP/xvfb.log" 2>&1 &
  XV_XVFB_PID=$!
  poll 10 grep -q '[0-9]' "$XV_TMP/display" || fail "Xvfb did not start"
  export DISPLAY=":$(tr -dc 0-9 <"$XV_TMP/display")"
  poll 5 xdpyinfo -display "$DISPLAY" >/dev/null 2>&1 || fail "no X server on $DISPLAY"
  log "X server $DISPLAY, screen ${w}x${h}"
}

# Starts openbox, so windows get frames, focus and close requests. A new
# window that does not place itself goes to 97,61: a place that neither the
# corner nor the centre of any screen size we use can be confused with.
WM_PLACE_X=97
WM_PLACE_Y=61
xv_start_wm() {
  openbox --config-file "$XV_HERE/openbox.xml" --sm-disable >"$XV_TMP/wm.log" 2>&1 &
  XV_WM_PID=$!
  poll 10 wm_ready || fail "openbox did not start"
  XV_WM=1
  log "openbox running"
}
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Starts the program with ARGS, its output in app.log.
xv_launch() {
  "${ZESTORIA:?}" "$@" >"$XV_TMP/app.log" 2>&1 &
  APP_PID=$!
  log "started $ZESTORIA (pid $APP_PID)"
}

app_alive() { kill -0 "$APP_PID" 2>/dev/null; }

# Waits up to SECONDS for the program to end; sets APP_RC, or fails.
xv_wait_exit() {
  local seconds=$1
  poll "$seconds" eval '! app_alive' || fail "the program is still running after $seconds s"
  APP_RC=0
  wait "$APP_PID" || APP_RC=$?
  APP_PID=
  log "the program ended with code $APP_RC"
}

# Visible windows whose title is exactly TITLE.
find_window() {
  local re
  re=$(printf '%s' "$1" | sed 's/[][\.*^$?+(){}|]/\\&/g')
  x xdotool search --onlyvisible --name "^${re}\$" 2>/dev/null | head -n 1
}

# Prints the id of the visible window titled TITLE, waiting up to SECONDS.
xv_wait_window() {
  local title=$1 seconds=${2:-15} id n
  n=$((seconds * 10))
  while [ "$n" -gt 0 ]; do
    id=$(find_window "$title")
    if [ -n "$id" ]; then
      # A new window may still be reaching its final place.
      sleep 0.3
      echo "$id"
      return 0
    fi
    if [ -n "$APP_PID" ] && ! app_alive; then
      fail "the program ended before a window \"$title\" appeared"
    fi
    sleep 0.1
    n=$((n - 1))
  done
  fail "no window \"$title\" within $seconds s"
}

window_shown() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }

# Waits up to SECONDS for window ID to be gone from the screen.
xv_wait_gone() {
  local id=$1 seconds=$2
  poll "$seconds" eval "! window_shown $id" || fail "window $id is still shown after $seconds s"
}

# "x y w h" of a window's inside, from the screen's top-left corner.
xv_geometry() {
  x xwininfo -id "$1" | awk '
    /Absolute upper-left X:/ { x = $4 }
    /Absolute upper-left Y:/ { y = $4 }
    /^ *Width:/ { w = $2 }
    /^ *Height:/ { h = $2 }
    END { print x, y, w, h }'
}

# The top-level window that holds ID: its frame under a window manager,
# itself without one.
xv_outer() {
  local id=$1 parent root i
  for i in $(seq 10); do
    read -r parent root < <(x xwininfo -tree -id "$id" | awk '
      /Root window id:/ { r = $4 }
      /Parent window id:/ { p = $4 }
      END { print p, r }')
    if [ "$parent" = "$root" ]; then
      echo "$id"
      return 0
    fi
    id=$parent
  done
  fail "no top-level window above $1"
}

# Sets CX, CY to the screen place of the game window's client area: the
# window's inside less the menu bar above it.
xv_client_origin() {
  local gx gy gw gh
  read -r gx gy gw gh < <(xv_geometry "$1")
  [ "$gw" = "$CLIENT_W" ] || fail "the game window is $gw pixels wide, not $CLIENT_W"
  [ "$gh" -gt "$CLIENT_H" ] || fail "the game window is $gh pixels high, no room for a menu bar"
  CX=$gx
  CY=$((gy + gh - CLIENT_H))
}

# Brings window ID to the keyboard.
xv_focus() {
  if [ "$XV_WM" = 1 ]; then
    x xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
  fi
  x xdotool windowfocus --sync "$1" >/dev/null 2>&1 || true
}

# Keys to whatever window has the focus.
keys() { x xdotool key --delay 60 "$@"; }

# Moves the pointer to X, Y of the screen. (xdotool's own --sync waits
# for ever when the pointer is there already.)
pointer_at() { [[ "$(x xdotool getmouselocation)" == "x:$1 y:$2 "* ]]; }
move_to() {
  x xdotool mousemove "$1" "$2"
  poll 2 pointer_at "$1" "$2" || fail "the pointer did not move to $1,$2"
}

# Clicks at X, Y of the client area.
click_at() {
  move_to $((CX + $1)) $((CY + $2))
  x xdotool click 1
}

# Saves the whole screen as NAME.xwd in the work folder (fast; convert later).
grab() { x xwd -root -silent >"$XV_TMP/$1.xwd"; }

# Crops W x H at X, Y of the client area from grab NAME into picture OUT.
crop() {
  local name=$1 px=$2 py=$3 w=$4 h=$5 out=$6
  convert "xwd:$XV_TMP/$name.xwd" -crop "${w}x${h}+$((CX + px))+$((CY + py))" +repage \
    -alpha off "png:$XV_TMP/$out.png"
}

# Keeps grab NAME as a picture, so a failure leaves it to look at.
keep() { convert "xwd:$XV_TMP/$1.xwd" "png:$XV_TMP/$1.png"; }

# Crops W x H at X, Y of a committed picture into picture OUT.
asset_crop() {
  local file=$1 px=$2 py=$3 w=$4 h=$5 out=$6
  convert "${ASSETS:?}/$file" -crop "${w}x${h}+${px}+${py}" +repage -alpha off "png:$XV_TMP/$out.png"
}

# True when pictures A and B in the work folder are equal pixel for pixel.
same() {
  local ae
  ae=$(compare -metric AE "$XV_TMP/$1.png" "$XV_TMP/$2.png" null: 2>&1) || true
  [ "$ae" = 0 ]
}

# One reel window: symbol cells are 57 x 57, but the windows of a reel share
# the pixel row between two rows and either may be drawn on top, so each
# comparison leaves out the shared rows.
REEL_X=(120 192 264)
ROW_Y=(128 184 240)
ROW_SKIP_TOP=(0 1 1)
ROW_SKIP_BOTTOM=(1 1 0)
STILL_SHEETS=(topper normal bottom)
BLUR_SHEETS=(topper_s normal_s bottom_s)

# Cuts every cell of every sheet once, trimmed as its row's window is.
cut_cells() {
  local row sheet cell
  for row in 0 1 2; do
    for sheet in "${STILL_SHEETS[$row]}" "${BLUR_SHEETS[$row]}"; do
      for cell in 0 1 2 3; do
        asset_crop "$sheet.png" $(((cell % 2) * 57)) \
          $(((cell / 2) * 57 + ROW_SKIP_TOP[row])) 57 \
          $((57 - ROW_SKIP_TOP[row] - ROW_SKIP_BOTTOM[row])) "cell-$sheet-$cell"
      done
    done
  done
}

# Crops reel REEL (0-2), row ROW (0-2) of grab NAME into picture OUT.
crop_reel() {
  local name=$1 reel=$2 row=$3 out=$4
  crop "$name" "${REEL_X[$reel]}" $((ROW_Y[row] + ROW_SKIP_TOP[row])) 57 \
    $((57 - ROW_SKIP_TOP[row] - ROW_SKIP_BOTTOM[row])) "$out"
}

# Prints the symbol code (0-3) whose cell of SHEET equals picture PIC, or
# nothing when none does.
which_cell() {
  local pic=$1 sheet=$2 cell
  for cell in 0 1 2 3; do
    if same "$pic" "cell-$sheet-$cell"; then
      echo "$cell"
      return 0
    fi
  done
}

# The reel strip, position 1 first.
STRIP=3102100100100121

# Prints the first strip position whose three symbols reel REEL (0-2) of
# grab NAME shows, in the still or the blurred cells (KIND still or blur);
# prints nothing when the reel shows no such three cells.
reel_position() {
  local name=$1 reel=$2 kind=$3 row codes="" code p top bottom
  local -n sheets=STILL_SHEETS
  [ "$kind" = blur ] && local -n sheets=BLUR_SHEETS
  for row in 0 1 2; do
    crop_reel "$name" "$reel" "$row" "probe"
    code=$(which_cell probe "${sheets[$row]}")
    [ -n "$code" ] || return 0
    codes+=$code
  done
  for p in $(seq 1 16); do
    top=$(((p + 14) % 16))
    bottom=$((p % 16))
    if [ "${STRIP:$top:1}${STRIP:$((p - 1)):1}${STRIP:$bottom:1}" = "$codes" ]; then
      echo "$p"
      return 0
    fi
  done
}

# The exit question BOX answered No with Enter (its default): the game GAME stays.
answer_no() {
  local box=$1 game=$2
  xv_focus "$box"
  keys Return
  xv_wait_gone "$box" 10
  sleep 0.5
  app_alive || fail "the program ended on No"
  window_shown "$game" || fail "the game window went away on No"
}

# The exit question BOX answered Yes: the program must end with code 0.
answer_yes() {
  xv_focus "$1"
  keys y
  xv_wait_exit 10
  [ "$APP_RC" = 0 ] || fail "the program ended with code $APP_RC after Yes"
}
