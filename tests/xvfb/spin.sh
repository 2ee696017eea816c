#!/usr/bin/env bash
# A spin as the player sees it: Start takes a play, the reels run blurred,
# then each stops on still cells of three neighbouring strip positions.
source "$(dirname "$0")/lib.sh"

xv_start_x 1024 768
xv_start_wm
xv_launch
id=$(xv_wait_window "Zestoria!" 15)
xv_client_origin "$id"
cut_cells
x xdotool mousemove 0 0
sleep 0.2
grab before
crop before 272 32 57 49 goes-before

click_at 384 432
# Screenshots as fast as they come while the reels run; looked at later.
for i in $(seq -w 1 30); do
  grab "during-$i"
done

# After the spin every reel stands still; wait for that. The plays left
# change with Start, so a still screen from before it does not count.
settled() {
  grab after
  crop after 272 32 57 49 goes-after
  same goes-before goes-after && return 1
  local reel
  for reel in 0 1 2; do
    [ -n "$(reel_position after "$reel" still)" ] || return 1
  done
}
poll 10 settled || { keep after; fail "the plays left did not change, or the reels did not come to rest on still cells"; }
keep after

for reel in 0 1 2; do
  log "reel $((reel + 1)) shows the symbols of position $(reel_position after "$reel" still)"
done

# The last reel runs longest; some screenshot must show it blurred, on
# three neighbouring positions of the strip.
blurred=
for f in "$XV_TMP"/during-*.xwd; do
  name=$(basename "$f" .xwd)
  p=$(reel_position "$name" 2 blur)
  if [ -n "$p" ]; then
    blurred=$name
    log "$name shows reel 3 blurred at position $p"
    break
  fi
done
[ -n "$blurred" ] || { keep during-01; keep during-10; fail "no screenshot during the spin shows blurred cells"; }
log "ok"
