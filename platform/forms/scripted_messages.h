#pragma once

#include "platform/forms/message_box.h"

#include <QList>
#include <deque>
#include <functional>
#include <optional>

namespace forms {

// A message service for tests: answers from a queue and records what was shown.
// Installed for its lifetime; the service it replaced comes back when it goes.
// With no answer queued, a message box returns its default button, an input box its proposed text, a
// save-file box its proposed file and a folder box its proposed folder.
class ScriptedMessages {
public:
    struct Shown {
        QString prompt;
        int style;
        QString title;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    struct Asked {
        QString prompt;
        QString title;
        QString defaultText;
        friend bool operator==(const Asked&, const Asked&) = default;
    };

    ScriptedMessages();
    ~ScriptedMessages();
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;

    void answer(int button) { answers_.push_back(button); }
    // Runs once, when the next message box shows and before it is answered: what another workstation
    // changes while the user reads it.
    void whileNextShown(std::function<void()> action) { whileShown_ = std::move(action); }
    // The text typed into the next input box; nothing cancels it.
    void type(std::optional<QString> text) { typed_.push_back(std::move(text)); }
    // The file chosen in the next save-file box; nothing cancels it.
    void saveAs(std::optional<QString> file) { saved_.push_back(std::move(file)); }
    // The folder chosen in the next folder box; nothing cancels it.
    void chooseFolder(std::optional<QString> folder) { folders_.push_back(std::move(folder)); }

    const QList<Shown>& messages() const { return messages_; }
    const QList<Asked>& inputs() const { return inputs_; }
    const QList<SaveFileRequest>& saveFileBoxes() const { return files_; }
    const QList<FolderRequest>& folderBoxes() const { return folderBoxes_; }
    int beeps() const { return beeps_; }
    // Prompts of the messages shown, for compact checks.
    QStringList prompts() const;

private:
    class Service;
    friend class Service;

    std::deque<int> answers_;
    std::function<void()> whileShown_;
    std::deque<std::optional<QString>> typed_;
    std::deque<std::optional<QString>> saved_;
    std::deque<std::optional<QString>> folders_;
    QList<Shown> messages_;
    QList<Asked> inputs_;
    QList<SaveFileRequest> files_;
    QList<FolderRequest> folderBoxes_;
    int beeps_ = 0;
    std::unique_ptr<MessageService> previous_;
};

} // namespace forms
