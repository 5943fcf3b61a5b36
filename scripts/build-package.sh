#!/usr/bin/env bash
# Builds Tallyfern's Debian packages with dpkg-buildpackage from a copy of the tree as git has it
# (committed or not), and leaves them in FOLDER: tallyfern_<version>_<arch>.deb and
# tallyfern-dbgsym_<version>_<arch>.deb, with their .buildinfo and .changes files. The copy lies in
# FOLDER/tallyfern; the tree itself is left as it is. DEB_BUILD_OPTIONS passes on (nocheck,
# parallel=N).
#
# With --in SYSTEM the build runs as Debian's build machines run it, and builds the source package
# too: as an unprivileged user in a copy, FOLDER/system, of the minimal Debian system at SYSTEM
# (`scripts/debian/system.sh 12 base` makes one), which gets build-essential and the
# Build-Depends of debian/control and nothing else. Needs root.
#
# Usage: build-package.sh [--in SYSTEM] FOLDER
set -euo pipefail
system=
if [[ ${1:-} == --in ]]; then
  system=$(realpath "$2")
  shift 2
fi
if [[ $# -ne 1 ]]; then
  echo "Usage: $0 [--in SYSTEM] FOLDER" >&2
  exit 2
fi
tree=$(realpath "$(dirname "$0")/..")
folder=$(realpath -m "$1")
mkdir -p "$folder"
rm -rf "$folder/tallyfern" "$folder/system" "$folder"/tallyfern*_*.{deb,buildinfo,changes,dsc,tar.xz}

# The tree's files: those git tracks that still exist and new ones it does not ignore; outside a
# git checkout, every file but the build folders'.
copy_tree() {
  mkdir -p "$1"
  if git -C "$tree" rev-parse --git-dir >/dev/null 2>&1; then
    (cd "$tree" && git ls-files -z --cached --others --exclude-standard |
      while IFS= read -r -d '' file; do [[ -f $file ]] && printf '%s\0' "$file"; done |
      xargs -0 cp --parents --preserve=mode -t "$1")
  else
    tar -C "$tree" --exclude='./build*' --exclude='./obj-*' -cf - . | tar -C "$1" -xf -
  fi
}

if [[ -z $system ]]; then
  copy_tree "$folder/tallyfern"
  (cd "$folder/tallyfern" && dpkg-buildpackage -us -uc -b)
  exit 0
fi

here=$tree/scripts/debian
echo "Copying the system at $system to $folder/system"
cp -a "$system" "$folder/system"
copy_tree "$folder/system/home/builder/tallyfern"
"$here/enter.sh" "$folder/system" env DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-}" sh -euc '
  apt-get update
  apt-get install -y --no-install-recommends build-essential
  apt-get build-dep -y --no-install-recommends /home/builder/tallyfern
  useradd --home-dir /home/builder builder
  chown -R builder: /home/builder
  cd /home/builder/tallyfern
  runuser -u builder -- dpkg-checkbuilddeps
  runuser -u builder -- env HOME=/home/builder DEB_BUILD_OPTIONS="$DEB_BUILD_OPTIONS" \
    dpkg-buildpackage -us -uc'
for file in "$folder/system/home/builder"/tallyfern*_*.*; do
  chown --reference="$folder" "$file"
  mv "$file" "$folder/"
done
