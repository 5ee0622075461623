#pragma once

#include "session/cls_estadol.h"
#include "session/module_library.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace forms {
class Ventana;
}

namespace testkit {

// A caller of a module library's entry as the main program is one: its two database handles, its recordset
// array and its payroll session object (created empty; the test fills what the call hands over).
class LibraryEntry {
public:
    // `classId`: the library's public class, which the program folder's class registry must name.
    explicit LibraryEntry(const char* classId);

    // One call of Carga_Formulario with the window name, on a class created for it; each window it opens
    // modally goes to `user`, which may act on it and close it. The names of the windows opened, in order.
    QStringList call(const QString& window, const std::function<void(forms::Ventana&)>& user = {});

    std::shared_ptr<dao::Database> MiBD;
    std::shared_ptr<dao::Database> MiBE;
    session::RecordsetArray MiT = session::RecordsetArray(session::kRecordsetSlots);
    std::shared_ptr<session::ClsEstadol> ObjEstadol;

private:
    QString classId_;
};

} // namespace testkit
