#pragma once

#include <QTemporaryDir>

#include "model/workstation.h"
#include "setup/installation.h"
#include "support/test_files.h"
#include "support/testing.h"

namespace korvint {

/// An organization that is listed for entry and submits statements, with the same key in the earlier periods.
Organization organization(OrgKey key, const QString& npr);

/// Lines with their amounts in stored order; reading leaves out the zeros at the end.
using Figures = std::vector<std::pair<LineCode, std::vector<Amount>>>;

/// A real installation in a temporary folder, with a workstation that stands in its newest period.
class TestInstallation {
public:
    static constexpr auto password = "ok";
    static inline const QDate today{2024, 8, 5};

    /// The starter tables of these periods, without organizations.
    explicit TestInstallation(Variant variant = Variant::Ministry, const std::vector<Period>& periods = {{2024, 2}});
    /// The sample that `korvint-setup sample` makes.
    struct Sample {};
    TestInstallation(Sample, Variant variant);

    /// Makes the period current; everything below acts on the current period.
    void choose(Period period);

    template <class Row>
    void add(const std::vector<Row>& rows, TableId id = Row::table) {
        workstation.commit(
            [&](PeriodChange& change) { change.edit(id, [&](dbf::Table& table) { dbf::appendRows(table, rows); }); });
    }
    void add(const std::vector<Organization>& rows);
    void add(Form form, OrgKey key, const Figures& figures);
    Figures stored(Form form, OrgKey key) const;

    QString root() const { return folder_.path(); }
    QString pathOf(TableId id) const { return workstation.read().pathOf(id); }
    /// A new folder outside the installation directory.
    QString newFolder(const QString& name) const;

    TestFiles files;
    /// What was handed to the desktop.
    QStringList opened;
    Workstation workstation;

private:
    explicit TestInstallation(NewInstallation plan);

    QTemporaryDir folder_;
};

}  // namespace korvint
