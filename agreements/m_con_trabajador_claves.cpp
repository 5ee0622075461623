// The employee agreement window's key: month, employee and situation as they are typed, left and looked up,
// the employee window they may open, and the loading of the employee month they name.
#include "agreements/asigna_consultas.h"
#include "agreements/entrada_linea.h"
#include "agreements/extras/extras_convenio.h"
#include "agreements/m_con_trabajador.h"
#include "employees/incidencias/busquedas_trabajador.h"
#include "employees/obrant/cls_obrant.h"
#include "session/cls_estadol.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "general/core/compone_nombre.h"
#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"

#include "platform/com/create_object.h"
#include "platform/dao/engine.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

namespace pactor {
namespace {

namespace cc = campos::ConTrabajadorConceptos;
namespace cp = campos::ConTrabajadorPagas;
namespace tf = campos::TrabajadoresFijo;
namespace tv = campos::TrabajadoresVar;

// Backspace arrives as character 8. It is named so that teclaClave lets it through: after a month
// digit such as 5 its test refuses whatever else is typed, and the digit could not be taken back.
constexpr int Retroceso = 8;

// Where the employee lookup's line holds the surnames, the name and the number.
constexpr int AnchoApellido = 22;
// These widths and PosicionNumero have to agree: two surnames of 22 characters and a name of 17
// fill positions 0 to 60, so the number starts at 2 * 22 + 17 = 61, counted from zero.
constexpr int AnchoNombre = 17;
constexpr int PosicionNumero = 61;

// The masks used here have three sections, for positive, negative and zero. With "00;; " a typed 5
// becomes 05, while 0 or an empty box becomes a single space and not an empty text.
QString formato(const QString& texto, const char* mascara) {
    return rt::Format(rt::Val(texto), QString::fromLatin1(mascara));
}

// Trims first because an emptied key box holds one space once formato has run over it; isEmpty
// alone would take that for a value.
bool enBlanco(const QString& texto) {
    return texto.trimmed().isEmpty();
}

} // namespace

// A key box takes digits only; the month two that make 01 to 12.
void MConTrabajador::teclaClave(forms::EventArgs& a) {
    // Only the month box is restricted here, and a key already cancelled (0) is left alone.
    if (a.index != 1 || a.keyAscii == 0 || a.keyAscii == Retroceso) return;
    const QString mes = texto(1);
    if (mes.size() != 1 || mes == QLatin1String("0")) return;
    // Reached with one digit from 1 to 9 in the box. After 1 the keys up to 2 pass, giving 10, 11
    // and 12; after 5 the second test refuses whatever digit follows, and dejaMes later pads it to
    // 05. A leading 0 has already returned above, so 01 to 09 can be typed.
    if (a.keyAscii > '2' || rt::Val(mes) > 1) a.keyAscii = 0;
}

void MConTrabajador::entraMes() {
    INDICE = 1;
    // clavefich is shared with the employee box and the concept number, which overwrite it. Taking
    // the month afresh on entry is what lets dejaMes tell a real change from a mere visit to the
    // box.
    clavefich = texto(1).trimmed();
    ponTexto(1, clavefich);
}

// Another month drops the situation; with an employee on show the month's lines come in.
void MConTrabajador::dejaMes() {
    try {
        ponTexto(1, formato(texto(1), "00;; "));
        if (enBlanco(texto(1))) return;
        // The comparison comes after the padding: with 03 remembered, typing 3 gives 03 again and
        // the situation stays, while 4 gives 04 and empties Text1(3).
        if (clavefich != texto(1)) {
            clavefich = texto(1);
            LimpiaClaves(3, 3);
        }
        if (!enBlanco(texto(2))) LlenaRejilla();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

bool MConTrabajador::preguntaAlta(const QString& aviso) {
    return forms::MsgBox(aviso + QStringLiteral("\r\r ¿ Quiere darlo de alta en el menu Trabajadores ?"),
                         forms::vbYesNo) == forms::vbYes;
}

// A known employee shows his name, his latest situation and that month; an unknown one may be added in the
// employee window.
void MConTrabajador::dejaTrabajador() {
    try {
        ponTexto(2, formato(texto(2), "00000;; "));
        const QString codigo = texto(2);
        // An unchanged number ends here, so passing through the box does not reload the month or
        // empty the entry. A number typed as 12 is compared as 00012.
        if (codigo == clavefich) return;
        clavefich = codigo;
        dao::Recordset& trabajadores = tabla(ranuras::TrabajadoresFijo);
        if (trabajadores.RecordCount() == 0) {
            if (enBlanco(codigo)) return;
            // Forgetting the number makes the next exit from the box look it up again even if the
            // same one is typed, for instance after the employee has been added. The branch for an
            // unknown employee does the same.
            clavefich.clear();
            ponTexto(2, QString());
            if (preguntaAlta(QStringLiteral("                             No existe ningún Trabajador ")))
                ConsultaTrabajador_Click();
            else
                enfoca(QStringLiteral("Text1"), 2);
            return;
        }
        const std::optional<QString> nombre = obrant::NombreTrabajador(trabajadores, codigo);
        if (!nombre) {
            if (enBlanco(codigo)) return;
            clavefich.clear();
            if (preguntaAlta(QStringLiteral("                       No existe ese Trabajador "))) {
                // ConsultaTrabajador_Click catches its own errors, so the box is emptied and
                // focused whether or not the employee window could be opened. The new employee's
                // number has to be typed again to load him.
                ConsultaTrabajador_Click();
                ponTexto(2, QString());
            } else {
                // Code 2 empties the employee and situation boxes and the whole line entry; the
                // month stays.
                LimpiaLinea(2);
                control(QStringLiteral("Text6")).setProp("Text", QString());
            }
            enfoca(QStringLiteral("Text1"), 2);
            return;
        }
        control(QStringLiteral("Text6")).setProp("Text", *nombre);
        // Has to run before AsignaUltimaSituacion: code 3 empties the situation box along with the
        // entry, and would wipe the situation that the next call puts there.
        LimpiaLinea(3);
        // When there is no situation the user has been told and the grid and extras are already
        // empty, so there is no month to load.
        if (!AsignaUltimaSituacion()) return;
        muestraPagasDeClave();
        LlenaRejilla();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// A situation the employee has shows its month; one he lacks is told and dropped, with the lines on show.
void MConTrabajador::dejaSituacion() {
    try {
        ponTexto(3, formato(texto(3), "000;; "));
        if (texto(3) == ClaveFich2) return;
        // Remembered before the checks below, so a situation that ends at one of them is not
        // checked again until it changes; the rejected one is forgotten so that it can be tried
        // again.
        ClaveFich2 = texto(3);
        if (texto(2).isEmpty() || !tieneFilas(ranuras::TrabajadoresVar)) return;
        if (!obrant::TieneSituacion(tabla(ranuras::TrabajadoresVar), texto(2), texto(3))) {
            // A blank situation is dropped without a message, since nothing was typed that could
            // be wrong.
            if (!enBlanco(texto(3)))
                forms::MsgBox(QStringLiteral("  No existe esta situación para este trabajador"));
            ponTexto(3, QString());
            ClaveFich2.clear();
            // With no line in the grid there is nothing to withdraw, and the line entry keeps what
            // it holds.
            if (!rejilla_->hayLinea(1)) return;
            rejilla_->Vacia();
            // Code 4 lies past the last key box, so LimpiaClaves has nothing to loop over: the
            // month and employee stay and the whole line entry is emptied.
            LimpiaLinea(4);
            return;
        }
        // The hourglass set here is taken off by LlenaRejilla, which restores the pointer once the
        // grid is filled.
        SetMousePointer(11);
        LlenaRejilla();
        // Code 99 keeps the concept number typed in the entry, so it can be used for the situation
        // just chosen.
        LimpiaLinea(99);
        muestraPagasDeClave();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

bool MConTrabajador::AsignaUltimaSituacion() {
    const auto empresa =
        dao::DBEngine::OpenDatabase(schema::activeDatabasePath(estado(), schema::DatabaseKind::Company));
    const QString situacion = obrant::SituacionMayor(*empresa, texto(2));
    if (situacion.isEmpty()) {
        forms::MsgBox(
            QStringLiteral("Este trabajador no tiene ninguna situación: no hay convenio que mostrar."));
        // The grid and the extras may still show the employee before this one; emptying them keeps
        // his month from standing under the new number. The callers stop on the false returned
        // here.
        rejilla_->Vacia();
        cajas_->vacia();
        enfoca(QStringLiteral("Text1"), 2);
        return false;
    }
    ponTexto(3, situacion);
    return true;
}

// The month's extras record into the boxes, or the boxes emptied when it has none; with no extras record at
// all the boxes keep what they show.
void MConTrabajador::muestraPagasDeClave() {
    if (!tieneFilas(ranuras::ConTrabajadorPagas)) return;
    // The search does more than answer yes or no: it leaves the table on the record found, which
    // is the one MuestraCamposPagas reads.
    if (BuscaPagas(tabla(ranuras::ConTrabajadorPagas), clave()))
        MuestraCamposPagas();
    else
        cajas_->vacia();
}

void MConTrabajador::MuestraCamposPagas() {
    try {
        dao::Recordset& pagas = tabla(ranuras::ConTrabajadorPagas);
        // Field n goes into box Text1(n + 1): month, employee and situation into boxes 1 to 3. The
        // extras start at the field after them.
        for (int campo = cp::campo0; campo <= cp::campo2; ++campo)
            ponTexto(campo + 1, general::QuitaNulo(pagas.value(campo)));
        cajas_->muestra(extras::LeeExtras(pagas, cp::campo3));
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// An employee not on file shows no name.
void MConTrabajador::MuestraLineaConceptos() {
    try {
        dao::Recordset& conceptos = tabla(ranuras::ConTrabajadorConceptos);
        // The employee is taken from the record and not from Text1(2), because the key boxes are
        // only filled further down and may still name another one.
        const QString codigo = general::QuitaNulo(conceptos.value(cc::campo1));
        control(QStringLiteral("Text6"))
            .setProp("Text",
                     obrant::NombreTrabajador(tabla(ranuras::TrabajadoresFijo), codigo).value_or(QString()));
        for (int campo = cc::campo0; campo <= cc::campo2; ++campo)
            ponTexto(campo + 1, general::QuitaNulo(conceptos.value(campo)));
        AsignaLinea();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// Errors are not caught here: they pass to the caller, and in that case the pointer is not
// restored by this method.
void MConTrabajador::LlenaRejilla() {
    rejilla_->Llena(LineasMes(*baseAnio(), clave()));
    SetMousePointer(0);
}

void MConTrabajador::ResaltaLineaActual() {
    try {
        // The row is found by the number in Text2(1), so the entry must hold the line's number
        // before this is called.
        rejilla_->ResaltaLineaActual(control(QStringLiteral("Text2"), 1).prop("Text").toString());
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// --- The lookups of the key
// ----------------------------------------------------------------------------------

void MConTrabajador::consultaTrabajador() {
    general::ConReloj(*this, [this] {
        if (!tieneFilas(ranuras::TrabajadoresFijo)) return;
        // The column order, surnames, name and number, is what the cuts below count on. A change
        // to the columns or their widths has to be carried into AnchoApellido, AnchoNombre and
        // PosicionNumero.
        const QString linea = general::ConsultaTabla(
            estado(), estado().OrdenLista,
            {general::ColumnaConsulta(tf::campo1, '0'), general::ColumnaConsulta(tf::campo2, '0'),
             general::ColumnaConsulta(tf::campo3, '0'), general::ColumnaConsulta(tf::campo0, '1')},
            QStringLiteral("select * from TrabajadoresFijo"),
            schema::activeDatabasePath(estado(), schema::DatabaseKind::Company),
            QStringLiteral("Trabajadores"));
        // A blank answer leaves the key, the name and the month on show as they were.
        if (enBlanco(linea)) return;
        ponTexto(2, linea.mid(PosicionNumero, tf::campo0.ancho));
        QString apellido1 = linea.left(AnchoApellido);
        QString apellido2 = linea.mid(AnchoApellido, AnchoApellido);
        QString nombre = linea.mid(2 * AnchoApellido, AnchoNombre);
        control(QStringLiteral("Text6"))
            .setProp("Text", general::ComponeNombre(apellido1, apellido2, nombre));
        if (!AsignaUltimaSituacion()) return;
        // The situation has just been put in the key, so the extras and the lines can now be
        // looked up with the complete key.
        muestraPagasDeClave();
        LlenaRejilla();
    });
}

// The employee's situations, the one begun last first.
void MConTrabajador::consultaSituacion() {
    general::ConReloj(*this, [this] {
        enfoca(QStringLiteral("Text1"), 3);
        if (enBlanco(texto(2))) return;
        // The stored list order is reset and 0 is passed as well, where the other table lookups
        // pass the stored one; the order here comes from the query, by campo3 downwards.
        estado().OrdenLista = 0;
        const QString linea = general::ConsultaTabla(
            estado(), 0,
            {general::ColumnaConsulta(tv::campo3, '2'), general::ColumnaConsulta(tv::campo1, '0'),
             general::ColumnaConsulta(tv::campo2, '1')},
            QStringLiteral(
                "SELECT campo3, campo1, campo2 FROM TrabajadoresVar WHERE campo0 = ? ORDER BY campo3 DESC"),
            schema::activeDatabasePath(estado(), schema::DatabaseKind::Company),
            QStringLiteral("Listados de Situación del Trabajador"), {texto(2)});
        if (linea.isEmpty()) return;
        AsignaSituacionLaboral(*this, estado(), ranuras::ConTrabajadorConceptos, linea);
        // Code 0 empties the entry without touching the key boxes. Code 3 would empty the
        // situation box, and LlenaRejilla would then load with an incomplete key.
        LimpiaLinea(0);
        LlenaRejilla();
        enfoca(QStringLiteral("Text2"), 1);
    });
}

// The employee window of the employees library, over the active company, year, date and payroll type.
void MConTrabajador::ConsultaTrabajador_Click() {
    try {
        // The other library gets a session object of its own, filled from this one before the
        // window is loaded. The values are set one by one, so a change of company or date made
        // here later does not reach it by itself.
        const auto sesion =
            com::CreateObject<session::ClsEstadol>(QString::fromLatin1(session::kClsEstadolClassId));
        const store::EmpresaActiva empresa = estado().empresa();
        sesion->setCODEMPRE(empresa.codigo);
        sesion->setNOMBREMPRE(empresa.nombre.trimmed());
        sesion->setANOEMPRE(empresa.anio);
        sesion->setCAMBIOEURO(empresa.cambioEuro);
        sesion->setFECHAEMPRE(empresa.fecha);
        sesion->setIMPUTACION(empresa.imputacion);
        sesion->setEUROS(estado().IndicadorEuros);
        sesion->setFecha(rt::Variant(estado().FechaTrabajo));
        sesion->setTipoNomina(estado().CodigoPrograma);
        // Both pointers share the one object, so the window receives the values set above.
        std::shared_ptr<session::ClsEstadol> objeto = sesion;
        com::CreateObject<session::ModuleLibrary>(QString::fromLatin1(obrant::kClsObrantClassId),
                                                  QStringLiteral("Obrant"))
            ->Carga_Formulario(QStringLiteral("Trabajadores"), estado().MiBD, estado().MiBE, estado().MiT,
                               objeto);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

} // namespace pactor
