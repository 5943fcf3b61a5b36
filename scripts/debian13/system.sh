#!/usr/bin/env bash
# Makes, or keeps while it is current, a minimal Debian 13 system as a new
# user starts from, and prints its folder: debootstrap's system from the
# Debian archive that apt on this machine uses, with the two packages the
# README says to install first. `make` installs the rest there itself, with
# scripts/install-deps.sh, on its first run.
#
# Kept in $TALLYFERN_DEBIAN13_CACHE (/var/cache/tallyfern/debian13 unless set):
#   base/      debootstrap's system, made again when the archive's release changes
#   system/    a copy of base/ that the tests run in, made again from base/ when
#              either base/ or scripts/install-deps.sh changes
#   archives/  the packages downloaded for both, so a remake downloads nothing
# Each has a .stamp beside it saying what it was made from.
set -euo pipefail
cd "$(dirname "$0")/../.."

suite=trixie
cache=${TALLYFERN_DEBIAN13_CACHE:-/var/cache/tallyfern/debian13}
here=$(dirname "$0")
apt_get=(apt-get -o DPkg::Lock::Timeout=900)
mkdir -p "$cache/archives/partial"

# The archive of this machine's own release, as apt's sources name it.
archive_uri() {
  local codename
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages' |
    awk -v release="$codename" '$2 == release { print $1; found = 1; exit }
      END { if (!found) exit 1 }'
}

# The date of the suite's Release file: a new one means a new point release.
release_date() {
  local release
  release=$(mktemp)
  if /usr/lib/apt/apt-helper download-file "$1/dists/$suite/Release" "$release" >/dev/null 2>&1
  then
    sed -n 's/^Date: //p' "$release"
  fi
  rm -f "$release"
}

if ! archive=$(archive_uri); then
  echo "apt's sources name no archive for this release" >&2
  exit 1
fi
archive=${archive%/}
date=$(release_date "$archive")
if [[ -z $date && -f $cache/base.stamp ]]; then
  echo "The archive's release cannot be read; keeping the Debian 13 system as it is." >&2
  base_stamp=$(cat "$cache/base.stamp")
else
  base_stamp="$archive $suite $date"
fi

if [[ ! -d $cache/base || $(cat "$cache/base.stamp" 2>/dev/null) != "$base_stamp" ]]; then
  if ! command -v debootstrap >/dev/null; then
    "${apt_get[@]}" update >&2
    "${apt_get[@]}" install -y --no-install-recommends debootstrap >&2
  fi
  echo "Making a minimal Debian 13 system from $archive in $cache/base" >&2
  rm -rf "$cache/base.new"
  debootstrap --variant=minbase --cache-dir="$(realpath "$cache/archives")" \
    "$suite" "$cache/base.new" "$archive" >&2
  rm -rf "$cache/base" "$cache/system.stamp"
  mv "$cache/base.new" "$cache/base"
  echo "$base_stamp" >"$cache/base.stamp"
fi

system_stamp="$base_stamp $(sha256sum <scripts/install-deps.sh | cut -d' ' -f1)"
if [[ ! -d $cache/system || $(cat "$cache/system.stamp" 2>/dev/null) != "$system_stamp" ]]; then
  echo "Making the Debian 13 system in $cache/system" >&2
  rm -rf "$cache/system.new"
  cp -a "$cache/base" "$cache/system.new"
  "$here/enter.sh" --bind "$cache/archives" /var/cache/apt/archives "$cache/system.new" \
    sh -c 'apt-get update && apt-get install -y --no-install-recommends make git' >&2
  rm -rf "$cache/system"
  mv "$cache/system.new" "$cache/system"
  echo "$system_stamp" >"$cache/system.stamp"
fi

echo "$cache/system"
