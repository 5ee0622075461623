/*
 * Describes the payment methods' window and adds to it the check of the bank account typed in
 * boxes 3 to 6. One function judges the account and tells the user; leaving the last box and
 * saving both go through it, the first clearing the boxes when the digits differ, the second
 * refusing the save.
 */
#include "masters/m_f_pago.h"

#include "store/schema/campos.h"

#include "general/core/cuenta_bancaria.h"
#include "general/ui/bas_general_ventanas.h"

#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"

namespace basteo {
namespace {

namespace F = campos::FPago;

// The boxes of the account's parts: entity, office, control digits and account number.
constexpr int kEntidad = 3;
// Box numbers count from 1 in the order of the card's boxes, so the digits are the fifth, campo4.
constexpr int kDigitos = 5;
constexpr int kCuenta = 6;

const FichaMaestra& fichaFPago() {
    // The bank parts keep their zeros: an entity, office or account of zeros, or control digits 00, are
    // parts of a right account.
    static const FichaMaestra ficha{
        .nombre = "MFPago",
        .layout = "m_f_pago",
        .titulo = "Formas de Pago",
        .contextoAyuda = 20014,
        .ranura = ranuras::FPago,
        .ayudaGrabar = " Graba los datos de la forma de pago ",
        .ayudaBorrar = " Borra los datos de la forma de pago ",
        .ayudaPendientes = " Relación de formas de pago ",
        .cajas = {{F::campo0},
                  {F::campo1},
                  {F::campo2, "0000", general::Entero},
                  {F::campo3, "0000", general::Entero},
                  {F::campo4, "00", general::Entero},
                  {F::campo5, "0000000000", general::Entero}},
        .mascaraClave = "00;; ",
        .faltaClave = "Es preciso introducir el Nº de la forma de Pago",
        .faltaDescripcion = "Es preciso introducir la Descripción",
        .navegacion = Navegacion::DesdeMarca,
        .indiceAlDejar = true,
        .copia = CopiaConsulta::CargaRegistroConsulta,
        .camposListado = {F::campo1, F::campo0, F::campo2, F::campo3, F::campo4, F::campo5},
        .columnas = {{"Descripción", 0, 500},
                     {"Nºde Forma de Pago", 1, 1300},
                     {"Entidad", 1, 700},
                     {"Oficina", 1, 600},
                     {"Dígito de Control", 1, 1300},
                     {"Nº de Cuenta", 1, 1300}},
        .tituloListado = "Listados de Formas de Pago",
    };
    return ficha;
}

} // namespace

// The rows are taken from the base window, the account's row gains its check, and the whole list
// is then handed back. Rows count from 0 and boxes from 1, hence kCuenta - 1: box 6 is row 5.
MFPago::MFPago(general::SesionLibreria& sesion) : VentanaMaestra(fichaFPago(), sesion, SinTablaDeCampos{}) {
    std::vector<forms::FieldRow> filas = VentanaMaestra::filas();
    filas[kCuenta - 1].check = [this](forms::Control&) { return dejaCuenta(); };
    defineFilas(std::move(filas));
}

bool MFPago::cuentaCorrecta(int& digitos) const {
    bool blancas = true;
    // A single part filled in is enough to have the account checked. With the four blank,
    // `digitos` keeps the caller's value.
    for (int i = kEntidad; i <= kCuenta; ++i) blancas = blancas && texto(i).trimmed().isEmpty();
    if (blancas) return true;
    bool correcta = true;
    // A fault is known by the callback having run, not by the number returned, which is the
    // caller's to compare.
    digitos = general::ValidaCuentaBancaria(texto(kEntidad), texto(kEntidad + 1), texto(kDigitos),
                                            texto(kCuenta), [&correcta](const QString& aviso) {
                                                correcta = false;
                                                forms::MsgBox(aviso);
                                            });
    return correcta;
}

// A wrong account is emptied whole, and the focus goes on.
bool MFPago::dejaCuenta() {
    int digitos = 0;
    // A warning alone does not clear the boxes; the digits returned must also differ from those
    // typed. With 12 typed and 34 returned the four are emptied, with 12 returned they stay.
    if (!cuentaCorrecta(digitos) && digitos != int(cifra(kDigitos)))
        for (int i = kEntidad; i <= kCuenta; ++i) ponTexto(i, QString());
    return true;
}

// True stops the save. The common checks go first and their refusal is final, so the account is
// looked at only in a record that passes them.
bool MFPago::ValidaRegistro(int caja) {
    if (VentanaMaestra::ValidaRegistro(caja)) return true;
    int digitos = 0;
    if (cuentaCorrecta(digitos)) return false;
    campo(kEntidad).SetFocus();
    return true;
}

} // namespace basteo
