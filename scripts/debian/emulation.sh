#!/usr/bin/env bash
# Lets this machine run the programs of the Debian architecture named by $1, so that a
# system of that architecture can be made and entered with chroot: natively where the
# processor and kernel can (i386 on amd64, through the kernel's IA32 emulation), else
# under qemu-user: qemu-user-static is installed if missing and registered with the
# kernel's binfmt_misc (mounted if need be), with the flag that has the kernel open
# the emulator at once, so it runs inside a chroot that does not hold it.
set -euo pipefail
cd "$(dirname "$0")/../.."

arch=$1
host=$(dpkg --print-architecture)
case $host:$arch in
  "$host:$host" | amd64:i386)
    exit 0 ;;
esac

case $arch in
  arm64) cpu=aarch64 ;;
  armhf | armel) cpu=arm ;;
  ppc64el) cpu=ppc64le ;;
  i386) cpu=i386 ;;
  amd64) cpu=x86_64 ;;
  *) cpu=$arch ;;  # s390x, riscv64, mips64el: qemu calls them as Debian does
esac

registration=/usr/lib/binfmt.d/qemu-$cpu.conf
if [[ ! -f $registration ]]; then
  scripts/apt-get.sh update
  scripts/apt-get.sh install -y --no-install-recommends qemu-user-static
fi
if [[ ! -f $registration ]]; then
  echo "qemu-user-static has no emulator for $arch ($cpu)" >&2
  exit 1
fi

binfmt=/proc/sys/fs/binfmt_misc
if [[ ! -e $binfmt/register ]] && ! mount -t binfmt_misc binfmt_misc "$binfmt"; then
  echo "binfmt_misc cannot be mounted here, so $arch programs cannot run under qemu-user" >&2
  exit 1
fi
if [[ ! -e $binfmt/qemu-$cpu ]]; then
  echo "Registering qemu-$cpu with binfmt_misc to run $arch programs" >&2
  cat "$registration" >"$binfmt/register"
fi
echo 1 >"$binfmt/qemu-$cpu"
