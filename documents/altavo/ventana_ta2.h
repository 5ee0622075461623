#pragma once

#include "contracts/modelo/ventana_contrato.h"
#include "documents/red/panel_red.h"

#include <optional>

namespace forms {
class ListBox;
}

namespace altavo {

// A year typed in a TA.2 date as it is kept, with its four digits.
QString anioEntero(const QString& anio);

// The TA.2 window MTA2: one social-security affiliation movement of one worker (alta, baja, variación or
// another request), kept as one row of Mta2 under worker, situation, date, movement code and cause code, and
// printed on the TA.2 form. It is the contract-model frame with its own boxes: a title panel and caption bar
// on the page, the four movement rows, whose code and cause reach the key only through the hidden boxes
// Text2(4) and Text2(5), the identity-document and printed-movement options, the mark check boxes, and the
// hidden Text4 copies that the form prints at its foot.
class VentanaTa2 final : public mudral::VentanaContrato {
    Q_OBJECT
public:
    VentanaTa2(general::SesionLibreria& sesion, mudral::LibreriaImprContrato& impresion);

    // The movement kind chosen: its row's code, the other rows emptied, the hidden key and the focus.
    void option1_Click(int Index);
    // The worker's data, his latest situation with its contract, group, heading and category, the company's
    // name, and his situation's work centre with its insurer, address and contribution account. The boxes it
    // fills are emptied first, so nothing of another worker stays; a worker without situations or centre
    // leaves those boxes empty.
    void Poneregistro();
    // The movement the table stands on into the window; a copy that fails empties the window after the error
    // box, so no half of it can be saved.
    void AsignaRegistro() override;
    // Empties boxes Desde to Hasta and puts the window back as it opens: the movement rows, the hidden key
    // and print boxes, the options and the marks, the RED label; the next worker number is looked up again.
    void LimpiaCampos(int Desde, int Hasta) override;
    void Cancela_Click() override;
    void Borrar_Click() override;
    // The three key boxes, then the movement: each row's code and cause against the form's lists (the box
    // named and given the focus), "Falta por rellenar Alta-Baja-Variación-Otros" when the hidden code or
    // cause is empty.
    bool FaltaClave() override;
    // The pick lists by the picture's number (F2 gives the box's): 1 workers, 2 situations, 3 and 9 the
    // worker's kept movements, the others the form's code lists.
    void Image1_Click(int Index) override;
    // The RED panel over the movement on screen: the key checked, the movement marked (saved first when it is
    // new), the list of every marked movement built anew with the screen's one chosen.
    void SistemaRed_Click();
    // Takes the chosen line's movement out of the message, and the line out of the list.
    void Eliminar_Click();
    // Takes every listed movement out of the message, after the user says yes.
    void BorrarTodo_Click();
    // Shows the send date and the message kind.
    void Mensaje_Click();
    void SalirMensaje_Click();
    // The RED message of every marked movement, sent on `fecha`; what it could not include is told, and the
    // file written is named with its full path.
    void IncluirRed(const QString& fecha);

protected:
    void onLoad() override;
    // The movement's fields from the boxes, the hidden key boxes, the split dates, the options and the RED
    // mark.
    CamposRegistro CopiaCamposRegistro() override;
    bool buscaContrato(dao::Recordset& movimientos) override;
    // The movements kept that the save is to replace, asked first: one shown with codes the form does not have
    // and corrected into another code, when the user says so (else the new one stands beside it); and one of
    // the same worker, situation, date and code under another cause, as a worker has one movement of a code a
    // day (else nothing is saved).
    bool confirmaGrabacion() override;
    // The movement written under the key on screen, in place of those confirmaGrabacion took, in one
    // transaction.
    void escribe() override;

private:
    std::vector<forms::FieldRow> filas();
    // The worker's affiliation number and document, the contribution account and the social-security numbers
    // of the user employer and of the worker replaced.
    std::vector<general::NumeroIdentificacion> numeros();
    bool dejaTrabajador();
    void dejaCaja(int caja);
    void dejaCausaOtra(int caja);
    // The code or cause of a movement row's box (a Text3 for 20 and 30) into the hidden key, and the
    // movement kept under the key shown; the focus stays where it is.
    void tomaCodigo(int caja);
    // What is wrong with the code or cause typed in a movement row's box (a Text3 for 20 and 30); nothing
    // when it is one of the form's.
    QString faltaEnCaja(int caja) const;
    // The box's code or cause is the form's; otherwise it is said, and false.
    bool codigoAdmitido(int caja);
    forms::Control& cajaDeMovimiento(int caja);
    // Shows the movement kept under the key on screen, when there is one.
    void buscaMovimiento();
    // The date left: the movement kept under the key on screen, or, while no movement kind is chosen, the
    // only one kept under the worker, situation and date.
    void buscaMovimientoDelDia();
    // The part-time coefficient: the last hours given of day, week, month and year, times 1000, over the full
    // working day; emptied when the working day is 0 or either is no number.
    void coeficiente();
    void muestraFechaEliminada();
    QString anioDeFecha(int dia) const;
    // The cause as the key keeps it: the hidden cause for the codes that carry one, "00" for the others.
    QString causaDeClave() const;

    void conectaPanelRed();
    red::ClaveMovimiento claveEnPantalla() const;
    forms::ListBox& listaRed();
    void ocultaEnvio();
    void dejaFechaEnvio();
    QString tipoIdentificacionEmpresa();

    void consultaMovimientos(int caja);
    void consultaFija(int Index);

    QString oculto(const QString& nombre, int indice) const;
    void ponOculto(const QString& nombre, int indice, const QString& texto);
    bool marcada(const QString& nombre, int indice) const;
    void marca(const QString& nombre, int indice, bool valor);

    // The movement's row as texts, one per field of Mta2, as the field table shows and saves it.
    QStringList fila_;
    // The record copy selects the movement option itself: its handler does not run then.
    bool copiando_ = false;
    // The key of the movement last shown from the table, until the window is emptied.
    struct ClaveMostrada {
        QString trabajador;
        QString situacion;
        rt::Date fecha;
        QString codigo;
        QString causa;
    };
    std::optional<ClaveMostrada> mostrado_;
    // The movements of the screen's worker, situation and date that the next write replaces.
    struct Sustituido {
        QString codigo;
        QString causa;
        bool marcado; // in a RED message
    };
    std::vector<Sustituido> sustituidos_;
};

} // namespace altavo
