#!/usr/bin/env bash
# apt-get, run after any other apt-get of these scripts has finished: apt waits for
# dpkg's lock when told to (DPkg::Lock::Timeout), but fails at once on the lock of
# its package lists, which `apt-get update` holds. So `make test` and a test
# system's set-up running beside it take turns rather than one failing.
set -euo pipefail
exec flock /var/lib/apt/lists apt-get -o DPkg::Lock::Timeout=900 "$@"
