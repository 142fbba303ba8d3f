#!/usr/bin/env bash
# Fails when an include runs upward through the layers: engine <- Core <- Modules <- Features <- app.
# The engine includes no game header, Core no Modules or Features header, Modules no Features
# header. Prints each offending line as file:line: include.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0

# forbid FOLDER PATTERN LAYER: no source under FOLDER may include a header matching PATTERN.
forbid() {
    local folder=$1 pattern=$2 layer=$3
    local found
    found=$(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' \
        "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($pattern)/" "$folder" || true)
    if [ -n "$found" ]; then
        echo "$layer includes a layer above it:"
        echo "$found"
        status=1
    fi
}

forbid engine 'game|app|Core|Modules|Features' "engine"
forbid game/Core 'Modules|Features|app' "Core"
forbid game/Modules 'Features|app' "Modules"
forbid game/Features 'app' "Features"

if [ "$status" -eq 0 ]; then
    echo "layers: no upward include"
fi
exit "$status"
