#pragma once
// Runs part of a test as an ordinary user, so that permission bits mean for it what they mean
// for the people who use the program. CI runs as root, whom no permission bit stops; there the
// body runs in a child process as the test user "tarvola-test" (created on first use). Anyone
// else runs the body in a child as themselves. The child's failed expectations are printed as
// usual and fail the test through its exit status.
//
//   TestFolder folder;
//   GiveToTestUser(folder.Path());                   // the child may now write there
//   RunUnprivileged([&] { EXPECT_FALSE(CanWrite(folder / "locked.INI")); });

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>

#include "support/test_user.h"

namespace tarvola::testing {

// The user the body runs as: the test user under root, else the caller.
inline TestUser UnprivilegedUser() {
  if (::geteuid() != 0) return {::geteuid(), ::getegid()};
  const std::optional<TestUser> user = FindOrCreateTestUser();
  if (!user) {
    ADD_FAILURE() << "cannot create the test user " << kTestUserName;
    std::abort();
  }
  return *user;
}

// The second user of the two-user cases. Only root can act as two users, so anyone else
// fails the test that asks for one.
inline TestUser SecondUnprivilegedUser() {
  const std::optional<TestUser> user =
      ::geteuid() == 0 ? FindOrCreateTestUser(kSecondTestUserName) : std::nullopt;
  if (!user) {
    ADD_FAILURE() << "a second user " << kSecondTestUserName << " needs the suite to run as root";
    std::abort();
  }
  return *user;
}

// A child process that runs body as user once it is let go, so that the test can act on the
// child's process id first (plant names it uses, stop it):
//   UnprivilegedChild copy(UnprivilegedUser(), [&] { WriteSomething(); });
//   Plant(copy.Pid());  copy.Go();  EXPECT_TRUE(copy.Succeeded());
class UnprivilegedChild {
 public:
  UnprivilegedChild(const TestUser& user, const std::function<void()>& body) {
    int go[2];
    if (::pipe(go) != 0) std::abort();
    pid_ = ::fork();
    if (pid_ < 0) std::abort();
    if (pid_ == 0) {
      ::close(go[1]);
      char start = 0;
      if (::read(go[0], &start, 1) != 1) ::_exit(2);
      if (::geteuid() == 0 &&
          (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0))
        ::_exit(3);
      body();
      ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    ::close(go[0]);
    go_ = go[1];
  }
  UnprivilegedChild(const UnprivilegedChild&) = delete;
  UnprivilegedChild& operator=(const UnprivilegedChild&) = delete;
  ~UnprivilegedChild() {
    if (go_ >= 0) ::close(go_);
    if (!reaped_) {
      ::kill(pid_, SIGKILL);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
  }
  pid_t Pid() const { return pid_; }
  void Go() {
    if (::write(go_, "g", 1) != 1) ADD_FAILURE() << "cannot start the child";
    ::close(go_);
    go_ = -1;
  }
  // Waits for the child; true when it ended normally with none of its expectations failed.
  bool Succeeded() {
    int status = 0;
    if (::waitpid(pid_, &status, 0) != pid_) return false;
    reaped_ = true;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  pid_t pid_ = -1;
  int go_ = -1;
  bool reaped_ = false;
};

// Hands a path and everything under it to the unprivileged user (nothing to do for others).
inline void GiveToTestUser(const std::string& path) {
  if (!HandToTestUser(path)) ADD_FAILURE() << "cannot hand " << path << " to " << kTestUserName;
}

// Runs body in a child process as the unprivileged user (or the one given) and fails the test
// when any of the child's expectations failed or the child died.
inline void RunUnprivileged(const std::function<void()>& body,
                            const TestUser& user = UnprivilegedUser()) {
  const bool failedBefore = ::testing::Test::HasFailure();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0) << "fork";
  if (child == 0) {
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0))
      ::_exit(3);
    body();
    ::_exit(::testing::Test::HasFailure() && !failedBefore ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the unprivileged part failed (status " << status << ")";
}

}  // namespace tarvola::testing
