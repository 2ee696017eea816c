#!/usr/bin/env bash
# Random play in the real window for a bounded time: clicks on every control,
# menu mnemonics, Tab, Space, Enter, Escape and presses on the coin slot.
# The exit question is answered No and other dialogs are dismissed with
# Escape as they appear. Afterwards the program must still be alive, still
# answer Start, and end with code 0 through Game, Exit, Yes.
#
# ZESTORIA_MONKEY_SECONDS  how long to play (default 55)
# ZESTORIA_MONKEY_SEED     the seed of the random choices (default: new)
MONKEY_SECONDS=${ZESTORIA_MONKEY_SECONDS:-55}
XV_LIMIT=$((MONKEY_SECONDS + 40))
source "$(dirname "$0")/lib.sh"

SEED=${ZESTORIA_MONKEY_SEED:-$(od -An -N2 -tu2 /dev/urandom | tr -d ' ')}
RANDOM=$SEED
echo "# monkey seed $SEED (ZESTORIA_MONKEY_SEED=$SEED repeats the choices), $MONKEY_SECONDS s"

xv_start_x 1024 768
xv_start_wm
xv_launch
game=$(xv_wait_window "Zestoria!" 15)
xv_client_origin "$game"

# The middle of every control, by client-area place.
PLACES=(
  "64 432"   # cancel
  "144 432"  # hold01
  "224 432"  # hold02
  "304 432"  # hold03
  "384 432"  # Start
  "385 47"   # slot
  "212 60"   # stats
  "300 56"   # goes
  "385 131"  # nudge lamp 3
  "391 181"  # nudge lamp 2
  "389 231"  # nudge lamp 1
  "384 275"  # nudge sign
  "148 156" "220 156" "292 156"  # reels, top row
  "148 212" "220 212" "292 212"  # win line
  "148 268" "220 268" "292 268"  # bottom row
  "200 350"  # pay table
)
MENU_KEYS=(n s l x)
KEYS=(Tab space Return Escape alt+a)

pick() { # ARRAY-NAME: prints one element at random
  local -n arr=$1
  echo "${arr[RANDOM % ${#arr[@]}]}"
}

# Every visible window of the program that is not the game window.
others() {
  x xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | grep -vx "$game" || true
}

title_of() { x xdotool getwindowname "$1" 2>/dev/null || true; }

# Answers the exit question No and sends Escape to anything else the program
# shows (menus, file dialogs, message boxes); the About window gets Escape
# too, which its OK button does not need to see.
dismiss() {
  local id title round
  for round in 1 2 3 4 5; do
    local found=0
    for id in $(others); do
      title=$(title_of "$id")
      case $title in
      "About Zestoria!")
        continue
        ;;
      "Exit?")
        xv_focus "$id"
        keys Return
        ;;
      *)
        xv_focus "$id"
        keys Escape
        ;;
      esac
      log "dismissed \"$title\""
      found=1
    done
    [ "$found" = 0 ] && return 0
    sleep 0.2
  done
}

app_alive_or_fail() {
  app_alive || fail "the program ended during random play (seed $SEED)"
}

events=0
end=$((SECONDS + MONKEY_SECONDS))
while [ "$SECONDS" -lt "$end" ]; do
  app_alive_or_fail
  choice=$((RANDOM % 10))
  case $choice in
  0 | 1 | 2 | 3)
    read -r px py <<<"$(pick PLACES)"
    click_at "$px" "$py"
    ;;
  4)
    # A press on the coin slot with any button, held for a moment.
    button=$((RANDOM % 3 + 1))
    move_to $((CX + 385)) $((CY + 47))
    x xdotool mousedown "$button"
    sleep "0.$((RANDOM % 3))"
    x xdotool mouseup "$button"
    ;;
  5 | 6)
    xv_focus "$game"
    keys "$(pick KEYS)"
    ;;
  7)
    xv_focus "$game"
    keys alt+g
    sleep 0.2
    keys "$(pick MENU_KEYS)"
    sleep 0.3
    ;;
  8)
    # Start on its own, the most interesting click.
    click_at 384 432
    ;;
  9)
    sleep "0.$((RANDOM % 5))"
    ;;
  esac
  events=$((events + 1))
  dismiss
done
log "$events random events"

app_alive_or_fail
dismiss
about=$(find_window "About Zestoria!")
if [ -n "$about" ]; then
  xv_focus "$about"
  keys alt+o
  xv_wait_gone "$about" 5
fi

# Still answering: after a new game Start is enabled, and clicking it
# takes a play, which shows in the plays left.
xv_focus "$game"
keys alt+g
sleep 0.2
keys n
sleep 0.5
grab rested
crop rested 272 32 57 49 goes-before
click_at 384 432
goes_changed() {
  grab now
  crop now 272 32 57 49 goes-after
  ! same goes-before goes-after
}
poll 5 goes_changed || { keep rested; keep now; fail "Start did not take a play after a new game (seed $SEED)"; }

# And it still ends as it should.
xv_focus "$game"
keys alt+g
sleep 0.2
keys x
box=$(xv_wait_window "Exit?" 10)
xv_focus "$box"
keys y
xv_wait_exit 10
[ "$APP_RC" = 0 ] || fail "the program ended with code $APP_RC after Game, Exit, Yes (seed $SEED)"
log "ok"
