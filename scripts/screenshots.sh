#!/usr/bin/env bash
# Screenshots of the desktop program under Xvfb, in English and German, into
# docs/screenshots/: the main window with calls of every row kind (English
# also at twice the scale, and with its line lost), the about box, the exit
# question, the caller popup and the tray menu (in a trayer panel), three
# callers at once on a SIP line (the count of calls, stacked popups), every
# page of the settings sheet, the three list editors and their entry dialogs. The program runs
# against the simulated exchange as the README's run command starts it, in
# a data folder made here.
#   scripts/screenshots.sh                   builds first (build/)
#   PARLAVO_BIN=build-x/bin scripts/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(realpath "${PARLAVO_BIN:-$(scripts/build.sh | tail -n 1)/bin}")
out="$PWD/docs/screenshots"
mkdir -p "$out"
work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null && wait "${pids[i]}" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own, on the first free number.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb
# A window manager draws the title bars and lets xdotool activate windows.
openbox >/dev/null 2>&1 &
pids+=($!)

port=$((20000 + RANDOM % 20000))
mkdir -p "$work/home" "$work/exchange"
printf 'REMOTE rcapi 127.0.0.1 %d\nTRACELEVEL 0\n' "$port" >"$work/home/.capi20rc"
"$bin/parlavo-exchange" serve --port "$port" --log "$work/exchange" &
pids+=($!)
sleep 0.5

# `bytes` line bytes of silence (A-law 0xD5, mirrored: 0xAB).
silence() { head -c "$1" /dev/zero | tr '\0' '\253'; }

# One call: CALLnnnn.IDX with its nine lines, and the recording of `seconds`:
# the test speech with pauses, between a second of silence at each end.
add_call() {
  local dir=$1 n=$2 caller=$3 date=$4 time=$5 seconds=$6 port=$7 heard=$8 digital=$9 number=${10}
  local alw="$dir/CALL$n.ALW"
  printf '%s\n' "$caller" "$date" "$time" "$seconds" "$port" "CALL$n.WAV" "$heard" "$digital" "$number" \
    >"$dir/CALL$n.IDX"
  : >"$alw"
  if ((seconds > 2)); then
    silence 8192 >>"$alw"
    while (($(stat -c %s "$alw") < (seconds - 1) * 8192)); do
      cat tests/data/speech.alw >>"$alw"
      silence $((8192 * (10#$n % 3 + 1))) >>"$alw"
    done
    truncate -s $(((seconds - 1) * 8192)) "$alw"
    silence 8192 >>"$alw"
  fi
  sox -q -t raw -r 8000 -e a-law -c 1 "$dir/CALL$n.ALW" -b 16 "$dir/CALL$n.WAV" 2>/dev/null || : >"$dir/CALL$n.WAV"
}

make_data() {
  local dir=$1
  mkdir -p -m 700 "$dir"  # private, as the program wants its data folder
  printf 'parlavo_run_cnt=1\nwave_play_ringring=0\n' >"$dir/PARLAVO.CFG"
  sox -q -n -r 8000 -c 1 -b 16 "$dir/welcome.wav" synth 1 sine 440
  sox -q -n -r 8000 -c 1 -b 16 "$dir/ringing.wav" synth 1 sine 440
  add_call "$dir" 0001 "Anna Schmidt" 14.12.2026 09:12:31 23 "Office" 1 0 0891234567
  add_call "$dir" 0002 "0301234567 (Berlin)" 15.12.2026 17:45:02 12 "Office" 0 0 0301234567
  add_call "$dir" 0003 "0401112223 (Hamburg)" 16.12.2026 08:03:55 0 "1234567" 0 0 0401112223
  add_call "$dir" 0004 "0697654321 (Frankfurt am Main)" 16.12.2026 10:20:14 0 "Fax" 0 1 0697654321
  add_call "$dir" 0005 "02219876543 (Köln)" 16.12.2026 11:31:40 47 "1234567" 0 0 02219876543
}

# The id of the visible window titled exactly `title` that is not `except`.
find_window() {
  local title=$1 except=${2:-none} id
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null); do
      [[ "$id" != "$except" ]] && echo "$id" && return 0
    done
    sleep 0.2
  done
  echo "no window '$title'" >&2
  return 1
}

shoot() {
  sleep 0.8  # let it paint
  import -frame -window "$1" "$out/$2.png"
  echo "$out/$2.png"
}

# Opens the last item of the first (or, with Left, the last) menu of the menu
# bar by keyboard, the same in every language: "Exit" and "About Parlavo".
menu_last_item() {
  local window=$1 direction=$2
  xdotool windowactivate --sync "$window"
  xdotool key alt
  sleep 0.3
  [[ "$direction" == last ]] && xdotool key Left
  xdotool key Return
  sleep 0.3
  xdotool key Up Return
}

# Starts the program in `lang` on the data folder `data` (and the home folder
# `home`, whose .capi20rc names the exchange); sets `pid` and `main` (its
# window) for the caller.
start_program() {
  local lang=$1 data=$2 home=${3:-$work/home}
  HOME="$home" "$bin/parlavo" "--lang=$lang" --data-dir "$data" &
  pid=$!
  pids+=($pid)
  main=$(find_window Parlavo)
}

# Exit from the General menu, Yes to the question; waits for the end.
exit_program() {
  menu_last_item "$main" first
  find_window Parlavo "$main" >/dev/null
  xdotool key Return
  wait "$pid"
}

run_program() {
  local lang=$1 about=$2 suffix=$3
  local data="$work/data-$lang$suffix"
  make_data "$data"
  local pid main
  start_program "$lang" "$data"
  sleep 1.5  # the engine starts and the list is loaded
  shoot "$main" "main-window-$lang$suffix"
  if [[ -z "$suffix" ]]; then
    # The search field (Ctrl+F) filtering the list as the owner types.
    xdotool windowactivate --sync "$main"
    xdotool key ctrl+f
    xdotool type --delay 80 "16.12."
    shoot "$main" "main-window-search-$lang"
    xdotool key ctrl+a BackSpace
    sleep 0.3
    menu_last_item "$main" last
    local box
    box=$(find_window "$about")
    shoot "$box" "about-box-$lang"
    xdotool key Escape
    sleep 0.3
  fi
  menu_last_item "$main" first
  local question
  question=$(find_window Parlavo "$main")
  [[ -z "$suffix" ]] && shoot "$question" "message-box-$lang"
  xdotool key Return  # Yes: the program ends
  wait "$pid"
}

# The caller popup of a ringing call in its corner above a tray (trayer), and
# the tray menu, each shot as that corner of the screen.
shoot_tray_scenes() {
  local lang=$1 data="$work/data-tray-$1"
  display -window root -size 1280x800 xc:'#5f7f9f' || :  # a desktop colour behind the corner (display exits 1)
  make_data "$data"
  # Tray icon on, the window placed, and a long ringing before the answer.
  printf '%s\n' window_xpos=80 window_ypos=60 window_xsize=640 window_ysize=400 window_view_flags=0,0,0,0,1,0 \
    default_answer_delay=40 show_popup_window=4 >>"$data/PARLAVO.CFG"
  trayer --edge bottom --align right --widthtype request --height 24 --SetDockType true --SetPartialStrut true \
    --transparent false --tint 0xd0d4d8 >/dev/null 2>&1 &
  local tray=$!
  pids+=($tray)
  local pid main
  start_program "$lang" "$data"
  sleep 1.5
  xdotool windowminimize --sync "$main"
  local call
  call=$("$bin/parlavo-exchange" call --port "$port" --from 0891234567 --to 1234567 --ring 20)
  sleep 2  # the call rings and the popup shows
  import -window root -gravity SouthEast -crop 420x200+0+0 +repage "$out/caller-popup-$lang.png"
  echo "$out/caller-popup-$lang.png"
  "$bin/parlavo-exchange" hangup --port "$port" "${call#OK }" >/dev/null
  sleep 1  # the popup goes with the call
  local icon
  icon=$(xdotool search --onlyvisible --class trayer | tail -n 1)
  eval "$(xdotool getwindowgeometry --shell "$icon")"
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 3
  sleep 1
  import -window root -gravity SouthEast -crop 420x260+0+0 +repage "$out/tray-menu-$lang.png"
  echo "$out/tray-menu-$lang.png"
  xdotool key Escape
  kill "$pid" "$tray"
  wait "$pid" "$tray" 2>/dev/null || :
}

# The main window after its line was lost: a second exchange (its CAPI and
# control ports above those of the first) is stopped, the error box it raises
# is closed, and the status bar shows the loss.
shoot_line_lost() {
  local lang=$1 data="$work/data-line-$1" lost=$((port + 2)) home="$work/home-line"
  mkdir -p "$home"
  printf 'REMOTE rcapi 127.0.0.1 %d\nTRACELEVEL 0\n' "$lost" >"$home/.capi20rc"
  "$bin/parlavo-exchange" serve --port "$lost" --log "$work/exchange" &
  local exchange=$!
  pids+=($exchange)
  sleep 0.5
  make_data "$data"
  local pid main
  start_program "$lang" "$data" "$home"
  sleep 1.5
  kill "$exchange" && wait "$exchange" 2>/dev/null || :
  find_window Parlavo "$main" >/dev/null
  xdotool key Return  # OK to the error box
  shoot "$main" "main-window-line-lost-$lang"
  exit_program
}

# Three callers at once on a SIP line (kamailio as registrar, baresip as
# the callers, all on 127.0.0.1), ringing for a long answer delay: the main
# three caller popups stacked in their corner while the window is minimised,
# then the window with the count of calls in progress.
shoot_several_calls() {
  local lang=$1 data="$work/data-sip-$1" sip=$((port + 4))
  make_data "$data"
  printf '%s\n' com_device=4 "sip_registrar=sip:127.0.0.1:$sip" sip_user=parlavo sip_local_address=127.0.0.1 \
    sip_local_port=0 default_answer_delay=60 show_popup_window=4 window_xpos=80 window_ypos=60 \
    window_xsize=640 window_ysize=400 >>"$data/PARLAVO.CFG"
  echo secret | "$bin/parlavod" --data-dir "$data" --set-sip-password >/dev/null
  mkdir -p "$work/kamailio-$lang"
  setsid kamailio -f docs/kamailio.cfg -DD -E -Y "$work/kamailio-$lang" -w "$work/kamailio-$lang" -m 32 -M 8 \
    -l "udp:127.0.0.1:$sip" -l "tcp:127.0.0.1:$sip" -A 'ACCOUNT="parlavo"' -A 'PASSWORD="secret"' \
    -A MAX_EXPIRES=3600 2>/dev/null &
  local proxy=$!
  pids+=($proxy)
  sleep 1
  local pid main
  start_program "$lang" "$data"
  sleep 2  # registered
  xdotool windowminimize --sync "$main"
  local callers=() caller
  for caller in 0891234567 0301112223 0406667778; do
    local agent="$work/baresip-$lang-$caller"
    mkdir -p "$agent"
    sox -q -n -r 8000 -c 1 -b 16 "$agent/voice.wav" synth 30 sine 300
    printf '%s\n' "poll_method epoll" "sip_listen 127.0.0.1:0" "audio_source aufile,$agent/voice.wav" \
      "audio_player aubridge,nowhere" "audio_alert aubridge,nowhere" "module_path /usr/lib/baresip/modules" \
      "module g711.so" "module aufile.so" "module aubridge.so" "module_tmp account.so" "module_app menu.so" \
      >"$agent/config"
    echo "<sip:$caller@127.0.0.1:$sip>;auth_pass=secret;audio_codecs=pcma;regint=0" >"$agent/accounts"
    baresip -f "$agent" -e "/dial sip:1234567@127.0.0.1:$sip" >/dev/null 2>&1 &
    callers+=($!)
    pids+=($!)
    sleep 0.7
  done
  sleep 2  # all three ring
  import -window root -gravity SouthEast -crop 420x300+0+0 +repage "$out/several-popups-$lang.png"
  echo "$out/several-popups-$lang.png"
  xdotool windowactivate --sync "$main"
  sleep 1
  shoot "$main" "several-calls-$lang"
  kill "${callers[@]}" 2>/dev/null || :
  wait "${callers[@]}" 2>/dev/null || :
  kill "$pid" && wait "$pid" 2>/dev/null || :
  kill -- "-$proxy" 2>/dev/null || kill "$proxy" 2>/dev/null || :
}

# The settings sheet as the first start opens it (run count 0), each of its
# pages in turn; a weekday/time value shows its note on page General.
settings_sheet() {
  local lang=$1 title=$2
  local data="$work/settings-$lang"
  make_data "$data"
  printf 'wave_play_ringring=0\ndefault_answer_delay=5~SA-SU,0:00-23:59,10\nsip_registrar=sip:192.168.1.1\nsip_user=620\n' >"$data/PARLAVO.CFG"
  local pid main sheet page
  start_program "$lang" "$data"
  sheet=$(find_window "$title")
  for page in general answering remote other mail web line; do
    xdotool windowactivate --sync "$sheet"
    shoot "$sheet" "settings-$page-$lang"
    xdotool key ctrl+Tab
  done
  xdotool key Escape  # Cancel
  sleep 0.3
  exit_program
}

# The three list editors with a few entries each, opened from their toolbar
# buttons, an entry dialog of each kind (Edit from the keyboard's context
# menu) and the Caller dialog of Add As New Caller (Alt+N), in both languages.
list_editor_scenes() {
  local lang captions
  for lang in en de; do
    # Window titles: the three lists, then the Port, Caller and Action dialogs.
    case $lang in
      en) captions=(Ports "Known Callers" "Remote Control Actions" Port Caller Action) ;;
      de) captions=(Anschlüsse "Bekannte Anrufer" Fernsteuerungsaktionen Anschluss Anrufer Aktion) ;;
    esac
    local data="$work/data-lists-$lang"
    make_data "$data"
    printf '%s\n' "7654321|Fax|*|2|*|*|0|*|*" "1234567|Business|welcome.wav|0|120|3|1|ringing.wav|0170555123" \
      "1112223|Private|*|1|*|*|1|*|*" >"$data/PARLAVO.PRT"
    printf '%s\n' "0891234567|Anna Schmidt|*|*|*|*|1|*|*" "0221987654|Carla Weber|*|1|*|*|0|*|*" \
      "0697654321|fax Frankfurt|*|2|*|*|1|*|*" "0170555|Bob|welcome.wav|3|*|10|1|*|*" >"$data/PARLAVO.NAM"
    printf '%s\n' "1234|REMOTECONTROL| | | |1" "0815|/usr/bin/notify-send|Parlavo| | |1" \
      "4711|SETCALLBACK| | | |1" "9999|REBOOT| | | |0" >"$data/PARLAVO.ACT"
    local pid main
    start_program "$lang" "$data"
    sleep 1.5
    # The toolbar's Ports, Known Callers and Remote Control Actions buttons.
    local i x=(229 261 294) names=(port caller action)
    for i in 0 1 2; do
      xdotool windowactivate --sync "$main"
      xdotool mousemove --window "$main" "${x[i]}" 36 click 1
      shoot "$(find_window "${captions[i]}")" "list-${names[i]}s-$lang"
      xdotool key End Home Menu  # select the first row
      sleep 0.3
      xdotool key Down Down Return
      shoot "$(find_window "${captions[i + 3]}")" "entry-${names[i]}-$lang"
      xdotool key Escape
      sleep 0.3
      xdotool key Escape
      sleep 0.3
    done
    xdotool windowactivate --sync "$main"
    xdotool key Home Down alt+n
    shoot "$(find_window "${captions[4]}")" "entry-new-caller-$lang"
    xdotool key Escape
    sleep 0.3
    exit_program
  done
}

run_program en "About Parlavo" ""
run_program de "Über Parlavo" ""
QT_SCALE_FACTOR=2 run_program en "About Parlavo" "-2x"
for lang in en de; do shoot_tray_scenes "$lang"; done
shoot_line_lost en
for lang in en de; do shoot_several_calls "$lang"; done
settings_sheet en "Parlavo Properties" && settings_sheet de "Parlavo-Einstellungen"
list_editor_scenes
