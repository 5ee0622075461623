/*
 * Turns a keystroke string into key presses and posts them to the application's key queue. Parser
 * walks the string once from left to right, gathering modifiers until a key, a braced name or a
 * group takes them; charStroke and namedStroke make the strokes. SendKeys then posts a press and a
 * release for each stroke, wrapped in those of its modifier keys. The whole string is parsed
 * before the first post, so one that raises 5 queues nothing.
 */
#include "platform/forms/send_keys.h"

#include "platform/forms/key_queue.h"
#include "platform/forms/keys.h"
#include "platform/forms/ventana.h"
#include "platform/runtime/error.h"

#include <QHash>

namespace forms {
namespace {

const QHash<QString, int>& namedKeys() {
    static const QHash<QString, int> keys = {
        {"TAB", vbKeyTab},        {"ENTER", vbKeyReturn}, {"ESC", vbKeyEscape},    {"ESCAPE", vbKeyEscape},
        {"DOWN", vbKeyDown},      {"UP", vbKeyUp},        {"LEFT", vbKeyLeft},     {"RIGHT", vbKeyRight},
        {"HOME", vbKeyHome},      {"END", vbKeyEnd},      {"PGUP", vbKeyPageUp},   {"PGDN", vbKeyPageDown},
        {"INSERT", vbKeyInsert},  {"INS", vbKeyInsert},   {"DELETE", vbKeyDelete}, {"DEL", vbKeyDelete},
        {"BACKSPACE", vbKeyBack}, {"BS", vbKeyBack},      {"BKSP", vbKeyBack},
    };
    return keys;
}

// Letters and digits take their upper-case character as key code, so "a" and "A" share code 65 and
// differ only in the text; a capital adds no Shift of its own.
KeyStroke charStroke(QChar c, int shift) {
    if (c == u'~') return {vbKeyReturn, shift, QStringLiteral("\r")};
    const QChar upper = c.toUpper();
    if ((upper >= u'A' && upper <= u'Z') || (c >= u'0' && c <= u'9'))
        return {upper.unicode(), shift, QString(c)};
    return {keyCodeOf(c.unicode(), {}), shift, QString(c)};
}

KeyStroke namedStroke(const QString& name, int shift) {
    if (name.size() == 1) return charStroke(name.at(0), shift);
    const QString upper = name.toUpper();
    // The length test leaves room for F and two digits: "F12" gives vbKeyF1 + 11, while "F17"
    // fails the range, falls through to the table and raises 5.
    if (upper.startsWith(u'F') && upper.size() <= 3) {
        bool ok = false;
        const int n = upper.mid(1).toInt(&ok);
        if (ok && n >= 1 && n <= 16) return {vbKeyF1 + n - 1, shift, {}};
    }
    const auto found = namedKeys().constFind(upper);
    if (found == namedKeys().constEnd()) rt::raise(5);
    const int code = *found;
    const QString text = code == vbKeyReturn   ? QStringLiteral("\r")
                         : code == vbKeyTab    ? QStringLiteral("\t")
                         : code == vbKeyBack   ? QStringLiteral("\b")
                         : code == vbKeyEscape ? QStringLiteral("\x1b")
                                               : QString();
    return {code, shift, text};
}

class Parser {
public:
    explicit Parser(const QString& keys) : keys_(keys) {}

    // Calls itself at each "(". Both levels share pos_, so the outer call resumes just after the
    // ")" where the inner one returned. groupShift holds the modifiers of the enclosing groups,
    // shift those waiting for the next item: in "+(a^b)c", a gets Shift (1), b gets Shift and Ctrl
    // (3), and c gets none.
    std::vector<KeyStroke> parse(bool inGroup, int groupShift) {
        std::vector<KeyStroke> out;
        int shift = 0;
        while (pos_ < keys_.size()) {
            const QChar c = keys_.at(pos_++);
            if (c == u'+') {
                shift |= vbShiftMask;
                continue;
            }
            if (c == u'^') {
                shift |= vbCtrlMask;
                continue;
            }
            if (c == u'%') {
                shift |= vbAltMask;
                continue;
            }
            if (c == u')') {
                if (!inGroup) rt::raise(5);
                return out;
            }
            if (c == u'(') {
                const std::vector<KeyStroke> group = parse(true, groupShift | shift);
                out.insert(out.end(), group.begin(), group.end());
            } else if (c == u'{') {
                append(out, braced(), groupShift | shift);
            } else if (c == u'}') {
                rt::raise(5);
            } else {
                out.push_back(charStroke(c, groupShift | shift));
            }
            shift = 0;
        }
        // The string may not end inside an open group or with a modifier still waiting for its
        // key: "(ab" and "a+" both raise 5.
        if (inGroup || shift) rt::raise(5);
        return out;
    }

private:
    struct Braced {
        QString name;
        int repeat;
    };

    Braced braced() {
        // "{}}" and "{{}" name the brace itself: the name is at least one character long.
        const qsizetype close = keys_.indexOf(u'}', pos_ + 1);
        if (close < 0) rt::raise(5);
        const QString inner = keys_.mid(pos_, close - pos_);
        pos_ = close + 1;
        const qsizetype space = inner.lastIndexOf(u' ');
        // A space at the very start belongs to the name, as in "{ }"; otherwise what follows the
        // last space is the count. "{DOWN 3}" gives three strokes, "{DOWN 0}" none, and "{DOWN x}"
        // raises 5.
        if (space > 0) {
            bool ok = false;
            const int n = inner.mid(space + 1).toInt(&ok);
            if (!ok || n < 0) rt::raise(5);
            return {inner.left(space), n};
        }
        return {inner, 1};
    }

    static void append(std::vector<KeyStroke>& out, const Braced& b, int shift) {
        for (int i = 0; i < b.repeat; ++i) out.push_back(namedStroke(b.name, shift));
    }

    const QString& keys_;
    qsizetype pos_ = 0;
};

} // namespace

std::vector<KeyStroke> parseKeys(const QString& keys) {
    return Parser(keys).parse(false, 0);
}

bool KeysPending() {
    return !KeyQueue::instance().empty();
}

void SendKeys(const QString& keys, const QWidget* para) {
    KeyQueue& queue = KeyQueue::instance();
    const QWidget* owner = para ? para : Ventana::activeWindow();
    static constexpr struct {
        int mask;
        int code;
    } kModifiers[] = {{vbShiftMask, vbKeyShift}, {vbCtrlMask, vbKeyControl}, {vbAltMask, vbKeyMenu}};
    // Qt reports a modifier key's own event with its bit flipped (the state after the key), so a
    // press carries the state before it and a release the state before the release.
    for (const KeyStroke& stroke : parseKeys(keys)) {
        // For Shift and Ctrl together, Shift goes down with state 0, Ctrl with 1 and the key with
        // 3; then Shift comes up with 3 and Ctrl with 2.
        int held = 0;
        for (const auto& m : kModifiers)
            if (stroke.shift & m.mask) {
                queue.post({m.code, held, {}}, true, owner);
                held |= m.mask;
            }
        queue.post(stroke, true, owner);
        queue.post(stroke, false, owner);
        for (const auto& m : kModifiers)
            if (stroke.shift & m.mask) {
                queue.post({m.code, held, {}}, false, owner);
                held &= ~m.mask;
            }
    }
}

} // namespace forms
