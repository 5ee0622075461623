#pragma once

#include "platform/forms/control.h"

#include <QListWidget>

namespace forms {

// Folder list: the subfolders of Path, List(i) their full paths in name order. A new Path raises Change; a
// double-click on a folder makes it the Path.
class DirListBox : public QListWidget, public Control {
    Q_OBJECT
    Q_PROPERTY(QString Path READ Path WRITE SetPath)
    Q_PROPERTY(int ListCount READ ListCount)
public:
    explicit DirListBox(QWidget* parent);

    QString Path() const { return path_; }
    // Raises 76 when the folder does not exist.
    void SetPath(const QString& path);
    int ListCount() const { return count(); }
    QString List(int index) const;
    void Refresh();

private:
    QString path_;
};

// File list: the files of Path matching Pattern ("*.*", or several patterns separated by ";"),
// without regard to case, in name order; FileName the chosen one.
class FileListBox : public QListWidget, public Control {
    Q_OBJECT
    Q_PROPERTY(QString Path READ Path WRITE SetPath)
    Q_PROPERTY(QString Pattern READ Pattern WRITE SetPattern)
    Q_PROPERTY(QString FileName READ FileName WRITE SetFileName)
    Q_PROPERTY(int ListIndex READ ListIndex WRITE SetListIndex)
    Q_PROPERTY(int ListCount READ ListCount)
public:
    explicit FileListBox(QWidget* parent);

    QString Path() const { return path_; }
    // Raises 76 when the folder does not exist.
    void SetPath(const QString& path);
    QString Pattern() const { return pattern_; }
    void SetPattern(const QString& pattern);
    QString FileName() const;
    void SetFileName(const QString& name);
    int ListIndex() const { return currentRow(); }
    void SetListIndex(int index) { setCurrentRow(index); }
    int ListCount() const { return count(); }
    QString List(int index) const;
    void Refresh();

private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
};

} // namespace forms
