#!/usr/bin/env bash
# `make test` in a minimal Debian 13 system, as a new user on Debian 13 runs it:
# the system comes from scripts/debian13/system.sh, the tree as git has it
# (committed or not), and the test run sees none of this machine's processes.
#
# The copy of the tree and its build folder are kept in
# $TALLYFERN_DEBIAN13_CACHE/tallyfern (/var/cache/tallyfern/debian13 unless set),
# bound into the system as /root/tallyfern: a file is copied only when its
# content changed, so a later run recompiles only what changed.
# Arguments are passed to make (default: test).
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ $(id -u) -ne 0 ]]; then
  exec sudo --preserve-env=TALLYFERN_DEBIAN13_CACHE "$0" "$@"
fi

cache=${TALLYFERN_DEBIAN13_CACHE:-/var/cache/tallyfern/debian13}
system=$(scripts/debian13/system.sh)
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

echo "make ${*:-test} in the Debian 13 system in $system"
scripts/debian13/enter.sh --bind "$copy" /root/tallyfern \
  --bind "$cache/archives" /var/cache/apt/archives \
  "$system" bash -c 'cd /root/tallyfern && make "$@"' make "${@:-test}"
