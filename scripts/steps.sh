# Steps of a run side by side, sourced by scripts/test.sh after `set -euo pipefail`:
#   step NAME [NEEDED...] -- COMMAND...   starts COMMAND (a program or a shell function) in
#                                         the background once every NEEDED step has passed;
#                                         its output goes to $step_logs/NAME.log
#   finish NAME...                        waits for the steps, shows a table of them, then
#                                         each one's log in that order; fails if any failed
# A step whose needed step failed does not run, and counts as failed. Inside a step the shell
# stops at the first failing command, as it does outside.

step_logs=${step_logs:-build/logs}
rm -rf "$step_logs"
mkdir -p "$step_logs"
declare -A step_pid=()
step_started=$SECONDS

# A run stopped from outside (a time limit, a kill, Ctrl+C) ends what its steps started: they
# run in the background, where a signal to the run does not reach them. The whole tree of a
# step's processes is taken before any is ended, since an ended process's children move to
# another parent.
steps_stop() {
  trap - HUP INT TERM
  local tree=() pid
  for pid in "${step_pid[@]}"; do
    tree+=("$pid")
    mapfile -t -O "${#tree[@]}" tree < <(steps_descendants "$pid")
  done
  [ "${#tree[@]}" -eq 0 ] || kill -TERM "${tree[@]}" 2>/dev/null || true
  exit "$1"
}
steps_descendants() {
  ps -e -o pid=,ppid= | awk -v root="$1" '
    { parent[$1] = $2 }
    END { for (p in parent) { q = p; while (q in parent && q != root && q > 1) q = parent[q]
                              if (q == root && p != root) print p } }'
}
trap 'steps_stop 129' HUP
trap 'steps_stop 130' INT
trap 'steps_stop 143' TERM

step() {
  local name=$1 needed=()
  shift
  while [ "$1" != -- ]; do
    needed+=("$1")
    shift
  done
  shift
  (
    for other in "${needed[@]}"; do
      until [ -e "$step_logs/$other.status" ]; do sleep 0.5; done
      if [ "$(cat "$step_logs/$other.status")" != 0 ]; then
        echo "not run: the step $other failed"
        echo 1 >"$step_logs/$name.status"
        exit 1
      fi
    done
    echo "$((SECONDS - step_started))" >"$step_logs/$name.start"
    set +e
    (
      set -e
      "$@"
    )
    rc=$?
    echo "$((SECONDS - step_started))" >"$step_logs/$name.end"
    # The processor time of what the step ran (user and system, every process it waited
    # for): on a machine held to a few cores, the sum of these sets the run's length.
    # (times itself in this shell: in a pipeline it would count a fork's children, none.)
    times >"$step_logs/$name.times"
    awk 'END { t = 0; for (i = 1; i <= 2; i++) { split($i, p, "m"); t += p[1] * 60 + p[2] }
      printf "%.0f\n", t }' "$step_logs/$name.times" >"$step_logs/$name.cpu"
    # The status appears whole: the steps that wait for this one read it.
    echo "$rc" >"$step_logs/$name.status.new"
    mv "$step_logs/$name.status.new" "$step_logs/$name.status"
    exit "$rc"
  ) </dev/null >"$step_logs/$name.log" 2>&1 &
  step_pid[$name]=$!
}

finish() {
  local name rc failed=() table=() state
  for name in "$@"; do
    rc=0
    wait "${step_pid[$name]}" || rc=$?
    state=passed
    [ "$rc" -eq 0 ] || { state="FAILED (exit $rc)"; failed+=("$name"); }
    echo "== $name: $state at $((SECONDS - step_started)) s"
    table+=("$(printf '%-16s %5s s %5s s %6s s  %s' "$name" \
      "$(cat "$step_logs/$name.start" 2>/dev/null || echo -)" \
      "$(cat "$step_logs/$name.end" 2>/dev/null || echo -)" \
      "$(cat "$step_logs/$name.cpu" 2>/dev/null || echo -)" "$state")")
  done
  echo
  echo "======== steps: start, end (seconds into the run), processor time, result"
  printf '%s\n' "${table[@]}"
  echo "total: $((SECONDS - step_started)) s"
  for name in "$@"; do
    echo
    echo "======== $name"
    cat "$step_logs/$name.log"
  done
  if [ "${#failed[@]}" -gt 0 ]; then
    echo
    echo "FAILED: ${failed[*]}"
    return 1
  fi
}
