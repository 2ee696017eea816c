#!/usr/bin/env bash
# The game window as the player first sees it: each reel shows X, the
# jackpot star and X in still cells, the coin slot rests, and the cabinet
# picture lies at the client area's top-left corner.
source "$(dirname "$0")/lib.sh"

xv_start_x 1024 768
xv_start_wm
xv_launch
id=$(xv_wait_window "Zestoria!" 15)
xv_client_origin "$id"
# Move the pointer away so that nothing is drawn hovered.
x xdotool mousemove 0 0
sleep 0.2
grab start
keep start
cut_cells

# Top window position 16 (X), win line position 1 (star), bottom position 2 (X).
want=(1 3 1)
for reel in 0 1 2; do
  for row in 0 1 2; do
    crop_reel start "$reel" "$row" "r$reel$row"
    sheet=${STILL_SHEETS[$row]}
    same "r$reel$row" "cell-$sheet-${want[$row]}" ||
      fail "reel $((reel + 1)) row $((row + 1)) is not cell ${want[$row]} of $sheet (shows cell '$(which_cell "r$reel$row" "$sheet")')"
  done
done

crop start 336 0 99 95 slot
asset_crop slot_rest.png 0 0 99 95 slot-rest
same slot slot-rest || fail "the coin slot does not show its resting picture"

# The pay table: a part of the cabinet with no control over it.
crop start 20 300 386 100 paytable
asset_crop cabinet.png 20 300 386 100 cabinet-paytable
same paytable cabinet-paytable || fail "the cabinet picture is not at the client area's top-left corner"
log "ok"
