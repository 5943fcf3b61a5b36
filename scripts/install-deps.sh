#!/usr/bin/env bash
# Installs the Debian packages Tallyfern needs to build, test and run,
# and nothing that is already there, on Debian 12 and 13. Uses apt-get as
# root, sudo otherwise. With --build, only those that the build and the tests
# needing no desktop, package tools or fuzzer take, as a distribution's build
# machine holds them.
set -euo pipefail
build_only=
[[ ${1:-} != --build ]] || build_only=1

if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  as_root=(false)
fi
# Waits for another apt-get or dpkg to finish rather than failing at once.
apt_get=("$(dirname "$(realpath "$0")")/apt-get.sh")
export DEBIAN_FRONTEND=noninteractive
lists_read=

# Whether apt knows a package it could install.
has_candidate() {
  [[ -n $(apt-cache policy "$1" 2>/dev/null | sed -n 's/^ *Candidate: //p' | grep -v '(none)') ]]
}

# Some names differ between releases; they are taken from what apt offers.
# A fresh system may have no package lists yet: they are read first then.
read_lists() {
  [[ -n $lists_read ]] && return
  if [[ ${as_root[0]:-} == false ]]; then
    echo "apt's package lists need reading, and neither root nor sudo is available" >&2
    exit 1
  fi
  "${as_root[@]}" "${apt_get[@]}" update
  lists_read=1
}

# The sanitizer and libFuzzer runtime of the Clang that `clang` installs:
# libclang-rt-14-dev on Debian 12, libclang-rt-19-dev on Debian 13.
find_clang_runtime() {
  local depends
  if [[ $(dpkg-query -W -f='${Status}' clang 2>/dev/null) == "install ok installed" ]]; then
    depends=$(dpkg-query -W -f='${Depends}' clang)
  else
    has_candidate clang || read_lists
    depends=$(apt-cache depends clang 2>/dev/null)
  fi
  local version
  version=$(grep -o 'clang-[0-9]\+' <<<"$depends" | head -n 1 | cut -d- -f2)
  if [[ -z $version ]]; then
    echo "apt offers no clang package; is the archive in apt's sources?" >&2
    exit 1
  fi
  clang_runtime="libclang-rt-$version-dev"
}

packages=(
  build-essential cmake ninja-build g++ make pkg-config dpkg-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libgl-dev libxcb1-dev
  libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  adwaita-qt6
  appstream desktop-file-utils
  # The printed tape read back from PDF; an X server for the window tests that play its manager.
  poppler-utils xvfb
)
if [[ -z $build_only ]]; then
  find_clang_runtime
  packages+=(
    # The fuzzers' compiler and runtime; what builds and checks the package.
    clang "$clang_runtime"
    debhelper file lintian devscripts
    # A print server of the test's own with a queue.
    cups-daemon cups-client
    # The desktop session tests: Wayland and X11 sessions, and Orca with its
    # speech through speech-dispatcher, with a hand on the mouse and keys.
    qt6-wayland weston openbox xfwm4 wmctrl xdotool x11-utils x11-xkb-utils imagemagick
    mutter kwin-wayland xwayland libglib2.0-bin
    dbus dbus-daemon dbus-x11 at-spi2-core procps
    orca python3-pyatspi python3-speechd python3-gi python3-xlib gir1.2-gtk-3.0 gir1.2-wnck-3.0
    speech-dispatcher libao4
  )
fi

missing=()
for pkg in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done

[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [[ ${as_root[0]:-} == false ]]; then
  echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
read_lists
"${as_root[@]}" "${apt_get[@]}" install -y --no-install-recommends "${missing[@]}"
