#!/usr/bin/env bash
# Runs a command as root inside the system at ROOT, in PID and mount namespaces
# of its own: its own /proc, a /dev with the usual devices only, fresh /tmp,
# /run and /dev/shm, and this machine's /sys read-only. No process of this
# machine (a screen reader, an X server, a bus) is seen from inside, and all
# that is mounted for it goes away with it.
#
# Usage: enter.sh [--bind FOLDER PATH_INSIDE]... ROOT COMMAND [ARG...]
set -euo pipefail

binds=()
while [[ ${1:-} == --bind ]]; do
  binds+=("$2" "$3")
  shift 3
done
root=$(realpath "$1")
shift

# bash stays PID 1 of the namespace, not replaced by the command, so that it
# reaps whatever daemons the tests leave to it.
exec unshare --pid --fork --mount --propagation private -- bash -c '
  set -euo pipefail
  root=$1
  bind_count=$2
  shift 2
  while (( bind_count > 0 )); do
    mkdir -p "$root$2"
    mount --bind "$1" "$root$2"
    shift 2
    bind_count=$((bind_count - 1))
  done
  mount -t proc proc "$root/proc"
  mount -t tmpfs -o mode=755,nosuid dev "$root/dev"
  for node in null zero full random urandom tty; do
    touch "$root/dev/$node"
    mount --bind "/dev/$node" "$root/dev/$node"
  done
  mkdir "$root/dev/pts" "$root/dev/shm"
  mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$root/dev/pts"
  ln -s pts/ptmx "$root/dev/ptmx"
  ln -s /proc/self/fd "$root/dev/fd"
  ln -s /proc/self/fd/0 "$root/dev/stdin"
  ln -s /proc/self/fd/1 "$root/dev/stdout"
  ln -s /proc/self/fd/2 "$root/dev/stderr"
  mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
  mount --rbind /sys "$root/sys"
  mount -o remount,bind,ro "$root/sys"
  mount -t tmpfs -o mode=1777,nosuid,nodev tmp "$root/tmp"
  mount -t tmpfs -o mode=755,nosuid,nodev run "$root/run"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  status=0
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@" || status=$?
  exit "$status"
' enter "$root" $((${#binds[@]} / 2)) "${binds[@]}" "$@"
