// The payroll history window's lookups: each lists rows of a table or a fixed list in the payroll lookup
// dialog and copies the code of the line chosen into its box, cut by the places of its columns.
#include "company/m_historico.h"

#include "employees/incidencias/filas_clave.h"
#include "store/schema/campos.h"
#include "store/schema/database_files.h"

#include "general/ui/consulta_vistor.h"

#include "platform/dao/engine.h"
#include "platform/runtime/text.h"

#include <QApplication>

namespace firmex {
namespace {

using general::ColumnaConsulta;

// Two blanks stand between the columns of a line.
constexpr int kSeparacion = 2;
// The situation list opens with its date column, eight places wide, so the code that follows is
// cut by counting from here.
constexpr int kAnchoFecha = 8;

// The first two characters of the chosen line are what reaches box 12, so every entry has to open
// with its two-digit code.
const std::vector<const char*> kGruposTarifa = {
    "01 - Ingenieros y Licenciados",          "02 - Ingenieros Técnicos, Peritos y Ayudantes Titulados",
    "03 - Jefes Administrativos y de Taller", "04 - Ayudantes no Titulados",
    "05 - Oficiales Administrativos",         "06 - Subalternos",
    "07 - Auxiliares Administrativos",        "08 - Oficial de Primera y Segunda",
    "09 - Oficial de Tercera y Especial",     "10 - Peones",
    "11 - Trabajadores Menores de 18 años",
};

// The codes skip numbers (02 is followed by 07), so the box takes the code written in the line and
// not the line's position.
const std::vector<const char*> kClavesBases = {
    "00 - Contingencias Comunes y AT y EP",
    "01 - Contingencias Comunes",
    "02 - AT y EP",
    "07 - AT y EP sin inclusión de Horas Extraordinarias",
    "08 - Horas Complementarias",
    "10 - Horas Extraordinarias de fuerza mayor",
    "11 - Otras Horas Extraordinarias",
};

// One-digit codes: consulta asks for a width of 1, and a two-digit code added here would be cut to
// its first digit.
const std::vector<const char*> kSituacionesEspeciales = {
    "1 - Huelga Parcial",
    "2 - Pluriempleo",
    "3 - Reducción de Jornada",
    "5 - Regulación de Empleo Parcial",
    "6 - Deducción diferida de I.T.",
    "7 - Regulación de Empleo Total",
};

const std::vector<const char*> kClavesDeducciones = {
    "01 - Compensación por I.T. enfermedad común y accidente no laboral",
    "02 - Reducción aportación trabajador Maternidad",
    "03 - Compensación por I.T. por A.T. y E.P.",
    "06 - Reducciones a cargo de la T.G.S.S.",
    "07 - Bonificaciones y reducciones a cargo del I.N.E.M.",
    "08 - Compensación por desempleo parcial",
    "10 - Bonificación por Formación Teórica Presencial",
    "11 - Bonificación por Formación Teórica a Distancia",
    "13 - Bonificación Centros Especiales de Empleo",
    "14 - Reducción aportación trabajador I.T. pago directo",
};

} // namespace

// Reached from the lookup that filas() sets on each box of cajasConsulta. A box added to that
// table also needs its case here, or its picture and F2 do nothing.
void MHistorico::consulta(int caja) {
    general::ConReloj(*this, [this, caja] {
        switch (caja) {
        case 2:
            consultaTrabajador();
            break;
        case 3:
            consultaSituacion();
            break;
        case 12:
            consultaLista(12, QStringLiteral("Consulta Grupo de Tarifa"), kGruposTarifa, 2);
            break;
        case 27:
            consultaEpigrafe();
            break;
        case 29:
            consultaLista(29, QStringLiteral("Consulta Claves Bases"), kClavesBases, 2);
            break;
        case 31:
            consultaLista(31, QStringLiteral("Consulta Situaciones Especiales"), kSituacionesEspeciales, 1);
            break;
        case 32:
            consultaContrato();
            break;
        case 34:
            consultaLista(34, QStringLiteral("Consulta Claves Deducciones/Compensaciones"),
                          kClavesDeducciones, 2);
            break;
        default:
            break;
        }
        // Events still pending once the lookup is over are handled here, before the lambda ends,
        // so other handlers of the window can run at this point.
        QApplication::processEvents();
    });
}

// Copies the first `ancho` characters of the line chosen: "07 - AT y EP sin inclusión..." with a
// width of 2 puts "07" in the box. An empty answer leaves the box as it was.
void MHistorico::consultaLista(int caja, const QString& titulo, const std::vector<const char*>& lineas,
                               int ancho) {
    std::vector<rt::Variant> lista;
    // The literals hold accented letters, so they are decoded as UTF-8 before they are listed.
    for (const char* linea : lineas) lista.emplace_back(QString::fromUtf8(linea));
    const QString linea = general::ConsultaLineas(estado().OrdenLista, lista, titulo);
    if (!linea.isEmpty()) ponTexto(caja, linea.left(ancho));
}

// The workers: surnames, name and code; the name goes under the key.
void MHistorico::consultaTrabajador() {
    namespace T = campos::TrabajadoresFijo;
    if (!tieneFilas(ranuras::TrabajadoresFijo)) return;
    // The offsets below count on this order of columns; moving one here means changing the sums
    // too.
    const QString linea = general::ConsultaTabla(
        estado(), estado().OrdenLista,
        {ColumnaConsulta(T::campo1, '0'), ColumnaConsulta(T::campo2, '0'), ColumnaConsulta(T::campo3, '0'),
         ColumnaConsulta(T::campo0, '1')},
        QStringLiteral("select * from TrabajadoresFijo"),
        schema::activeDatabasePath(estado(), schema::DatabaseKind::Company), QStringLiteral("Trabajadores"));
    if (linea.isEmpty()) return;
    // Each column starts where the previous one ends plus the two blanks. With widths of, say, 20,
    // 20 and 15, the second surname would start at 22, the name at 44 and the code at 61.
    const int segundo = T::campo1.ancho + kSeparacion;
    const int nombre = segundo + T::campo2.ancho + kSeparacion;
    const int codigo = nombre + T::campo3.ancho + kSeparacion;
    // Only the code and the name are set here; the situation is proposed and the payslip loaded in
    // dejaTrabajador, when the box is left.
    ponTexto(2, linea.mid(codigo, T::campo0.ancho));
    // The columns come padded to their width, so each part loses its trailing blanks to give the
    // same "SURNAME1 SURNAME2, NAME" form as nombreTrabajador.
    control(QStringLiteral("Nomtrab"))
        .setProp("Caption", rt::RTrim(linea.left(T::campo1.ancho)) + " " +
                                rt::RTrim(linea.mid(segundo, T::campo2.ancho)) + ", " +
                                rt::RTrim(linea.mid(nombre, T::campo3.ancho)));
}

// The worker's situations, the latest first whatever the order asked; then the payslip of the key loads, or
// a new one is prepared, chosen or not.
void MHistorico::consultaSituacion() {
    namespace V = campos::TrabajadoresVar;
    if (tieneFilas(ranuras::TrabajadoresVar)) {
        // The order belongs to the session and the other lookups pass it too; it is not put back
        // afterwards.
        estado().OrdenLista = 0;
        const QString linea = general::ConsultaTabla(
            estado(), estado().OrdenLista,
            {ColumnaConsulta(V::campo3, '2'), ColumnaConsulta(V::campo1, '1'),
             ColumnaConsulta(V::campo2, '0')},
            QStringLiteral("select campo3, campo1, campo2 from TrabajadoresVar where campo0 = ? "
                           "order by campo3 desc"),
            schema::activeDatabasePath(estado(), schema::DatabaseKind::Company),
            QStringLiteral("Situaciones"), {texto(2).trimmed()});
        // The cut starts right after the date and takes in the two separating blanks with the
        // code; trimming then leaves the code alone.
        if (!linea.isEmpty()) ponTexto(3, linea.mid(kAnchoFecha, kSeparacion + V::campo1.ancho).trimmed());
    }
    if (tieneFilas(ranuras::Historico)) {
        // clave reads the key boxes, so the chosen situation must already be in box 3. A search
        // that succeeds leaves the table on the row that CargaHistorico shows.
        if (!obrant::BuscaClaveLibre(estado().tablaAbierta(ranuras::Historico),
                                     QStringLiteral("ICampo0_1_2_3"), clave(TipoActual_).valores())) {
            PreparaEntrada();
        } else {
            CargaHistorico();
            if (buscaSituacion()) ponDefectosSituacion();
            CargaRejilla(TipoActual_, texto(26));
        }
    }
    enfoca(4);
}

// The epigraphs of the general database: text and code.
void MHistorico::consultaEpigrafe() {
    namespace E = campos::Epigrafes;
    if (!tieneFilas(ranuras::Epigrafes)) return;
    const QString linea = general::ConsultaTabla(
        estado(), estado().OrdenLista, {ColumnaConsulta(E::campo1, '0'), ColumnaConsulta(E::campo0, '1')},
        QStringLiteral("select * from Epigrafes"),
        schema::databasePath(estado(), schema::DatabaseKind::General), QStringLiteral("Epigrafes"));
    // The text is listed first, so the code begins after its width and the two blanks: at place 62
    // if the text took 60.
    if (!linea.isEmpty()) ponTexto(27, linea.mid(E::campo1.ancho + kSeparacion, E::campo0.ancho));
}

// The contract types of the active year: description, code and the two fields listed with it.
void MHistorico::consultaContrato() {
    namespace C = campos::Contratos;
    if (!tieneFilas(ranuras::Contratos)) return;
    // Only campo0 is copied to box 32; campo1 and campo4 are there to tell the lines apart, and
    // lines that share campo0 give the same result.
    const QString linea = general::ConsultaTabla(
        estado(), estado().OrdenLista,
        {ColumnaConsulta(C::campo2, '0'), ColumnaConsulta(C::campo0, '1'), ColumnaConsulta(C::campo1, '1'),
         ColumnaConsulta(C::campo4, '1')},
        QStringLiteral("select campo2, campo0,campo1, campo4 from Contratos order by campo0,campo1"),
        schema::databasePath(estado(), schema::DatabaseKind::YearReference, {}, estado().empresa().anio),
        QStringLiteral("Contratos"));
    if (!linea.isEmpty()) ponTexto(32, linea.mid(C::campo2.ancho + kSeparacion, C::campo0.ancho).trimmed());
}

} // namespace firmex
