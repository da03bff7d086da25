#!/usr/bin/env bash
# Installs the Debian packages the build needs. As root it runs apt-get; otherwise it prints
# the one line to run and stops.
set -euo pipefail
pkgs=(cmake make g++ pkg-config libssl-dev libpng-dev
      libgtest-dev libgmock-dev libbenchmark-dev)
# Unicode: case mapping by locale, character classes, normalisation.
pkgs+=(libicu-dev)
# The one JSON library (reading and writing), header only.
pkgs+=(rapidjson-dev)
# simdjson is timed beside it in bench/json_bench only.
pkgs+=(libsimdjson-dev)
# The window: drawing, text, pictures, sound and pads; the fonts; the intro video's decoder;
# xvfb and ffmpeg for the window tests.
pkgs+=(libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev fonts-dejavu-core fonts-noto-cjk
       libavcodec-dev libavformat-dev libswscale-dev libswresample-dev libavutil-dev xvfb xauth ffmpeg)
# The software frame sent to an X11 window from shared memory.
pkgs+=(libx11-dev libxext-dev)
# The Ogg Vorbis encoder the sound tool (tools/sound) writes the game's sounds with.
pkgs+=(libvorbis-dev)
# A reference INI reader for the settings-file tests.
pkgs+=(libinih-dev)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq || true
  apt-get install -y -qq "${missing[@]}"
else
  echo "Missing packages. Run:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
