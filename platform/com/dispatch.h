#pragma once

#include "platform/runtime/variant.h"

#include <QString>
#include <initializer_list>
#include <vector>

namespace com {

// An object whose properties can also be reached by name (late binding), as automation clients reach them.
// Names are matched without regard to case; a name the object does not know raises 438.
class Dispatch : public rt::Object {
public:
    virtual rt::Variant getProperty(const QString& name) const;
    virtual void letProperty(const QString& name, const rt::Variant& value);
};

// Late-bound access on any object reference: 91 for an empty reference, 438 for an object without
// late binding or without that member.
rt::Variant getProperty(const rt::ObjectRef& object, const QString& name);
void letProperty(const rt::ObjectRef& object, const QString& name, const rt::Variant& value);

// The by-name table of one class: each entry reads and/or writes one property through the class's own
// getters and setters, so the typed and the late-bound roads share one implementation.
template <class Self> class PropertyTable {
public:
    struct Entry {
        const char* name;
        rt::Variant (*get)(const Self&);        // nullptr for a write-only property
        void (*let)(Self&, const rt::Variant&); // nullptr for a read-only property
    };

    PropertyTable(std::initializer_list<Entry> entries) : entries_(entries) {}

    rt::Variant get(const Self& self, const QString& name) const {
        const Entry& entry = find(name);
        if (!entry.get) rt::raise(438);
        return entry.get(self);
    }

    void let(Self& self, const QString& name, const rt::Variant& value) const {
        const Entry& entry = find(name);
        if (!entry.let) rt::raise(438);
        entry.let(self, value);
    }

private:
    const Entry& find(const QString& name) const {
        for (const Entry& entry : entries_)
            if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) return entry;
        rt::raise(438);
    }

    std::vector<Entry> entries_;
};

} // namespace com
