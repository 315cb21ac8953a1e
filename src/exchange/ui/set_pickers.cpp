/*
 * Lets the user match organizations of a received set with local ones. sprpr_vibv picks one
 * received organization from a list and returns its key. sprpr_vibv1 shows the local group with an
 * editable number column along with the received group, and commits changed numbers before it
 * returns the rows. The grids and the list are addressed by row number, so the rows behind a view
 * must outlive it and agree with what it shows.
 */
#include "exchange/ui/set_pickers.h"

#include <QTabWidget>

#include "directories/organization_list.h"
#include "exchange/import.h"
#include "platform/forms/choosers.h"
#include "platform/forms/fields.h"
#include "platform/forms/messages.h"

namespace korvint {
namespace {

using forms::Grid;
using forms::GridColumn;
using Organizations = std::vector<Organization>;

Organizations withGroupCode(Organizations rows, const QString& shifr) {
    std::erase_if(rows, [&](const Organization& row) { return row.shifr != shifr; });
    return rows;
}

Grid* receivedGrid(const QString& name, const Organizations& rows) {
    // The columns refer to the caller's vector, not to a copy, so it must live as long as the grid
    // is used. When its size changes, the grid needs a new setRowCount.
    auto* grid = new Grid(name, {forms::textColumn("№пр.", 8, [&](int row) { return rows[row].key.nopr.text(); }),
                                 forms::textColumn("Наименование на эл. носителе", GridColumn::stretch,
                                                   [&](int row) { return rows[row].npr; })});
    grid->setRowCount(rows.size());
    return grid;
}

Grid* localGrid(const QString& name, Organizations& rows) {
    auto* grid = new Grid(
        name, {forms::codeField<5>("эл.нос.", [&](int row) -> Code<5>& { return rows[row].noprpr; }),
               forms::textColumn("№пр.усл.", 12, [&](int row) { return rows[row].noysl; }),
               forms::textColumn("Наименование", GridColumn::stretch, [&](int row) { return rows[row].npr; })});
    grid->setRowCount(rows.size());
    return grid;
}

class sprkod1 : public forms::Dialog {
public:
    sprkod1(const Workstation& workstation, Organizations local, Organizations received)
        : Dialog({}), workstation_(workstation), fs5(std::move(local)), fs5dd(std::move(received)) {
        add(forms::plainLabel("Количество - " + rightAligned(std::ssize(fs5), 3) + ", на эл.носителе -" +
                              rightAligned(std::ssize(fs5dd), 3)));
        auto* pages = add(new QTabWidget);
        pages->addTab(localPage(), "Справочник по предприятию");
        pages->addTab(receivedGrid("Справочник с эл. носителя", fs5dd), "Справочник с эл. носителя");
        addButton("Выбрать(все с непробельной 1 графой)", [this] { choose(); });
        addButton("Выход", [this] { done(Rejected); });
        local_->setFocus();
        prefer(860, 600);
    }

    std::optional<Organizations> ask() {
        run();
        // fs5 carries the user's edits. A rejected dialog drops them, and nothing has been
        // committed then.
        return result() == Accepted ? std::optional(fs5) : std::nullopt;
    }

private:
    QWidget* localPage() {
        local_ = localGrid("Справочник по предприятию", fs5);
        counterparts_ = receivedGrid("Организации с этим номером на эл. носителе", fs5d);
        local_->onMove = [this] { showCounterparts(); };
        // A changed number marks the group for the commit in choose() and may name other received
        // rows, so the lower grid is filtered again.
        local_->onChange = [this] {
            prsave1 = false;
            showCounterparts();
        };
        showCounterparts();

        auto* page = new QWidget;
        auto* rows = new QVBoxLayout(page);
        rows->addWidget(local_, 3);
        rows->addWidget(counterparts_, 1);
        return page;
    }

    void showCounterparts() {
        const int current = local_->currentRow();
        // Starts from the whole received group each time, because the previous filter has removed
        // rows. With number 7 in the current local row and received numbers 3 and 7, only 7 stays;
        // with no current row the grid empties.
        fs5d = fs5dd;
        std::erase_if(fs5d,
                      [&](const Organization& row) { return current < 0 || row.key.nopr != fs5[current].noprpr; });
        counterparts_->setRowCount(fs5d.size());
    }

    void choose() {
        // Without a change there is nothing to commit, yet the dialog still closes as a choice and
        // ask() returns the group.
        if (prsave1) {
            forms::inform("Нет изменений!");
        } else {
            workstation_.commit([this](PeriodChange& change) { storeCorrespondence(change, fs5); });
        }
        finish();
    }

    const Workstation& workstation_;
    Organizations fs5;    ///< the local group
    Organizations fs5dd;  ///< the received group
    Organizations fs5d;   ///< those of it that the current local row names
    bool prsave1 = true;  ///< no number was changed
    Grid* local_ = nullptr;
    Grid* counterparts_ = nullptr;
};

}  // namespace

std::optional<OrgKey> sprpr_vibv(const ReceivedSet& set, const QString& r_shifr, Variant variant) {
    const Organizations group = withGroupCode(set.organizations, r_shifr);
    // Names the rows now listed, the whole set or `group`, so that a row number finds the right
    // key in onActivate. It only views them; both sources outlive the dialog's run.
    std::span<const Organization> fs5 = set.organizations;
    forms::ListDialog dialog("Справочник организаций(с электронного носителя)", listLines(fs5));
    const auto showFromTop = [&](std::span<const Organization> rows) {
        fs5 = rows;
        dialog.setLines(listLines(fs5));
        dialog.list().setCurrentRow(0);
        dialog.list().setFocus();
    };
    const auto count = [&] {
        forms::inform("С текущим шифром предприятий -  " + rightAligned(std::ssize(group), 2));
        // Shows the same rows again, which brings selection and focus back to the top of the list
        // after the message.
        showFromTop(fs5);
    };

    OrgKey picked;
    dialog.list().onActivate = [&] {
        if (dialog.currentRow() >= 0) picked = fs5[dialog.currentRow()].key;
        dialog.finish();
    };
    // onActivate has to be assigned before this line, since the button is given the same handler.
    dialog.addButton("Выбрать", dialog.list().onActivate);
    if (variant == Variant::Ministry) {
        const auto filter = [&] { showFromTop(group); };
        dialog.addButton("Кол-во", count, "Количество предприятий с текущим шифром");
        dialog.addButton("Фильтр ", filter, "Показать преприятия только с текущим шифром");
    }
    dialog.addButton("Выход", [&] { dialog.finish(); });
    dialog.run();
    // The key stays blank when the dialog is left without a pick, and that becomes nothing.
    return picked.isBlank() ? std::nullopt : std::optional(picked);
}

std::optional<Organizations> sprpr_vibv1(const Workstation& workstation, const ReceivedSet& set,
                                         const ReportHeader& chosen) {
    Organizations local = localGroup(workstation.read(), chosen);
    return sprkod1(workstation, std::move(local), withGroupCode(set.organizations, chosen.r_shifr)).ask();
}

}  // namespace korvint
