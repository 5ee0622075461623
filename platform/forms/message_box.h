#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace forms {

// Buttons, icons and default button of a message box, added together as in the original.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// What a message box returns: the button chosen.
enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7
};

struct MessageRequest {
    QString prompt;
    int style = vbOKOnly;
    QString title; // already resolved: the application title when the caller gave none
};

struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;
};

struct SaveFileRequest {
    QString title;
    QString proposed; // the file offered, with its folder
    QString filter;   // "Documentos PDF (*.pdf)"
    QString suffix;   // given to a name typed without one
};

struct FolderRequest {
    QString title;
    QString proposed; // the folder offered
};

// Shows message boxes and input boxes. The application has one; tests put a script in its place.
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual int message(const MessageRequest& request) = 0;
    // The text typed, or nothing when the box was cancelled.
    virtual std::optional<QString> input(const InputRequest& request) = 0;
    // The standard dialog that asks where to save a file: the file chosen, or nothing when it was cancelled.
    virtual std::optional<QString> saveFile(const SaveFileRequest& request) = 0;
    // The standard dialog that chooses a folder: the folder chosen, or nothing when it was cancelled.
    virtual std::optional<QString> chooseFolder(const FolderRequest& request) = 0;
    virtual void beep() = 0;
};

// Installs a service; returns the one it replaces (null: the built-in dialog service was in place).
std::unique_ptr<MessageService> setMessageService(std::unique_ptr<MessageService> service);
MessageService& messageService();

// The buttons of a style, left to right, as the values they return.
std::vector<int> messageButtons(int style);
// The value of the button that has the focus first (vbDefaultButton2/3 move it right).
int defaultButton(int style);
// The value Esc returns: Cancel when the box has one, OK in an OK-only box, none otherwise (0).
int escapeButton(int style);
// "Aceptar", "Cancelar", "Anular", "Reintentar", "Omitir", "Sí", "No".
QString buttonCaption(int result);

// The title of boxes that give none: the application title of the deliverable showing them.
// Each library sets its own for the time its windows are open (ApplicationTitleScope).
QString applicationTitle();
void setApplicationTitle(const QString& title);

class ApplicationTitleScope {
public:
    explicit ApplicationTitleScope(const QString& title) : previous_(applicationTitle()) {
        setApplicationTitle(title);
    }
    ~ApplicationTitleScope() { setApplicationTitle(previous_); }
    ApplicationTitleScope(const ApplicationTitleScope&) = delete;
    ApplicationTitleScope& operator=(const ApplicationTitleScope&) = delete;

private:
    QString previous_;
};

int MsgBox(const QString& prompt, int style = vbOKOnly, const std::optional<QString>& title = std::nullopt);
// The text typed; the empty text when cancelled.
QString InputBox(const QString& prompt, const std::optional<QString>& title = std::nullopt,
                 const QString& defaultText = {});
void Beep();
std::optional<QString> SaveFileBox(const SaveFileRequest& request);
std::optional<QString> FolderBox(const FolderRequest& request);

} // namespace forms
