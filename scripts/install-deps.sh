#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and run, if any are missing.
# Usage: scripts/install-deps.sh [extra packages...]
set -euo pipefail

packages=(g++ cmake make qt6-base-dev libxcb1-dev libfontconfig-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n qt6-qpa-plugins fonts-dejavu-core fonts-noto-cjk "$@")
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
