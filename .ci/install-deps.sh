#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need,
# only those that are missing, so a machine that has them all runs no
# package manager at all (and works offline).
#
# Every name below is a real package, not a name that another package only
# provides: dpkg-query knows only real packages as installed, so a provided
# name would look missing on every call. Qt Charts' CMake package needs Qt
# OpenGL's, which qt6-base-dev only recommends, so it is named here.
set -euo pipefail
packages=(
  # build tools
  build-essential cmake ninja-build pkg-config
  # Qt: widgets, SQL over SQLite, charts, SVG pictures, printing, test helpers
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-charts-dev qt6-svg-dev
  libqt6sql6-sqlite libgl1-mesa-dev
  # the program on a desktop: the X11 platform plugin and a font
  libqt6gui6 qt6-qpa-plugins fonts-dejavu-core
  # the engine: eigenvalues of a pass of the time loop (header-only)
  libeigen3-dev
  # tests, benchmark and the scenario runner
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  # the keyboard tests that need a real window manager: a screen of their
  # own (Xvfb) with openbox on it
  xvfb openbox
  # the shipped database is built from SQL text
  sqlite3
  # the tests read and write numbers in a decimal-comma locale (below)
  locales
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests run the readers and writers under de_DE.UTF-8, where numbers
# are written 0,25. Made once, only when missing; a later locale-gen keeps it
# because /etc/locale.gen names it.
if ! grep -qx 'de_DE\.utf8' <<<"$(locale -a 2>/dev/null)"; then
  echo "Generating the locale de_DE.UTF-8"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  if ! grep -qx 'de_DE\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    if grep -qx '# *de_DE\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
      $SUDO sed -i 's/^# *de_DE\.UTF-8 UTF-8$/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    else
      echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
    fi
  fi
  $SUDO localedef -i de_DE -c -f UTF-8 -A /usr/share/locale/locale.alias de_DE.UTF-8
fi
