/*
 * Lists drive letters in a combo box, each with the folder it stands for as item data. SetDrives
 * rebuilds the list, and a change of selection by user or code fires Change.
 */
#include "platform/forms/drive_list.h"

#include "platform/files/drive_map.h"
#include "platform/files/folders.h"
#include "platform/forms/ventana.h"

namespace forms {

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent), Control(this) {
    SetDrives(files::DriveMap{});
    connect(this, &QComboBox::currentIndexChanged, this,
            [this] { guarded([this] { fire(Evento::Change); }); });
}

void DriveListBox::SetDrives(const files::DriveMap& drives) {
    // Refilling moves the current index several times; blocking signals keeps that from firing
    // Change.
    const QSignalBlocker quiet(this);
    clear();
    bool diskListed = false;
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        QString folder = drives.folder(letter);
        // The first letter from C on without a mapped folder stands for the data folder and is
        // selected. With A and C mapped, that is D.
        const bool disk = folder.isEmpty() && !diskListed && letter >= u'C';
        if (disk) folder = files::dataFolder(), diskListed = true;
        if (folder.isEmpty()) continue;
        addItem(QString(QChar(letter).toLower()) + QStringLiteral(": [") + folder + u']', folder);
        if (disk) setCurrentIndex(count() - 1);
    }
}

void DriveListBox::SetDrive(const QString& drive) {
    // Only the first letter counts, so "C:\DATA" finds the entry starting "c:". An empty text or
    // an unlisted letter raises 68.
    const QString letter = drive.trimmed().left(1).toLower();
    for (int i = 0; !letter.isEmpty() && i < count(); ++i)
        if (itemText(i).startsWith(letter + u':')) return SetListIndex(i);
    rt::raise(68);
}

QString DriveListBox::Folder() const {
    return currentData().toString();
}

void DriveListBox::SetListIndex(int index) {
    if (index < 0 || index >= count()) rt::raise(380);
    setCurrentIndex(index);
}

} // namespace forms
