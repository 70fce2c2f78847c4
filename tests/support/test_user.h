#pragma once
// The ordinary user that permission cases act as when the suite runs as root, as it does in CI:
// no permission bit stops root, so a write-protected file means nothing to it. The user is
// "tarvola-test", created on first use. For anyone else every function here does nothing.
//
//   HandToTestUser(folder);                     // root: the folder now belongs to the test user
//   { AsTestUser user; /* a write into the write-protected folder fails, as for a user */ }

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tarvola::testing {

inline constexpr const char* kTestUserName = "tarvola-test";
// A second ordinary user, for the cases of two users sharing a folder.
inline constexpr const char* kSecondTestUserName = "tarvola-test2";

struct TestUser {
  uid_t uid;
  gid_t gid;
};

// The test user (or another of that kind), created when missing; nothing when it cannot be
// created.
inline std::optional<TestUser> FindOrCreateTestUser(const char* name = kTestUserName) {
  if (::getpwnam(name) == nullptr) {
    const std::string command = std::string(
                                    "useradd --system --no-create-home --home-dir "
                                    "/nonexistent --shell /usr/sbin/nologin ") +
                                name + " >/dev/null 2>&1";
    (void)std::system(command.c_str());  // another test may have created it meanwhile
  }
  const passwd* user = ::getpwnam(name);
  if (user == nullptr) return std::nullopt;
  return TestUser{user->pw_uid, user->pw_gid};
}

// Root hands a path and everything under it to the test user; false when that fails.
inline bool HandToTestUser(const std::string& path) {
  if (::geteuid() != 0) return true;
  const std::optional<TestUser> user = FindOrCreateTestUser();
  if (!user) return false;
  bool ok = ::lchown(path.c_str(), user->uid, user->gid) == 0;
  if (std::filesystem::is_directory(path))
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
      ok = ::lchown(entry.path().c_str(), user->uid, user->gid) == 0 && ok;
  return ok;
}

// While it lives, a process run by root acts as the test user: only the effective ids change
// (for every thread), so root takes its rights back when it ends.
class AsTestUser {
 public:
  AsTestUser() {
    if (::geteuid() != 0) return;
    const std::optional<TestUser> user = FindOrCreateTestUser();
    const int groups = ::getgroups(0, nullptr);
    if (!user || groups < 0) {
      acting_ = false;
      return;
    }
    saved_.resize(static_cast<size_t>(groups));
    if (::getgroups(groups, saved_.data()) != groups) {
      acting_ = false;
      return;
    }
    egid_ = ::getegid();
    switched_ = true;
    acting_ =
        ::setgroups(0, nullptr) == 0 && ::setegid(user->gid) == 0 && ::seteuid(user->uid) == 0;
  }
  ~AsTestUser() {
    if (!switched_) return;
    if (::seteuid(0) != 0 || ::setegid(egid_) != 0 ||
        ::setgroups(saved_.size(), saved_.data()) != 0)
      std::abort();  // the rest of the suite must not run as the test user
  }
  AsTestUser(const AsTestUser&) = delete;
  AsTestUser& operator=(const AsTestUser&) = delete;

  // Whether the process now acts as an ordinary user.
  bool Acting() const { return acting_; }

 private:
  bool acting_ = true;
  bool switched_ = false;
  gid_t egid_ = 0;
  std::vector<gid_t> saved_;
};

}  // namespace tarvola::testing
