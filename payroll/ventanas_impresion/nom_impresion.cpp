/*
 * Selects stored payslips by company, centre, worker, month and type, and prints them as one
 * document. The window begins with a range of companies; entering a final company equal to the
 * first switches it to one company, which brings in the centre and worker ranges and changes the
 * checks that apply. Leaving a code box pads the code and looks up its name, and the lookup dialog
 * fills both at once. Printing checks the selection and opens ImprNomina, whose print button calls
 * back Imprimir_Datos; that loads the payslips through one reused sheet, ends the document and
 * closes the dialog.
 */
#include "payroll/ventanas_impresion/nom_impresion.h"

#include "payroll/ventanas_impresion/impr_nomina.h"
#include "payroll/ventanas_impresion/ventanas_impresion.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"
#include "store/schema/template_files.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"

#include "platform/dao/dao.h"
#include "platform/forms/buttons.h"
#include "platform/forms/keys.h"
#include "platform/forms/message_box.h"
#include "platform/printer/pdf_printer.h"

namespace rendak {
namespace {

namespace E = campos::Empresas;
namespace C = campos::Centros;
namespace T = campos::TrabajadoresFijo;

const general::MarcoEstandar marco{"Impresión Nómina", {{"Impresora"}, {"Salir"}}};

// The boxes: company from and to, centre from and to, worker from and to, each with its name box beside it
// (the next index), and the month.
enum Caja {
    // Code boxes are odd and name boxes even: nombre writes to i + 1, and pasaAUnaEmpresa shows
    // lookup pictures for the odd numbers alone. A new box has to keep this pattern.
    EmpresaDesde = 5,
    EmpresaHasta = 7,
    CentroDesde = 9,
    CentroHasta = 11,
    TrabajadorDesde = 13,
    TrabajadorHasta = 15,
    Mes = 17
};
// Two independent pairs in one numbering: 0 and 1 choose the payslip type, 2 and 3 the kind of
// payment.
enum Opcion { TipoNormal, TipoPaga, AbonoNormal, AbonoAtrasos };

const QString SinDatosAnio = QStringLiteral("No existen datos para la empresa indicada en el año activo");
const QString SinDatos = QStringLiteral("No existen datos para la empresa indicada");
const QString SinRegistros = QStringLiteral("La empresa seleccionada no tiene datos registrados");

// The company database of a code; empty when there is none.
QString baseEmpresa(const QString& rutaDatos, const QString& codigo) {
    return schema::ficheroEnDatos(rutaDatos,
                                  schema::databaseFileName(schema::DatabaseKind::Company, codigo, QString()));
}

// Callers treat a box that is neither company nor centre as a worker box, so the month has to be
// sorted out before these tests, as deja does.
bool esEmpresa(int i) {
    return i == EmpresaDesde || i == EmpresaHasta;
}
bool esCentro(int i) {
    return i == CentroDesde || i == CentroHasta;
}

// The first row of a query of a database file by path, with its parameters; nothing without a row.
std::shared_ptr<dao::Recordset> fila(const QString& fichero, const QString& sql,
                                     const std::vector<rt::Variant>& parametros) {
    const auto rs = dao::DBEngine::OpenDatabase(fichero)->OpenRecordset(sql, dao::dbOpenSnapshot, parametros);
    // Null stands for no row, so callers can test the pointer and read the first row without
    // checking Eof themselves.
    return rs->Eof() ? nullptr : rs;
}

} // namespace

// The function received is kept and called after a successful print with the sheet last loaded; it
// may be empty. The EstadoImpresion is held by reference and must outlive the window.
NomImpresion::NomImpresion(EstadoImpresion& impresion, std::function<void(const HojaNomina&)> muestra)
    : VentanaCampos("NomImpresion", marco, impresion.ventanas), sesion_(impresion.ventanas),
      impresion_(impresion), muestra_(std::move(muestra)) {
    build(QStringLiteral("nom_impresion"));
    std::vector<forms::FieldRow> filas;
    for (int i : {EmpresaDesde, EmpresaHasta, CentroDesde, CentroHasta, TrabajadorDesde, TrabajadorHasta})
        filas.push_back({.control = "Text1",
                         .index = i,
                         .width = esEmpresa(i)  ? E::campo0.ancho
                                  : esCentro(i) ? C::campo0.ancho
                                                : T::campo0.ancho,
                         .figure = general::Entero,
                         .leave = [this](forms::Control& caja) { deja(caja); },
                         .lookup = [this, i] { consulta(i); },
                         .picture = "Image1"});
    // The month has no lookup or name box; instead it has a range check, which the code boxes
    // lack.
    filas.push_back({.control = "Text1",
                     .index = Mes,
                     .width = 2,
                     .figure = general::Entero,
                     .check = [this](forms::Control& caja) { return dejaMes(caja); },
                     .leave = [this](forms::Control& caja) { deja(caja); }});
    defineCampos(std::move(filas));
    on("Impresora", forms::Evento::Click, [this](forms::EventArgs&) { imprime(); });
}

void NomImpresion::onLoad() {
    SetMousePointer(11);
    VentanaCampos::onLoad();
    // Each load starts in the mode for several companies; deja is what raises the flag.
    unaEmpresa_ = false;
    muestraEmpresaActiva(sesion_.sesion);
    // One option of each pair, so that Seleccion finds a choice in both.
    get<forms::OptionButton>(QStringLiteral("Option1"), TipoNormal).SetValue(true);
    get<forms::OptionButton>(QStringLiteral("Option1"), AbonoNormal).SetValue(true);
    SetMousePointer(0);
}

QString NomImpresion::anio() const {
    return sesion_.sesion.empresa().anio;
}

bool NomImpresion::hayDatos(const QString& codigo) const {
    // An empty path means the company has no database for the active year. Callers test this
    // before they open that database.
    return !BaseAnioEmpresa(sesion_.sesion.RutaDatos, codigo, anio()).isEmpty();
}


bool NomImpresion::dejaMes(forms::Control& caja) {
    const QString mes = caja.prop("Text").toString();
    // A blank month may be left, so the user can move about the window; CompruebaSeleccion demands
    // it when printing.
    if (mes.trimmed().isEmpty()) return true;
    const double n = general::ConvierteNumero(mes);
    // Both ends are included: 1 and 12 pass, 0 and 13 are refused.
    if (n >= 1 && n <= 12) return true;
    forms::MsgBox(QStringLiteral("El valor introducido tiene que estar entre 1 y 12"), forms::vbExclamation);
    return false;
}

// A code is written with its leading zeros; the final company equal to the starting one turns the window to
// one company; a company without data of the year is told and emptied; the other codes show their names.
void NomImpresion::deja(forms::Control& caja) {
    const int i = caja.Index();
    try {
        const QString valor = texto(i).trimmed();
        // With a MaxLength of 3, a typed 7 becomes 007. A blank stays blank instead of turning
        // into zeros, and a code already at full length is unchanged. The month is padded in the
        // same way.
        if (!valor.isEmpty()) ponTexto(i, valor.rightJustified(caja.prop("MaxLength").toInt(), u'0'));
        // Compared after the padding above, so that a final 7 matches a starting 007.
        if (i == EmpresaHasta && !unaEmpresa_ &&
            texto(EmpresaHasta).trimmed() == texto(EmpresaDesde).trimmed()) {
            // Raised before the window is rearranged, so a leave event set off by the change
            // cannot start it a second time. The steps below are skipped because pasaAUnaEmpresa
            // makes its own check for data.
            unaEmpresa_ = true;
            pasaAUnaEmpresa();
            return;
        }
        if (valor.isEmpty() || i == Mes) return;
        if (esEmpresa(i) && !hayDatos(texto(i))) {
            forms::MsgBox(SinDatosAnio, forms::vbExclamation);
            ponTexto(i, QString());
            return;
        }
        nombre(i);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// The name beside a code box: the company's, the centre's or the worker's (surnames and name), these two of
// the company of the final company box.
void NomImpresion::nombre(int i) {
    const QString codigo = texto(i).trimmed();
    QString nombre;
    if (!codigo.isEmpty()) {
        const store::Sesion& s = sesion_.sesion;
        // Centres and workers are looked up in the final company, which equals the starting one
        // when the window switches to one company.
        const QString empresa = texto(EmpresaHasta).trimmed();
        if (esEmpresa(i)) {
            if (auto r = fila(schema::databasePath(s, schema::DatabaseKind::General),
                              QStringLiteral("SELECT Campo5 FROM Empresas WHERE Campo0 = ?"), {codigo}))
                nombre = general::QuitaNulo(r->value(0));
        } else {
            // Centres are stored per company and year, workers in the company's database without a
            // year, so the file depends on which box is asked for.
            const QString base = esCentro(i) ? BaseAnioEmpresa(s.RutaDatos, empresa, anio())
                                             : baseEmpresa(s.RutaDatos, empresa);
            if (base.isEmpty()) {
                forms::MsgBox(SinDatos, forms::vbExclamation);
            } else if (esCentro(i)) {
                if (auto r =
                        fila(base, QStringLiteral("SELECT Campo1 FROM Centros WHERE Campo0 = ?"), {codigo}))
                    nombre = general::QuitaNulo(r->value(0));
            } else if (auto r =
                           fila(base,
                                QStringLiteral("SELECT Campo1 AS Apellido1, Campo2 AS Apellido2, "
                                               "Campo3 AS Nombre FROM TrabajadoresFijo WHERE Campo0 = ?"),
                                {codigo})) {
                // The parts are read by the aliases of the query, so their order here, surnames
                // before name, decides the order shown.
                QStringList partes;
                for (const char* parte : {"Apellido1", "Apellido2", "Nombre"})
                    partes << general::QuitaNulo(r->value(QLatin1String(parte)));
                nombre = partes.join(u' ');
            }
        }
    }
    // Written in every case that raises no error: a code that was not found clears the name left
    // by an earlier one.
    ponTexto(i + 1, nombre);
}

// One company: the final company's row goes, the centres and workers come, the month moves down; an empty
// centre box takes the company's lowest or highest centre.
void NomImpresion::pasaAUnaEmpresa() {
    // The first letter picks the index: Label1 is numbered by row and takes 1, while Text1 and
    // Image1 are numbered by box and take 7.
    for (const char* nombreControl : {"Label1", "Text1", "Image1"})
        control(QLatin1String(nombreControl), nombreControl[0] == 'L' ? 1 : EmpresaHasta).SetVisible(false);
    control(QStringLiteral("Text1"), EmpresaHasta + 1).SetVisible(false);
    campo(Mes).SetTop(4788);
    control(QStringLiteral("lbMes")).SetTop(4836);
    for (int fila = 2; fila <= 5; ++fila) control(QStringLiteral("Label1"), fila).SetVisible(true);
    // Runs from box 9 to 16, the centre and worker codes with their names; the pictures exist for
    // the codes, so 9, 11, 13 and 15 get one.
    for (int i = CentroDesde; i <= TrabajadorHasta + 1; ++i) {
        control(QStringLiteral("Text1"), i).SetVisible(true);
        if (i % 2 == 1) control(QStringLiteral("Image1"), i).SetVisible(true);
    }
    const QString empresa = texto(EmpresaDesde).trimmed();
    // Checked before the query below, which would otherwise be given an empty path to open.
    if (!hayDatos(empresa)) {
        forms::MsgBox(SinDatosAnio, forms::vbExclamation);
        ponTexto(EmpresaDesde, QString());
        return;
    }
    // The database is opened only if a centre box is blank; two filled boxes are kept as they are.
    if (texto(CentroDesde).trimmed().isEmpty() || texto(CentroHasta).trimmed().isEmpty()) {
        const auto centros =
            dao::DBEngine::OpenDatabase(BaseAnioEmpresa(sesion_.sesion.RutaDatos, empresa, anio()))
                ->OpenRecordset(
                    QStringLiteral("SELECT MIN(Campo0) AS Primero, MAX(Campo0) AS Ultimo FROM Centros"),
                    dao::dbOpenSnapshot);
        const auto extremo = [&centros](const QString& columna) {
            // MIN and MAX over an empty table still return one row, with nulls in it, so the null
            // has to be turned into an empty text as well as testing Eof.
            return centros->Eof() ? QString() : general::QuitaNulo(centros->value(columna));
        };
        const QString menor = extremo(QStringLiteral("Primero"));
        const QString mayor = extremo(QStringLiteral("Ultimo"));
        const bool ninguno = menor.isEmpty();
        for (const auto& [caja, valor, porDefecto] :
             {std::tuple{CentroDesde, menor, "001"}, std::tuple{CentroHasta, mayor, "999"}}) {
            // With centres 002 to 040 and only the first box filled, that box is kept and the
            // second gets 040 and its name. With no centres at all both boxes are set to 001 and
            // 999, even one already filled, and no name is looked up.
            if (!ninguno && !texto(caja).trimmed().isEmpty()) continue;
            ponTexto(caja, ninguno ? QString::fromLatin1(porDefecto) : valor);
            if (!ninguno) nombre(caja);
        }
    }
    // The centres are settled by now, so entry goes on at the first worker.
    campo(TrabajadorDesde).SetFocus();
}

// The lookups of the code boxes, in the payroll lookup dialog: companies from the companies database, centres
// and workers from the databases of the final company; nothing when the active company's table of them is
// empty.
void NomImpresion::consulta(int i) {
    // The returns inside leave only this function, so ConReloj regains control on every path.
    general::ConReloj(*this, [&] {
        store::Sesion& s = sesion_.sesion;
        const QString empresa = texto(EmpresaHasta).trimmed();
        const auto vacia = [&s](ranuras::Ranura ranura) {
            // A table that is not open counts as empty.
            const store::Tabla& tabla = s.tabla(ranura);
            return !tabla || tabla->RecordCount() == 0;
        };
        struct Peticion {
            std::vector<rt::Variant> columnas;
            QString sql;
            QString fichero;
            QString titulo;
        } p;
        if (esEmpresa(i)) {
            if (vacia(ranuras::Empresas)) return;
            p = {{"001", "050"},
                 QStringLiteral("SELECT Campo0,Campo5  FROM Empresas ORDER BY Campo0 "),
                 schema::databasePath(s, schema::DatabaseKind::General),
                 QStringLiteral("Empresas")};
        } else {
            if (vacia(esCentro(i) ? ranuras::Centros : ranuras::TrabajadoresFijo)) return;
            // Centres and workers need a company with data in the active year, even though the
            // workers' own database has no year.
            if (!hayDatos(empresa)) {
                forms::MsgBox(SinRegistros, forms::vbExclamation);
                return;
            }
            p = esCentro(i)
                    ? Peticion{{"001", "010"},
                               QStringLiteral("SELECT Campo0,Campo1  FROM Centros ORDER BY Campo0 "),
                               BaseAnioEmpresa(s.RutaDatos, empresa, anio()),
                               QStringLiteral("Centros")}
                    : Peticion{{"001", "010", "020", "030"},
                               QStringLiteral("SELECT Campo0,Campo3,Campo1,Campo2  FROM TrabajadoresFijo "
                                              "ORDER BY Campo0 "),
                               baseEmpresa(s.RutaDatos, empresa),
                               QStringLiteral("Trabajadores")};
        }
        const QString linea = ConsultaVistor(s, p.columnas, p.sql, p.fichero, p.titulo);
        // The chosen row comes back as one line of fixed columns, cut up below by position. An
        // empty line leaves the boxes and names untouched.
        if (!linea.isEmpty()) {
            if (esEmpresa(i)) {
                // The code takes the width of its field at the start of the line, and the name is
                // read from the 50 characters that follow.
                ponTexto(i, linea.left(E::campo0.ancho).trimmed());
                ponTexto(i + 1, linea.mid(E::campo0.ancho, 50).trimmed());
            } else if (esCentro(i)) {
                ponTexto(i, linea.left(C::campo0.ancho).trimmed());
                // Taken from the right end of the line, so it does not depend on the gap between
                // the columns.
                ponTexto(i + 1, linea.right(C::campo1.ancho).trimmed());
                // Two further on is the next code box: from 9 to 11, and from 11 to the first
                // worker, 13.
                campo(i + 2).SetFocus();
            } else {
                // Code, first surname, second surname and name, two blanks apart.
                ponTexto(i, linea.left(T::campo0.ancho).trimmed());
                // The starts follow from the widths with two blanks after each column: 5 + 2 is 7,
                // 7 + 20 + 2 is 29, and 29 + 20 + 2 is 51. A change in a column's width has to
                // move them.
                ponTexto(i + 1, QStringList{linea.mid(7, T::campo1.ancho).trimmed(),
                                            linea.mid(29, T::campo2.ancho).trimmed(),
                                            linea.mid(51, T::campo3.ancho).trimmed()}
                                    .join(u' '));
            }
        }
    });
}

SeleccionNominas NomImpresion::Seleccion() const {
    const auto opcion = [this](int i) {
        return get<forms::OptionButton>(QStringLiteral("Option1"), i).Value();
    };
    // Positional, in the order of the fields of SeleccionNominas. The centre and worker texts are
    // passed in both modes, and the leading flag tells which mode the selection was made in.
    return {unaEmpresa_,
            texto(EmpresaDesde).trimmed(),
            texto(EmpresaHasta).trimmed(),
            texto(CentroDesde).trimmed(),
            texto(CentroHasta).trimmed(),
            texto(TrabajadorDesde).trimmed(),
            texto(TrabajadorHasta).trimmed(),
            texto(Mes).trimmed(),
            TipoNominaGuardada(opcion(TipoPaga), opcion(AbonoAtrasos))};
}

bool NomImpresion::CompruebaSeleccion() {
    const auto vacia = [this](int i) { return texto(i).trimmed().isEmpty(); };
    // Ranges are compared as numbers, so 9 to 010 is accepted, though as text 010 sorts before 9.
    const auto valor = [this](int i) { return importe(i); };
    const struct {
        bool unaEmpresa; // the check of one mode, or of both
        bool ambos;
        bool falla;
        const char* mensaje;
        int caja;
    } pruebas[] = {
        {false, true, vacia(EmpresaDesde), "Debe introducir el código de empresa", EmpresaDesde},
        {true, false, vacia(CentroDesde), "Debe introducir el centro de trabajo inicial", CentroDesde},
        {true, false, vacia(CentroHasta), "Debe introducir el centro de trabajo final", CentroHasta},
        {true, false, valor(CentroHasta) < valor(CentroDesde),
         "El código de Centro inicial no puede ser mayor que el final", CentroDesde},
        {true, false, vacia(TrabajadorDesde), "Debe introducir el codigo de trabajador inicial",
         TrabajadorDesde},
        {true, false, vacia(TrabajadorHasta), "Debe introducir el codigo de trabajador final",
         TrabajadorHasta},
        {true, false, valor(TrabajadorHasta) < valor(TrabajadorDesde),
         "El código de trabajador inicial no puede ser mayor que el final", TrabajadorDesde},
        {false, false, vacia(EmpresaHasta), "Debe introducir el código de empresa final", EmpresaHasta},
        {false, false, valor(EmpresaHasta) < valor(EmpresaDesde),
         "El código de empresa inicial no puede ser mayor que el final", EmpresaDesde},
        {false, true, vacia(Mes), "Debe introducir el mes", Mes},
    };
    // The first failing row decides the message and the box that gets the focus, so the order of
    // the table matters: a missing code is reported before the range it belongs to. The conditions
    // were all worked out as the table was built, before any message.
    for (const auto& p : pruebas) {
        // A row meant for one mode is passed over in the other: with one company, the two rows
        // about the final company are skipped, while the starting company and the month are
        // checked in both modes.
        if (!p.ambos && p.unaEmpresa != unaEmpresa_) continue;
        if (!p.falla) continue;
        forms::MsgBox(QString::fromUtf8(p.mensaje), forms::vbExclamation);
        campo(p.caja).SetFocus();
        return false;
    }
    return true;
}

void NomImpresion::imprime() {
    SetMousePointer(11);
    try {
        if (CompruebaSeleccion()) {
            // The dialog is a local object, and Abre returns only when it has closed, so it stays
            // valid during the callback. The last member is left empty because this caller prints
            // by itself and hands over no sheet from its screen.
            ImprNomina dialogo(impresion_);
            dialogo.Abre({QStringLiteral("NomImpresion"), [this](ImprNomina& d) { Imprimir_Datos(d); }, {}});
        }
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    // Outside the try, so the pointer is restored after an error or a refused selection too.
    SetMousePointer(0);
}

void NomImpresion::Imprimir_Datos(ImprNomina& dialogo) {
    const store::Sesion& s = sesion_.sesion;
    // One sheet serves the whole selection; it is passed to CargarNomina for each set of rows and
    // is the one shown at the end.
    HojaNomina hoja(dialogo.Moneda(), s.empresa().cambioEuro);
    // Built once, before the rows are read, so the printer, font and layout settings stay the same
    // for the whole document.
    ImpresoraNominas impresora = dialogo.Impresora();
    const int copias = dialogo.Copias();
    const bool blanco = dialogo.PapelEnBlanco();
    bool impresa = false;
    const auto aviso = [](const QString& texto) { forms::MsgBox(texto, forms::vbExclamation); };
    // The selection's payslips are one document, a page each.
    const auto imprimeFilas = [&](dao::Recordset& nominas) {
        CargarNomina(
            nominas, hoja, copias,
            [&](const ModeloNomina& modelo) {
                // Records that at least one payslip reached the printer; an empty selection leaves
                // it false.
                impresa = true;
                // Only blank paper is told apart: with any other layout chosen in the dialog, the
                // page goes through Imp_Parametros.
                blanco ? impresora.Blanco(modelo) : impresora.Imp_Parametros(modelo);
            },
            aviso);
    };
    // The two modes fail differently. With one company the error is shown here and the steps below
    // still run, so the pages already sent are finished and the dialog closes. With several the
    // error passes up to ImprNomina::imprime, which drops the whole document with KillDoc and
    // leaves the dialog open.
    if (unaEmpresa_) {
        try {
            AbreNominasGuardadas(s.RutaDatos, anio(), Seleccion(), imprimeFilas, aviso);
        } catch (const rt::Error& error) {
            general::MuestraError(error);
        }
    } else {
        AbreNominasGuardadas(s.RutaDatos, anio(), Seleccion(), imprimeFilas, aviso);
    }
    impresion_.TerminaDocumento();
    // Runs inside the dialog's own print handler, so the dialog is only unloaded here, not
    // destroyed; the object lives until imprime returns.
    dialogo.CierraSinGuardar();
    // Comes after the dialog has closed, and only when something was printed, so the receiver is
    // never handed a sheet that no payslip has filled.
    if (impresa && muestra_) muestra_(hoja);
}

} // namespace rendak
