#!/usr/bin/env bash
# Installs the Debian packages that building and running Tarvola need, and only those that
# are missing (so a second run costs nothing). Root runs apt-get directly; anyone else goes
# through sudo.
#   scripts/deps.sh             building and running the program
#   scripts/deps.sh --package   and building its Debian package
#   scripts/deps.sh --test      and everything the tests, benchmarks and checks use
set -euo pipefail
cd "$(dirname "$0")/.."

# What building needs is listed once, in debian/control's Build-Depends: its packages, less
# the version bounds, each taken when it is for every build or for the one asked for (those
# marked <!nocheck> serve the tests). debhelper-compat is the debhelper package's promise,
# which only the package's build uses (--package).
build_depends() {
  awk '/^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, ""); print; next }
       on && /^[ \t]/ { print; next }
       on && !/^#/ { on = 0 }' debian/control | tr ',' '\n' |
    while read -r dep; do
      [ -n "$dep" ] || continue
      case "$dep" in *"<!nocheck>"*) [ "$1" = all ] || continue ;; esac
      dep=${dep%%[ (<[]*}
      [ "$dep" = debhelper-compat ] && continue
      echo "$dep"
    done
}

packages=(
  # build: the compilers, and what debian/control lists but the tests' own needs
  build-essential
  $(build_depends program)
  # run: metric-compatible faces for the window's Arial and MS Sans Serif, a serif for the
  # clock and a monospace for the stopwatch; Qt's X11 platform plugin, its Wayland platform
  # for sessions without XWayland, and the translations of Qt's own dialogs and menus
  fonts-liberation fonts-dejavu-core fontconfig
  libxcb-cursor0 libxkbcommon-x11-0 qt6-wayland qt6-translations-l10n
)
package=(
  dpkg-dev debhelper                  # dpkg-buildpackage and dh (debian/rules)
)
case "${1:-}" in
  --package) packages+=("${package[@]}") ;;
  --test)
    packages+=(
      "${package[@]}"
      $(build_depends all)                # what the package build's own tests need
      libgtest-dev libgmock-dev libbenchmark-dev # the test suites and the benchmarks
      libx11-dev                          # the start-up harness, an X client waiting for the map
      # the real-X-server tests: a server, a window manager, an input tool, window queries
      xvfb xauth openbox xdotool x11-utils imagemagick
      x11-xkb-utils                       # setxkbmap: a Russian layout for typing in the X tests
      x11-session-utils x11-xserver-utils # xsm, a session manager to log out of, and its iceauth
      strace                              # a signal sent at a chosen moment of a save
      clang clang-tidy                    # the fuzz targets and the bugprone checks (and
                                          # clang's runtimes: below)
      clang-format-19                     # the layout check, one version on Debian 12 and 13
      locales                             # the tests run under the users' own locale too
      desktop-file-utils appstream        # validation of the desktop entry and metainfo
      lintian                             # the package's check
      time                                # each CI step's processor time (GNU time)
      debootstrap                         # fresh minimal Debian systems, the Debian 13 pass
      weston                              # a native Wayland start, headless
      python3 python3-gi gir1.2-atspi-2.0 at-spi2-core dbus-daemon dbus-bin  # the AT-SPI bus, its client
      faketime                            # a clock far ahead for the settings' file times
      g++-mingw-w64-x86-64-posix wine wine64 ninja-build  # core and settings built for Windows
    )
    ;;
  "") ;;
  *) echo "usage: $0 [--package | --test]" >&2; exit 2 ;;
esac

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# clang's runtimes (the sanitizers and libFuzzer) are in a package named for its major version,
# 14 on Debian 12 and 19 on Debian 13: the one whose clang the system's `clang` stands for,
# read from apt's lists (fetched first on a system that has none yet).
clang_runtime() {
  apt-cache depends clang 2>/dev/null |
    sed -n 's/^ *Depends: clang-\([0-9][0-9]*\)$/libclang-rt-\1-dev/p' | head -n 1
}
if [ "${1:-}" = --test ]; then
  runtime=$(clang_runtime)
  if [ -z "$runtime" ]; then
    $sudo apt-get update -qq
    runtime=$(clang_runtime)
  fi
  [ -n "$runtime" ] || { echo "apt knows no package clang" >&2; exit 1; }
  packages+=("$runtime")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The locales the tests run under besides C.UTF-8: the users' own and English, generated
# only when missing.
if [ "${1:-}" = --test ]; then
  wanted=()
  for l in ru_RU en_US; do
    locale -a 2>/dev/null | grep -qx "$l.utf8" || wanted+=("$l")
  done
  if [ ${#wanted[@]} -gt 0 ]; then
    echo "Generating the locales: ${wanted[*]}"
    for l in "${wanted[@]}"; do
      if grep -q "^# *$l.UTF-8 UTF-8" /etc/locale.gen; then
        $sudo sed -i "s/^# *\($l.UTF-8 UTF-8\)/\1/" /etc/locale.gen
      elif ! grep -q "^$l.UTF-8 UTF-8" /etc/locale.gen; then
        echo "$l.UTF-8 UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
      fi
    done
    $sudo locale-gen >/dev/null
  fi
fi
