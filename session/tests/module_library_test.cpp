/*
 * Checks how far the number set by setNumBas reaches, using two empty libraries built on the same
 * template. The template has one static number per Library argument, so instances of one class
 * share it and the other class keeps its own.
 */
#include "session/module_library.h"

#include <gtest/gtest.h>

namespace {

class PayrollLibrary : public session::ModuleLibraryBase<PayrollLibrary> {
public:
    void Carga_Formulario(const QString&, std::shared_ptr<dao::Database>&, std::shared_ptr<dao::Database>&,
                          session::RecordsetArray&, std::shared_ptr<session::ClsEstadol>&) override {}
};

class OtherLibrary : public session::ModuleLibraryBase<OtherLibrary> {
public:
    void Carga_Formulario(const QString&, std::shared_ptr<dao::Database>&, std::shared_ptr<dao::Database>&,
                          session::RecordsetArray&, std::shared_ptr<session::ClsEstadol>&) override {}
};

TEST(ModuleLibrary, NumBasIsSharedByTheInstancesOfOneLibraryOnly) {
    PayrollLibrary first;
    EXPECT_EQ(first.fich2(), 0);
    first.setNumBas(419);
    PayrollLibrary later;
    EXPECT_EQ(later.fich2(), 419);
    // Still 0 although 419 was set through PayrollLibrary.
    EXPECT_EQ(OtherLibrary().fich2(), 0);
    EXPECT_EQ(later.Fch(), "");
}

} // namespace
