#!/usr/bin/env bash
# Installs what the benchmarks need beyond the build: Bullet, whose collision world the peer
# benchmark (bench/peer) measures ours against, and perf for profiles. Players never need
# these; scripts/install-deps.sh does not install them. Idempotent.
set -euo pipefail

packages=(libbullet-dev linux-perf)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
