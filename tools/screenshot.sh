#!/usr/bin/env bash
# Screenshot of the game window at start-up, on a private 1024 x 768 X server:
#   tools/screenshot.sh [OUT.png] [PROGRAM]
out=$(realpath -m "${1:-zestoria.png}")
export ZESTORIA=$(realpath "${2:-build/zestoria}")
source "$(dirname "$0")/../tests/xvfb/lib.sh"

xv_start_x 1024 768
xv_start_wm
xv_launch
id=$(xv_wait_window "Zestoria!" 15)
x xdotool mousemove 0 0
sleep 0.3
outer=$(xv_outer "$id")
read -r gx gy gw gh < <(xv_geometry "$outer")
grab shot
convert "xwd:$XV_TMP/shot.xwd" -crop "${gw}x${gh}+${gx}+${gy}" +repage "png:$out"
log "wrote $out"
