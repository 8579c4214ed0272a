#!/bin/bash
# Installs the Debian 12 packages that are missing for building and playing; with --tests, for testing as well.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config ccache mold python3 librsvg2-bin
    libsdl2-dev libsdl2-ttf-dev libpng-dev libopenal-dev libsndfile1-dev libsqlite3-dev libcurl4-openssl-dev
    libboost-dev libicu-dev libmd-dev libfmt-dev libspdlog-dev libglm-dev libutfcpp-dev libtomlplusplus-dev
    libgtest-dev libgmock-dev libbenchmark-dev libx11-dev
    libxdamage-dev
    fonts-nanum fonts-motoya-l-maruberi fonts-dejavu-core libgl1 libgl1-mesa-dri ca-certificates xdg-utils
)
if [[ ${1:-} == --tests ]]; then
    packages+=(xvfb xauth xdotool x11-utils sqlite3 clang-format openssl desktop-file-utils appstream)
fi

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. Make sure that it has the equivalents of: ${packages[*]}" >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null || true)
    grep -qx installed <<<"$status" || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing missing packages: ${missing[*]}"
as_root=()
if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "There is no sudo: install them as root, then try again." >&2; exit 1; }
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
