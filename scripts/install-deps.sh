#!/usr/bin/env bash
# Installs what the clock needs to build, test and run on a Debian 12 host.
set -euo pipefail
# Qt's own texts come in every language that qt6-translations-l10n has. The
# fonts draw every language of the system screen: DejaVu the Latin, Cyrillic
# and Arabic scripts, WenQuanYi the Chinese and Japanese, Noto's UI faces
# Thai (and Arabic again); the UI faces leave the Latin default alone.
packages=(cmake g++ make ninja-build lld ccache clang libclang-rt-14-dev
          qt6-base-dev qt6-base-dev-tools qt6-serialport-dev libqt6sql6-sqlite
          qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools libasound2-dev libsqlite3-dev libgl-dev
          espeak-ng sox tzdata xvfb x11vnc
          qt6-translations-l10n fonts-dejavu-core fonts-wqy-microhei fonts-noto-ui-core)
# The simulated device's printouts: barcodes drawn by libzint, read back by zbarimg in the tests.
packages+=(libzint-dev zbar-tools)
missing=()
for p in "${packages[@]}"; do
    # The status is held whole before it is searched: a "grep -q" behind
    # dpkg-query could end first and fail the pipeline under pipefail. (A
    # package installed for a second architecture too has two statuses.)
    [[ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)" == *"install ok installed"* ]] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
