# Sourced by the package tests that make Debian systems with debootstrap (minimal_system.sh,
# trixie_pass.sh): what such a system is given besides debootstrap's own packages.
#
# apt_from_mirror ROOT MIRROR RELEASE: the release, its updates and its security fixes as the
# system's sources, and what apt fetches kept in its archive folder, which each run binds to
# the cache's, so the next run downloads only what changed on the mirror.
apt_from_mirror() {
  local root=$1 mirror=$2 release=$3
  cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror $release main
deb $mirror $release-updates main
deb ${mirror%/debian}/debian-security $release-security main
EOF
  echo 'APT::Keep-Downloaded-Packages "true";' >"$root/etc/apt/apt.conf.d/90keep"
}
