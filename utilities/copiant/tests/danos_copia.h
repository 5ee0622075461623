#pragma once

#include "testkit/page_damage.h"

#include <QByteArray>
#include <vector>

// The damages a backup must find in a database before it archives it, each by what it is: those that only
// the matching of every row against its table's indexes finds (an index page spoilt, two pages swapped, a
// key changed in its row, as '00004C' read '0O004C') and those that spoil a tree (a child pointer turned to
// another tree's leaf, random bytes on a leaf, a page zeroed). None touches the file's first
// page, so that the file still opens as a database.
struct DanoCopia {
    const char* que;
    void (*dana)(QByteArray& file, const testkit::PageMap& pages, testkit::Draw& draw,
                 testkit::Damage& damage);
};
extern const std::vector<DanoCopia> DanosCopia;

// The bytes that draw one damage, from the case's number.
testkit::Draw sorteo(quint32 caso);
