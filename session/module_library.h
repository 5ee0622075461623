#pragma once

#include "session/cls_estadol.h"
#include "session/cls_marcoll.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace session {

// The main program's shared recordset array MiT: slots 0 to 500, each a table or empty.
inline constexpr int kRecordsetSlots = 501;
using RecordsetArray = std::vector<std::shared_ptr<dao::Recordset>>;

// The public class of every module library, created by its class identifier for one call.
class ModuleLibrary : public rt::Object {
public:
    // Takes over the database handles, the tables of slots 1 to 500 and the session values, opens the named
    // window modally and returns when the user has closed it. A name the library does not know opens
    // nothing. Libraries write their currency flag back through ObjEstadol's EUROS.
    virtual void Carga_Formulario(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                                  std::shared_ptr<dao::Database>& MiBE, RecordsetArray& MiT,
                                  std::shared_ptr<ClsEstadol>& ObjEstadol) = 0;

    // NumBas (let): a mode or table number shared by every instance of the class while the library is
    // loaded; fich2 reads the last one back (0 before any). Fch: a text that nothing sets.
    virtual void setNumBas(std::int16_t value) = 0;
    virtual std::int16_t fich2() const = 0;
    virtual QString Fch() const = 0;
};

// NumBas, fich2 and Fch for a library's public class `Library`: the shared value lives once per library.
template <class Library> class ModuleLibraryBase : public ModuleLibrary {
public:
    void setNumBas(std::int16_t value) override { numBas_ = value; }
    std::int16_t fich2() const override { return numBas_; }
    QString Fch() const override { return {}; }

private:
    static inline std::int16_t numBas_ = 0;
};

// The public class of the tax-forms library, created by its class identifier for one call.
class TaxFormsLibrary : public rt::Object {
public:
    // Keeps MiBD as the tax-forms database and MiBE as the companies database, takes the tables of slots
    // 1 to 500 (the companies table in slot 3) and the session values, opens the named window modally and
    // returns when the user has closed it.
    virtual void Carga_Modelo(const QString& NombreForm, std::shared_ptr<dao::Database>& MiBD,
                              std::shared_ptr<dao::Database>& MiBE, RecordsetArray& MiT,
                              std::shared_ptr<ClsMarcoll>& ObjVarGlobalModelos) = 0;
};

} // namespace session
