#!/usr/bin/env bash
# Builds the game (optimised) and runs it.
#
#   ./scripts/run.sh                 plays the first map (Training, map 1) headless with its bundled input file
#   ./scripts/run.sh <game arguments...>
#   ./scripts/run.sh play [<Collection> [<map number>]] [game arguments...]
# plays a map of a map collection headless (default: Training, map 1) with the map's bundled input file
# (Content/Maps/<Collection>/<Collection><NN>.input.txt) when it has one, keeps the save files in Saved/Play/
# and prints each player's result.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
game=Build/release/Engine/Source/Programs/Game/Velquin

if [ $# -gt 0 ] && [ "$1" != "play" ]; then
  exec "$game" "$@"
fi
[ $# -gt 0 ] && shift
collection=Training
map=1
if [ $# -gt 0 ] && [[ "$1" != -* ]]; then
  collection=$1
  shift
fi
if [ $# -gt 0 ] && [[ "$1" =~ ^[0-9]+$ ]]; then
  map=$1
  shift
fi
if ! [[ "$collection" =~ ^[A-Za-z0-9_]+$ ]]; then
  echo "run.sh: a map collection name has letters, digits and '_' only: '$collection'" >&2
  exit 2
fi
play=(-PlayCollection="$collection" -PlayMap="$map" -UserDir="$PWD/Saved/Play")
input=$(printf '%s/Content/Maps/%s/%s%02d.input.txt' "$PWD" "$collection" "$collection" "$((10#$map))")
if [ -f "$input" ]; then
  play+=(-InputScript="$input")
fi
mkdir -p Saved/Play
exec "$game" "${play[@]}" "$@"
