#pragma once

#include "store/session/sesion.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace schema::testing {

// Keeps every error the routines would show, by number, and every question, answered as set.
class AvisosGrabados : public store::Avisos {
public:
    void MuestraError(const rt::Error& error) override { errores.push_back(error.number()); }
    bool ventanaHabilitada() const override { return habilitada; }
    void muestraTabla(const QString& fichero, const QString& tabla) override {
        etiquetas << fichero + "|" + tabla;
    }
    int mensaje(const QString& texto, int) override {
        preguntas << texto;
        return respuesta;
    }
    std::vector<int> errores;
    bool habilitada = false;
    QStringList etiquetas;
    QStringList preguntas;
    int respuesta = 7; // No
};

// An empty data folder of its own, with a session on it for company 00001 and year 02.
class DataFolder : public ::testing::Test {
protected:
    DataFolder();
    ~DataFolder() override;

    QString path(const QString& fichero) const { return s.RutaDatos + fichero; }
    bool exists(const QString& fichero) const;
    // A handle of the test's own on a file of the folder.
    store::BaseDatos open(const QString& fichero) const;
    QStringList tables(const QString& fichero) const;
    long rows(const QString& fichero, const QString& tabla) const;
    // The shipped template of a year (four digits), built from its sources into the folder.
    void installTemplate(const QString& year);
    // The working year and the active company's year both become `anio`, as a change of year leaves them.
    void workingYear(const QString& anio);
    void activeCompany(const QString& codigo);
    // The four routines of an opening, in the order every opening runs them.
    void openAll();
    // Lets go of every handle and recordset of the session, as a new start of the program would.
    void releaseAll();

    QTemporaryDir dir;
    AvisosGrabados avisos;
    store::Sesion s;
};

} // namespace schema::testing
