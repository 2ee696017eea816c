#!/usr/bin/env bash
# Where the game window opens, by the width of the screen, under a window
# manager so the window has a frame: usage placement.sh WIDTH HEIGHT.
source "$(dirname "$0")/lib.sh"

W=$1
H=$2
xv_start_x "$W" "$H"
xv_start_wm
xv_launch

refused() {
  local box
  box=$(xv_wait_window "Resolution error" 15)
  # The box must be the only thing that appears.
  [ -z "$(find_window "Zestoria!")" ] || fail "the game window is shown beside the error box"
  xv_focus "$box"
  keys Return
  xv_wait_exit 10
  [ "$APP_RC" -lt 128 ] || fail "the program died from signal $((APP_RC - 128))"
  [ -z "$(find_window "Zestoria!")" ] || fail "the game window appeared"
}

# Sets OX OY OW OH to the frame's outer place and size.
outer_place() {
  local id
  id=$(xv_wait_window "Zestoria!" 15)
  read -r OX OY OW OH < <(xv_geometry "$(xv_outer "$id")")
  log "outer frame at $OX,$OY size ${OW}x$OH"
  [ "$OW" -gt "$CLIENT_W" ] || fail "the window has no frame"
}

within_a_pixel() { [ "$(awk -v a="$1" -v b="$2" 'BEGIN { d = a - b; print (d <= 1 && d >= -1) }')" = 1 ]; }

case $W in
640)
  refused
  ;;
800)
  outer_place
  [ "$OX,$OY" = "0,0" ] || fail "outer top-left corner at $OX,$OY, not 0,0"
  ;;
1000 | 832 | 720 | 1023)
  # Not moved: the window manager's own place for a new window.
  outer_place
  [ "$OX,$OY" = "$WM_PLACE_X,$WM_PLACE_Y" ] ||
    fail "outer top-left corner at $OX,$OY, not the window manager's $WM_PLACE_X,$WM_PLACE_Y"
  ;;
*)
  outer_place
  want_x=$(awk -v s="$W" -v o="$OW" 'BEGIN { print (s - o) / 2 }')
  want_y=$(awk -v s="$H" -v o="$OH" 'BEGIN { print (s - o) / 2 }')
  within_a_pixel "$OX" "$want_x" && within_a_pixel "$OY" "$want_y" ||
    fail "outer top-left corner at $OX,$OY, the centre needs $want_x,$want_y"
  ;;
esac
log "ok"
