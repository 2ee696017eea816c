#!/usr/bin/env bash
# Game, Exit from the keyboard asks "Exit?": Enter answers No (the default)
# and the game stays; Yes ends the program with code 0.
source "$(dirname "$0")/lib.sh"

xv_start_x 1024 768
xv_start_wm
xv_launch
game=$(xv_wait_window "Zestoria!" 15)

ask_exit() {
  xv_focus "$game"
  keys alt+g
  sleep 0.3
  keys x
  xv_wait_window "Exit?" 10
}

box=$(ask_exit)
answer_no "$box" "$game"

box=$(ask_exit)
answer_yes "$box"
log "ok"
