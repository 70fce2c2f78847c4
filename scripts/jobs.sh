# The number of build jobs: the machine's cores, or fewer when TARVOLA_JOBS asks for fewer (a
# machine shared with others); never more than the cores. Sourced by the scripts.
jobs=$(nproc)
if [[ "${TARVOLA_JOBS:-}" =~ ^[1-9][0-9]*$ ]] && [ "$TARVOLA_JOBS" -lt "$jobs" ]; then
  jobs=$TARVOLA_JOBS
fi
