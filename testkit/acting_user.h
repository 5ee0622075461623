#pragma once

#include <sys/types.h>

namespace testkit {

// While it lives, this thread works on files as another user of the machine, as the program of a second user
// does: the thread's file-system identity is that user's and group's, so the files it makes are theirs and
// permissions bind it. Only the superuser may act so; possible() tells whether the tests run as the
// superuser, whom no permission binds otherwise.
class ActingUser {
public:
    ActingUser(uid_t user, gid_t group);
    // Back to the superuser.
    ~ActingUser();
    ActingUser(const ActingUser&) = delete;
    ActingUser& operator=(const ActingUser&) = delete;

    static bool possible();
};

} // namespace testkit
