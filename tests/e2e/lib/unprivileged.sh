# Runs part of a real-X-server test as an ordinary user, so that permission bits and per-user
# folders mean what they mean for the people who use the program. CI runs as root; there the
# command runs as the test user "tarvola-test" (created on first use), anyone else runs it as
# themselves.
#
#   source "$(dirname "$0")/lib/unprivileged.sh"
#   give_to_test_user "$folder"
#   as_test_user env HOME="$folder" "$exe"

TEST_USER=tarvola-test

ensure_test_user() {
  [ "$(id -u)" -eq 0 ] || return 0
  id -u "$TEST_USER" >/dev/null 2>&1 ||
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$TEST_USER"
}

# give_to_test_user PATH...: hands the paths and everything under them to the test user.
give_to_test_user() {
  [ "$(id -u)" -eq 0 ] || return 0
  ensure_test_user
  chown -R "$TEST_USER:$TEST_USER" "$@"
}

# as_test_user COMMAND...: runs the command as the test user under root, as the caller otherwise.
as_test_user() {
  if [ "$(id -u)" -eq 0 ]; then
    ensure_test_user
    setpriv --reuid="$TEST_USER" --regid="$TEST_USER" --clear-groups -- "$@"
  else
    "$@"
  fi
}

# launch_as_test_user HOME PROGRAM: starts the program on the test's X server as the test user,
# in a bare environment as a desktop session would give it (only HOME, DISPLAY, PATH and the
# session type), its output going to $applog; sets $app and has the session end it. Needs
# lib/x_session.sh.
launch_as_test_user() {
  as_test_user env -i HOME="$1" DISPLAY="$DISPLAY" PATH=/usr/bin:/bin LANG=C.UTF-8 \
    XDG_SESSION_TYPE=x11 "$2" >>"$applog" 2>&1 &
  app=$!
  pids+=("$app")
}
