#include "documents/red/movimiento_red.h"

#include "general/core/bas_general.h"
#include "general/core/fechas_nomina.h"
#include "store/schema/campos.h"

namespace red {
namespace {

namespace M = campos::Mta2;
namespace F = campos::TrabajadoresFijo;

using general::QuitaNulo;

// The identification type of each worker, looked up once.
class TiposIdentificacion {
public:
    explicit TiposIdentificacion(dao::Database& base)
        : trabajadores_(base.OpenRecordset(QStringLiteral("TrabajadoresFijo"), dao::dbOpenTable)) {
        trabajadores_->setIndex(QStringLiteral("ICampo0"));
    }

    QString de(const QString& trabajador) {
        trabajadores_->Seek(QStringLiteral("="), trabajador);
        return trabajadores_->NoMatch() ? QString() : QuitaNulo(trabajadores_->value(F::campo4));
    }

private:
    std::shared_ptr<dao::Recordset> trabajadores_;
};

} // namespace

std::vector<MovimientoRed> LeeMovimientosMarcados(dao::Database& base, const general::TopeNacimiento& tope) {
    const auto filas = base.OpenRecordset(
        QStringLiteral("select * from mta2 where campo77 = 'x' order by campo31,campo9,campo5 "
                       "desc,campo2"),
        dao::dbOpenSnapshot);
    TiposIdentificacion tipos(base);
    std::vector<MovimientoRed> movimientos;
    for (; !filas->Eof(); filas->MoveNext()) {
        const auto texto = [&](int campo) { return QuitaNulo(filas->value(campo)); };
        MovimientoRed& m = movimientos.emplace_back();
        m.trabajador = texto(M::campo0);
        m.situacion = texto(M::campo1);
        m.fecha = filas->value(M::campo2);
        m.codigo = texto(M::campo3);
        m.causa = texto(M::campo4);
        m.segundaFecha = filas->value(M::campo5);
        m.nombre = texto(M::campo6);
        m.apellido1 = texto(M::campo7);
        m.apellido2 = texto(M::campo8);
        m.afiliacion = texto(M::campo9);
        // Earlier versions kept the years of two digits as typed.
        m.nacimiento = general::FechaNacimientoConSiglo(texto(M::campo10), tope);
        m.minusvalia = texto(M::campo11);
        m.documento = texto(M::campo13);
        m.cuenta = texto(M::campo31);
        m.tipoContrato = texto(M::campo33);
        m.inicioContrato = general::FechaConSiglo(texto(M::campo34));
        m.relacionEspecial = texto(M::campo38);
        m.grupoCotizacion = texto(M::campo39);
        m.epigrafe = texto(M::campo40);
        for (std::size_t i = 0; i < m.marcas.size(); ++i)
            m.marcas[i] = texto(M::campo45 + int(i)) == QLatin1String("1");
        m.coeficiente = texto(M::campo58);
        m.sustituido = texto(M::campo59);
        m.causaSustitucion = texto(M::campo60);
        m.tipoIdentificacion = tipos.de(m.trabajador);
    }
    return movimientos;
}

} // namespace red
