/*
 * Asks for a path in a small dialog with a text field and a button that opens a Qt file picker.
 * `f_put` wires the field's keys and the button to lambdas that share the dialog, the field and
 * `answer` by reference; this holds because `run` blocks until one of them calls `finish`. Enter
 * is the only way to set `answer`: the picker merely fills the field, and its text is still
 * checked on Enter when a folder is wanted.
 */
#include "shell/ui/folder_dialog.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QHeaderView>
#include <QTreeView>

#include "platform/files/paths.h"
#include "platform/forms/dialog.h"
#include "platform/forms/fields.h"
#include "platform/forms/messages.h"

namespace korvint {
namespace {

// A folder of 100 characters passes, one of 101 is refused; the count is taken after trimming.
constexpr int longestFolder = 100;

/// Qt's own Russian translation leaves the pickers' column of file types in English.
class RussianFileTypes : public QFileIconProvider {
public:
    // `suffix` is what follows the last dot, so "a.tar.gz" shows as "Файл GZ". Folders are told
    // apart first, since their names may hold a dot too.
    QString type(const QFileInfo& info) const override {
        if (info.isDir()) return "Папка";
        return info.suffix().isEmpty() ? "Файл" : "Файл " + info.suffix().toUpper();
    }
};

QString picked(QFileDialog& picker) {
    RussianFileTypes types;
    picker.setIconProvider(&types);
    picker.resize(800, 500);
    for (auto* files : picker.findChildren<QTreeView*>()) {
        files->header()->setSectionResizeMode(QHeaderView::ResizeToContents);  // the whole date of a change
        // Must follow the call above, which sets the mode of all columns, this one included.
        files->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    return picker.exec() ? picker.selectedFiles().value(0) : QString();
}

QString pickZipFile(QWidget& parent, const QString& start) {
    QFileDialog picker(&parent, "Выберите ZIP для ввода", start, "ZIP (*.zip *.ZIP)");
    picker.setFileMode(QFileDialog::ExistingFile);
    picker.setLabelText(QFileDialog::FileName, "Файл");
    picker.setLabelText(QFileDialog::Accept, "Выбрать");
    return picked(picker);
}

QString pickFolder(QWidget& parent, const QString& start) {
    QFileDialog picker(&parent, "Выберите путь", start);
    picker.setFileMode(QFileDialog::Directory);
    picker.setOption(QFileDialog::ShowDirsOnly);
    return picked(picker);
}

/// Says what is wrong with the folder, if anything.
bool acceptsFolder(forms::TextField& field) {
    // The text is trimmed, so only inner spaces count below. The first two refusals keep the text
    // for correcting; the third clears it.
    const QString folder = field.text().trimmed();
    if (folder.size() > longestFolder) {
        forms::tell("Путь слишком длинный . . .", " ");
    } else if (folder.contains(' ')) {
        forms::tell("Имя папки имеет пробел . . .", " ");
    } else if (folder.isEmpty() || !folderExists(folder)) {
        forms::inform("Путь неверен", " ");
        field.clear();
    } else {
        return true;
    }
    return false;
}

}  // namespace

std::optional<QString> f_put(const Workstation& workstation, const QString& caption, const QString& offered,
                             PathKind kind) {
    forms::Dialog dialog(caption);
    auto* field = new forms::TextField(offered);
    field->setAccessibleName("Путь");
    field->setCharacters(60);

    std::optional<QString> answer;
    field->onEscape = [&] { dialog.finish(); };
    // Before any exchange has chosen a folder there is nothing to offer, and the text stays.
    field->onDoubleClick = [&] {
        if (!workstation.folders.u0d.isEmpty()) field->setText(workstation.folders.u0d);
    };
    field->onEnter = [&] {
        if (kind == PathKind::Folder && !acceptsFolder(*field)) return;
        const QString typed = field->text().trimmed();
        // A blank ZIP path leaves `answer` unset, the same result as Escape; a blank folder does
        // not get this far, since `acceptsFolder` refuses it.
        if (!typed.isEmpty()) answer = kind == PathKind::Folder ? withClosingSeparator(typed) : typed;
        dialog.finish();
    };
    // The picker starts where the field points; a cancelled one empties the field.
    const auto pick = [&] {
        const QString start = field->text().trimmed().isEmpty() ? offered : field->text().trimmed();
        // In the ministry variant even a ZIP path is picked as a folder.
        const bool picksFile = kind == PathKind::ZipFile && !workstation.isMinistry();
        field->setText(shownPath(picksFile ? pickZipFile(dialog, start) : pickFolder(dialog, start)));
        field->setFocus();
    };

    auto* row = new QHBoxLayout;
    row->addWidget(field, 1);
    row->addWidget(dialog.newButton("...", pick));
    dialog.add(row);
    field->setFocus();
    dialog.run();
    return answer;
}

}  // namespace korvint
