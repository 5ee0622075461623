#pragma once

#include "platform/forms/ventana.h"

namespace app {

// The About box: maker, product, platform, the advertising component's version and the support line.
class About : public forms::Ventana {
    Q_OBJECT
public:
    explicit About(QString versionPublicidad, QWidget* parent = nullptr);

protected:
    void onLoad() override;
    void onKeyDown(int& keyCode, int shift) override;

private:
    QString versionPublicidad_;
};

inline constexpr int kContextoAyudaAbout = 4001;

} // namespace app
