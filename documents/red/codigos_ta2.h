#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The movement and cause codes of the TA.2 form: which codes each movement row takes, which causes each
// movement takes, and whether a kept movement is one the RED message can send.
namespace red {

// A code of the form with the words of its pick list.
struct CodigoTa2 {
    QString codigo;
    QString texto;
};

// The form's lists in their order: the alta causes, the baja causes, the variation codes and the other
// requests.
const std::vector<CodigoTa2>& CausasAlta();
const std::vector<CodigoTa2>& CausasBaja();
const std::vector<CodigoTa2>& Variaciones();
const std::vector<CodigoTa2>& OtrosTipos();

// The rows of the form's movement frame, each with the codes it takes.
enum class FilaTa2 { Alta, Baja, Variacion, Otro };
QStringList CodigosDeFila(FilaTa2 fila);
// The row's caption in the messages: "Alta", "Baja", "Variación", "Otro".
QString NombreDeFila(FilaTa2 fila);

// The causes a movement takes: the alta causes for MA and MD, the baja causes for MB and MR, all of them for
// ME and CD; none for the other codes, whose cause is kept as "00".
QStringList CausasDe(const QString& codigo);
// Whether a movement takes `causa` (blanks around it aside): one of its causes, or "00" for a code without
// causes and for ME, whose cause may be left out.
bool CausaAdmitida(const QString& codigo, const QString& causa);

// What keeps a kept movement out of the RED message, in the user's words: a code that is no movement of the
// form, or a cause the movement does not take; empty when both are the form's.
QString FaltaDeCodigos(const QString& codigo, const QString& causa);

// "a", "a o b", "a, b o c".
QString UnoDe(const QStringList& codigos);

} // namespace red
