/*
 * The group object holds no state: its lifetime only brackets calls to Connection's static
 * functions.
 */
#include "read_group.h"

#include "connection.h"

namespace dao {

ReadGroup::ReadGroup() {
    detail::Connection::enterReadGroup();
}

ReadGroup::~ReadGroup() {
    detail::Connection::leaveReadGroup();
}

void ReadGroup::releaseLocks() {
    detail::Connection::releaseReadGroups();
}

} // namespace dao
