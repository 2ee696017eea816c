#!/usr/bin/env bash
# The coin slot: pressing shows the press picture for as long as the button
# is held, letting go shows the release picture, and shortly after the slot
# rests again, pixel for pixel as at start-up.
source "$(dirname "$0")/lib.sh"

xv_start_x 1024 768
xv_start_wm
xv_launch
id=$(xv_wait_window "Zestoria!" 15)
xv_client_origin "$id"
asset_crop slot_press.png 0 0 99 95 want-press
asset_crop slot_release.png 0 0 99 95 want-release

move_to $((CX + 385)) $((CY + 47))
sleep 0.2
grab rest
crop rest 336 0 99 95 slot-rest

slot_shows() {
  grab now
  crop now 336 0 99 95 slot-now
  same slot-now "$1"
}

# The release picture lasts a single tick of the slot's timer; a screenshot
# may miss it when the machine is busy, so a press is tried a few times.
caught=
for attempt in 1 2 3; do
  x xdotool mousedown 1
  poll 5 slot_shows want-press || { keep now; fail "the slot does not show the press picture while pressed"; }
  sleep 0.3
  slot_shows want-press || { keep now; fail "the press picture went away while the button was held"; }

  x xdotool mouseup 1
  for i in $(seq -w 1 20); do
    grab "up-$i"
  done
  # Then the resting picture, for good.
  poll 5 slot_shows slot-rest || { keep now; fail "the slot did not come back to its resting picture"; }

  seen_release=
  for f in "$XV_TMP"/up-*.xwd; do
    crop "$(basename "$f" .xwd)" 336 0 99 95 slot-up
    if same slot-up want-release; then
      seen_release=1
    elif [ -n "$seen_release" ] && same slot-up slot-rest; then
      caught=1
      break
    fi
  done
  [ -n "$caught" ] && break
  log "attempt $attempt: no screenshot caught the release picture before the rest"
done
[ -n "$caught" ] || fail "the release picture never showed between the press and the rest"
log "ok"
