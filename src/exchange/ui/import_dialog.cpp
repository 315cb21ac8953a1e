/*
 * Imports a received report set into the workstation by routes that share one dialog. A route
 * reads the set from the folder u0d, lets the user match organizations, and stores the result
 * through commitImport, which alone adds to log_. The archive routes run inside withArchive, which
 * clears the folder, unpacks, reads the set, hands it to a callback and erases the files again.
 * Differences and publication follow only after that cleanup.
 */
#include "exchange/ui/import_dialog.h"

#include "directories/ui/organization_choosers.h"
#include "exchange/import.h"
#include "exchange/set_files.h"
#include "exchange/ui/archive_prompt.h"
#include "exchange/ui/difference_list.h"
#include "exchange/ui/exchange_dialog.h"
#include "exchange/ui/folder_prompt.h"
#include "exchange/ui/publication.h"
#include "exchange/ui/set_pickers.h"
#include "exchange/ui/zip_archive.h"
#include "platform/files/paths.h"
#include "platform/forms/guard.h"
#include "platform/forms/messages.h"
#include "shell/ui/service.h"

namespace korvint {
namespace {

constexpr auto entered = "Информация введена";
constexpr auto notEntered = "Информация не  введена";

bool nothingPicked() {
    forms::inform("Не выбрано предприятие");
    return false;
}

class vnasdi : public ExchangeDialog {
public:
    explicit vnasdi(Workstation& workstation);

private:
    void addImportRoute(const QString& caption, void (vnasdi::*route)());

    void fromFolder();
    void fromMail();
    void byCorrespondence();

    /// Has the archive found, unpacked and looked at, hands its set to `use`, and clears its files away.
    /// False when the route ends here.
    bool withArchive(const std::function<void(const ReceivedSet&)>& use);
    ReceivedSet readSet() const;

    // The direct import and the import by correspondence; each returns whether it replaced a report.
    bool cmdclose(const ReceivedSet& set, const ReportHeader& local);
    bool cmdclose1(const ReceivedSet& set);
    /// The direct import for further organizations; `imported` is the outcome of the one before.
    void vnasdis(const ReceivedSet& set, bool imported);
    bool commitImport(const std::function<ImportLog(PeriodChange&)>& operation);

    void offerPublication();
    const QString& u0d() const { return workstation_.folders.u0d; }

    Workstation& workstation_;
    const ReportHeader chosen_;  ///< every route starts with this one, whatever the later choosers leave behind
    ulpaks zipp;
    ImportLog log_;  ///< of the route that is running
    QLabel* member_;
    QLabel* published_;
};

vnasdi::vnasdi(Workstation& workstation)
    : ExchangeDialog("Ввод информации"),
      workstation_(workstation),
      chosen_(workstation.header),
      zipp(workstation.files) {
    addLine(chosen_.r_npr);
    member_ = addLine();
    addImportRoute("Ввод с диска", &vnasdi::fromFolder);
    addImportRoute("Ввод с  электронной почты(zip не распакован)", &vnasdi::fromMail);
    if (workstation.isMinistry()) {
        addImportRoute("Ввод с  эл/почты(zip не распакован) по соответствию", &vnasdi::byCorrespondence);
    }
    addStatusLine();
    published_ = addLine();
    addButton("Выход", [this] {
        forms::guarded([this] { ydvoen(workstation_, DuplicateCheck::Silent); });  // a damaged table must not hold us
        finish();
    });
}

void vnasdi::addImportRoute(const QString& caption, void (vnasdi::*route)()) {
    addRoute(caption, [this, route] {
        // log_ gathers over all commits of one route, so it and the labels are emptied before the
        // route starts; otherwise the difference list would mix in an earlier route.
        log_.clear();
        showStatus({});
        member_->clear();
        published_->clear();
        (this->*route)();
    });
}

void vnasdi::fromFolder() {
    // A cancelled prompt leaves u0d at this value; an accepted answer overwrites it, and readSet
    // then reads from there.
    workstation_.folders.u0d = workstation_.folders.ud;
    if (!askExchangeFolder(workstation_, ExchangeFolder::Disk)) return;
    ReceivedSet set;
    if (!forms::guarded([&] { set = readSet(); })) return showStatus(notEntered);
    const bool imported = cmdclose(set, chosen_);
    if (workstation_.isMinistry()) vnasdis(set, imported);
}

void vnasdi::fromMail() {
    const bool goesOn = withArchive([this](const ReceivedSet& set) {
        const bool imported = cmdclose(set, chosen_);
        if (workstation_.isMinistry() && fileExists(joinPath(u0d(), groupSummaryDocument))) vnasdis(set, imported);
    });
    // True means that a set was read and handed on, not that anything was stored; log_ is empty
    // when nothing was.
    if (!goesOn) return;
    showDifferences(workstation_, log_, DifferenceColumns::Lines);
    if (workstation_.isMinistry()) offerPublication();
}

void vnasdi::byCorrespondence() {
    bool imported = false;
    // withArchive reports only whether a set was read, so the outcome of the import is carried out
    // through the captured flag.
    withArchive([&](const ReceivedSet& set) { imported = cmdclose1(set); });
    if (!imported) return;
    const bool deviates = headDiffersFromMembers(workstation_.read(), chosen_.key.nopr);
    if (deviates) forms::inform("ОТКЛОНЕНИЯ СВОДА!!!!");
    showDifferences(workstation_, log_, DifferenceColumns::LinesAndAmounts);
    offerPublication();
}

bool vnasdi::withArchive(const std::function<void(const ReceivedSet&)>& use) {
    const std::optional archive = askForArchive(workstation_, chosen_.r_shifr);
    if (!archive) return false;
    QStringList unpacked = setFiles();
    eraseFiles(u0d(), unpacked, workstation_.files);  // no table of an earlier set may stand in for a missing one

    std::optional<ReceivedSet> set;
    // Unpacking, the question and the reading share one guard: a failure in them leaves `set`
    // empty, just as a refusal by the user does.
    forms::guarded([&] {
        zipp.unzip(*archive, u0d());
        if (forms::ask("Посмотрите файлы! Продолжить?")) {
            set = readSet();
        } else {
            // After a refusal the appendix table and its document are taken off the list, so the
            // last eraseFiles leaves these two in the folder.
            unpacked.removeOne(fileName(tableOf(Form::Appendix)));
            unpacked.removeOne(formDocument(Form::Appendix));
        }
    });
    if (!set) showStatus(notEntered);
    // Guarded separately, so that a failure in the callback still reaches the erasing below.
    if (set) forms::guarded([&] { use(*set); });
    forms::guarded([&] { eraseFiles(u0d(), unpacked, workstation_.files); });
    return set.has_value();
}

ReceivedSet vnasdi::readSet() const {
    const CurrentPeriod& current = workstation_.current;
    ReceivedSet set = readReceivedSet(u0d(), current.period, current.formSet, workstation_.files);
    if (set.lacksAppendix) forms::inform("В полученных данных нет формы 5. Имеющаяся форма 5 останется без изменений.");
    return set;
}

bool vnasdi::cmdclose(const ReceivedSet& set, const ReportHeader& local) {
    const std::optional picked = sprpr_vibv(set, local.r_shifr, workstation_.r_var);
    if (!picked) return nothingPicked();
    // Names the member being imported. For an organization that is not a member the line is
    // emptied, so no name stays from an earlier pass of the loop in vnasdis.
    member_->setText(local.key.isMember() ? local.r_npr : QString());
    return commitImport([&](PeriodChange& change) { return importDirectly(change, set, *picked, local); });
}

bool vnasdi::cmdclose1(const ReceivedSet& set) {
    const std::optional fs5 = sprpr_vibv1(workstation_, set, chosen_);
    const auto hasCounterpart = [&](const Organization& row) { return set.holds(row.noprpr); };
    // One row whose number the set holds is enough. With none the import is not begun, though
    // numbers changed in the picker are already committed by then.
    if (!fs5 || std::ranges::none_of(*fs5, hasCounterpart)) return nothingPicked();
    return commitImport(
        [&](PeriodChange& change) { return importByCorrespondence(change, set, *fs5, chosen_.r_prvh); });
}

void vnasdi::vnasdis(const ReceivedSet& set, bool imported) {
    while (forms::ask("Продолжить ввод входящих?")) {
        // When no organization is chosen the previous outcome stands: after a success the question
        // comes again, after a failure the loop ends. A new choice replaces the outcome, so a
        // failed first import can still be followed by others.
        if (sprpr_vib(workstation_)) imported = cmdclose(set, workstation_.header);
        if (!imported) return;
    }
}

bool vnasdi::commitImport(const std::function<ImportLog(PeriodChange&)>& operation) {
    // Filled inside the commit and merged only when that succeeded, so log_ does not list changes
    // that were not stored.
    ImportLog log;
    const auto commit = [&] { workstation_.commit([&](PeriodChange& change) { log = operation(change); }); };
    const bool isStored = forms::guarded([&] { whileBusy(commit); });
    showStatus(isStored ? entered : notEntered);
    if (isStored) log_.merge(log);
    return isStored;
}

void vnasdi::offerPublication() {
    // vikladprnew clears r_npr in the workstation header; chosen_ is a copy and keeps the name.
    if (forms::ask("Выкладывать данные?") && vikladprnew(workstation_)) published_->setText("Информация выложена");
}

}  // namespace

void sbros(Workstation& workstation) {
    if (!sprpr_vib(workstation)) return forms::inform("Не выбрана организация");
    vnasdi(workstation).run();
}

}  // namespace korvint
