#!/usr/bin/env bash
# Builds the game (optimised) and runs it; arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec Build/release/Engine/Source/Programs/Game/Velquin "$@"
