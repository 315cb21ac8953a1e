/*
 * Lets the user unpack an archive in the exchange folder, look at its documents and print stored
 * data to set beside them. One button goes through the documents one at a time and then clears the
 * folder itself; another opens them all at once and leaves the unpacked files until the close
 * button clears them. The enabled state of the buttons keeps this order: once all documents are
 * open, closing and printing stay available while viewing, opening and leaving are off.
 */
#include "exchange/ui/archive_viewer.h"

#include <QEventLoop>
#include <QScopeGuard>

#include "exchange/set_files.h"
#include "exchange/stored_data.h"
#include "exchange/ui/folder_prompt.h"
#include "exchange/ui/zip_archive.h"
#include "model/ui/show_file.h"
#include "model/ui/show_report.h"
#include "platform/files/paths.h"
#include "platform/forms/dialog.h"
#include "platform/forms/fields.h"
#include "platform/forms/messages.h"

namespace korvint {
namespace {

void printLines(const Workstation& workstation, const QString& layout, const QString& r_nspr,
                const std::vector<StoredLine>& lines) {
    print::Report report{.fields = {"fform", "nopr", "noprv", "noysl", "npr", "kstr", "sum1", "sum2", "sum3", "sum4",
                                    "sum5", "sum6", "sum7", "sum8", "sum9", "sum0", "suma", "sumb"},
                         .variables = {{"r_nspr", r_nspr}}};
    for (const auto& [form, row, noysl, npr] : lines) {
        // Order matters: these six values and then the amounts fill `fields` from the left, so the
        // first amount goes to sum1 and the tenth to sum0.
        print::Row values = {formLabel(form).toUpper(), row.key.nopr, row.key.noprv, noysl, npr, row.kstr};
        values.insert(values.end(), row.amounts.begin(), row.amounts.end());
        report.rows.push_back(std::move(values));
    }
    showReport(workstation, layout, std::move(report));
}

void printStoredData(const Workstation& workstation) {
    const Code<5> nopr = workstation.header.key.nopr;
    // All three sets are read before the first is printed, so a failed read shows no report at
    // all.
    const std::vector lines = storedForms(workstation.read(), nopr);
    const std::vector fund = storedStatements(workstation.read(), Form::InnovationFund, nopr);
    const std::vector balanceChange = storedStatements(workstation.read(), Form::BalanceChange, nopr);
    printLines(workstation, "rstr4vf", "Данные", lines);
    printLines(workstation, "rstr12vf", "Инновационный фонд", fund);
    printLines(workstation, "rstr12vf", "Валюта баланса", balanceChange);
}

class Viewer : public forms::Dialog {
public:
    explicit Viewer(Workstation& workstation)
        : Dialog("Просмотр документов электронной почты"), workstation_(workstation), zipp(workstation.files) {
        setWindowFlag(Qt::WindowMaximizeButtonHint);
        QLabel* name = add(forms::plainLabel(workstation.header.r_npr));
        name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        name->setWordWrap(true);
        name->setMargin(16);
        view_ = addButton("Просмотр", [this] { viewInTurn(); });
        open_ = addButton("Открыть документы", [this] { openAll(); });
        close_ = addButton("Закрыть документы", [this] { closeAll(); });
        print_ = addButton("Открыть данные(.dbf)", [this] { printStoredData(workstation_); });
        leave_ = addButton("Выход", [this] { finish(); });
        // From this state closeAll is what turns the button on.
        view_->setEnabled(false);
    }

private:
    enum class Pause { AfterEach, None };

    static void enable(std::initializer_list<QPushButton*> buttons, bool enabled) {
        for (QPushButton* button : buttons) button->setEnabled(enabled);
    }

    void viewInTurn() {
        enable({view_, open_, close_, print_, leave_}, false);
        // Runs on each way out, so a cancelled folder prompt or an exception does not leave the
        // window with its buttons off.
        const QScopeGuard restore([this] { enable({view_, open_, close_, print_, leave_}, true); });
        if (!unpack()) return;
        openDocuments(Pause::AfterEach);
        clearFolder();
    }

    void openAll() {
        // Unpacks first, so a cancelled prompt or a missing archive leaves the buttons as they
        // were. The exit button then stays off until closeAll, which clears what was unpacked.
        if (!unpack()) return;
        enable({view_, open_, leave_}, false);
        openDocuments(Pause::None);
    }

    void closeAll() {
        forms::inform("До нажатия на кнопку OK закройте все документы Word-а!");
        enable({view_, open_, leave_}, true);  // first, so that a folder that cannot be cleared does not hold the user
        clearFolder();
    }

    bool unpack() {
        const QString name = archiveName(workstation_.current.period, workstation_.header.r_shifr);
        if (!askExchangeFolder(workstation_, ExchangeFolder::Mail, "Введите путь и нажмите \"Ввод\"")) return false;
        // The path is formed only after the prompt, as it depends on `ue`. The archive is unpacked
        // into the folder where it lies.
        if (fileExists(pathOf(name))) return zipp.unzip(pathOf(name), ue());
        forms::inform("Не найден Zip-файл");
        return false;
    }

    void openDocuments(Pause pause) const {
        // The group summary document marks a group's archive. Its summaries come first, and a "no"
        // to the question ends the viewing before the form documents and the innovation fund.
        const bool isGroup = fileExists(pathOf(groupSummaryDocument));
        if (isGroup) {
            openEach({groupSummaryDocument, balanceChangeDocument, fundSummaryDocument}, pause);
            if (!forms::ask("Смотреть сводный?")) return;
        }
        openEach({formDocument(Form::Balance), formDocument(Form::ProfitLoss), formDocument(Form::Equity)}, pause);
        // For a group this document has already been offered above.
        if (!isGroup) openEach({balanceChangeDocument}, pause);
        openEach({innovationFundDocument}, pause);
    }

    /// The user gets a copy, so the received file is neither changed nor held.
    void openEach(const QStringList& names, Pause pause) const {
        for (const QString& name : names) {
            if (!fileExists(pathOf(name))) continue;
            showFile(workstation_, name, readFile(pathOf(name)));
            if (pause == Pause::AfterEach) forms::inform("Ok");
        }
    }

    void clearFolder() const {
        if (ue().isEmpty() || !folderExists(ue())) return;
        // The names erased next include table files, so the program's own folder must not get that
        // far. The archive is not among those names and stays.
        refuseOwnFolder(workstation_.paths, ue());
        eraseFiles(ue(), setFiles(), workstation_.files);
    }

    const QString& ue() const { return workstation_.folders.ue; }
    QString pathOf(const QString& name) const { return joinPath(ue(), name); }

    Workstation& workstation_;
    ulpaks zipp;
    QPushButton *view_, *open_, *close_, *print_, *leave_;
};

}  // namespace

void vnasmotr(Workstation& workstation) {
    Viewer viewer(workstation);
    // A separate loop makes the call wait without making the window modal, as QDialog::exec would.
    QEventLoop loop;
    QObject::connect(&viewer, &QDialog::finished, &loop, &QEventLoop::quit);
    viewer.show();
    loop.exec();
}

}  // namespace korvint
