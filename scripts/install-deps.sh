#!/usr/bin/env bash
# Installs the Debian packages Tallyfern needs to build, test and run,
# and nothing that is already there. Uses apt-get as root, sudo otherwise.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libgl-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core
  adwaita-qt6
  appstream desktop-file-utils dpkg-dev file lintian devscripts
  # The desktop session tests: Wayland and X11 sessions, and Orca with its
  # speech through speech-dispatcher, with a hand on the mouse and keys.
  qt6-wayland weston openbox xfwm4 xvfb wmctrl xdotool x11-utils imagemagick
  mutter kwin-wayland xwayland libglib2.0-bin
  dbus dbus-daemon dbus-x11 at-spi2-core procps
  orca python3-pyatspi python3-speechd python3-gi gir1.2-gtk-3.0 gir1.2-wnck-3.0
  speech-dispatcher libao4
)

missing=()
for pkg in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done

[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
