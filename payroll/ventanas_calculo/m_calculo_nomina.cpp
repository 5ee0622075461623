/*
 * Runs the dialog that chooses whose payslips to calculate and for which months. The selection
 * rows have three layouts (a range of companies, a range of centres of one company, a range of
 * sections of one centre), and the row captions themselves record which is showing: entering a box
 * reads them through etiqueta, switches layout and clears the rows below. The typed range ends up
 * as the company's saved worker query, stored by HazSqlde in the database that abreEmpresa opened
 * last. The viewer and the printing work from this window through its accessors.
 */
#include "payroll/ventanas_calculo/m_calculo_nomina.h"

#include "payroll/calculo/bases_datos_calculo.h"
#include "payroll/ventanas_calculo/mcdnomina.h"

#include "general/core/compone_nombre.h"
#include "general/ui/bas_general_ventanas.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "platform/dao/dao.h"
#include "platform/forms/buttons.h"
#include "platform/forms/long_run.h"
#include "platform/forms/message_box.h"
#include "platform/forms/modal.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace rendak {
namespace {

const general::MarcoEstandar marco{"Calculo de Nominas",
                                   {{"Impresora", " Imprime Nómina/s "}, {"Salir", " Salir  "}}};

constexpr int AyudaCalculo = 30004;
// Text1 runs from 1 to 18 in pairs: the odd box is typed in and the even one after it shows what
// belongs to it. Row r of the labels goes with box 2r - 1.
constexpr int UltimaCaja = 18;
// The last code box of the selection rows; the month boxes follow.
constexpr int UltimaFila = 12;
// The mode in which the worker query is stored and read; the list of centres is read in mode 2.
constexpr int ModoEmpresa = 1;

// The month row's captions.
const QString EtiquetaMes = QStringLiteral("               Mes");
const QString EtiquetaDeMes = QStringLiteral("   De Mes y Año");
const QString EtiquetaAMes = QStringLiteral("   A  Mes y Año");

// The rows whose box takes a month and a year. Plain "Mes" is not among them and is tested apart.
bool esMesAnio(const QString& etiqueta) {
    return etiqueta == QStringLiteral("De Mes y Año") || etiqueta == QStringLiteral("A  Mes y Año") ||
           etiqueta == QStringLiteral("Mes y Año del Convenio de Referencia");
}

// The month typed so far as two digits and "/", with the caret after it.
void ponMes(forms::Control& caja) {
    const QString texto = rt::Format(rt::Val(caja.prop("Text").toString()), QStringLiteral("00")) + u'/';
    caja.setProp("Text", texto);
    // The key being handled goes in at the caret, so the caret must stand behind the slash: 5
    // becomes 05/ and the next digit begins the year.
    caja.setProp("SelStart", int(caja.prop("Text").toString().size()));
}

} // namespace

MCalculoNomina::MCalculoNomina(general::SesionLibreria& sesion, DialogoImpresion impresion)
    : VentanaCampos(QStringLiteral("MCalculoNomina"), marco, sesion), s_(sesion.sesion),
      dialogoImpresion_(std::move(impresion)), apertura_(s_), consulta_(apertura_), sesionVisor_(s_) {
    // The controls have to be built before the lines below can look them up and attach handlers to
    // them.
    build(QStringLiteral("m_calculo_nomina"));
    on("Pantalla", forms::Evento::MouseMove, [this](forms::EventArgs& a) {
        float y = 0;
        general::AsignaToolTip(QStringLiteral(" Muestra Nómina/s por pantalla "), y, *a.control, *this);
    });
    // The two run buttons side by side on one row of the bar.
    control(QStringLiteral("Impresora")).Move(740, 6400, 516, 516);
    defineCampos(filas());
    on("Text1", forms::Evento::KeyPress, [this](forms::EventArgs& a) { tecla(a); });
    on("Option1", forms::Evento::Click, [this](forms::EventArgs&) { tipoAbono(); });
    on("Pantalla", forms::Evento::Click, [this](forms::EventArgs&) { Pantalla_Click(); });
    on("Impresora", forms::Evento::Click, [this](forms::EventArgs&) { Impresora_Click(); });
}

MCalculoNomina::~MCalculoNomina() = default;

// The code boxes with their lookups, the month boxes and the receipt date: what entering and leaving each
// does. Codes are figures of digits; the months, typed "mm" or "mm/yy", are of a date's shape.
std::vector<forms::FieldRow> MCalculoNomina::filas() {
    std::vector<forms::FieldRow> v;
    const auto deja = [this](forms::Control& caja) { this->deja(caja.Index()); };
    const auto entra = [this](forms::Control& caja) { this->entra(caja.Index()); };
    // The lookup keeps the box number by value, since it runs long after the loop has ended.
    for (int i = 1; i <= 11; i += 2)
        v.push_back({.control = "Text1",
                     .index = i,
                     .figure = general::Entero,
                     .leave = deja,
                     .enter = entra,
                     .lookup = [this, i] { consulta(i); },
                     .picture = "Image1"});
    // These boxes have no figure to filter their typing; tecla does it key by key.
    for (int i : {13, 15, 17})
        v.push_back({.control = "Text1", .index = i, .dateShaped = true, .leave = deja, .enter = entra});
    v.push_back({.control = "Text2",
                 .leave = [this](forms::Control&) { dejaFecha(); },
                 .enter = [this](forms::Control&) { entraFecha(); }});
    return v;
}

void MCalculoNomina::onLoad() {
    SetMousePointer(11);
    // Tab runs down the code boxes in their order and ends with the receipt date.
    int lugar = 0;
    // The nine odd boxes take places 0 to 8, which leaves 9 for the receipt date.
    for (int i = 1; i <= 17; i += 2) campo(i).SetTabIndex(lugar++);
    control(QStringLiteral("Text2")).SetTabIndex(lugar);
    VentanaCampos::onLoad();
    // The library entry hands over no paths: the data folder comes from here.
    cargaConfiguracion(s_);
    SetHelpContextID(AyudaCalculo);
    muestraEmpresaActiva(s_);
    // The two-digit year at the end matters: PonerFecha takes the missing year of a month from the
    // seventh and eighth characters.
    control(QStringLiteral("Text2")).setProp("Text", rt::Format(s_.FechaTrabajo, QStringLiteral("dd/mm/yy")));
    PonerLabels1();
    // Set before the query is stored, because HazSqlde files the bound values under this company.
    empresaAbierta_ = s_.empresa().codigo;
    try {
        abreEmpresa(ModoEmpresa, empresaAbierta_);
        HazSqlde(consulta_trabajadores::Todos());
    } catch (const rt::Error& error) {
        // A company whose tables fail to open is told, and the window opens all the same with the
        // mouse pointer put back below.
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// Closing after working on another company gives the library back the active company's tables.
void MCalculoNomina::onUnload(int& cancel) {
    const store::EmpresaActiva empresa = s_.empresa();
    try {
        // Skipped when the active company is the one already open. If reopening fails the error is
        // shown and the window still closes.
        if (empresaAbierta_ != empresa.codigo) apertura_.AbreTablasEmpresa(0, empresa.codigo, empresa.anio);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    VentanaCampos::onUnload(cancel);
}

// --- What the run reads of the dialog --------------------------------------------------------------------

bool MCalculoNomina::RangoTrabajadores() const {
    // Box 5 is hidden only in the layout of company ranges, so its being visible says that one
    // company was chosen and its centres, sections or workers narrow the run.
    return campo(5).Visible();
}

QString MCalculoNomina::FechaRecibo() const {
    return control(QStringLiteral("Text2")).prop("Text").toString();
}

void MCalculoNomina::Aviso(const QString& texto) {
    forms::MsgBox(texto);
}

bool MCalculoNomina::Pregunta(const QString& texto, bool noPorDefecto) {
    // The default button is the one Enter presses, so noPorDefecto keeps a quick Enter from
    // agreeing.
    return forms::MsgBox(texto, forms::vbYesNo + forms::vbQuestion +
                                    (noPorDefecto ? forms::vbDefaultButton2 : forms::vbDefaultButton1)) ==
           forms::vbYes;
}

VisorNomina& MCalculoNomina::Visor() {
    // Made and loaded on first use, then kept for later runs. The callback reaches calculo_ when
    // the viewer calls it, not when the viewer is made, so the calculation must exist by then. It
    // recalculates with SoloPresenta.
    if (!visor_) {
        visor_ = std::make_unique<McdNomina>(sesionVisor_, estado_, [this] {
            calculo_->CalculaNomina(CalculoNominas::Historia::SoloPresenta);
        });
        visor_->Load();
    }
    return *visor_;
}

ImpresionNomina& MCalculoNomina::Impresion() {
    constexpr int ObjetoNoDefinido = 91;
    // Raises error 91 while no printing has been set up, so a caller never gets an empty
    // reference.
    if (!impresion_) rt::raise(ObjetoNoDefinido);
    return *impresion_;
}

// --- Layouts ----------------------------------------------------------------------------------------------

void MCalculoNomina::PonerLabels1() {
    ponEtiqueta(1, QStringLiteral("        De Empresa"));
    ponEtiqueta(2, QStringLiteral("        A  Empresa"));
    // The worker captions are set although their rows are hidden below: PonerLabels later moves
    // them down from rows 3 and 4.
    ponEtiqueta(3, QStringLiteral("       De Trabajador"));
    ponEtiqueta(4, QStringLiteral("       A  Trabajador"));
    if (get<forms::OptionButton>(QStringLiteral("Option1"), 2).Value()) {
        ponEtiqueta(7, EtiquetaDeMes);
        ponEtiqueta(8, EtiquetaAMes);
    } else {
        ponEtiqueta(7, EtiquetaMes);
    }
    verCajas(5, 12, false);
    for (int i : {5, 7, 9, 11}) ver(QStringLiteral("Image1"), i, false);
    for (int i = 3; i <= 6; ++i) ver(QStringLiteral("Label1"), i, false);
    PonerAltura(3960);
}

// Opens room for more rows by moving the worker captions down from row n. With n = 3, rows 3 and 4
// go to 4 and 5; with n = 5, rows 4 and 5 go to 5 and 6. The caller then writes the captions of
// the rows above.
void MCalculoNomina::PonerLabels(int n) {
    for (int i = 3; i <= 6; ++i) ver(QStringLiteral("Label1"), i, true);
    for (int i : {5, 7, 9}) ver(QStringLiteral("Image1"), i, true);
    verCajas(5, 10, true);
    // Goes from the bottom up so that each caption is copied before the one above overwrites it.
    for (int i = (n + 1) / 2 + 3; i >= n; --i)
        ponEtiqueta(i, control(QStringLiteral("Label1"), i - 1).prop("Caption").toString());
}

void MCalculoNomina::CambiarText(int n) {
    PonerLabels(n);
    ponEtiqueta(1, QStringLiteral("          Empresa"));
    ponEtiqueta(2, QStringLiteral("           Centro"));
    ponEtiqueta(3, QStringLiteral("        De Sección"));
    ponEtiqueta(4, QStringLiteral("        A  Sección"));
    ver(QStringLiteral("Image1"), 11, true);
    verCajas(11, 12, true);
    ver(QStringLiteral("Label1"), 6, true);
    PonerAltura(5280);
    // Clears from box n + 4, so with n = 5 the worker boxes 9 to 12 are emptied and the rows above
    // keep their codes.
    BorraFilas(n + 4);
}

// Moves the first month row under the last selection row in use; the labels sit 20 lower than the
// boxes to line up with their text.
void MCalculoNomina::PonerAltura(int altura) {
    for (int i : {7, 8}) control(QStringLiteral("Label1"), i).SetTop(altura + 20);
    for (int i = 13; i <= 16; ++i) campo(i).SetTop(altura);
}

// Arrears show the range of months and the reference agreement's month; a normal payment one month. The
// month row starts again whenever the kind changes.
void MCalculoNomina::tipoAbono() {
    const bool atrasos = get<forms::OptionButton>(QStringLiteral("Option1"), 2).Value();
    ver(QStringLiteral("SSFrame1"), 2, atrasos);
    verCajas(17, 18, atrasos);
    ver(QStringLiteral("Label1"), 9, atrasos);
    // The caption of row 7 tells which kind was showing before the click, so the row is rebuilt
    // only when that differs from the option now chosen.
    if (atrasos && etiqueta(7) == QLatin1String("Mes")) {
        ponEtiqueta(7, EtiquetaDeMes);
        ponEtiqueta(8, EtiquetaAMes);
    } else if (!atrasos && etiqueta(7) == QStringLiteral("De Mes y Año")) {
        ponEtiqueta(7, EtiquetaMes);
    } else {
        // The same kind was clicked again: the months already typed stay.
        return;
    }
    ver(QStringLiteral("Label1"), 8, atrasos);
    verCajas(15, 16, atrasos);
    BorraCampos(13, UltimaCaja);
}

// --- Entering a box and typing ----------------------------------------------------------------------------

void MCalculoNomina::entra(int indice) {
    try {
        int largo = 5;
        switch (indice) {
        case 1:
            // "Empresa" without "De" means a single company was being narrowed down, so going back
            // to the first box returns to the range of companies.
            if (etiqueta(1) == QLatin1String("Empresa")) PonerLabels1();
            BorraFilas(1);
            break;
        case 3:
            // In the layout of company ranges box 3 is the last company: it keeps five characters
            // and clears nothing.
            if (etiqueta(2) == QLatin1String("A  Empresa")) break;
            largo = 3;
            if (etiqueta(2) == QLatin1String("Centro")) {
                // Coming back from the sections to the range of centres. PonerLabels1 must run
                // first, as it puts the worker captions back in rows 3 and 4, from where
                // PonerLabels(3) moves them to 4 and 5. It also raises the month row, hence the
                // new height at the end.
                PonerLabels1();
                PonerLabels(3);
                ponEtiqueta(1, QStringLiteral("        Empresa"));
                ponEtiqueta(2, QStringLiteral("         De Centro"));
                ponEtiqueta(3, QStringLiteral("          A  Centro"));
                ver(QStringLiteral("Label1"), 6, false);
                PonerAltura(5280);
            }
            BorraFilas(5);
            break;
        case 5:
        case 7:
            // The box entered keeps its own code and only the rows after it are emptied: entering
            // 5 clears 7 to 12.
            BorraFilas(indice + 2);
            break;
        case 9:
            campo(10).setProp("Alignment", 0);
            // Row 5 holds the last worker only in the layout of centre ranges; with sections it
            // holds the first one, and the query is not rebuilt here.
            if (etiqueta(5) == QLatin1String("A  Trabajador")) entraUltimoTrabajador();
            BorraFilas(11);
            break;
        case 11:
            campo(12).setProp("Alignment", 0);
            break;
        case 13:
            if (etiqueta(7) == QLatin1String("Mes")) largo = 2;
            campo(14).setProp("Alignment", 2);
            break;
        default:
            campo(indice + 1).setProp("Alignment", 2);
            break;
        }
        // Five characters suit a long code as well as "mm/yy"; a centre takes three and a lone
        // month two.
        campo(indice).setProp("MaxLength", largo);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// The last worker of a centre range is entered: the saved query takes the situations of the centres typed.
void MCalculoNomina::entraUltimoTrabajador() {
    if (consultaRangoCentros()) return;
    Aviso(QStringLiteral("Ninguno de esos centros tiene secciones"));
    BorraFilas(5);
}

bool MCalculoNomina::consultaRangoCentros() {
    abreEmpresa(2, empresaAbierta_);
    const auto extremos = s_.MiBD->OpenRecordset(
        QStringLiteral(
            "SELECT MIN(campo0) AS Primero, MAX(campo0) AS Ultimo FROM Centros WHERE campo0 <> ''"),
        dao::dbOpenSnapshot);
    const rt::Variant primero = extremos->value(QStringLiteral("Primero"));
    // MIN and MAX over no rows still give one row, of nulls, so a null first code means the
    // company has no centres.
    if (primero.isNull()) return false;
    // With centres 001 to 009 on file, typing 001 and 009 selects the query without conditions,
    // while 001 and 005 binds both codes. The comparison is of text, so the codes must be padded
    // as they are stored.
    const bool todos =
        texto(3) == primero.toString() && texto(5) == extremos->value(QStringLiteral("Ultimo")).toString();
    // The saved query belongs to the database opened last, so the company's has to be open again
    // before HazSqlde stores it.
    abreEmpresa(ModoEmpresa, empresaAbierta_);
    return HazSqlde(todos ? consulta_trabajadores::TodosLosCentros()
                          : consulta_trabajadores::Centros(texto(3), texto(5)));
}

// Month boxes take "mm" or "mm/yy" as it is typed: the "/" comes by itself once the month is complete, a
// month above 12 cannot be typed, and nothing but digits goes in; a refused key sounds. The code boxes have
// their figures.
void MCalculoNomina::tecla(forms::EventArgs& a) {
    try {
        forms::Control& caja = *a.control;
        const QString texto = caja.prop("Text").toString();
        // Box 13 belongs to row 7, 15 to row 8 and 17 to row 9. The code boxes have other captions
        // and leave at the test below.
        const QString fila = etiqueta((a.index + 1) / 2);
        const bool mesAnio = esMesAnio(fila);
        if (!mesAnio && fila != QLatin1String("Mes")) return;
        // A reference to the event's key: setting it to 0 swallows the key. The copy after it
        // remembers what was pressed, to know whether a refusal should sound.
        int& k = a.keyAscii;
        const int tecla = k;
        constexpr int Retroceso = 8;
        // The "/" typed after a month's one digit is the one the month is completed with.
        bool barraPuesta = false;
        if (texto.size() == 1 && texto != QLatin1String("0")) {
            if (k == '/') {
                ponMes(caja);
                barraPuesta = true;
            }
            // After a 1 only 0, 1 or 2 can complete a month.
            if (k > '2') k = 0;
            // A digit from 2 to 9 is already a whole month. With a year to follow, 5 and then 0
            // gives 05/0; in a plain month box the second digit is refused.
            if (rt::Val(texto) > 1 && k != Retroceso) {
                if (mesAnio)
                    ponMes(caja);
                else
                    k = 0;
            }
        }
        if (mesAnio) {
            if (texto == QLatin1String("0") && k == '0') k = 0;
            // Tests the text as it was before this key, so a slash just added by ponMes is not
            // added twice. Typing 0 after 12 gives 12/0.
            if (texto.size() == 2 && k != Retroceso) {
                caja.setProp("Text", texto + u'/');
                caja.setProp("SelStart", int(texto.size()) + 1);
            }
        }
        // Backspace has to pass, or nothing typed could be corrected. A slash is dropped here too,
        // as the code above has already written it.
        if (k != Retroceso && (k < '0' || k > '9')) k = 0;
        if (tecla != 0 && k == 0 && !barraPuesta) forms::Beep();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
}

// --- Helpers of the rows ----------------------------------------------------------------------------------

// A month typed as "m", "mm", "m/yy", "mm/y", "mm/", "mmy" or "mm/yy" completed to "mm/yy"; the year when
// missing is the receipt date's.
QString MCalculoNomina::PonerFecha(const QString& dato) const {
    // With a receipt of 2002: 3, 03 and 03/ become 03/02, 3/05 becomes 03/05, and both 035 and
    // 03/5 become 03/05. Five characters are taken as they are, and any other length, empty
    // included, gives an empty text.
    const QString anioRecibo = rt::Mid(FechaRecibo(), 7, 2);
    const auto dosCifras = [](const QString& texto, const char* mascara) {
        return rt::Format(rt::Val(texto), QString::fromLatin1(mascara));
    };
    switch (dato.size()) {
    case 5:
        return dato;
    case 4:
        if (dato.at(1) == u'/') return dosCifras(dato.left(1), "00;;") + u'/' + dato.mid(2, 2);
        return dato.left(3) + dosCifras(dato.mid(3, 1), "00;; ");
    case 3:
        if (dato.at(2) == u'/') return dato + anioRecibo;
        return dato.left(2) + u'/' + dosCifras(dato.mid(2, 1), "00;;");
    case 2:
        return dato + u'/' + anioRecibo;
    case 1:
        return dosCifras(dato, "00;;") + u'/' + anioRecibo;
    default:
        return {};
    }
}

// Reads the record the table stands on, so the caller must have found the worker first.
QString MCalculoNomina::nombreTrabajador(dao::Recordset& trabajadores) {
    namespace F = campos::TrabajadoresFijo;
    QString apellido1 = general::QuitaNulo(trabajadores.value(F::campo1));
    QString apellido2 = general::QuitaNulo(trabajadores.value(F::campo2));
    QString nombre = general::QuitaNulo(trabajadores.value(F::campo3));
    return general::ComponeNombre(apellido1, apellido2, nombre);
}

// Looks up the code typed in a box and writes its name in the box beside it. A table that is not
// open, an empty one and an unknown code all return false and leave the name box as it was.
bool MCalculoNomina::BuscaDato(ranuras::Ranura ranura, int indice) {
    dao::Recordset* tabla = s_.tabla(ranura).get();
    if (!tabla || tabla->RecordCount() == 0) return false;
    // Seek works on the current index, so it has to be chosen first.
    tabla->setIndex(QStringLiteral("ICampo0"));
    tabla->Seek(QStringLiteral("="), texto(indice));
    if (tabla->NoMatch()) return false;
    if (ranura == ranuras::TrabajadoresFijo)
        ponTexto(indice + 1, nombreTrabajador(*tabla));
    else if (ranura == ranuras::Empresas)
        ponTexto(indice + 1, general::QuitaNulo(tabla->value(campos::Empresas::campo5)));
    else // a centre or a section, named in its campo1
        ponTexto(indice + 1, general::QuitaNulo(tabla->value(QStringLiteral("campo1"))));
    return true;
}

// The trimmed caption is what the rest of the window compares to know its layout; rewording a
// caption means changing those comparisons too.
QString MCalculoNomina::etiqueta(int fila) const {
    return rt::Trim(control(QStringLiteral("Label1"), fila).prop("Caption").toString());
}

void MCalculoNomina::ponEtiqueta(int fila, const QString& texto) {
    control(QStringLiteral("Label1"), fila).setProp("Caption", texto);
}

void MCalculoNomina::ver(const QString& nombre, int indice, bool visible) {
    control(nombre, indice).SetVisible(visible);
}

void MCalculoNomina::verCajas(int desde, int hasta, bool visible) {
    for (int i = desde; i <= hasta; ++i) campo(i).SetVisible(visible);
}

void MCalculoNomina::foco(int indice) {
    // A box that cannot take the focus now is passed over, and the focus stays where it was.
    if (campo(indice).canTakeFocus()) campo(indice).SetFocus();
}

void MCalculoNomina::BorraCampos(int desde, int hasta) {
    for (int i = desde; i <= hasta; ++i) ponTexto(i, QString());
}

void MCalculoNomina::BorraFilas(int desde) {
    // Stops at box 12, so changing the selection never empties the months.
    BorraCampos(desde, UltimaFila);
}

bool MCalculoNomina::tieneDatos(const QString& empresa) const {
    return ExisteBaseDatos(RutaAnioEmpresa(s_, empresa, anio()));
}

bool MCalculoNomina::tieneTrabajadores(const QString& empresa) const {
    const QString ruta = schema::databasePath(s_, schema::DatabaseKind::Company, empresa, anio());
    // Both are checked before the database is opened, so a company without data for the year is a
    // plain no and not an error.
    if (!tieneDatos(empresa) || !ExisteBaseDatos(ruta)) return false;
    // The saved query's first worker query, read without storing it.
    const ConsultaSql todos = consulta_trabajadores::Todos();
    // Opens the database on its own, apart from the one the dialog is working on. It lives until
    // the end of the statement, long enough to see whether there is a first row.
    return !dao::DBEngine::OpenDatabase(ruta)
                ->OpenRecordset(todos.sql, dao::dbOpenSnapshot, todos.parametros)
                ->Eof();
}

QString MCalculoNomina::anio() const {
    // Other companies are opened in the active company's year too; the dialog has no year of its
    // own.
    return s_.empresa().anio;
}

void MCalculoNomina::abreEmpresa(int modo, const QString& empresa) {
    // Does not change empresaAbierta_. A caller that opens another company must set it as well, or
    // HazSqlde would keep the values under the wrong one.
    apertura_.AbreTablasEmpresa(modo, empresa, anio());
}

bool MCalculoNomina::HazSqlde(const ConsultaSql& consulta) {
    return consulta_.Fija(empresaAbierta_, consulta);
}

void abreMCalculoNomina(store::Sesion& sesion, MCalculoNomina::DialogoImpresion impresion) {
    // Declared before the window, which is built on it, so that it is destroyed after the window.
    general::SesionLibreria ventanas(sesion);
    MCalculoNomina ventana(ventanas, std::move(impresion));
    forms::showModal(ventana);
}

} // namespace rendak
