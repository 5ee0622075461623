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
        if (script_.typed_.empty()) return request.defaultText;
        // Taken by swap: a copy here trips GCC 12's maybe-uninitialized warning in optimised builds.
        std::optional<QString> typed;
        typed.swap(script_.typed_.front());
        script_.typed_.pop_front();
        return typed;
    }

    std::optional<QString> saveFile(const SaveFileRequest& request) override {
        script_.files_.append(request);
        if (script_.saved_.empty()) return request.proposed;
        // Taken by swap, as the typed text is.
        std::optional<QString> chosen;
        chosen.swap(script_.saved_.front());
        script_.saved_.pop_front();
        return chosen;
    }

    void beep() override { ++script_.beeps_; }

private:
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
