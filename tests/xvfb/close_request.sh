#!/usr/bin/env bash
# A close request from the window manager asks "Exit?" as Game, Exit does:
# No keeps the game, Yes closes it and the program ends with code 0.
source "$(dirname "$0")/lib.sh"

xv_start_x 1024 768
xv_start_wm
xv_launch
game=$(xv_wait_window "Zestoria!" 15)

# The window manager's close request, as its close button sends it.
x wmctrl -i -c "$game"
box=$(xv_wait_window "Exit?" 10)
answer_no "$box" "$game"

# Alt+F4, the window manager's key for closing.
xv_focus "$game"
keys alt+F4
box=$(xv_wait_window "Exit?" 10)
answer_yes "$box"
log "ok"
