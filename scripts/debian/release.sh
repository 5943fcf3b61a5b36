# The Debian releases Tallyfern is tested or built on in systems of their own, sourced by the
# scripts that make and enter their systems. Sets, for the release named by $1:
#   release_name  as messages and the README name it
#   suite         as the archive names it: a code name, or "testing", whose code name
#                 is read from the archive and changes when a release is made
#   cache         the folder the system is kept in
#   rolling       set for a suite that moves every day: its system is made again each
#                 week, not each time the archive's Release file changes, and its apt
#                 accepts a Release file past its Valid-Until date, as a mirror may serve
case ${1:-} in
  12)
    release_name="Debian 12" suite=bookworm rolling= cache_name=debian12 ;;
  13)
    release_name="Debian 13" suite=trixie rolling= cache_name=debian13 ;;
  testing)
    release_name="Debian testing" suite=testing rolling=1 cache_name=debian-testing ;;
  *)
    echo "Unknown Debian release '${1:-}': 12, 13 or testing" >&2
    exit 2 ;;
esac
cache=${TALLYFERN_SYSTEMS_CACHE:-/var/cache/tallyfern}/$cache_name
