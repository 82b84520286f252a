#!/bin/sh
# Resident memory of a program with all its helper processes (Qt WebEngine
# runs its renderer and GPU process beside the program): starts the command,
# waits SECONDS, sums VmRSS over the process tree and prints MiB.
#   bench/qt_startup/tree_rss.sh [--without NAME] SECONDS COMMAND [ARG ...]
# --without NAME leaves out the processes whose program is called NAME, with
# theirs: the courseware's companion Vesk.exe is a program of its own that
# the courseware starts as its child.
set -e
without=
if [ "$1" = --without ]; then
  without=$2
  shift 2
fi
wait_s=$1
shift
"$@" >/dev/null 2>&1 &
root=$!
sleep "$wait_s"
tree() {
  if [ -n "$without" ] && [ "$(basename "$(readlink /proc/"$1"/exe 2>/dev/null)")" = "$without" ]; then return; fi
  echo "$1"
  for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do tree "$child"; done
}
total=0
for pid in $(tree "$root"); do
  kb=$(awk '/^VmRSS:/ {print $2}' /proc/"$pid"/status 2>/dev/null || echo 0)
  total=$((total + ${kb:-0}))
done
echo "$((total / 1024)) MiB in $(tree "$root" | wc -l) processes"
wait "$root" 2>/dev/null || true
