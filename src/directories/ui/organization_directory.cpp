#include "directories/ui/organization_directory.h"

#include <algorithm>

#include "directories/organization_changes.h"
#include "directories/organization_list.h"
#include "directories/ui/directory_outputs.h"
#include "directories/ui/organization_data.h"
#include "directories/ui/renumbering_dialog.h"
#include "platform/files/paths.h"
#include "platform/forms/choosers.h"
#include "platform/forms/guard.h"
#include "platform/forms/messages.h"
#include "shell/left_over_table.h"

namespace korvint {
namespace {

class DirectoryForm : public forms::ListDialog {
public:
    explicit DirectoryForm(Workstation& workstation) : ListDialog("Справочник организаций"), workstation_(workstation) {
        addEditingButtons();
        addOutputButtons();
        addSideButton("Выход", [this] { leave(); });
        if (workstation.isMinistry()) addSearchBox();
        reload();
        workstation.header.key = workstation.lastChosen;
        moveNear(workstation.lastChosen);
        prefer(980, 600);
    }

private:
    using RowAction = void (DirectoryForm::*)(const Organization&);

    void addEditingButtons() {
        const bool isMinistry = workstation_.isMinistry();
        list().onActivate = [button = addRowButton("Данные по организации", &DirectoryForm::editBasicData)] {
            button->click();
        };
        if (isMinistry) addRowButton("Дополн.данные", &DirectoryForm::editExtendedData);
        addSideButton("Добавить", [this] { addNew(takeCurrent()); });
        addRowButton("Удалить", &DirectoryForm::remove);
        if (isMinistry) addRowButton("Изменить номер", &DirectoryForm::changeNumber);
    }

    void addOutputButtons() {
        for (const DirectoryOutput& output : directoryOutputs(workstation_.r_var)) {
            addSideButton(output.caption, [this, output] {
                output.show(workstation_);
                list().setFocus();
            });
        }
    }

    /// A button that is enabled only while there is a row under the cursor.
    QPushButton* addRowButton(const QString& caption, RowAction action) {
        return rowButtons_.emplace_back(addSideButton(caption, [this, action] {
            (this->*action)(takeCurrent());
            list().setFocus();
        }));
    }

    /// The row under the cursor, which becomes the workstation's chosen organization; blank in an empty list.
    Organization takeCurrent() {
        const Organization row = currentRow() < 0 ? Organization() : shown_[currentRow()];
        workstation_.header.key = row.key;
        workstation_.header.r_npr = row.npr;
        workstation_.header.r_noysl = row.noysl;
        return row;
    }

    void editBasicData(const Organization& row) {
        workstation_.lastChosen = row.key;
        showSaved(sprdop(workstation_, row, EditorMode::Edit));
    }

    void editExtendedData(const Organization& row) {
        workstation_.lastChosen = row.key;
        showSaved(sprdopd(workstation_, row, EditorMode::Edit));
    }

    void addNew(const Organization& model) {
        showSaved(workstation_.isMinistry() ? sprdopd(workstation_, model, EditorMode::Add)
                                            : sprdop(workstation_, {}, EditorMode::Add));
        list().setFocus();
    }

    void remove(const Organization& row) {
        if (!forms::ask("Вы действительно хотите удалить предприятие " + row.noysl + " ?", "Удаление ")) return;
        workstation_.commit([&](PeriodChange& change) { deleteOrganization(change, row.key); });
        reload();
    }

    void changeNumber(const Organization& row) { showSaved(izm_nopr(workstation_, row)); }

    void leave() {
        finish();
        const QString leftover = joinPath(workstation_.read().folder(), "f02501s5.dbf");
        removeLeftOver(workstation_, leftover);
    }

    /// Added last, it stands just before the list in the ring that Tab goes round.
    void addSearchBox() {
        auto* box = addAbove(named("Поиск", new forms::TextField(workstation_._filter, forms::textMask(searchLength))));
        box->setPlaceholderText("Поиск по наименованию");
        box->setToolTip("Наберите часть наименования организации, нажмите \"ENTER\" ");
        box->onEnter = [this, box] {
            search(*box);
            list().setFocus();
        };
        box->onDoubleClick = [this, box] {
            box->clear();
            search(*box);
        };
        // Leaving the box confirms its text, also one that another list left there. Queued, so that no message opens
        // while the focus is still on its way out of the box.
        const auto searchIfNew = [this, box] {
            const bool isNew = box->isModified() || box->text().trimmed() != confirmed_;
            if (isNew && isVisible()) forms::guarded([&] { search(*box); });
        };
        connect(box, &QLineEdit::editingFinished, this, searchIfNew, Qt::QueuedConnection);
    }

    void search(QLineEdit& box) {
        box.setModified(false);
        confirmed_ = box.text().trimmed();
        workstation_._filter = confirmed_;
        showMatches(workstation_._filter);
        if (shown_.empty() && !fragment_.isEmpty()) {
            forms::tell("Подстрока не найдена", "Поиск отменен");
            showMatches({});
        }
        list().setCurrentRow(0);
    }

    void showMatches(const QString& fragment) {
        fragment_ = fragment;
        shown_ = organizationsWith(fs5_, &Organization::npr, fragment);
        setLines(listLines(shown_));
        for (QPushButton* button : rowButtons_) button->setEnabled(!shown_.empty());
    }

    void reload() {
        fs5_ = workstation_.read().organizations();
        showMatches(fragment_);
        if (shown_.empty()) showMatches({});
    }

    /// Puts the cursor on what an editor has saved, even if the search has to be given up for that.
    void showSaved(std::optional<OrgKey> key) {
        if (!key) return;
        reload();
        if (!findOrganization(shown_, *key)) showMatches({});
        moveNear(*key);
    }

    /// To the key, else to the first that follows it, else to the last line.
    void moveNear(OrgKey key) {
        const auto found = std::ranges::lower_bound(shown_, key, {}, &Organization::key);
        list().setCurrentRow(static_cast<int>(found - shown_.begin()));
    }

    Workstation& workstation_;
    std::vector<Organization> fs5_;    // the whole directory, by key
    std::vector<Organization> shown_;  // those whose name holds `fragment_`
    QString fragment_;
    QString confirmed_;  // the search text last confirmed, which `fragment_` gives up when nothing matches it
    std::vector<QPushButton*> rowButtons_;
};

}  // namespace

void sprpr(Workstation& workstation) {
    workstation.commit(stampDirectory);
    DirectoryForm(workstation).run();
}

}  // namespace korvint
