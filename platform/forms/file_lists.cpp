/*
 * Fills two list boxes from the disk, one with the subfolders of a path and one with its files
 * that match a pattern. Setting a path checks the folder, stores its absolute form and rebuilds
 * the list; events go out through guarded(). A list whose path was never set stays empty.
 */
#include "platform/forms/file_lists.h"

#include "platform/files/path_lookup.h"
#include "platform/forms/ventana.h"

#include <QDir>

namespace forms {
namespace {

QDir existingFolder(const QString& path) {
    QDir dir(path);
    // The empty path is tested apart because QDir takes it as the current folder, which would pass
    // exists().
    if (path.isEmpty() || !dir.exists()) rt::raise(76);
    return dir;
}

QString itemText(const QListWidget& list, int index) {
    const QListWidgetItem* it = list.item(index);
    return it ? it->text() : QString();
}

} // namespace

DirListBox::DirListBox(QWidget* parent) : QListWidget(parent), Control(this) {
    // A double-click opens the folder, as the original's list did by itself.
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { guarded([&] { SetPath(item->text()); }); });
}

void DirListBox::SetPath(const QString& path) {
    const QDir dir = existingFolder(path);
    const bool changed = dir.absolutePath() != path_;
    path_ = dir.absolutePath();
    // The list is rebuilt before Change is raised, so a handler already reads the new folder's
    // entries. Setting the same folder again refreshes without the event.
    Refresh();
    if (changed) guarded([this] { fire(Evento::Change); });
}

QString DirListBox::List(int index) const {
    return itemText(*this, index);
}

void DirListBox::Refresh() {
    clear();
    if (path_.isEmpty()) return;
    const QDir dir(path_);
    for (const QString& name :
         dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        addItem(dir.filePath(name));
}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent), Control(this) {
    // The signal follows the current row, not the mouse, so moving it through SetListIndex or
    // SetFileName raises Click as well.
    connect(this, &QListWidget::currentRowChanged, this,
            [this] { guarded([this] { fire(Evento::Click); }); });
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this] { guarded([this] { fire(Evento::DblClick); }); });
}

void FileListBox::SetPath(const QString& path) {
    path_ = existingFolder(path).absolutePath();
    Refresh();
}

void FileListBox::SetPattern(const QString& pattern) {
    pattern_ = pattern;
    Refresh();
}

QString FileListBox::FileName() const {
    return itemText(*this, currentRow());
}

void FileListBox::SetFileName(const QString& name) {
    // MatchFixedString ignores case, so "DATA.TXT" finds "data.txt". An unknown name clears the
    // choice.
    const QList<QListWidgetItem*> found = findItems(name, Qt::MatchFixedString);
    setCurrentItem(found.isEmpty() ? nullptr : found.first());
}

QString FileListBox::List(int index) const {
    return itemText(*this, index);
}

void FileListBox::Refresh() {
    clear();
    if (path_.isEmpty()) return;
    // Empty parts are dropped: "*.txt;;*.doc" gives two patterns.
    addItems(files::filesMatching(path_, pattern_.split(u';', Qt::SkipEmptyParts)));
}

} // namespace forms
