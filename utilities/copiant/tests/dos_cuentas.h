#pragma once

#include "utilities/copiant/tests/carpetas_copia.h"

#include "testkit/acting_user.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <optional>
#include <sys/types.h>
#include <vector>

// Two users of one data folder and one drive, who share them through their group as an office does, each
// working with the mask 077; the data folder and the drive of mode 2770 and of that group to begin with. The
// tests run as the superuser, who alone may act as them.
class DosCuentas : public testing::Test {
protected:
    static constexpr gid_t kOficina = 40030;
    static constexpr uid_t kUna = 40031, kOtra = 40032;

    void SetUp() override;
    void TearDown() override;

    // From here on the program is the user's, and so is the archiver it starts.
    void como(uid_t uid);
    // The window opened, its boxes all ticked, `boton` pressed, its questions given `respuestas` (and their
    // default beyond them); what the user was told.
    QStringList ventana(const char* boton, const std::vector<int>& respuestas = {});
    // The diskette letter of the general settings, A.
    void unidadA();

    CarpetasCopia carpetas{{"Vistor"}};
    std::optional<testkit::ActingUser> usuario;
    std::optional<ArchivadorComo> archivador;
    std::optional<mode_t> mascara;
};
