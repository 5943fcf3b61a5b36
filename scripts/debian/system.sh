#!/usr/bin/env bash
# Makes, or keeps while it is current, a minimal system of the Debian release named
# by its first argument (12, 13 or testing, see release.sh) as a new user starts from,
# and prints its folder: debootstrap's system from the Debian archive that apt on this
# machine uses, with the two packages the README says to install first. `make`
# installs the rest there itself, with scripts/install-deps.sh, on its first run. With
# `base` as the second, debootstrap's system alone, untouched, as a package is built in.
#
# With --arch, a system of that Debian architecture (i386, arm64, armhf...): one this
# machine's processor runs natively (i386 on amd64, through the kernel's IA32
# emulation), or one run under qemu-user (scripts/debian/emulation.sh).
#
# Kept in the release's folder of $TALLYFERN_SYSTEMS_CACHE (/var/cache/tallyfern
# unless set), e.g. /var/cache/tallyfern/debian13 or debian12-i386:
#   base/      debootstrap's system, made again when the archive's release changes
#   system/    a copy of base/ that the tests run in, made again from base/ when
#              either base/ or scripts/install-deps.sh changes
#   archives/  the packages downloaded for both, so a remake downloads nothing
# Each has a .stamp beside it saying what it was made from.
#
# Usage: system.sh [--arch ARCH] RELEASE [base]
set -euo pipefail
cd "$(dirname "$0")/../.."

here=$(dirname "$0")
arch=
if [[ ${1:-} == --arch ]]; then
  arch=$2
  shift 2
fi
. "$here/release.sh" "$1"
mkdir -p "$cache/archives/partial"
[[ -z $arch ]] || "$here/emulation.sh" "$arch" >&2

# The archive of this machine's own release, as apt's sources name it.
archive_uri() {
  local codename
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages' |
    awk -v release="$codename" '$2 == release { print $1; found = 1; exit }
      END { if (!found) exit 1 }'
}

# The suite's code name and the date of its Release file, on one line: a new date
# means a new point release, or for a rolling suite a new day's packages.
release_of_suite() {
  local release
  release=$(mktemp)
  if /usr/lib/apt/apt-helper download-file "$1/dists/$suite/Release" "$release" >/dev/null 2>&1
  then
    sed -n 's/^Codename: //p; s/^Date: //p' "$release" | paste -sd' '
  fi
  rm -f "$release"
}

if ! archive=$(archive_uri); then
  echo "apt's sources name no archive for this release" >&2
  exit 1
fi
archive=${archive%/}
read -r codename date <<<"$(release_of_suite "$archive")" || true
if [[ -n $rolling && -n $date ]]; then
  date=$(date -u -d "$date" +%G-W%V)
fi
if [[ -z $date && -f $cache/base.stamp ]]; then
  echo "The archive's release cannot be read; keeping the $release_name system as it is." >&2
  base_stamp=$(cat "$cache/base.stamp")
elif [[ -z $date ]]; then
  echo "The archive $archive offers no $suite release" >&2
  exit 1
else
  base_stamp="$archive $codename $date"
fi

if [[ ! -d $cache/base || $(cat "$cache/base.stamp" 2>/dev/null) != "$base_stamp" ]]; then
  if ! command -v debootstrap >/dev/null; then
    scripts/apt-get.sh update >&2
    scripts/apt-get.sh install -y --no-install-recommends debootstrap >&2
  fi
  # A debootstrap older than the release knows no script for it: unstable's fits.
  script=/usr/share/debootstrap/scripts/$codename
  [[ -e $script ]] || script=/usr/share/debootstrap/scripts/sid
  echo "Making a minimal $release_name ($codename) system from $archive in $cache/base" >&2
  rm -rf "$cache/base.new"
  debootstrap --variant=minbase ${arch:+--arch="$arch"} \
    --cache-dir="$(realpath "$cache/archives")" \
    "$codename" "$cache/base.new" "$archive" "$script" >&2
  if [[ -n $rolling ]]; then
    echo 'Acquire::Check-Valid-Until "false";' >"$cache/base.new/etc/apt/apt.conf.d/50tallyfern"
  fi
  rm -rf "$cache/base" "$cache/system.stamp"
  mv "$cache/base.new" "$cache/base"
  echo "$base_stamp" >"$cache/base.stamp"
fi

if [[ ${2:-} == base ]]; then
  echo "$cache/base"
  exit 0
fi

system_stamp="$base_stamp $(sha256sum <scripts/install-deps.sh | cut -d' ' -f1)"
if [[ ! -d $cache/system || $(cat "$cache/system.stamp" 2>/dev/null) != "$system_stamp" ]]; then
  echo "Making the $release_name system in $cache/system" >&2
  rm -rf "$cache/system.new"
  cp -a "$cache/base" "$cache/system.new"
  "$here/enter.sh" --bind "$cache/archives" /var/cache/apt/archives "$cache/system.new" \
    sh -c 'apt-get update && apt-get install -y --no-install-recommends make git' >&2
  rm -rf "$cache/system"
  mv "$cache/system.new" "$cache/system"
  echo "$system_stamp" >"$cache/system.stamp"
fi

echo "$cache/system"
