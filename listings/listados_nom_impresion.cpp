// The payroll listing window's print, checks and lookups.
#include "listings/listados_nom.h"

#include "listings/listados/condicion_listado.h"
#include "listings/listados/fin_contrato.h"
#include "listings/listados/genera_listado.h"
#include "listings/listados_nom_controles.h"
#include "listings/transferencias/datos_empresa.h"
#include "lookup/listing_table.h"
#include "store/schema/database_files.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"

#include "platform/files/safe_names.h"
#include "platform/forms/long_run.h"
#include "platform/forms/message_box.h"

#include <QCoreApplication>

namespace relavo {
namespace {

using namespace listados_nom;

// Gives null for the end of contract, which has its own generator and columns, and for no kind at
// all, so callers test the result or know the kind first.
const DefinicionListado* definicionDe(TipoListado tipo) {
    switch (tipo) {
    case TipoListado::BasesSS:
        return &ListadoBasesSS();
    case TipoListado::IT:
        return &ListadoIT();
    case TipoListado::IRPF:
        return &ListadoIRPF();
    case TipoListado::Costes:
        return &ListadoCostes();
    case TipoListado::FinContrato:
    case TipoListado::Ninguno:
        break;
    }
    return nullptr;
}

} // namespace

bool ListadosNom::ValidaRangos() {
    const auto numero = [this](int caja) { return importe(caja); };
    // All the comparisons are worked out here, on the boxes as they stand before any default is
    // filled in; the loop below then reports just the first that fails. Equal ends pass: centres
    // 005 to 003 fail because 3 < 5, while 005 to 005 is a range of one. The months are left out
    // for the end of contract, whose first month box holds "mm/yy" and not a month number.
    const struct {
        bool falla;
        const char* mensaje;
        int caja;
    } pruebas[] = {
        {numero(CentroHasta) < numero(CentroDesde),
         "El código de Centro inicial no puede ser mayor que el final", CentroDesde},
        {numero(SeccionHasta) < numero(SeccionDesde),
         "El código de Sección inicial no puede ser mayor que el final", SeccionDesde},
        {!finContrato() && numero(MesHasta) < numero(MesDesde),
         "El mes inicial no puede ser mayor que el final", MesDesde},
        {numero(TrabajadorHasta) < numero(TrabajadorDesde),
         "El código de trabajador inicial no puede ser mayor que el final", TrabajadorDesde},
    };
    for (const auto& p : pruebas)
        if (p.falla) {
            forms::MsgBox(QString::fromUtf8(p.mensaje), forms::vbExclamation);
            campo(p.caja).SetFocus();
            return false;
        }
    // The boxes looked at are 7 to 17 for the end of contract and 7 to 22 for the other kinds. The
    // name boxes lie between the code boxes, so a code with a blank name also brings the defaults
    // in.
    const int ultima = finContrato() ? MesDesde : UltimaCaja;
    for (int caja = Empresa; caja <= ultima; ++caja)
        if (texto(caja).trimmed().isEmpty()) {
            // One call deals with the blank boxes together, so the search stops at the first one
            // found.
            CargaRangosEmpresa();
            break;
        }
    return true;
}

void ListadosNom::Imprime() {
    // Lives until the method returns, so the run covers the checks, the listing and the grid
    // alike.
    forms::LongRun run(*this, Ejecucion,
                       {&control(QStringLiteral("Impresora")), &control(QStringLiteral("Salir"))},
                       forms::LongRun::Closing::Refused);
    if (!run.started()) return;
    SetMousePointer(11);
    try {
        if (ValidaRangos()) {
            // Read after ValidaRangos, which may just have filled blank boxes; read earlier, the
            // filter would miss those defaults.
            const SeleccionListado s = seleccion();
            if (generaListado(s)) {
                // The normal pointer comes back before the grid shows. The call at the end of the
                // method does the same when there are no rows, the checks fail or an rt::Error was
                // caught.
                SetMousePointer(0);
                // definicionDe cannot give null here: for a kind without a definition
                // generaListado has already returned false.
                muestraRejilla(finContrato() ? ColumnasFinContrato()
                                             : ColumnasRejilla(*definicionDe(tipo_), s.porMes));
            }
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// The filter of the kind, then its listing; a filter that fails stops the print.
bool ListadosNom::generaListado(const SeleccionListado& s) {
    // estado_ is handed first to the filter and then to the generator, so the order matters. The
    // filter calls return nothing that is looked at, which leaves an exception, caught in Imprime,
    // as the way for a failure to stop the print.
    if (finContrato()) {
        SeleccionFinContrato(s, estado_);
        return GeneraListadoFinContrato(sesion_, estado_, *this) == Extraccion::Filas;
    }
    const DefinicionListado* definicion = definicionDe(tipo_);
    if (!definicion) return false;
    // The definition's origin decides which of the two filters prepares estado_; the comparison is
    // exact, case included.
    if (definicion->origen == QLatin1String("CHistoricoTC"))
        SeleccionHistoricoTC(s, estado_);
    else
        SeleccionHistorico(s, estado_);
    return GeneraListadoHistorico(sesion_, *definicion, s, estado_, *this) == Extraccion::Filas;
}

// The grid receives a database path, a table name and the columns, not the rows themselves, so the
// generator must have written the table before this is called.
void ListadosNom::muestraRejilla(const std::vector<rt::Variant>& columnas) {
    lookup::showListing(files::plainNameIn(sesion_.RutaDatos, estado_.BaseEmpresa),
                        QStringLiteral("ListadosNom"), columnas, *this);
}

// The lookups of the code boxes: companies from the companies database, centres from the company's year,
// sections and workers from the company's database; nothing when the active company's table is empty.
void ListadosNom::consulta(int caja) {
    // The returns inside the block leave only the lambda, so the processEvents call after it still
    // runs when the user picks nothing.
    general::ConReloj(*this, [&] {
        if (caja == Empresa) {
            const auto empresa = eligeEmpresa();
            if (!empresa) return;
            ponTexto(Empresa, empresa->first);
            ponTexto(NombreEmpresa, empresa->second);
            CargaRangosEmpresa();
            return;
        }
        const bool centro = caja == CentroDesde || caja == CentroHasta;
        const bool seccion = caja == SeccionDesde || caja == SeccionHasta;
        const store::Tabla& tabla = sesion_.tabla(centro    ? ranuras::Centros
                                                  : seccion ? ranuras::Secciones
                                                            : ranuras::TrabajadoresFijo);
        // This tests the table open in the session, while the list shown further down is read from
        // the file of the company typed in the box.
        if (!tabla || tabla->RecordCount() == 0) return;
        const QString empresa = texto(Empresa).trimmed();
        if (!tieneDatos(empresa)) {
            forms::MsgBox(QStringLiteral("La empresa seleccionada no tiene datos registrados"),
                          forms::vbExclamation);
            return;
        }
        // Centres are kept per year, and the year is the active company's even when another
        // company is typed; sections and workers come from a file without a year.
        const QString fichero =
            centro ? FicheroAnioEmpresa(sesion_, empresa, sesion_.empresa().anio)
                   : files::plainNameIn(sesion_.RutaDatos,
                                        schema::databaseFileName(schema::DatabaseKind::Company, empresa, {}));
        if (centro || seccion) {
            const QString nombre = centro ? QStringLiteral("Centros") : QStringLiteral("Secciones");
            const QString linea = general::ConsultaTabla(
                sesion_, 0, {QStringLiteral("001"), QStringLiteral("010")},
                QStringLiteral("SELECT Campo0, Campo1 FROM %1 ORDER BY Campo0").arg(nombre), fichero, nombre);
            if (linea.isEmpty()) return;
            // The chosen line is cut by position: "001 TALLER" gives the code "001" and, from
            // position 4, the name "TALLER".
            ponTexto(caja, linea.left(3).trimmed());
            ponTexto(caja + 1, linea.mid(4, 30).trimmed());
            // Code boxes are two apart, so the focus moves from 9 to 11, from 11 to 13, and from
            // the last section box, 15, to the first month box, 17.
            campo(caja + 2).SetFocus();
            return;
        }
        const QString linea = general::ConsultaTabla(
            sesion_, 0,
            {QStringLiteral("001"), QStringLiteral("010"), QStringLiteral("020"), QStringLiteral("030")},
            QStringLiteral("SELECT Campo0, Campo3, Campo1, Campo2 FROM TrabajadoresFijo ORDER BY Campo0"),
            fichero, QStringLiteral("Trabajadores"));
        if (linea.isEmpty()) return;
        // Code, first surname, second surname and name, two blanks apart.
        ponTexto(caja, linea.left(5).trimmed());
        // The columns start at 0, 7, 29 and 51: each start is the one before plus its width, 5, 20
        // and 20, plus the two blanks. The column at 51 is put first in the name box.
        ponTexto(caja + 1, QStringList{linea.mid(51, 15).trimmed(), linea.mid(7, 20).trimmed(),
                                       linea.mid(29, 20).trimmed()}
                               .join(u' '));
    });
    QCoreApplication::processEvents();
}

void ListadosNom::Aviso(const QString& texto) {
    forms::MsgBox(texto, forms::vbExclamation);
}

void ListadosNom::MuestraError(const rt::Error& error) {
    // The qualifier is needed: a plain MuestraError would name this same method and call itself
    // without end.
    general::MuestraError(error);
}

} // namespace relavo
