#include "platform/forms/scripted_messages.h"

#include <QStringList>
#include <utility>

namespace forms {

class ScriptedMessages::Service : public MessageService {
public:
    explicit Service(ScriptedMessages& script) : script_(script) {}

    int message(const MessageRequest& request) override {
        script_.messages_.append({request.prompt, request.style, request.title});
        if (script_.whileShown_) std::exchange(script_.whileShown_, {})();
        if (script_.answers_.empty()) return defaultButton(request.style);
        const int answer = script_.answers_.front();
        script_.answers_.pop_front();
        return answer;
    }

    std::optional<QString> input(const InputRequest& request) override {
        script_.inputs_.append({request.prompt, request.title, request.defaultText});
        return next(script_.typed_, request.defaultText);
    }

    std::optional<QString> saveFile(const SaveFileRequest& request) override {
        script_.files_.append(request);
        return next(script_.saved_, request.proposed);
    }

    std::optional<QString> chooseFolder(const FolderRequest& request) override {
        script_.folderBoxes_.append(request);
        return next(script_.folders_, request.proposed);
    }

    void beep() override { ++script_.beeps_; }

private:
    // The next scripted text of a queue, or what the box proposes when none is left. Taken by swap: a copy
    // here trips GCC 12's maybe-uninitialized warning in optimised builds.
    static std::optional<QString> next(std::deque<std::optional<QString>>& queue, const QString& proposed) {
        if (queue.empty()) return proposed;
        std::optional<QString> taken;
        taken.swap(queue.front());
        queue.pop_front();
        return taken;
    }

    ScriptedMessages& script_;
};

ScriptedMessages::ScriptedMessages() : previous_(setMessageService(std::make_unique<Service>(*this))) {}

ScriptedMessages::~ScriptedMessages() {
    setMessageService(std::move(previous_));
}

QStringList ScriptedMessages::prompts() const {
    QStringList list;
    for (const Shown& m : messages_) list << m.prompt;
    return list;
}

} // namespace forms
