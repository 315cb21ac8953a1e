#pragma once

#include <functional>

#include "model/current_period.h"
#include "model/report_header.h"

namespace korvint {

struct Paths {
    QString start;  ///< the directory that the program was started in: it holds `puti` and the work files
    QString u00;    ///< the data root

    QString installation() const;
    QString us() const;  ///< data directory
    QString uk() const;  ///< programs directory, with the workstation key file
    QString ur() const;  ///< report layouts
    QString uw() const;  ///< Word and Excel templates
};

/// The folders of the exchange, each with its closing separator.
struct ExchangeFolders {
    QString ud;   ///< of the exchange set on disk
    QString ue;   ///< of the e-mail package
    QString u0z;  ///< the additions folder of the publication
    QString u0d;  ///< the one that was used last
};

/// What the settings file says.
struct Settings {
    bool fullMenu = false;
    QString supportPhone;
    QString repairFolder;      ///< of "Исправление сбойных файлов в SV"
    QString passwordHashes;    ///< of this installation's variant
    ReportHeader ministry;     ///< the ministry header
    QString ministryFormCode;  ///< the management body's code on the ministry's own form, in place of `r_koypr`
};

/// Everything that outlives a dialog. Dialogs get it by reference; a rule gets only the part that it reads.
struct Workstation {
    // What a test may replace.
    FileSystem& files;
    std::function<QDate()> today;
    /// Hands a file to the desktop's default program; false when none could be started.
    std::function<bool(const QString& path)> openDocument;

    Paths paths;
    Variant r_var = Variant::Ministry;
    Settings settings;
    ExchangeFolders folders;
    CurrentPeriod current;
    ReportHeader header;  ///< of the organization chosen last
    OrgKey lastChosen;    ///< `rd_nopr` and `rd_noprv`: where the next list of organizations opens
    QString _filter;      ///< the last search text

    bool isMinistry() const { return r_var == Variant::Ministry; }
    DataDirectory data() const { return {paths.us(), r_var, files}; }
    /// The current period (`u0`); the earlier ones are reached through `of`.
    PeriodTables read() const { return {data(), current.period}; }
    /// Runs `operation(PeriodChange&)` on the current period as one commit. The operation shows nothing.
    void commit(const std::function<void(PeriodChange&)>& operation) const;
};

}  // namespace korvint
