#!/usr/bin/env bash
# Installs what is missing and runs every check, the independent ones side by side:
#   format      every C++ line in the layout of .clang-format
#   sanitized   the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, the
#               real-X-server tests included, under the users' own locale (ru_RU.UTF-8); the
#               program is optimised there too (-O2), and only there does a memory fault of
#               the running program show
#   release     the release build with its benchmarks compiled, every test but the
#               real-X-server ones again, under C.UTF-8; then the Debian package from that
#               same tree, checked, built again to the same bytes, installed, started as
#               a user and removed
#   minimal     that package in a fresh Debian 12 without recommends (the system made from
#               the mirror while the builds run, then cached)
#   trixie      on Debian 12, the same tree in a cached Debian 13 system: the layout check,
#               the release build with its tests (the real-X-server ones too), its package
#               checked, installed, run and removed there and in a fresh minimal Debian 13
#               (tests/package/trixie_pass.sh)
#   fuzz        every libFuzzer target for a bounded time (FUZZ_SECONDS, 30 s by default)
#   tidy        clang-tidy with the checks of .clang-tidy, from the compile commands of the
#               sanitized and release trees
#   windows     core/ and settings/ with their tests built with mingw-w64, run under wine
# Builds and tests use scripts/jobs.sh's count (TARVOLA_JOBS=2 for two); the compilations of
# one step run below the tests' priority, so a busy build never starves a test's deadline.
# Each step's output goes to build/logs/<step>.log and is shown when the step ends; any
# failed step fails the run. The closing lines are the two test passes' own.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --test
source scripts/jobs.sh
source scripts/steps.sh
bash scripts/format.sh --check

# Background work: below the tests' priority.
niced() { nice -n 10 "$@"; }

# The sanitized pass under the users' own locale, the release pass under C.UTF-8.
sanitized_tests() { env -u LC_ALL -u LANGUAGE LANG=ru_RU.UTF-8 ctest --preset asan -j "$jobs"; }
release_tests() {
  env -u LC_ALL -u LANGUAGE LANG=C.UTF-8 ctest --preset ci -j "$jobs" --label-exclude e2e
}
# The package from the release tree (the package preset's flags and files, plus the tests).
package() {
  local deb
  deb=$(niced bash scripts/package.sh ci)
  niced bash tests/package/reproducible.sh "$deb" ci
  bash tests/package/round_trip.sh "$deb"
}
minimal_round_trip() { bash tests/package/minimal_system.sh build/ci/tarvola_*.deb; }

# step NAME [STEPS IT NEEDS...] -- COMMAND...
step configure_asan -- cmake --preset asan
step configure_ci -- cmake --preset ci
step configure_fuzz -- cmake --preset fuzz
step sanitized_build configure_asan -- niced cmake --build --preset asan -j "$jobs"
step sanitized_tests sanitized_build -- sanitized_tests
# Beside the sanitized build from the start: after it come the package, its round trips and
# the minimal system, each a core's work at most, which would otherwise end the run alone.
step release_build configure_ci -- niced cmake --build --preset ci -j "$jobs"
step release_tests release_build -- release_tests
step package release_tests -- package
# Waits on the mirror more than on a core: made from the start, beside everything else.
step minimal_prepare -- bash tests/package/minimal_system.sh --prepare
step minimal minimal_prepare package -- minimal_round_trip
# Debian 13 beside it all from the start: its system waits on the mirror, its build and tests
# on the cores.
step trixie -- bash tests/package/trixie_pass.sh
step fuzz_build configure_fuzz -- niced cmake --build --preset fuzz -j "$jobs"
# Fixed wall time on one core per target, beside the builds and the tidy.
step fuzz fuzz_build -- bash scripts/fuzz.sh
# clang-tidy reads the compile commands of the trees already built, each once its build is done.
step tidy sanitized_build fuzz_build -- \
  niced bash scripts/tidy.sh --from build/asan core,settings,ui --from build/fuzz fuzz
step tidy_bench release_build -- niced bash scripts/tidy.sh --from build/ci bench
# core/ and settings/ with their tests built for Windows (mingw-w64) and run under wine; after
# the sanitized build, whose tests are the longest to wait for.
step windows sanitized_build -- niced bash scripts/windows.sh

# The order the logs are shown in; the test passes last, so their closing lines end the run.
finish configure_asan configure_ci configure_fuzz sanitized_build release_build fuzz_build fuzz \
  tidy tidy_bench windows package minimal_prepare minimal trixie sanitized_tests release_tests
