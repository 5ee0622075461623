// The backup holds every database of the data folder open at once, to copy them at one moment: a data folder
// of more databases than the process's limit of open files lets it hold at the start is backed up whole.
#include "utilities/copiant/copias.h"
#include "utilities/copiant/tests/carpetas_copia.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

TEST(Instantanea, MoreDatabasesThanTheLimitOfOpenFilesAreCopiedAtOneMoment) {
    CarpetasCopia carpetas;
    constexpr int Bases = 60;
    for (int i = 1; i <= Bases; ++i)
        CarpetasCopia::base(carpetas.datos() + QStringLiteral("N%1.MDB").arg(i, 5, 10, QLatin1Char('0')), 'n',
                            1);
    rlimit antes{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &antes), 0);
    rlimit corto = antes;
    corto.rlim_cur = rlim_t(QDir(QStringLiteral("/proc/self/fd")).count()) + Bases / 2;
    ASSERT_LT(corto.rlim_cur, antes.rlim_max);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &corto), 0);
    copiant::Marcha marcha;
    std::optional<copiant::CopiasHechas> hechas;
    QString fallo;
    try {
        hechas = copiant::HazCopias(carpetas.datos(), carpetas.unidad(), {copiant::GruposCopia()[8].copia},
                                    marcha);
    } catch (const rt::Error& error) {
        fallo = error.description();
    }
    ::setrlimit(RLIMIT_NOFILE, &antes);
    ASSERT_TRUE(hechas) << fallo.toStdString();
    EXPECT_EQ(hechas->hechas, QStringList{carpetas.unidad() + "NOMINBAK.ARJ"});
    EXPECT_TRUE(hechas->danadas.empty());
}

} // namespace
