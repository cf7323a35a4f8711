#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks its files and its
# declared dependencies with dpkg-deb, its user unit with systemd-analyze and
# the whole package with lintian (each where installed).
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/parlavo_*_amd64.deb "$work"/parlavo_*.deb 2>/dev/null | head -n 1)
[[ -n $deb ]] || fail "no package"
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/parlavod ./usr/lib/parlavo/parlavod ./usr/lib/parlavo/PARLAVO.NUM ./usr/share/parlavo/PARLAVO.NUM ./usr/share/parlavo/welcome.wav ./usr/lib/parlavo/ringing.wav \
            ./usr/lib/systemd/user/parlavod.service ./usr/share/icons/hicolor/scalable/apps/parlavo.svg \
            ./usr/share/doc/parlavo/readme.txt ./usr/share/doc/parlavo/copyright ./usr/share/doc/parlavo/changelog.gz; do
  grep -qx "$path" <<<"$contents" || fail "$path missing from the package"
done
if [[ -x $build/bin/parlavo ]]; then
  hicolor=./usr/share/icons/hicolor/scalable
  for path in ./usr/bin/parlavo ./usr/share/applications/parlavo.desktop $hicolor/status/parlavo-tray-{0,1,2,3}.svg \
              $hicolor/actions/parlavo-play.svg $hicolor/status/parlavo-list-caller-on.svg; do
    grep -qx "$path" <<<"$contents" || fail "$path missing from the package"
  done
  # Every icon of the program, each once.
  icons=$(ls "$(dirname "$0")"/../../ui/res/icons/*.svg | wc -l)
  themed=$(grep -c "^$hicolor/[a-z]*/parlavo[a-z0-9-]*\.svg\$" <<<"$contents")
  [[ $themed -eq $icons ]] || fail "$themed icons in the theme, $icons in the program"
fi
! grep -q '^./etc\|PARLAVO.CFG\|^./usr/local' <<<"$contents" || fail "unexpected files: $contents"
depends=$(dpkg-deb -f "$deb" Depends)
for dependency in libcapi20-3 libc6 libstdc++6; do
  grep -q "\b$dependency\b" <<<"$depends" || fail "Depends lacks $dependency: $depends"
done
if [[ -x $build/bin/parlavo ]]; then
  for dependency in libqt6widgets6 qt6-qpa-plugins; do
    grep -q "\b$dependency\b" <<<"$depends" || fail "Depends lacks $dependency: $depends"
  done
fi

root=$work/root
dpkg-deb -x "$deb" "$root"
# Every program in /usr/bin shows its help without a display and has a manual
# page made from it.
for program in $(grep '^./usr/bin/.' <<<"$contents"); do
  name=$(basename "$program")
  usage=$(unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM; timeout 20 "$root/usr/bin/$name" --help) || fail "$name --help: exit $?"
  grep -q "^Usage: $name " <<<"$usage" || fail "$name --help: $usage"
  page=$root/usr/share/man/man1/$name.1.gz
  [[ -f $page ]] || fail "no manual page for $program"
  zcat "$page" | grep -qx '.SH SYNOPSIS' || fail "$page has no synopsis: $(zcat "$page")"
done

# The user unit runs the packaged parlavod (checked against the unpacked package).
unit=$root/usr/lib/systemd/user/parlavod.service
grep -qx "ExecStart=/usr/bin/parlavod" "$unit" || fail "unit: $(cat "$unit")"
grep -qx "WantedBy=default.target" "$unit" || fail "unit is not started with the session: $(cat "$unit")"
if command -v systemd-analyze >/dev/null; then
  mkdir -m 700 "$work/run"
  sed "s|=/usr/bin/|=$root/usr/bin/|" "$unit" >"$work/run/parlavod.service"
  XDG_RUNTIME_DIR=$work/run MANPATH=$root/usr/share/man systemd-analyze verify --user "$work/run/parlavod.service" ||
    fail "systemd-analyze verify"
fi

# No lintian error or warning.
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "$deb" 2>&1 || fail "lintian"
fi
echo "package $(basename "$deb"): ok; Depends: $depends"
