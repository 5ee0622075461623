/*
 * Offers lookup windows for the boxes of a payee record and brings the chosen line back into them.
 * A box index picks the way: companies, NIFs and stored payees come from database queries, the
 * codes from fixed lists. The choice travels as one line of text in modulo_.DevueltoConsulta,
 * which is emptied before each lookup and read once the window returns. For the database lookups a
 * check of that line comes first, and the boxes are filled only when it succeeds.
 */
#include "taxforms/m190_ma01.h"

#include "taxforms/core/asigna_consultas.h"
#include "taxforms/core/carga_consultas.h"
#include "taxforms/listas_modelo190.h"

#include "lookup/cls_consultas.h"
#include "store/schema/campos.h"
#include "store/schema/ranuras.h"

#include "general/ui/bas_general_ventanas.h"
#include "general/ui/consulta_vistor.h"

#include "platform/com/create_object.h"
#include "platform/dao/dao.h"
#include "platform/runtime/text.h"

#include <QApplication>

namespace fiscarn {
namespace {

namespace E = campos::Empresas;
namespace M = campos::Man190;
namespace N = campos::NIFS;

using Asigna = void (*)(EstadoFiscarn&, VentanaModelo&, int);

std::shared_ptr<lookup::ClsConsultas> consultas() {
    return com::CreateObject<lookup::ClsConsultas>(QString::fromLatin1(lookup::kClsConsultasClassId));
}

// The handle is tested before RecordCount, so a table that is not open counts as one without rows.
bool tieneFilas(const store::Sesion& s, ranuras::Ranura ranura) {
    const store::Tabla& tabla = s.tabla(ranura);
    return tabla && tabla->RecordCount() > 0;
}

std::vector<rt::Variant> comoLineas(const std::vector<QString>& lineas) {
    return {lineas.begin(), lineas.end()};
}

} // namespace

// Index 999 is no box: teclaAbajo passes it for F3, to list the payees of the company in box 1.
// The helpers may return early at any point, because the pointer is restored here, after the
// catch.
void M190Ma01::Image1_Click(int indice) {
    SetMousePointer(11);
    try {
        // Without this, a window closed with no choice would leave the previous lookup's line to
        // be taken as a new one.
        modulo_.DevueltoConsulta.clear();
        if (indice == 1 || indice == 2 || indice == 999)
            consultaTabla(indice);
        else
            consultaLista(indice);
        QApplication::processEvents();
    } catch (const rt::Error& error) {
        general::MuestraError(error);
    }
    SetMousePointer(0);
}

// The companies, the NIF register and the company's payees, each offered only while its table has rows.
void M190Ma01::consultaTabla(int indice) {
    store::Sesion& s = modulo_.sesion;
    std::shared_ptr<dao::Database> ninguna;
    QString& devuelto = modulo_.DevueltoConsulta;
    const QString empresasMdb = s.RutaDatos + QStringLiteral("Empresas.Mdb");
    if (indice == 1) {
        if (!tieneFilas(s, ranuras::EmpresasModelos)) return;
        consultas()->Carga_Consulta(
            {general::ColumnaConsulta(E::campo5, '0'), general::ColumnaConsulta(E::campo0, '1')},
            QStringLiteral("Select * from Empresas"), ninguna, s.MiT, empresasMdb, QStringLiteral("Empresas"),
            modulo_.OrdenConsulta, devuelto);
        if (!CompruebaEmpresa(modulo_)) return;
        MuestraEmpresa();
        // The rest of the key and the record belonged to the company shown before. Emptying boxes
        // 2 to 4 also forgets their remembered values.
        VaciaCampos(2, man190::kCajas);
    } else if (indice == 2) {
        if (!tieneFilas(s, ranuras::NIFS)) return;
        consultas()->Carga_Consulta(
            {general::ColumnaConsulta(N::campo1, '0'), general::ColumnaConsulta(N::campo0, '0')},
            QStringLiteral("Select * from NIFS"), ninguna, s.MiT, empresasMdb, QStringLiteral("NIF / CIF"),
            modulo_.OrdenConsulta, devuelto);
        // Only the NIF and the name are filled in here; the stored row is looked up when box 6 is
        // left with a changed key.
        if (CompruebaNif(modulo_)) MuestraPerceptor();
    } else {
        // The payees are read from the working year's own file: with AnioTrabajo "24" the name is
        // Tribel24.MDB. The order of the columns below fixes the positions at which
        // CompruebaPerceptor cuts the line, so both must change together.
        if (!tieneFilas(s, ranuras::Man190)) return;
        // The company code goes to the query as a value, whatever it holds.
        consultas()->Carga_Consulta(
            {general::ColumnaConsulta(M::campo6, '0'), general::ColumnaConsulta(M::campo1, '0'),
             general::ColumnaConsulta(M::campo2, '0'), general::ColumnaConsulta(M::campo3, '0'),
             general::ColumnaConsulta(M::campo4, '0'), general::ColumnaConsulta(M::campo5, '0')},
            QStringLiteral("SELECT * FROM Man190 WHERE campo0 = ?"), ninguna, s.MiT,
            s.RutaDatos + QStringLiteral("Tribel") + s.AnioTrabajo + QStringLiteral(".MDB"),
            QStringLiteral("NIF / CIF"), modulo_.OrdenConsulta, devuelto, {texto(1)});
        // BuscaPerceptor searches the same recordset that the field table reads, so the boxes are
        // filled only after a match.
        if (CompruebaPerceptor()) AsignaCampos();
    }
}

// The payee the list chose, by the key its line holds after the name: NIF, year, key, subkey and type of
// relation, each without the blanks its column pads it with.
bool M190Ma01::CompruebaPerceptor() {
    try {
        const QString& linea = modulo_.DevueltoConsulta;
        if (rt::Trim(linea).isEmpty()) return false;
        const auto parte = [&](int desde, int ancho) { return rt::RTrim(rt::Mid(linea, desde, ancho)); };
        // The company comes from box 1, since the query is limited to it and the line does not
        // carry it. Mid counts from 1: the NIF starts at character 45 and the year at 59, which
        // leaves 14 characters for the NIF column and its padding.
        const man190::Clave elegida{texto(1),
                                    parte(45, M::campo1.ancho),
                                    parte(59, M::campo2.ancho),
                                    parte(65, M::campo3.ancho),
                                    parte(68, M::campo4.ancho),
                                    parte(72, M::campo5.ancho)};
        return man190::BuscaPerceptor(perceptores(), elegida);
    } catch (const rt::Error& error) {
        general::MuestraError(error);
        return false;
    }
}

// The fixed lists, in the order written; the code at the head of the line chosen goes into the box.
void M190Ma01::consultaLista(int indice) {
    const std::vector<QString>* lineas = nullptr;
    QString titulo;
    Asigna asigna = nullptr;
    switch (indice) {
    case 4:
        lineas = &ClavesModelo190(), titulo = QStringLiteral("Claves Modelo 190"), asigna = AsignaClave;
        break;
    case 5:
        // The subkeys depend on the key letter in box 4, so the list is chosen anew at each call.
        lineas = &SubclavesModelo190(texto(4)), titulo = QStringLiteral("SubClaves Modelo 190"),
        asigna = AsignaSubclave;
        // A key without subkeys takes "00" without a list.
        if (lineas->empty()) return ponTexto(5, QStringLiteral("00"));
        break;
    case 6:
        lineas = &TiposRelacionModelo190(), titulo = QStringLiteral("Claves Modelo 190"),
        asigna = AsignaTipoContrato;
        break;
    case 81:
        lineas = &ProvinciasModelo190(), titulo = QStringLiteral("Paises Modelo 190"),
        asigna = AsignaProvincia;
        break;
    case 84:
        lineas = &DiscapacidadesModelo190(), titulo = QStringLiteral("discapacidades Modelo 190"),
        asigna = AsignaDiscapacidad;
        break;
    case 85:
        lineas = &SituacionesModelo190(), titulo = QStringLiteral("Situacion Modelo 190"),
        asigna = AsignaSituacion;
        break;
    default:
        return;
    }
    modulo_.OrdenConsulta = 0;
    consultas()->Carga_ConsultaMatriz(comoLineas(*lineas), titulo, modulo_.OrdenConsulta,
                                      modulo_.DevueltoConsulta);
    // Runs even when the window closed without a choice, with DevueltoConsulta then still empty;
    // the index tells the function which box to fill through cajas_.
    asigna(modulo_, cajas_, indice);
}

} // namespace fiscarn
