# The steps of scripts/test.sh and what each needs, for GNU make: make starts each step as
# soon as the steps it needs have passed (-j) and goes on past a failed one (-k), so that
# every step that can run has its log at the end. Each step's output goes to LOGS/NAME.log,
# its start and end (seconds since T0) to NAME.start and NAME.end, its processor time (user
# and system of everything it waited for, from GNU time) to NAME.times and its exit status to
# NAME.status, which scripts/test.sh reads for the table of steps.
SHELL := /bin/bash
.SHELLFLAGS := -euo pipefail -c
LOGS ?= build/logs
JOBS ?= 2
T0 ?= 0
# Compilations and the other background work run below the tests' priority, so a busy build
# never starves a test's deadline.
niced := nice -n 10
# A comma inside a step's command, which $(call) would take for the end of its argument.
, := ,

# $(call step,COMMAND): COMMAND as the recipe's step, with no standard input.
define step
@echo $$(( $$(date +%s) - $(T0) )) >$(LOGS)/$@.start
@set +e; /usr/bin/time -q -f '%U %S' -o $(LOGS)/$@.times bash -euo pipefail -c '$(1)' \
  </dev/null >$(LOGS)/$@.log 2>&1; rc=$$?; \
  echo $$(( $$(date +%s) - $(T0) )) >$(LOGS)/$@.end; echo $$rc >$(LOGS)/$@.status; exit $$rc
endef

.PHONY: all configure_asan configure_ci configure_fuzz sanitized_build sanitized_tests \
  release_build release_tests package minimal_prepare minimal fuzz_build fuzz tidy tidy_bench \
  windows trixie
all: sanitized_tests release_tests package minimal fuzz tidy tidy_bench windows trixie

configure_asan: ; $(call step,cmake --preset asan)
configure_ci: ; $(call step,cmake --preset ci)
configure_fuzz: ; $(call step,cmake --preset fuzz)

sanitized_build: configure_asan ; $(call step,$(niced) cmake --build --preset asan -j $(JOBS))
# The sanitized pass under the users' own locale, the release pass under C.UTF-8.
sanitized_tests: sanitized_build
	$(call step,env -u LC_ALL -u LANGUAGE LANG=ru_RU.UTF-8 ctest --preset asan -j $(JOBS))
# Beside the sanitized build from the start: after it come the package, its round trips and
# the minimal system, each a core's work at most, which would otherwise end the run alone.
release_build: configure_ci ; $(call step,$(niced) cmake --build --preset ci -j $(JOBS))
release_tests: release_build
	$(call step,env -u LC_ALL -u LANGUAGE LANG=C.UTF-8 ctest --preset ci -j $(JOBS) --label-exclude e2e)
# The Debian package (dpkg-buildpackage in a copy of the same files), once the release pass
# has tested them.
package: release_tests
	$(call step,deb=$$($(niced) bash scripts/package.sh ci); \
	  $(niced) bash tests/package/reproducible.sh "$$deb" ci; \
	  bash tests/package/round_trip.sh "$$deb")
# Waits on the mirror more than on a core: made from the start, beside everything else.
minimal_prepare: ; $(call step,bash tests/package/minimal_system.sh --prepare)
minimal: minimal_prepare package
	$(call step,bash tests/package/minimal_system.sh build/ci/tarvola_*.deb)

fuzz_build: configure_fuzz ; $(call step,$(niced) cmake --build --preset fuzz -j $(JOBS))
# Fixed wall time on one core per target, beside the builds and the tidy.
fuzz: fuzz_build ; $(call step,bash scripts/fuzz.sh)
# clang-tidy configures trees of its own; it starts once the builds it would slow are done.
tidy: sanitized_build fuzz_build
	$(call step,$(niced) bash scripts/tidy.sh --preset asan core$(,)settings$(,)ui --preset fuzz fuzz)
tidy_bench: release_build ; $(call step,$(niced) bash scripts/tidy.sh --preset ci bench)
# core/ and settings/ with their tests built for Windows (mingw-w64) and run under wine; after
# the sanitized build, whose tests are the longest to wait for.
windows: sanitized_build ; $(call step,$(niced) bash scripts/windows.sh)
# On Debian 12, Debian 13 beside it all from the start: its system waits on the mirror, its
# build and tests on the cores.
trixie: ; $(call step,bash tests/package/trixie_pass.sh)
