#!/usr/bin/env bash
# Starts the game: in a window when a display is available, else headless with autoplay.
set -euo pipefail
cd "$(dirname "$0")/.."
binary=build/default/app/velmorine
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$binary" "$@"
fi
echo "No display found: playing headless with autoplay."
exec "$binary" --headless --autoplay "$@"
