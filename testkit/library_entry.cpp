/*
 * Creates a library's public class by its identifier, calls its entry with the handles and session
 * object held here, and records the windows opened meanwhile.
 */
#include "testkit/library_entry.h"

#include "platform/com/create_object.h"
#include "platform/forms/modal.h"
#include "platform/forms/ventana.h"

namespace testkit {

LibraryEntry::LibraryEntry(const char* classId)
    : ObjEstadol(com::CreateObject<session::ClsEstadol>(QString::fromLatin1(session::kClsEstadolClassId))),
      classId_(QString::fromLatin1(classId)) {}

QStringList LibraryEntry::call(const QString& window, const std::function<void(forms::Ventana&)>& user) {
    QStringList opened;
    forms::InterceptModal intercept([&](forms::Ventana& v) {
        // Noted before `user` runs, since that may close the window.
        opened << v.Name();
        if (user) user(v);
    });
    // The intercept must already exist here, as the windows open during this call.
    com::CreateObject<session::ModuleLibrary>(classId_)->Carga_Formulario(window, MiBD, MiBE, MiT,
                                                                          ObjEstadol);
    return opened;
}

} // namespace testkit
