#!/usr/bin/env bash
# Unpacks the setup folder, installs it quietly into a home of its own and
# removes it again through the uninstall entry's command.
set -euo pipefail
folder=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -a "$folder" "$work/unpacked"
export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share XDG_CONFIG_HOME=$work/home/.config
export XDG_RUNTIME_DIR=$work/run XDG_DESKTOP_DIR=$work/home/Desktop QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
fail() { echo "FAIL: $*" >&2; exit 1; }

# The options print without a display.
usage=$(unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM; timeout 20 "$work/unpacked/setup" --help) || fail "setup --help: exit $?"
grep -q "/remove\[:KEY\]" <<<"$usage" || fail "setup --help: $usage"

timeout 120 "$work/unpacked/setup" /quiet /lang:ger
target=$HOME/.local/opt/parlavo
for file in setup setup.inf parlavod parlavo.svg PARLAVO.NUM welcome.wav ringing.wav readme.txt whatsnew.txt licence.txt; do
  [[ -f $target/$file ]] || fail "$file not installed"
done
cmp -s "$folder/PARLAVO.NUM" "$target/PARLAVO.NUM" || fail "PARLAVO.NUM differs"
[[ ! -e $target/PARLAVO.CFG ]] || fail "the folder must not hold settings"
key=$XDG_DATA_HOME/parlavo-setup/keys/hklm/software/microsoft/windows/currentversion/uninstall/parlavo.key
grep -qx "sz UserTargetDir=$target" "$key" || fail "UserTargetDir missing: $(cat "$key")"
grep -qx "sz UninstallString=$target/setup /remove:PARLAVO" "$key" || fail "UninstallString missing"
grep -qx "sz ProductVersion=3.50" "$key" || fail "ProductVersion missing"
entry=$XDG_DATA_HOME/applications/uninstall-PARLAVO.desktop
grep -qx "Exec=$target/setup /remove:PARLAVO" "$entry" || fail "uninstall entry: $(cat "$entry")"
grep -qx "Name=Parlavo deinstallieren" "$entry" || fail "uninstall entry not in German"
grep -q "Exec=xdg-open $target/readme.txt" "$XDG_DATA_HOME/applications/Parlavo Readme.desktop" || fail "menu entry"
[[ ! -e $XDG_CONFIG_HOME/systemd ]] || fail "the service component is not checked by default"

# As the desktop entry runs it: the installed setup, from anywhere.
(cd / && timeout 120 "$target/setup" /quiet /remove:PARLAVO)
[[ ! -e $target ]] || fail "target left: $(find "$target")"
[[ ! -e $key ]] || fail "uninstall key left"
left=$(find "$XDG_DATA_HOME/applications" -type f 2>/dev/null)
[[ -z $left ]] || fail "desktop entries left: $left"
[[ ! -e $XDG_DATA_HOME/parlavo-setup ]] || fail "key store left: $(find "$XDG_DATA_HOME/parlavo-setup")"
# A second start while the wizard is open ends at once.
"$work/unpacked/setup" /lang:eng &
first=$!
sleep 1
timeout 20 "$work/unpacked/setup" /quiet || fail "the second start did not end by itself"
kill -0 "$first" 2>/dev/null || fail "the first wizard ended"
kill "$first"
wait "$first" 2>/dev/null || true
[[ ! -e $target ]] || fail "the second start installed"
echo "quiet install and remove: ok"
