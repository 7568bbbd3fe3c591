#!/bin/bash
# whole_week.sh BUILD_FOLDER: installs the program into an empty folder and takes it through a week
# with real keys and clicks. It takes over the display, so ctest runs it under xvfb-run.
set -euo pipefail
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
unset "${!QT_SCALE@}" "${!QT_SCREEN@}" QT_FONT_DPI

expected=$(dirname "$(readlink -f "$0")")/expected
main="Ebrund Stryktips System Tuvokarn ver 2.3"
scratch=$(mktemp -d)
trap 'jobs -p | xargs -r kill 2>/dev/null || true; rm -rf "$scratch"' EXIT

wait_until() {
  local deadline=$((SECONDS + 20))
  until "$@" &>/dev/null; do
    if ((SECONDS > deadline)); then
      echo "Waited in vain for: $*" >&2
      exit 1
    fi
    sleep 0.02
  done
}

is_active() { [[ $(xdotool getactivewindow getwindowname) == "$1" ]]; }
is_alone() { is_active "$1" && (($(xdotool search --onlyvisible --pid "$program" | wc -l) == 1)); }
has_ended() { ! kill -0 "$program"; }
list_line_is() { xdotool key ctrl+c && [[ $(xclip -out -selection clipboard) == "$1" ]]; }

# click X Y, in the active window.
click() { xdotool mousemove --window "$(xdotool getactivewindow)" "$1" "$2" click 1; }

# The same, counted from below the main window's menu bar.
click_below_menu() { click "$1" $(($2 + menu_height)); }

is_new_message() { is_active Tuvokarn && [[ $(xdotool getactivewindow) != "${message:-}" ]]; }
await_message() {
  wait_until is_new_message
  message=$(xdotool getactivewindow)
}

cmake --install "$1" --prefix "$scratch/week" >/dev/null
cd "$scratch/week"
export XDG_RUNTIME_DIR=$scratch XDG_CONFIG_HOME=$scratch XDG_CACHE_HOME=$scratch
setxkbmap se
openbox --sm-disable --startup "touch $scratch/ready" &>/dev/null &
wait_until test -e "$scratch/ready"

# libdbus never frees its search for a session bus. Any other leak fails a sanitized build's exit.
echo leak:libdbus-1.so >"$scratch/known-leaks"
LSAN_OPTIONS=suppressions=$scratch/known-leaks ./tuvokarn &
program=$!
wait_until is_alone "$main"
height=$(xdotool getactivewindow getwindowgeometry --shell | sed -n 's/^HEIGHT=//p')
menu_height=$((height - 457))

echo "Entering the week"
xdotool type $'Malmö FF\tHäcken\tDjurgården\tMjällby'
click_below_menu 100 113
xdotool type $'Åsa Öberg\t2026-52'
declare -A columns=([1]=287 [X]=303 [2]=319 [S]=359 [U]=375)
y=152
for marks in 1S 1U 1XS XU 2S 2U 1S 1U X2S XU XS 2U 1U; do
  for ((i = 0; i < ${#marks}; i++)); do click_below_menu "${columns[${marks:i:1}]}" "$y"; done
  y=$((y + 16))
done

echo "Checking and building"
click_below_menu 330 372
click_below_menu 200 432
await_message
cmp talong7.txt "$expected/talong7-wide.txt"
xdotool key Return
await_message
cmp rat2026-52.txt "$expected/rat2026-52.txt"
xdotool key Return
wait_until is_alone "$main"

echo "Grading"
xdotool key alt+r
wait_until is_alone Rätta
xdotool type $'\t2026-52\t\t\t1xx122112xx21'
click 60 188
click 200 72
wait_until list_line_is "Talong  1 ----->  13 rätt"
click 60 220
wait_until is_alone "$main"

echo "Reading the information and leaving by the close control"
xdotool key alt+i
wait_until is_alone Information
xdotool key alt+F4
wait_until is_alone "$main"

echo "Ending"
click 25 $((menu_height / 2))
wait_until has_ended
wait "$program"
diff <(ls -A) <(printf '%s\n' gr70540.txt rat2026-52.txt talong7.txt tuvokarn)
