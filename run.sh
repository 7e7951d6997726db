#!/usr/bin/env bash
# Installs what is missing, builds the program (and what it needs beside it,
# not the tests and tools), and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./.ci/install-deps.sh
./.ci/build.sh dwello
exec "${BUILD_DIR:-build}/bin/dwello" "$@"
