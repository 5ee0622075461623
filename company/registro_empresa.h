#pragma once

#include "platform/dao/dao.h"
#include "store/session/sesion.h"

#include <QStringList>

namespace firmex {

// One company as the company window keeps it: its row of Empresas and its row of EmpresasNom, field by field
// as the window's boxes hold them. Its row of the NIF registry is made from the company row.
struct RegistroEmpresa {
    QStringList empresa = QStringList(41);
    QStringList nominas = QStringList(15);

    QString codigo() const;
};

// The NIF registry row of a company: number, name, street type, street, number, postal code, municipality and
// province, each cut to the registry's width and otherwise as typed.
QStringList GrabaCamposNif(const RegistroEmpresa& registro);

// The three tables that hold a company, open in the session's slots.
struct TablasEmpresa {
    dao::Recordset& empresas;
    dao::Recordset& nominas;
    dao::Recordset& nifs;

    // Raises 91 when one of them is not open.
    static TablasEmpresa de(store::Sesion& sesion);
};

// The company row on which the table stands, into the record.
void leeEmpresa(dao::Recordset& empresas, RegistroEmpresa& registro);
// The payroll row of the code into the record; false, the record untouched, when the company has none.
bool leeNominas(dao::Recordset& nominas, const QString& codigo, RegistroEmpresa& registro);

// Whether a company row with the code is on file; `delegacion` receives its tax delegation (field 1).
bool hayEmpresa(dao::Recordset& empresas, const QString& codigo, QString* delegacion = nullptr);

// Writes the company's rows under its code: the company row and the payroll row added or rewritten, trimmed
// as the window stores them; the NIF registry row added or overwritten with the company's name and address
// (none for a blank NIF): the window's GrabarRegistro, GrabarNif and GrabarRegistro_Nom in one. To be run
// inside a transaction (dao::inTransaction).
void escribeEmpresa(const TablasEmpresa& tablas, const RegistroEmpresa& registro);

// Removes the company row and the payroll row of a code, when there are any; the NIF registry row stays.
void borraFilas(const TablasEmpresa& tablas, const QString& codigo);

} // namespace firmex
