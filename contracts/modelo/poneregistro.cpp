// The fill of a contract window from the payroll records of the active company.
#include "contracts/modelo/lectura_registros.h"
#include "contracts/modelo/ventana_contrato.h"

#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "general/core/bas_general.h"
#include "general/core/compone_nombre.h"

#include "platform/dao/dao.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

#include <QStringList>

namespace mudral {
namespace {

namespace F = campos::TrabajadoresFijo;
namespace V = campos::TrabajadoresVar;
namespace C = campos::Centros;
namespace EN = campos::EmpresasNom;
namespace E = campos::Empresas;

} // namespace

// The worker's own items from the row the table stands on.
void VentanaContrato::ponTrabajador(dao::Recordset& fijos) {
    // The caller has already placed the table on the worker's row; nothing is sought here.
    const DestinosRelleno& d = modelo_.relleno;
    if (modelo_.nombreApellidosPrimero) {
        QString apellido1 = leido(fijos, F::campo1), apellido2 = leido(fijos, F::campo2),
                nombre = leido(fijos, F::campo3);
        ponTexto(d.nombreTrabajador, general::ComponeNombre(apellido1, apellido2, nombre));
    } else {
        ponTexto(d.nombreTrabajador, unidos(fijos, {F::campo3, F::campo1, F::campo2}));
    }
    // The three parts are joined without blanks because the box holds the affiliation number
    // whole, as numerosDelModelo describes it.
    ponTexto(d.afiliacion, leido(fijos, F::campo6) + leido(fijos, F::campo7) + leido(fijos, F::campo8));
    const rt::Variant nacimiento = fijos.value(F::campo19);
    // A missing birth date is tested before formatting, so it gives an empty box.
    ponTexto(d.nacimiento,
             nacimiento.isNull() ? QString() : rt::Format(nacimiento, QStringLiteral("dd/mm/yy")));
    ponTexto(d.dniTrabajador, leido(fijos, F::campo5));
    ponTexto(d.domicilioTrabajador,
             unidos(fijos, {F::campo9, F::campo10, F::campo11, F::campo12, F::campo13, F::campo14}));
}

// Fills the window in stages: worker, situation with its centre, payroll data of the company, then
// the company itself. Each stage writes only if its own row is found, so an unknown worker or
// situation does not stop the company's boxes from being filled. Models without a fill, or with
// their own, leave before any of this.
void VentanaContrato::Poneregistro(int Indice) {
    if (modelo_.sinRelleno) {
        proponSituacion();
        return;
    }
    if (modelo_.rellenoPropio) return modelo_.rellenoPropio(cajas_, Indice);
    const DestinosRelleno& d = modelo_.relleno;
    store::Sesion& s = estado();
    const QString codigoEmpresa = s.empresa().codigo;
    // Starts at box 3 because boxes 1 and 2 hold the worker and situation that the seeks below
    // use.
    LimpiaCampos(3, modelo_.cajas);

    const auto abreEmpresa = [&s] {
        s.MiBD = dao::DBEngine::OpenDatabase(schema::activeDatabasePath(s, schema::DatabaseKind::Company));
    };
    if (modelo_.trabajadorPorConsulta) {
        abreEmpresa();
        // The database is opened even for an empty worker number; only the query is skipped.
        if (!texto(1).isEmpty()) {
            const auto fijos =
                s.MiBD->OpenRecordset(QStringLiteral("select * from TrabajadoresFijo where campo0 = ?"),
                                      dao::dbOpenSnapshot, {rt::Variant(texto(1))});
            // Should several rows carry the number, each overwrites the boxes of the one before
            // and the last one stays.
            for (; !fijos->Eof(); fijos->MoveNext()) ponTrabajador(*fijos);
        }
    } else {
        dao::Recordset& fijos = tablaDe(ranuras::TrabajadoresFijo);
        // The result is kept because the row found must still be current when ponTrabajador reads
        // it, after the idle call.
        const bool trabajador = busca(fijos, QStringLiteral("ICampo0"), {texto(1)});
        if (fijos.RecordCount() > 0) dao::DBEngine::Idle();
        if (trabajador) ponTrabajador(fijos);
    }

    dao::Recordset& situaciones = tablaDe(ranuras::TrabajadoresVar);
    // Has to come before the seek below, which reads box 2 as the second part of its key. When the
    // situation box itself was left (`Indice` 2), the situation entered there is used as it
    // stands.
    if (Indice == 1) proponSituacion();

    // From here on the situation's row stays current: both the centre number and the choice of
    // account are read from it.
    if (busca(situaciones, QStringLiteral("ICampo0_1"), {texto(1), texto(2)})) {
        dao::Recordset& centros = tablaDe(ranuras::Centros);
        const QString numeroCentro = leido(situaciones, V::campo49);
        if (centros.RecordCount() > 0) {
            // A blank centre number brings the message, while a number that matches no centre
            // leaves the centre's boxes unfilled without a word. An empty centres table skips
            // both.
            if (!busca(centros, QStringLiteral("ICampo0"), {numeroCentro})) {
                if (numeroCentro.trimmed().isEmpty())
                    forms::MsgBox(QString::fromUtf8("Debe asociar un centro a este trabajador y situación"));
            } else {
                ponTexto(d.domicilioCentro, leido(centros, C::campo2));
                ponTexto(d.localidadCentro, leido(centros, C::campo3));
                ponTexto(d.postalCentro, leido(centros, C::campo4));
                const QStringList cuenta = cuentaDelCentro(centros, situaciones);
                // The parts go into neighbouring boxes: with an account destination of 4 they land
                // in 4, 5 and 6.
                for (int parte = 0; parte < cuenta.size(); ++parte)
                    ponTexto(d.cuentaCotizacion + parte, cuenta[parte]);
            }
        }
    }

    dao::Recordset& nominas = tablaDe(ranuras::EmpresasNom);
    // Keyed by the active company's code alone, so this does not depend on what the worker and
    // situation seeks found.
    if (busca(nominas, QStringLiteral("ICampo0"), {codigoEmpresa})) {
        ponTexto(d.representante, leido(nominas, EN::campo5));
        ponTexto(d.dniRepresentante, leido(nominas, EN::campo7));
        ponTexto(d.cargoRepresentante, leido(nominas, EN::campo8));
        ponTexto(d.actividad, leido(nominas, EN::campo4));
    }
    if (nominas.RecordCount() > 0) dao::DBEngine::Idle();

    dao::Recordset& empresas = tablaDe(ranuras::Empresas);
    const bool empresa = busca(empresas, QStringLiteral("ICampo0"), {codigoEmpresa});
    if (empresas.RecordCount() > 0) dao::DBEngine::Idle();
    // The company is the last stage, so returning here skips nothing but its own boxes.
    if (!empresa) return;
    ponTexto(d.domicilioSocial,
             unidos(empresas, {E::campo6, E::campo7, E::campo8, E::campo9, E::campo10, E::campo11}));
    ponTexto(d.localidadEmpresa, leido(empresas, E::campo13));
    ponTexto(d.postalEmpresa, leido(empresas, E::campo12));
    ponTexto(d.cifEmpresa, leido(empresas, E::campo4));
    ponTexto(d.razonSocial, leido(empresas, E::campo5));
}

// The worker's latest situation: situation numbers are three digits, so the greatest text is the greatest
// number. A worker without situations leaves the box empty.
void VentanaContrato::proponSituacion() {
    // Without a worker number, or with no situations in the table at all, the method returns early
    // and box 2 keeps its text.
    if (texto(1).isEmpty()) return;
    store::Sesion& s = estado();
    // The company database is opened again here because the query below runs on this handle.
    s.MiBD = dao::DBEngine::OpenDatabase(schema::activeDatabasePath(s, schema::DatabaseKind::Company));
    dao::Recordset& situaciones = tablaDe(ranuras::TrabajadoresVar);
    situaciones.setIndex(QStringLiteral("ICampo0_1"));
    if (situaciones.RecordCount() == 0) return;
    // With situations "001", "002" and "010" the query gives "010".
    const auto mayor = s.MiBD->OpenRecordset(
        QStringLiteral("select max(campo1) as Mayor from TrabajadoresVar where campo0 = ?"),
        dao::dbOpenSnapshot, {rt::Variant(texto(1))});
    // An aggregate without GROUP BY returns one row even when nothing matches, its value then
    // null. QuitaNulo turns that into empty text, so box 2 is emptied for a worker without
    // situations. A worker number of 0 leaves the box alone.
    if (!mayor->Eof() && cifra(1) != 0)
        ponTexto(2, general::QuitaNulo(mayor->value(QStringLiteral("Mayor"))));
}

} // namespace mudral
