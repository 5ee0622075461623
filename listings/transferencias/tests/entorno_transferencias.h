#pragma once

#include "listings/transferencias/fila_transferencia.h"
#include "listings/transferencias/seleccion_transferencia.h"
#include "testkit/session_fixture.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace relavo::prueba {

// What the routines told the user: each message, and each error as "error" and its number.
class AvisosGrabados : public AvisosTransferencia {
public:
    void Aviso(const QString& texto) override { avisos << texto; }
    void MuestraError(const rt::Error& error) override {
        avisos << "error " + QString::number(error.number());
    }
    QStringList avisos;
};

// Company 00001 "TALLERES ZUBIRI, S.L." of Pamplona in year 01 at the rate 166,386, in a data folder of its
// own with its record in the companies table; reset before and after each test.
class EntornoTransferencias : public ::testing::Test {
protected:
    EntornoTransferencias();

    store::Sesion& sesion() { return fixture.session; }
    // The company's listing work table with these transfers, in this order.
    void listado(const std::vector<FilaTransferencia>& filas);
    std::vector<FilaTransferencia> listado();

    testkit::SessionFixture<> fixture{QStringLiteral("01")};
};

// Two transfers from the euro payment method 01, whose account is 2100-0418-45-0200051332: 1234,5 to José
// Ibáñez Muñoz (00012) and 1000 to Miren Arana López (10007).
FilaTransferencia ibanez();
FilaTransferencia arana();

// Records as the messages show them, for readable failures.
QStringList lineas(const QByteArray& fichero);

} // namespace relavo::prueba
