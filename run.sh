#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
./.ci/install-deps.sh
./.ci/build.sh
exec "${BUILD_DIR:-build}/bin/dwello" "$@"
