#pragma once

#include <QString>
#include <QStringList>

namespace fiscarn {

// Writes the input file of one of the tax agency's programs: each line in the MS-DOS bytes of the tax files
// (ConvierteCaracteresDos) followed by CR LF. The file is written beside its place and takes it whole in one
// step, so a stop at any moment leaves the old file or the new one; what an earlier writer stopped part-way
// left beside it goes first. The name is looked up without regard to case.
void EscribeFicheroHacienda(const QString& ruta, const QStringList& lineas);
// The same for bytes already made.
void EscribeFicheroHacienda(const QString& ruta, const QByteArray& bytes);
// The lines in the bytes of the tax files, each followed by CR LF.
QByteArray BytesHacienda(const QStringList& lineas);

} // namespace fiscarn
