#!/usr/bin/env bash
# `make test` in a minimal system of the Debian release named by its argument (12, 13 or
# testing), as a new user of that release runs it, or with --arch in a system of that
# Debian architecture (i386 natively, arm64 and others under qemu-user): the system comes from
# scripts/debian/system.sh, the tree as git has it (committed or not), and the test
# run sees none of this machine's processes.
#
# The copy of the tree and its build folder are kept in the release's folder of
# $TALLYFERN_SYSTEMS_CACHE (e.g. /var/cache/tallyfern/debian13), as tallyfern/,
# bound into the system as /root/tallyfern: a file is copied only when its
# content changed, so a later run recompiles only what changed.
# Further arguments are passed to make (default: test).
#
# Usage: test-debian.sh [--arch ARCH] RELEASE [MAKE_ARGUMENT...]
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ $(id -u) -ne 0 ]]; then
  exec sudo --preserve-env=TALLYFERN_SYSTEMS_CACHE "$0" "$@"
fi

arch=
if [[ ${1:-} == --arch ]]; then
  arch=$2
  shift 2
fi
release=$1
shift
. scripts/debian/release.sh "$release"
system=$(scripts/debian/system.sh ${arch:+--arch "$arch"} "$release")
copy=$cache/tallyfern
mkdir -p "$copy"

# The tree's files: tracked ones that still exist, and new ones git does not ignore.
files=$(mktemp)
trap 'rm -f "$files"' EXIT
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do [[ -f $file ]] && printf '%s\0' "$file"; done >"$files"

# Files the tree no longer has go, apart from the build folders.
(cd "$copy" && find . -path ./build -prune -o -path './build-*' -prune -o -type f -printf '%P\0') |
  while IFS= read -r -d '' file; do
    grep -qzxF -- "$file" "$files" || rm -f -- "$copy/$file"
  done
while IFS= read -r -d '' file; do
  if ! cmp -s -- "$file" "$copy/$file"; then
    mkdir -p -- "$copy/$(dirname -- "$file")"
    cp --preserve=mode -- "$file" "$copy/$file"
  fi
done <"$files"

echo "make ${*:-test} in the $release_name system in $system"
scripts/debian/enter.sh --bind "$copy" /root/tallyfern \
  --bind "$cache/archives" /var/cache/apt/archives \
  "$system" bash -c 'cd /root/tallyfern && make "$@"' make "${@:-test}"
