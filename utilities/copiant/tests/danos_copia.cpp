#include "utilities/copiant/tests/danos_copia.h"

#include <QRandomGenerator>

namespace {

using testkit::Damage;
using testkit::DamageKind;
using testkit::Draw;
using testkit::PageMap;

template <DamageKind kind> void deClase(QByteArray& file, const PageMap& pages, Draw& draw, Damage& damage) {
    testkit::damageOfKind(kind, file, pages, draw, damage);
}

qsizetype inicio(const PageMap& pages, int page) {
    return qsizetype(page - 1) * pages.pageSize;
}

// A leaf of a table of the company's own, not of the catalog.
bool deTabla(const QString& owner, const PageMap& pages) {
    return owner != QLatin1String("sqlite_schema") && pages.tableOf.at(owner) == owner &&
           !owner.startsWith(QLatin1String("dao_"));
}

// Beyond the first page, whatever it holds.
bool cualquiera(const QString& owner, const PageMap&) {
    return owner != QLatin1String("sqlite_schema");
}

int pagina(const std::vector<int>& paginas, Draw& draw) {
    return paginas.empty() ? 0 : paginas[draw.below(quint32(paginas.size()))];
}

// From a place of a table's leaf on, the second of two zeros of a code made a letter O: the row reads, and
// its key is no longer the one its indexes hold.
void claveCambiada(QByteArray& file, const PageMap& pages, Draw& draw, Damage& damage) {
    const int hoja = pagina(pages.pages(QStringLiteral("leaf"), deTabla), draw);
    if (hoja == 0) return;
    const qsizetype fin = inicio(pages, hoja) + pages.pageSize;
    for (qsizetype at = inicio(pages, hoja) + 1 + draw.below(quint32(pages.pageSize - 1)); at < fin; ++at) {
        if (file[at] != '0' || file[at - 1] != '0') continue;
        file[at] = 'O';
        damage.done << QStringLiteral("a key's 0 made O at %1 of leaf %2 (%3)")
                           .arg(at - inicio(pages, hoja))
                           .arg(hoja)
                           .arg(pages.owner.at(hoja));
        return;
    }
}

void paginaACeros(QByteArray& file, const PageMap& pages, Draw& draw, Damage& damage) {
    const int cero = pagina(pages.pages(QString(), cualquiera), draw);
    if (cero == 0) return;
    file.replace(inicio(pages, cero), pages.pageSize, QByteArray(pages.pageSize, '\0'));
    damage.done << QStringLiteral("page %1 (%2) zeroed").arg(cero).arg(pages.owner.at(cero));
}

} // namespace

const std::vector<DanoCopia> DanosCopia{
    {"an index page spoilt", deClase<DamageKind::Index>},
    {"two pages swapped", deClase<DamageKind::Swap>},
    {"a key changed in its row", claveCambiada},
    {"a child pointer turned", deClase<DamageKind::TwoTrees>},
    {"random bytes on a leaf", deClase<DamageKind::Leaf>},
    {"a page zeroed", paginaACeros},
};

testkit::Draw sorteo(quint32 caso) {
    QRandomGenerator azar(caso);
    QByteArray bytes(48, Qt::Uninitialized);
    azar.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return testkit::Draw(bytes);
}
