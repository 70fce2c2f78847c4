#!/bin/sh
# Runs a program of the Windows build under wine, in a wine prefix of the build tree's own:
#   wine.sh <prefix folder> program.exe [arguments]
#   wine.sh <prefix folder>                         only make the prefix
# The prefix is made on first use, once even when several tests start together (a lock), with
# a bound on the time it may take and its chatter kept in <prefix>.boot.log. wine's debug
# output is off, so the program's own output is all that the test shows.
set -eu
prefix=$1
shift
export WINEPREFIX="$prefix" WINEDEBUG=-all
# No .NET or HTML engine is wanted, so wine offers to install neither; no window opens.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
# wine writes the prefix's files while it boots, so only a mark made afterwards tells that the
# prefix is whole.
if [ ! -f "$prefix.ready" ]; then
  mkdir -p "$(dirname "$prefix")"
  flock "$prefix.lock" sh -c '
    [ -f "$WINEPREFIX.ready" ] && exit 0
    rm -rf "$WINEPREFIX"
    timeout 180 wineboot --init >"$WINEPREFIX.boot.log" 2>&1 && status=0 || status=$?
    if [ "$status" -ne 0 ] || ! timeout 60 wineserver --wait; then
      echo "wine: the prefix $WINEPREFIX could not be made (status $status), see $WINEPREFIX.boot.log" >&2
      exit 1
    fi
    touch "$WINEPREFIX.ready"'
fi
[ $# -eq 0 ] && exit 0
exec wine "$@"
