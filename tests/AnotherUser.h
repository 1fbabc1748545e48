#pragma once
// Folders and files as a user who owns none of them meets them. Run as root, the test
// does its work as the user "nobody" (root may write anything), and back again after.
#include <gtest/gtest.h>
#include <unistd.h>

namespace plenk::test {

inline constexpr uid_t Nobody = 65534;

class AnotherUser {
public:
    AnotherUser() : root_(::geteuid() == 0) {
        if (!root_) return;
        EXPECT_EQ(::setresgid(Nobody, Nobody, 0), 0);
        EXPECT_EQ(::setresuid(Nobody, Nobody, 0), 0);
    }
    ~AnotherUser() {
        if (!root_) return;
        EXPECT_EQ(::setresuid(0, 0, 0), 0);
        EXPECT_EQ(::setresgid(0, 0, 0), 0);
    }
    AnotherUser(const AnotherUser&) = delete;
    AnotherUser& operator=(const AnotherUser&) = delete;

private:
    bool root_;
};

}  // namespace plenk::test
