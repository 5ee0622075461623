/*
 * Switches the calling thread's file-system identity and puts it back to 0; the effective user
 * stays as it was, so possible() still answers true meanwhile.
 */
#include "acting_user.h"

#include <stdexcept>
#include <sys/fsuid.h>
#include <unistd.h>

namespace testkit {
namespace {

void actAs(uid_t user, gid_t group) {
    ::setfsgid(group);
    ::setfsuid(user);
}

} // namespace

ActingUser::ActingUser(uid_t user, gid_t group) {
    if (!possible()) throw std::runtime_error("only the superuser may act as another user");
    actAs(user, group);
}

ActingUser::~ActingUser() {
    actAs(0, 0);
}

bool ActingUser::possible() {
    return ::geteuid() == 0;
}

} // namespace testkit
