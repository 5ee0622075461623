// The run dialog's field checks: what leaving each box does. A code is normalised, checked and named; the
// company range is recorded; a pair that holds one company or one centre narrows the layout and fills the
// rows below with their defaults; the saved worker query follows the selection. An empty box takes its
// default and is then checked as if typed. The month boxes complete what was typed and name the month.
#include "payroll/ventanas_calculo/m_calculo_nomina.h"

#include "general/core/fechas_nomina.h"
#include "general/ui/bas_general_ventanas.h"
#include "general/ui/filas_campo.h"

#include "platform/forms/buttons.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace rendak {
namespace {

namespace Q = consulta_trabajadores;

constexpr int ModoTodas = 0;
constexpr int ModoEmpresa = 1;
constexpr std::uint32_t Gris = 0x808080;
// The month boxes follow the code boxes of the selection rows.
constexpr int PrimerMes = 13;
constexpr std::uint32_t Blanco = 0xFFFFFF;

const QString EmpresaSinDatos = QStringLiteral("Empresa inexistente o carente de datos para el año activo");
const QString TrabajadorAjeno = QStringLiteral("Ese trabajador no está asociado a ese centro y sección");
const QString SeccionAjena = QStringLiteral("Esa sección no está asociada a ese centro");
const QString SinTrabajadores = QStringLiteral("En ese centro y seccion no existen trabajadores");

QString conCeros(const QString& texto, const char* mascara) {
    return rt::Format(rt::Val(texto), QString::fromLatin1(mascara));
}

// The default of an empty box, by its row's caption: the table, first (1), last (2) or both (3), and
// whether the saved query's sections (1) or workers (2) then give it.
struct Defecto {
    const char* etiqueta;
    ranuras::Ranura tabla;
    int modo;
    int tipo;
};
constexpr Defecto defectos[] = {
    {"De Empresa", ranuras::Empresas, 1, 0},
    {"A  Empresa", ranuras::Empresas, 2, 0},
    {"De Centro", ranuras::Centros, 3, 0},
    {"A  Centro", ranuras::Centros, 2, 0},
    {"De Sección", ranuras::Secciones, 1, 1},
    {"A  Sección", ranuras::Secciones, 2, 1},
    {"De Trabajador", ranuras::TrabajadoresFijo, 1, 2},
    {"A  Trabajador", ranuras::TrabajadoresFijo, 2, 2},
};

// A month as "mm/yy".
QString mesAnio(const rt::Date& fecha) {
    return rt::Format(fecha, QStringLiteral("mm/yy"));
}

} // namespace

// The window's LostFocus: an error stops the check where it stands and is shown. A code whose tables or
// query failed is not taken: its rows and those below are emptied, so that no run starts on them.
void MCalculoNomina::deja(int indice) {
    try {
        LostFocus(indice);
    } catch (const rt::Error& error) {
        SetMousePointer(0);
        general::MuestraError(error);
        if (indice < PrimerMes) BorraFilas(indice);
    }
}

void MCalculoNomina::LostFocus(int& indice) {
    campo(indice).SetBackColor(Gris);
    if (texto(indice).isEmpty()) {
        cajaVacia(indice);
        return;
    }
    switch (indice) {
    case 1:
        dejaEmpresa();
        break;
    case 3:
        dejaCaja3(indice);
        break;
    case 5:
        dejaCaja5(indice);
        break;
    case 7:
        dejaCaja7(indice);
        break;
    case 9:
        dejaCaja9();
        break;
    case 11:
        dejaCaja11();
        break;
    case 13:
    case 15:
    case 17:
        dejaMes(indice);
        break;
    default:
        break;
    }
}

void MCalculoNomina::dejaEmpresa() {
    ponTexto(1, conCeros(texto(1), "00000;; "));
    BorraFilas(3);
    empresaAbierta_ = texto(1);
    if (!tieneDatos(texto(1))) {
        BorraCampos(1, 2);
        Aviso(EmpresaSinDatos);
        foco(1);
        return;
    }
    BuscaDato(ranuras::Empresas, 1);
}

void MCalculoNomina::dejaCaja3(int& indice) {
    abreEmpresa(ModoTodas, texto(1));
    if (etiqueta(2) == QLatin1String("A  Empresa")) {
        ponTexto(3, conCeros(texto(3), "00000;; "));
        if (!tieneDatos(texto(3))) {
            BorraCampos(3, 4);
            foco(3);
            Aviso(EmpresaSinDatos);
            BorraFilas(1);
            foco(1);
            return;
        }
        BuscaDato(ranuras::Empresas, 3);
    } else {
        ponTexto(3, conCeros(texto(3), "000;; "));
        abreEmpresa(ModoTodas, empresaAbierta_);
        if (!BuscaDato(ranuras::Centros, 3)) {
            BorraCampos(3, 4);
            foco(3);
        }
    }
    if (texto(1) == texto(3)) {
        unaEmpresa(indice);
    } else if (etiqueta(2) == QLatin1String("A  Empresa")) {
        rangoEmpresas();
    } else {
        BorraFilas(etiqueta(2) == QLatin1String("Centro") ? 5 : 7);
    }
}

// The company range is one company: its centres, and when it has one centre its sections (and when that
// has one section its workers), fill the rows below.
void MCalculoNomina::unaEmpresa(int& indice) {
    empresaAbierta_ = texto(3);
    empresaHasta_ = texto(3);
    empresaDesde_ = texto(1);
    PonerLabels(3);
    ponEtiqueta(1, QStringLiteral("          Empresa"));
    ponEtiqueta(2, QStringLiteral("          De Centro"));
    ponEtiqueta(3, QStringLiteral("          A  Centro"));
    verCajas(11, 12, false);
    ver(QStringLiteral("Image1"), 11, false);
    ver(QStringLiteral("Label1"), 6, false);
    PonerAltura(5280);
    BorraFilas(6);
    abreEmpresa(ModoEmpresa, empresaAbierta_);
    if (!HazSqlde(Q::Todos())) {
        Aviso(QStringLiteral("Para esa empresa no existen trabajadores en el año activo"));
        BorraFilas(1);
        return;
    }
    if (PonerRangos(ranuras::Centros, indice, 3) == 3) {
        CambiarText(5);
        PonerRangos(ranuras::Secciones, indice, 3);
        if (texto(5) == texto(7)) {
            int trabajador = 9;
            PonerRangos(ranuras::TrabajadoresFijo, trabajador, 3);
        } else {
            foco(9);
        }
    } else if (!rt::Trim(texto(1)).isEmpty()) {
        foco(7);
    }
}

// A range of companies: every company of it that has data for the year gets every worker as its saved query.
// A range none of whose companies has workers is said, and kept for the user to mend.
void MCalculoNomina::rangoEmpresas() {
    empresaAbierta_ = texto(1);
    empresaDesde_ = texto(1);
    empresaHasta_ = texto(3);
    for (int i : {5, 6}) ver(QStringLiteral("Label1"), i, false);
    verCajas(9, 12, false);
    for (int i : {9, 11}) ver(QStringLiteral("Image1"), i, false);
    PonerAltura(3960);
    abreEmpresa(ModoEmpresa, empresaAbierta_);
    foco(13);
    const int desde = static_cast<int>(rt::Val(empresaDesde_));
    const int hasta = static_cast<int>(rt::Val(empresaHasta_));
    bool conTrabajadores = false;
    for (int c = desde; c <= hasta; ++c) {
        const QString empresa = rt::Format(c, QStringLiteral("00000"));
        if (!tieneDatos(empresa)) continue;
        empresaAbierta_ = empresa;
        abreEmpresa(ModoEmpresa, empresa);
        if (HazSqlde(Q::Todos())) conTrabajadores = true;
    }
    if (!conTrabajadores && desde <= hasta) {
        Aviso(QStringLiteral("Esas empresas no tiene trabajadores"));
        foco(3);
    }
}

void MCalculoNomina::dejaCaja5(int& indice) {
    const QString fila = etiqueta(3);
    ponTexto(5, normaliza(5, 3));
    abreEmpresa(ModoEmpresa, empresaAbierta_);
    int caja = 5;
    if (fila == QLatin1String("A  Centro")) {
        if (!BuscaDato(ranuras::Centros, 5)) {
            BorraCampos(5, 6);
            foco(5);
            return;
        }
        if (texto(3) != texto(5)) {
            if (consultaRangoCentros()) {
                BorraFilas(7);
            } else {
                Aviso(QStringLiteral("Ninguno de esos centros tiene secciones"));
                BorraFilas(5);
            }
            return;
        }
        if (!HazSqlde(Q::Centro(texto(3)))) {
            Aviso(QStringLiteral("Ese centro no tiene secciones"));
            foco(5);
            CambiarText(3);
            filasDeUnCentro();
            BorraFilas(5);
            return;
        }
        PonerRango2(indice, 3, 1);
        if (!texto(7).isEmpty()) CambiarText(5);
    } else if (fila == QStringLiteral("A  Sección") || fila == QStringLiteral("De Sección")) {
        if (!PonerRango2(caja, 4, 1)) {
            Aviso(QStringLiteral("Esa seccion no está asociada a ese centro"));
            BorraCampos(5, 6);
            foco(5);
        }
    } else if (!PonerRango2(caja, 4, 2)) {
        Aviso(TrabajadorAjeno);
        BorraCampos(5, 6);
        foco(5);
    } else if (!BuscaDato(ranuras::TrabajadoresFijo, 5)) {
        BorraCampos(5, 6);
        foco(5);
    }
}

void MCalculoNomina::dejaCaja7(int& indice) {
    const QString fila = etiqueta(4);
    ponTexto(7, normaliza(7, 4));
    BorraFilas(9);
    abreEmpresa(ModoEmpresa, empresaAbierta_);
    int caja = 7;
    if (fila == QStringLiteral("A  Sección") || fila == QStringLiteral("De Sección")) {
        const bool ultima = fila == QStringLiteral("A  Sección");
        if (ultima) HazSqlde(Q::Secciones(texto(3), texto(5), texto(7)));
        if (!PonerRango2(caja, 4, 1)) {
            Aviso(SeccionAjena);
            BorraCampos(7, 8);
            foco(7);
            return;
        }
        if (!ultima) return;
        if (texto(5) == texto(7)) {
            if (HazSqlde(Q::Seccion(texto(3), texto(5)))) {
                PonerRango2(indice, 3, 2);
                return;
            }
        } else if (HazSqlde(Q::Secciones(texto(3), texto(5), texto(7)))) {
            BorraFilas(9);
            return;
        }
        Aviso(SinTrabajadores);
        BorraFilas(5);
        return;
    }
    if (!BuscaDato(ranuras::TrabajadoresFijo, 7)) {
        BorraCampos(7, 8);
        foco(7);
        return;
    }
    if (!PonerRango2(caja, 4, 2)) {
        Aviso(TrabajadorAjeno);
        BorraCampos(7, 8);
        foco(7);
    } else if (fila == QLatin1String("A  Trabajador")) {
        HazSqlde(Q::TrabajadoresCentro(texto(3), texto(5), texto(7)));
    }
}

void MCalculoNomina::dejaCaja9() {
    const QString fila = etiqueta(5);
    ponTexto(9, normaliza(9, 5));
    abreEmpresa(ModoEmpresa, empresaAbierta_);
    int caja = 9;
    if (fila == QStringLiteral("A  Sección")) {
        if (!PonerRango2(caja, 4, 1)) {
            Aviso(SeccionAjena);
            BorraCampos(9, 10);
            foco(9);
        }
    } else if (!PonerRango2(caja, 4, 2)) {
        Aviso(TrabajadorAjeno);
        BorraCampos(9, 10);
        foco(9);
    } else if (fila == QLatin1String("A  Trabajador")) {
        HazSqlde(Q::TrabajadoresCentros(texto(3), texto(5), texto(7), texto(9)));
    }
    BorraFilas(11);
}

void MCalculoNomina::dejaCaja11() {
    ponTexto(11, conCeros(texto(11), "00000;; "));
    abreEmpresa(ModoEmpresa, empresaAbierta_);
    int caja = 11;
    if (!PonerRango2(caja, 4, 2)) {
        Aviso(TrabajadorAjeno);
        BorraCampos(11, 12);
        foco(11);
    } else {
        HazSqlde(Q::TrabajadoresSecciones(texto(3), texto(5), texto(7), texto(9), texto(11)));
    }
}

// A code of a worker row has five digits, a centre or a section three.
QString MCalculoNomina::normaliza(int indice, int fila) const {
    const QString etiquetaFila = etiqueta(fila);
    const bool trabajador =
        etiquetaFila == QLatin1String("De Trabajador") || etiquetaFila == QLatin1String("A  Trabajador");
    return conCeros(texto(indice), trabajador ? "00000;;" : "000;;");
}

// An empty box takes its row's default when the box above it holds a code or is hidden, and is then checked
// as if typed.
void MCalculoNomina::cajaVacia(int& indice) {
    // Choosing a kind of run is no step through the boxes: the box left stays as the user left it.
    if (dynamic_cast<const forms::OptionButton*>(ActiveControl())) return;
    const bool aplica = indice == 1 || !texto(indice - 2).isEmpty() || !campo(indice - 2).Visible();
    if (aplica && indice >= 13) {
        mesVacio(indice);
        return;
    }
    if (aplica) {
        const QString fila = etiqueta((indice + 1) / 2);
        for (const Defecto& d : defectos) {
            if (fila != QString::fromUtf8(d.etiqueta)) continue;
            PonerRangos(d.tabla, indice, d.modo);
            if (d.tipo) PonerRango2(indice, d.modo, d.tipo);
            break;
        }
    }
    if (indice >= 3 && indice <= 11 && indice % 2 == 1 && !texto(indice).isEmpty()) LostFocus(indice);
}

// --- The month boxes and the receipt date ----------------------------------------------------------------

namespace {

// The month a box of a date's shape ("mm" or "mm/yy") holds.
int mesDe(const QString& texto) {
    return static_cast<int>(rt::Val(texto));
}

} // namespace

void MCalculoNomina::dejaMes(int indice) {
    if (indice == 13 && etiqueta(7) == QLatin1String("Mes")) {
        ponTexto(13, conCeros(texto(13), "00;; "));
        ponTexto(14, general::NombreMes(mesDe(texto(13))));
        return;
    }
    if (texto(indice) == QLatin1String("0")) {
        ponTexto(indice, QString());
        foco(indice);
        return;
    }
    ponTexto(indice, PonerFecha(texto(indice)));
    ponTexto(indice + 1, general::NombreMes(mesDe(texto(indice))));
    PonerAnio(indice);
}

// An empty month box: the receipt date's month; in arrears, the range from the earlier of the working date
// and the receipt date to the later (from January when both fall in one month); the reference agreement's
// month is left to the user.
void MCalculoNomina::mesVacio(int indice) {
    const std::optional<rt::Date> recibo = rt::textToDate(FechaRecibo());
    if (!recibo) return;
    if (etiqueta(7) == QLatin1String("Mes")) {
        ponTexto(indice, mesAnio(*recibo));
        ponTexto(indice + 1, general::NombreMes(rt::Month(*recibo)));
        return;
    }
    const rt::Date& trabajo = s_.FechaTrabajo;
    const int r = rt::Year(*recibo) * 12 + rt::Month(*recibo);
    const int w = rt::Year(trabajo) * 12 + rt::Month(trabajo);
    QString primero = w > r ? mesAnio(*recibo) : mesAnio(trabajo);
    QString ultimo = w > r ? mesAnio(trabajo) : mesAnio(*recibo);
    if (w == r) primero = QStringLiteral("01/") + rt::Right(ultimo, 2);
    if (indice == 13) ponTexto(13, primero);
    if (indice == 15) ponTexto(15, ultimo);
    ponTexto(indice + 1, general::NombreMes(mesDe(texto(indice))));
    PonerAnio(indice);
}

void MCalculoNomina::PonerAnio(int caja) {
    if (texto(caja).isEmpty()) return;
    const QString anio = rt::Mid(texto(caja), 4, 2);
    const QString siglo = rt::Val(anio) >= 70 ? QStringLiteral("(19") : QStringLiteral("(20");
    ponTexto(caja + 1, texto(caja + 1) + siglo + anio + u')');
}

void MCalculoNomina::entraFecha() {
    general::EntraFecha(control(QStringLiteral("Text2")));
}

// The receipt date keeps its white background; one left empty or refused is the working date.
void MCalculoNomina::dejaFecha() {
    forms::Control& fecha = control(QStringLiteral("Text2"));
    fecha.SetBackColor(Blanco);
    fecha.setProp("Text", general::ValidaFecha(fecha));
    if (fecha.prop("Text").toString().isEmpty())
        fecha.setProp("Text", rt::Format(s_.FechaTrabajo, QStringLiteral("dd/mm/yy")));
}

} // namespace rendak
