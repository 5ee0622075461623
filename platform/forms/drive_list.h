#pragma once

#include "platform/forms/control.h"

#include <QComboBox>

namespace files {
class DriveMap;
}

namespace forms {

// Drive list. The drives of this system are the letters the settings map to folders (the diskette units
// of the original) and one letter for the disk of the data folder: the first from C on that the settings
// leave free, whose folder is the data folder. Items read "a: [folder]", in letter order. Choosing
// another drive, by hand or through Drive, raises Change; Folder is where the folder list goes then.
class DriveListBox : public QComboBox, public Control {
    Q_OBJECT
    Q_PROPERTY(QString Drive READ Drive WRITE SetDrive)
    Q_PROPERTY(int ListCount READ ListCount)
    Q_PROPERTY(int ListIndex READ ListIndex WRITE SetListIndex)
public:
    explicit DriveListBox(QWidget* parent);

    // Lists the drives again from the settings' letters; the data folder's drive is chosen.
    void SetDrives(const files::DriveMap& drives);

    // The chosen item, "c: [/srv/tovel/DATOS/]".
    QString Drive() const { return currentText(); }
    // The drive of the letter a text starts with ("a", "A:", "a: [...]"); 68 when no drive has it.
    void SetDrive(const QString& drive);
    // The folder of the chosen drive, ending in "/".
    QString Folder() const;
    int ListCount() const { return count(); }
    QString List(int index) const { return itemText(index); }
    int ListIndex() const { return currentIndex(); }
    void SetListIndex(int index);
};

} // namespace forms
