#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and playing need; only what is missing.
set -euo pipefail
packages=(
    cmake ninja-build g++ ccache pkg-config clang-format
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev fonts-noto-cjk
    libglm-dev libfmt-dev libcli11-dev nlohmann-json3-dev libtsl-ordered-map-dev
    libssl-dev libsqlite3-dev libcurl4-openssl-dev
    librsvg2-dev libcairo2-dev libsndfile1-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libgl1-mesa-dri
    nginx openssl
    clang libclang-rt-14-dev
)
if [[ "${1:-}" == "--with-desktop-test" ]]; then packages+=(xvfb xdotool); fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo_cmd=()
    if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
    echo "installing: ${missing[*]}" >&2
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi
