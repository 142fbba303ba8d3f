#!/usr/bin/env bash
# Starts the game built by `make run`: in a window when a display is available, else headless
# with autoplay. The game finds its content next to its binary, so any working folder will do.
set -euo pipefail
binary="$(dirname "$0")/../build/ci/app/velmorine"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$binary" "$@"
fi
echo "No display found: playing headless with autoplay."
exec "$binary" --headless --autoplay "$@"
