#!/usr/bin/env bash
# About beside the game: a window of its own (no owner that would keep it on top),
# its outer frame centred on the screen, shown again by About after a minimise that
# the window manager offers, and hidden by Enter on OK.
source "$(dirname "$0")/lib.sh"

xv_start_x 1024 768
xv_start_wm
xv_launch
game=$(xv_wait_window "Zestoria!" 15)

show_about() {
  xv_focus "$game"
  keys alt+a
  xv_wait_window "About Zestoria!" 10
}

about=$(show_about)
if x xprop -id "$about" WM_TRANSIENT_FOR | grep -q 'window id'; then
  fail "the About window belongs to another window"
fi
read -r OX OY OW OH < <(xv_geometry "$(xv_outer "$about")")
log "About frame at $OX,$OY size ${OW}x$OH"
[ "$OW" -gt 497 ] || fail "the About window has no frame"
cx=$(awk -v x="$OX" -v w="$OW" 'BEGIN { print x + w / 2 }')
cy=$(awk -v y="$OY" -v h="$OH" 'BEGIN { print y + h / 2 }')
[ "$(awk -v a="$cx" -v b="$cy" 'BEGIN { print (a >= 511 && a <= 513 && b >= 383 && b <= 385) }')" = 1 ] ||
  fail "the About frame's centre is $cx,$cy, not the screen's 512,384"

x xdotool windowminimize "$about" || true
sleep 0.5
about=$(show_about)
window_shown "$about" || fail "About did not bring the window back"

xv_focus "$about"
keys Return
xv_wait_gone "$about" 10
app_alive || fail "the program ended"
log "ok"
