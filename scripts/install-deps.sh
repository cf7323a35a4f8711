#!/usr/bin/env bash
# Installs the Debian 12 packages the project builds, tests and runs with,
# when any is missing. Run as root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libcapi20-3
  libspandsp-dev libspeexdsp-dev libsamplerate0-dev
  sox espeak-ng
  libcurl4-openssl-dev libopusenc-dev libopusfile-dev python3-aiosmtpd openssl
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-qpa-plugins libqt6svg6 qt6-translations-l10n libgl-dev
  dpkg-dev xvfb xauth openbox xdotool imagemagick  # imagemagick: the screenshots
  libcpp-httplib-dev libsodium-dev libssl-dev
  libboost-dev  # Boost.Asio/Beast: the web page's server
  chromium firefox-esr  # the web page's browser tests
  pulseaudio pulseaudio-utils  # firefox's sound output and microphone in those tests
  trayer dbus-daemon  # a tray for the screenshots, a session bus for a test
  file help2man lintian  # the Debian package: cpack's dependency search, manual pages, its check
  libre-dev  # the SIP line's stack
  # A DNS server and kamailio's TLS module: the SIP line's tests of providers by name and of TLS.
  dnsmasq-base kamailio-tls-modules
  # The SIP line's test peers: a registrar and proxy, and a SIP user agent.
  kamailio baresip-core
  iproute2 nftables coturn  # the NAT test's home router (namespaces, masquerade) and STUN server
  sip-tester  # SIPp: floods of calls and scripted phones
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The browser tests drive chromium and firefox-esr with puppeteer-core from npm (no browser download).
if ! command -v npm >/dev/null; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends nodejs npm
fi
browser_tests="$(dirname "$0")/../tests/browser"
if [[ ! -d "$browser_tests/node_modules/puppeteer-core" ]]; then
  (cd "$browser_tests" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund)
fi
