#!/usr/bin/env bash
# Runs every benchmark of a build folder and prints the figures side by side, with the
# ratios of the game against the floor the toolkit sets. The whole-process figures run on
# a private X server, started here and stopped on the way out.
set -euo pipefail
build=${1:-build}
runs=${RUNS:-15}
bench=$build/bench

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

echo "== The machine alone"
"$bench/machine_bench" --benchmark_min_time=0.2

# --- a private X server ------------------------------------------------------------------
xvfb_pid=
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
done
Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$n" QT_QPA_PLATFORM=xcb
for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start on :$n" >&2; exit 1; }

# --- one spin tick through the window against nine labels ----------------------------------
echo
echo "== A spin tick through the window against nine QLabel::setPixmap (X server :$n)"
csv=$("$bench/widget_bench" --benchmark_min_time=0.3 --benchmark_repetitions=7 \
      --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
      --benchmark_format=csv 2>/dev/null)
tick=$(echo "$csv" | awk -F, '$1 ~ /Form1SpinTick_median/ { print $3 }')
floor=$(echo "$csv" | awk -F, '$1 ~ /NineSetPixmapFloor_median/ { print $3 }')
printf "spin tick   %8.1f us (median of 7)\n" "$(awk -v t="$tick" 'BEGIN { print t / 1000 }')"
printf "floor       %8.1f us (median of 7)\n" "$(awk -v t="$floor" 'BEGIN { print t / 1000 }')"
spin_ratio=$(ratio "$tick" "$floor")

# --- start-up: launch to first painted frame ---------------------------------------------
# The game's start-up runs in form1_first_frame, which is main's body with a probe that
# ends the run at the first frame; the bare window has the game window's inner size.
first_frame_ms() {
    local t0 out
    t0=$(date +%s%N)
    out=$(timeout 20 "$@" 2>/dev/null)
    echo "$out" | awk -v t0="$t0" -F'[= ]' '/first_frame_ns/ { printf "%.3f\n", ($2 - t0) / 1e6 }'
}
size=$(timeout 20 "$bench/form1_first_frame" 2>/dev/null | sed -n 's/.*size=\([0-9]*\)x\([0-9]*\).*/\1 \2/p')
[ -n "$size" ] || { echo "form1_first_frame showed no frame" >&2; exit 1; }
read -r width height <<<"$size"
"$bench/bare_window" "$width" "$height" >/dev/null 2>&1 || true
game_ms=()
bare_ms=()
text_ms=()
for _ in $(seq "$runs"); do
    game_ms+=("$(first_frame_ms "$bench/form1_first_frame")")
    bare_ms+=("$(first_frame_ms "$bench/bare_window" "$width" "$height")")
    text_ms+=("$(first_frame_ms "$bench/bare_window" "$width" "$height" text)")
done
game_start=$(printf '%s\n' "${game_ms[@]}" | median)
bare_start=$(printf '%s\n' "${bare_ms[@]}" | median)
text_start=$(printf '%s\n' "${text_ms[@]}" | median)
echo
echo "== Start-up to first painted frame, ${width}x${height}, median of $runs"
echo "game window               $game_start ms"
echo "bare window               $bare_start ms"
echo "bare window, one text     $text_start ms"
start_ratio=$(ratio "$game_start" "$bare_start")

# --- peak memory at rest ---------------------------------------------------------------
# The shipped program itself, and the bare window, each left to rest for a second after
# its window is on the screen, then ended; /usr/bin/time reports the peak.
peak_kb() {
    local title=$1 log
    shift
    log=$(mktemp)
    /usr/bin/time -v -o "$log" "$@" >/dev/null 2>&1 &
    local timer=$!
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 && break
        sleep 0.1
    done
    sleep 1
    pkill -TERM -P "$timer" 2>/dev/null || true
    wait "$timer" 2>/dev/null || true
    awk -F': ' '/Maximum resident set size/ { print $2 }' "$log"
    rm -f "$log"
}
game_kb=()
bare_kb=()
text_kb=()
for _ in 1 2 3; do
    game_kb+=("$(peak_kb 'Zestoria!' "$build/zestoria")")
    bare_kb+=("$(peak_kb bare "$bench/bare_window" "$width" "$height" stay)")
    text_kb+=("$(peak_kb bare "$bench/bare_window" "$width" "$height" stay text)")
done
game_peak=$(printf '%s\n' "${game_kb[@]}" | median)
bare_peak=$(printf '%s\n' "${bare_kb[@]}" | median)
text_peak=$(printf '%s\n' "${text_kb[@]}" | median)
echo
echo "== Peak memory (max RSS), median of 3"
echo "game window               $game_peak kB"
echo "bare window               $bare_peak kB"
echo "bare window, one text     $text_peak kB"
mem_ratio=$(ratio "$game_peak" "$bare_peak")

# --- idle ----------------------------------------------------------------------------------
# Timer events at rest are counted by the idle tests; from outside, a program at rest
# makes no context switches.
idle=$(QT_QPA_PLATFORM=offscreen "$build/tests/perf/perf_tests" 2>&1 | tail -1)
"$build/zestoria" >/dev/null 2>&1 &
game=$!
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Zestoria!$' >/dev/null 2>&1 && break
    sleep 0.1
done
sleep 1
switches() { awk '/ctxt_switches/ { s += $2 } END { print s }' /proc/"$game"/task/*/status; }
before=$(switches)
sleep 3
after=$(switches)
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
echo
echo "== Idle"
echo "timer events at rest (idle tests): $idle"
echo "context switches of the program in 3 s at rest: $((after - before))"

echo
echo "== Ratios (target)"
echo "start-up      $start_ratio  (<= 1.15)   against the bare window with one text: $(ratio "$game_start" "$text_start")"
echo "spin tick     $spin_ratio  (<= 1.3)"
echo "peak memory   $mem_ratio  (<= 1.15)   against the bare window with one text: $(ratio "$game_peak" "$text_peak")"
