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

// Hands a path and everything under it to the unprivileged user (nothing to do for others).
inline void GiveToTestUser(const std::string& path) {
  if (!HandToTestUser(path)) ADD_FAILURE() << "cannot hand " << path << " to " << kTestUserName;
}

// Runs body in a child process as the unprivileged user and fails the test when any of the
// child's expectations failed or the child died.
inline void RunUnprivileged(const std::function<void()>& body) {
  const TestUser user = UnprivilegedUser();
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
