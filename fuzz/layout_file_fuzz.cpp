// The window layout reader under libFuzzer: each input is read as a layout file, which may extend a small
// base layout.
#include "fuzz/fuzz_support.h"
#include "platform/forms/layout_file.h"

#include <cstddef>
#include <cstdint>

namespace {

// The layout every `extends` names: a picture box as the standard frame has, a frame and a tab control.
forms::Layout loadBase(const QString&) {
    static const forms::Layout base =
        forms::parseLayout(QStringLiteral("PictureBox Picture1 0 0 9000 6000\n"
                                          "Frame Frame1(0) 0 0 6000 3000 in Picture1 Caption=\"Datos\"\n"
                                          "TabControl SSTab1 0 3000 6000 3000 in Picture1\n"),
                           QStringLiteral("base.layout"));
    return base;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzz::textOf(data, size);
    fuzz::errorsAllowed([&] { forms::parseLayout(text, QStringLiteral("fuzz.layout"), loadBase); });
    return 0;
}
