/*
 * Shows the program's message, input, save and folder boxes through one replaceable service. The
 * free functions at the end fill in a request and pass it to messageService(), which hands out the
 * installed service or creates the Qt dialogs on first use. A style number carries buttons, icon
 * and default button in separate bits; the dialog and the button functions each mask out their
 * part. The service and the application title are shared by the whole program and kept in
 * function-level statics, without locking.
 */
#include "platform/forms/message_box.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace forms {
namespace {

// The title bar's icon, buttons and padding beside its text, in pixels.
constexpr int TitleBarChrome = 120;

// A window manager elides a title wider than its window: a short prompt under a long title gets a box wide
// enough for the title, written in bold as title bars write it, beside the title bar's icon and buttons.
void widenForTitle(QMessageBox& box) {
    // Relies on QMessageBox laying itself out in a grid; with any other layout the box keeps its
    // usual width.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    QFont bold = box.font();
    bold.setBold(true);
    const int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + TitleBarChrome;
    // QMessageBox works out its size from its layout, so the width is asked for by a spacer of no
    // height in a new row across all columns. A title 300 pixels wide asks for 420. The layout
    // takes ownership of the spacer.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// The dialogs themselves, with Spanish captions.
class DialogMessageService : public MessageService {
public:
    int message(const MessageRequest& request) override {
        QMessageBox box(iconOf(request.style), request.title, request.prompt, QMessageBox::NoButton,
                        QApplication::activeWindow());
        const int preferred = defaultButton(request.style);
        const int escape = escapeButton(request.style);
        // The answer is found by the button pressed, because exec() does not return these result
        // values for custom buttons.
        QHash<QAbstractButton*, int> values;
        for (const int value : messageButtons(request.style)) {
            QPushButton* button = box.addButton(buttonCaption(value), QMessageBox::AcceptRole);
            values.insert(button, value);
            if (value == preferred) box.setDefaultButton(button);
            // Yes/No and Abort/Retry/Ignore have no escape button. As all buttons share one role,
            // Qt cannot pick one by itself either, so Esc leaves such a box open.
            if (value == escape) box.setEscapeButton(button);
        }
        widenForTitle(box);
        box.exec();
        // The fallback serves a box that ended with no button pressed: the escape button's value,
        // or the default button's where escape is 0.
        return values.value(box.clickedButton(), escape ? escape : preferred);
    }

    std::optional<QString> input(const InputRequest& request) override {
        QInputDialog dialog(QApplication::activeWindow());
        dialog.setWindowTitle(request.title);
        dialog.setLabelText(request.prompt);
        dialog.setTextValue(request.defaultText);
        dialog.setOkButtonText(buttonCaption(vbOK));
        dialog.setCancelButtonText(buttonCaption(vbCancel));
        // Cancelling gives nullopt, which stays distinct from accepting an empty text.
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.textValue();
    }

    std::optional<QString> saveFile(const SaveFileRequest& request) override {
        QFileDialog dialog(QApplication::activeWindow(), request.title, request.proposed, request.filter);
        // The toolkit's own dialog, so that it speaks Spanish whatever the desktop.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // AnyFile accepts a name that does not exist yet, as a save needs.
        dialog.setFileMode(QFileDialog::AnyFile);
        // Added by Qt to a typed name that has no extension.
        dialog.setDefaultSuffix(request.suffix);
        dialog.selectFile(request.proposed);
        dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Guardar en:"));
        dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Nombre:"));
        dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Guardar"));
        dialog.setLabelText(QFileDialog::Reject, buttonCaption(vbCancel));
        // The list is tested as well as the result, since front() on an empty list is undefined.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return dialog.selectedFiles().front();
    }

    std::optional<QString> chooseFolder(const FolderRequest& request) override {
        QFileDialog dialog(QApplication::activeWindow(), request.title, request.proposed);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::Directory);
        // Has effect only in Directory mode, which is set just above.
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Buscar en:"));
        dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Carpeta:"));
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Elegir"));
        dialog.setLabelText(QFileDialog::Reject, buttonCaption(vbCancel));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        return dialog.selectedFiles().front();
    }

    void beep() override { QApplication::beep(); }

private:
    static QMessageBox::Icon iconOf(int style) {
        // Keeps the icon bits alone, so button and default-button bits cannot disturb the match;
        // an unknown icon value shows none.
        switch (style & 0x70) {
        case vbCritical:
            return QMessageBox::Critical;
        case vbQuestion:
            return QMessageBox::Question;
        case vbExclamation:
            return QMessageBox::Warning;
        case vbInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
        }
    }
};

// Returned by reference so that callers can fill or swap the pointer itself. It is empty until a
// service is set or first needed.
std::unique_ptr<MessageService>& installed() {
    static std::unique_ptr<MessageService> service;
    return service;
}

QString& titleStore() {
    static QString title;
    return title;
}

} // namespace

// Hands back the previous service, so a caller can put it back later; null if there was none yet.
// Installing null makes the next messageService() call create the dialogs again. References
// obtained earlier last only as long as the service returned here is kept.
std::unique_ptr<MessageService> setMessageService(std::unique_ptr<MessageService> service) {
    std::swap(service, installed());
    return service;
}

MessageService& messageService() {
    if (!installed()) installed() = std::make_unique<DialogMessageService>();
    return *installed();
}

// The order matters: defaultButton counts places in it. The list is never empty, since an unknown
// code gives OK alone.
std::vector<int> messageButtons(int style) {
    switch (style & 0x7) {
    case vbOKCancel:
        return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
        return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
        return {vbYes, vbNo, vbCancel};
    case vbYesNo:
        return {vbYes, vbNo};
    case vbRetryCancel:
        return {vbRetry, vbCancel};
    default:
        return {vbOK};
    }
}

int defaultButton(int style) {
    const std::vector<int> buttons = messageButtons(style);
    // Bits 8 and 9 hold the place, counted from 0: vbYesNo with 256 added gives 1, so vbNo. A
    // place past the end, such as 2 with vbYesNo, falls back to the first button.
    const size_t place = static_cast<size_t>((style >> 8) & 0x3);
    return buttons[place < buttons.size() ? place : 0];
}

int escapeButton(int style) {
    const std::vector<int> buttons = messageButtons(style);
    // Only the OK box has a single button, and there Esc answers OK.
    if (buttons.size() == 1) return vbOK;
    for (const int b : buttons)
        if (b == vbCancel) return vbCancel;
    // 0 stands for no escape button; message() tests for it before using the value.
    return 0;
}

QString buttonCaption(int result) {
    switch (result) {
    case vbOK:
        return QStringLiteral("Aceptar");
    case vbCancel:
        return QStringLiteral("Cancelar");
    case vbAbort:
        return QStringLiteral("Anular");
    case vbRetry:
        return QStringLiteral("Reintentar");
    case vbIgnore:
        return QStringLiteral("Omitir");
    case vbYes:
        return QStringLiteral("Sí");
    case vbNo:
        return QStringLiteral("No");
    default:
        return {};
    }
}

QString applicationTitle() {
    // Asked anew on each call, so setting an empty title brings the application's name back.
    return titleStore().isEmpty() ? QCoreApplication::applicationName() : titleStore();
}

void setApplicationTitle(const QString& title) {
    titleStore() = title;
}

int MsgBox(const QString& prompt, int style, const std::optional<QString>& title) {
    // Only a missing title is replaced; an empty one given by the caller is kept.
    return messageService().message({prompt, style, title.value_or(applicationTitle())});
}

// A cancelled box and an accepted empty text both give an empty string here; only the service's
// input() tells them apart.
QString InputBox(const QString& prompt, const std::optional<QString>& title, const QString& defaultText) {
    return messageService()
        .input({prompt, title.value_or(applicationTitle()), defaultText})
        .value_or(QString());
}

void Beep() {
    messageService().beep();
}

std::optional<QString> SaveFileBox(const SaveFileRequest& request) {
    return messageService().saveFile(request);
}

std::optional<QString> FolderBox(const FolderRequest& request) {
    return messageService().chooseFolder(request);
}

} // namespace forms
