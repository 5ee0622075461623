/*
 * Turns the text of a window layout into a Layout: control rows in line order, plus the keys of
 * the controls known so far. loadLayout fetches the text and parseLayout runs a fresh Parser over
 * it, which splits each line into words and picks a reader by the first word. The small functions
 * above the class answer nullopt for a bad word, and the Parser turns that into an error carrying
 * the current line. Everything is looked up in a single pass, so styles and containers must come
 * before their use. An extends line calls a loader, by default loadLayout itself, so chained
 * layouts are read by recursion.
 */
#include "platform/forms/layout_file.h"

#include "platform/runtime/error.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <optional>

namespace forms {
namespace {

// The words of a layout are read by hand rather than by patterns, which would be compiled at the start of
// every program for its first window. Letters and digits are ASCII ones.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isDigits(QStringView text) {
    // all_of holds for an empty range: without the first test "Name()" and "5." would pass.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isDigit);
}

bool isLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

// A letter or underscore, then letters, digits and underscores.
bool isIdentifier(QStringView text) {
    return !text.isEmpty() && isLetter(text.front()) &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return isLetter(c) || isDigit(c); });
}

// "-12.5": a decimal number with digits on both sides of its point.
bool isDecimal(QStringView text) {
    // Only the first point splits the number: "-12.5" is tested as "12" and "5", while "1.2.3"
    // fails on "2.3" and ".5" on its empty left side.
    if (text.startsWith(u'-')) text = text.mid(1);
    const qsizetype point = text.indexOf(u'.');
    return point >= 0 && isDigits(text.left(point)) && isDigits(text.mid(point + 1));
}

// "Name" or "Name(3)": the name and the index, -1 for none.
struct Named {
    QString name;
    int index = -1;
};

std::optional<Named> namedOf(QStringView word) {
    QStringView name = word;
    int index = -1;
    if (const qsizetype open = word.indexOf(u'('); open >= 0) {
        // In "Name(3)" the bracket is at 4 and the word has 7 characters, so 7 - 4 - 2 = 1 digit
        // is taken from place 5.
        const QStringView digits = word.mid(open + 1, word.size() - open - 2);
        if (!word.endsWith(u')') || !isDigits(digits)) return std::nullopt;
        name = word.left(open);
        index = digits.toInt();
    }
    if (!isIdentifier(name)) return std::nullopt;
    return Named{name.toString(), index};
}

std::optional<Tipo> kindNamed(const QString& name) {
    // Built once, on the first call. The lookup lowers the word, so a key written here with a
    // capital would never be found.
    static const QHash<QString, Tipo> kinds = {
        {"textbox", Tipo::TextBox},
        {"label", Tipo::Label},
        {"commandbutton", Tipo::CommandButton},
        {"panel", Tipo::Panel},
        {"frame", Tipo::Frame},
        {"optionbutton", Tipo::OptionButton},
        {"checkbox", Tipo::CheckBox},
        {"listbox", Tipo::ListBox},
        {"combobox", Tipo::ComboBox},
        {"picturebox", Tipo::PictureBox},
        {"image", Tipo::Image},
        {"shape", Tipo::Shape},
        {"line", Tipo::Line},
        {"vscrollbar", Tipo::VScrollBar},
        {"hscrollbar", Tipo::HScrollBar},
        {"tabcontrol", Tipo::TabControl},
        {"timer", Tipo::Timer},
        {"progressbar", Tipo::ProgressBar},
        {"spinbutton", Tipo::SpinButton},
        {"keystate", Tipo::KeyState},
        {"flexgrid", Tipo::FlexGrid},
        {"datagrid", Tipo::DataGrid},
        {"data", Tipo::Data},
        {"drivelistbox", Tipo::DriveListBox},
        {"dirlistbox", Tipo::DirListBox},
        {"filelistbox", Tipo::FileListBox},
        {"monthview", Tipo::MonthView},
        {"webbrowser", Tipo::WebBrowser},
        {"anigif", Tipo::AniGIF},
    };
    const auto found = kinds.constFind(name.toLower());
    if (found == kinds.constEnd()) return std::nullopt;
    return *found;
}

// Splits a line at blanks outside quotes; the quotes stay in the words. Nothing for an unclosed quote.
std::optional<QStringList> wordsOf(const QString& line) {
    QStringList words;
    QString word;
    bool quoted = false;
    for (const QChar c : line) {
        if (c == u'"') quoted = !quoted; // a doubled quote toggles twice and stays inside the text
        if (!quoted && c.isSpace()) {
            // Further blanks in a run meet an empty word and add nothing, so no word in the list
            // is empty.
            if (!word.isEmpty()) words << word;
            word.clear();
        } else {
            word += c;
        }
    }
    if (quoted) return std::nullopt;
    if (!word.isEmpty()) words << word;
    return words;
}

// Takes off the outer quotes and makes each doubled quote inside a single one. valueOf has already
// seen the opening quote, so only the closing one is tested.
std::optional<QString> unquoted(const QString& word) {
    if (word.size() < 2 || !word.endsWith(u'"')) return std::nullopt;
    QString text;
    const qsizetype end = word.size() - 1;
    for (qsizetype i = 1; i < end; ++i) {
        // In "a""b" the quote at place 2 has another at 3: i steps onto it and one quote is added,
        // giving a"b. A quote with no partner, as in "a"b"c", is refused.
        if (word[i] == u'"' && (i + 1 == end || word[++i] != u'"')) return std::nullopt;
        text += word[i];
    }
    return text;
}

// The order of the tests decides the type: Caption="12" stays text because of its quotes, while
// MaxLength=12 becomes an int. The words true and false count in lower case only.
std::optional<QVariant> valueOf(const QString& word) {
    if (word.startsWith(u'"')) {
        const std::optional<QString> text = unquoted(word);
        return text ? std::optional<QVariant>(*text) : std::nullopt;
    }
    if (word == QLatin1String("true")) return QVariant(true);
    if (word == QLatin1String("false")) return QVariant(false);
    bool ok = false;
    if (word.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        // Read as 64 bits, so eight hex digits fit even with the top bit set; &H00FFFFFF gives
        // 16777215.
        const qlonglong colour = word.mid(2).toLongLong(&ok, 16);
        return ok ? std::optional<QVariant>(colour) : std::nullopt;
    }
    // A whole number outside the int range is refused, not widened: toInt fails and isDecimal
    // wants a point.
    if (const int number = word.toInt(&ok); ok) return QVariant(number);
    if (isDecimal(word)) return QVariant(word.toDouble());
    return std::nullopt;
}

// "Name" or "Name(3)" in lower case: how a control is known for duplicates and containers.
QString keyOf(const QString& name, int index) {
    // The number is written anew from the parsed index, so Text1(03) and text1(3) share the key
    // "text1(3)", while Text1 and Text1(0) stay apart.
    return index < 0 ? name.toLower() : name.toLower() + u'(' + QString::number(index) + u')';
}

// Reads one text only: line number, styles and layout build up in the members, and parse moves the
// layout out at the end.
class Parser {
public:
    Parser(const QString& fileName, const std::function<Layout(const QString&)>& loadBase)
        : fileName_(fileName), loadBase_(loadBase) {}

    Layout parse(const QString& text) {
        const QStringList lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Set before anything on the line can fail, since fail reports it. Blank and comment
            // lines are counted too.
            line_ = static_cast<int>(i) + 1;
            // Trimming also removes the carriage return that CRLF line ends leave after the split.
            const QString line = lines[i].trimmed();
            if (line.isEmpty() || line.startsWith(u'#')) continue;
            const std::optional<QStringList> words = wordsOf(line);
            if (!words) fail(QStringLiteral("comillas sin cerrar"));
            read(*words);
            // Skipped lines never get here, so comments may stand before extends, but a style, a
            // control or another extends may not.
            first_ = false;
        }
        // A returned member is not moved by itself; without std::move the rows would be copied.
        return std::move(layout_);
    }

private:
    using Props = std::vector<std::pair<QString, QVariant>>;

    // Being noreturn, it lets callers use an optional right after testing it. The three texts go
    // in with one arg call, so a "%1" inside a quoted word is not taken for a placeholder.
    [[noreturn]] void fail(const QString& fault) const {
        throw rt::Error(321, QStringLiteral("Diseño de ventana %1, línea %2: %3")
                                 .arg(fileName_, QString::number(line_), fault));
    }

    // words[0] exists because parse skips lines that are empty once trimmed. The keywords are
    // matched in lower case only; "Extends" would be read as a control line.
    void read(const QStringList& words) {
        if (words[0] == QLatin1String("extends")) return readBase(words);
        if (words[0] == QLatin1String("style")) return readStyle(words);
        readControl(words);
    }

    void readBase(const QStringList& words) {
        if (!first_) fail(QStringLiteral("«extends» sólo puede ir en la primera línea"));
        if (words.size() != 2) fail(QStringLiteral("se esperaba «extends <diseño>»"));
        const Layout base = loadBase_(words[1]);
        layout_.base = words[1].toLower();
        // Only the names come over, not the rows or styles of the base. A control here may sit in
        // a base control but cannot reuse its name. Nothing is overwritten, as this is the first
        // line read.
        layout_.defined = base.defined;
    }

    void readStyle(const QStringList& words) {
        if (words.size() < 2 || !isIdentifier(words[1]))
            fail(QStringLiteral("se esperaba «style <nombre> Propiedad=valor ...»"));
        const QString name = words[1].toLower();
        if (styles_.contains(name)) fail(QStringLiteral("estilo repetido «%1»").arg(words[1]));
        Props& props = styles_[name];
        for (qsizetype i = 2; i < words.size(); ++i) props.push_back(property(words[i]));
    }

    void readControl(const QStringList& words) {
        if (words.size() < 6)
            fail(QStringLiteral("se esperaba «Tipo Nombre izquierda arriba ancho alto ...»"));
        const std::optional<Tipo> kind = kindNamed(words[0]);
        if (!kind) fail(QStringLiteral("tipo de control desconocido «%1»").arg(words[0]));
        const std::optional<Named> name = namedOf(words[1]);
        if (!name) fail(QStringLiteral("nombre de control no válido «%1»").arg(words[1]));

        ControlSpec spec{*kind, name->name};
        spec.index = name->index;
        // Same order as words 2 to 5 of the line, so word 2 + g fills field g.
        int* const geometry[] = {&spec.left, &spec.top, &spec.width, &spec.height};
        for (int g = 0; g < 4; ++g) {
            bool ok = false;
            *geometry[g] = words[2 + g].toInt(&ok);
            if (!ok) fail(QStringLiteral("posición o tamaño no válido «%1»").arg(words[2 + g]));
        }

        // The words after the size may come in any order, so styles and own properties are
        // gathered first and applied afterwards. The pointers stay valid because no style is added
        // while a control line is read.
        std::vector<const Props*> styles;
        Props own;
        for (qsizetype i = 6; i < words.size(); ++i) {
            const QString& word = words[i];
            if (word == QLatin1String("in")) {
                // The increment steps onto the container's name; reaching the end means "in" was
                // the last word. A parent already set means a second "in".
                if (!spec.parent.isEmpty() || ++i == words.size())
                    fail(QStringLiteral("se esperaba un solo «in <contenedor>»"));
                spec.parent = container(words[i]);
            } else if (word.startsWith(u'@')) {
                const auto found = styles_.constFind(word.mid(1).toLower());
                if (found == styles_.constEnd()) fail(QStringLiteral("estilo desconocido «%1»").arg(word));
                styles.push_back(&*found);
            } else {
                own.push_back(property(word));
            }
        }
        for (const Props* style : styles) apply(spec, *style);
        apply(spec, own);

        const QString key = keyOf(spec.name, spec.index);
        if (layout_.defined.contains(key)) fail(QStringLiteral("control repetido «%1»").arg(words[1]));
        // Entered only after the container was looked up, so a control cannot name itself as its
        // container.
        layout_.defined << key;
        layout_.controls.push_back(std::move(spec));
    }

    // "Frame1", "Frame1(0)" or a tab page "SSTab1/2", defined on an earlier line.
    QString container(const QString& word) const {
        const qsizetype slash = word.indexOf(u'/');
        // For "SSTab1/2" the control looked up is "SSTab1"; the page is only checked to be digits.
        // The whole word is returned, page included.
        const std::optional<Named> named =
            namedOf(slash < 0 ? QStringView(word) : QStringView(word).first(slash));
        if (!named || (slash >= 0 && !isDigits(QStringView(word).mid(slash + 1))))
            fail(QStringLiteral("contenedor no válido «%1»").arg(word));
        if (!layout_.defined.contains(keyOf(named->name, named->index)))
            fail(QStringLiteral("el contenedor «%1» no está definido en una línea anterior").arg(word));
        return word;
    }

    std::pair<QString, QVariant> property(const QString& word) const {
        // The first equals sign splits the word, so the value may hold others, as in
        // Caption="a=b".
        const qsizetype equals = word.indexOf(u'=');
        if (equals < 0 || equals + 1 == word.size() || !isIdentifier(QStringView(word).left(equals)))
            fail(QStringLiteral("se esperaba «Propiedad=valor» en «%1»").arg(word));
        const QString text = word.mid(equals + 1);
        const std::optional<QVariant> value = valueOf(text);
        if (!value) fail(QStringLiteral("valor no válido «%1»").arg(text));
        return {word.left(equals), *value};
    }

    // Caption, Text and Tag go to their own fields of the row, which the window sets first.
    static void apply(ControlSpec& spec, const Props& props) {
        // The last caption or tag wins, so the line's own replaces a style's. Other properties are
        // not merged: a FontSize from a style and one from the line both stay, the line's own
        // last.
        for (const auto& [name, value] : props) {
            if (name.compare(QLatin1String("Caption"), Qt::CaseInsensitive) == 0 ||
                name.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0)
                spec.caption = value.toString();
            else if (name.compare(QLatin1String("Tag"), Qt::CaseInsensitive) == 0)
                spec.tag = value.toString();
            else
                spec.props.emplace_back(name, value);
        }
    }

    QString fileName_;
    // Held by reference, so the function must outlive the Parser; parseLayout sees to it by using
    // a temporary Parser within its own call.
    const std::function<Layout(const QString&)>& loadBase_;
    int line_ = 0;
    bool first_ = true;
    QHash<QString, Props> styles_;
    Layout layout_;
};

} // namespace

Layout loadLayout(const QString& name) {
    // Resource paths are case sensitive; lowering the name lets an extends line write it in any
    // case.
    const QString path = QStringLiteral(":/layouts/") + name.toLower() + QStringLiteral(".layout");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw rt::Error(53, QStringLiteral("No se ha encontrado el diseño de ventana %1").arg(path));
    return parseLayout(QString::fromUtf8(file.readAll()), path);
}

Layout parseLayout(const QString& text, const QString& fileName,
                   const std::function<Layout(const QString&)>& loadBase) {
    return Parser(fileName, loadBase).parse(text);
}

} // namespace forms
