/*
 * Builds an installation in a temporary folder with a workstation on it, and lets tests add rows
 * and read them back. The constructors all end in the private one, which makes the files, then
 * sets paths and settings, and last chooses a period. Additions go through the workstation's
 * commit and lookups through its read.
 */
#include "support/test_installation.h"

#include "platform/files/paths.h"
#include "setup/sample.h"
#include "shell/installation_settings.h"
#include "shell/password.h"
#include "shell/settings_file.h"

namespace korvint {
namespace {

NewInstallation samplePlan(Variant variant) {
    NewInstallation plan{.variant = variant};
    planSample(plan, TestInstallation::today);
    return plan;
}

}  // namespace

Organization organization(OrgKey key, const QString& npr) {
    Organization row{.key = key, .npr = npr, .nprf = npr, .probed = 1, .prvh = true, .prvv = true};
    row.noysl = key.nopr.text() + '.' + key.noprv.text().trimmed();
    row.shifr = key.nopr.text();
    row.oldg = row.olda = row.oldp = key;
    return row;
}

TestInstallation::TestInstallation(Variant variant, const std::vector<Period>& periods)
    : TestInstallation(NewInstallation{.variant = variant, .periods = periods}) {}

TestInstallation::TestInstallation(Sample, Variant variant) : TestInstallation(samplePlan(variant)) {}

TestInstallation::TestInstallation(NewInstallation plan) : workstation{files, [] { return today; }} {
    // The folder is the last member, so root() works here in the body but not yet in the member
    // initializers.
    plan.root = root();
    plan.passwordHashes = hashPassword(password, 1);
    makeInstallation(plan, files);

    workstation.openDocument = [this](const QString& path) {
        opened << path;
        return true;
    };
    // The paths come first, since both reads below start from them.
    workstation.paths = {joinPath(root(), "korv"), withClosingSeparator(root())};
    applyPuti(workstation, readPuti(workstation.paths.start, files));
    workstation.settings = readSettings(workstation.paths, plan.variant);
    // The plan must name at least one period.
    choose(plan.periods.back());
}

void TestInstallation::choose(Period period) {
    const std::vector list = workstation.read().periodList();
    const auto row = std::ranges::find(list, period, &PeriodRow::period);
    // An unknown period fails the test and returns, leaving the former one current.
    ASSERT_NE(row, list.end());
    workstation.current = describePeriod(*row, list.back().period, today);
    workstation.current.formSet = formSetOf(workstation.read());
}

void TestInstallation::add(const std::vector<Organization>& rows) {
    std::vector stamped = rows;
    for (Organization& row : stamped) row.stamp = workstation.current.period.stamp();
    // The explicit argument picks the template; a plain call would choose this overload again and
    // recurse without end.
    add<Organization>(stamped);
}

void TestInstallation::add(Form form, OrgKey key, const Figures& figures) {
    workstation.commit([&](PeriodChange& change) {
        change.edit(form, [&](ReportTable& table) {
            for (const auto& [kstr, amounts] : figures) {
                ReportRow row{change.period().stamp(), {}, key, kstr};
                // The copy checks no bounds, so a line must not have more amounts than a row
                // holds.
                std::ranges::copy(amounts, row.amounts.begin());
                table.append(row);
            }
        });
    });
}

Figures TestInstallation::stored(Form form, OrgKey key) const {
    Figures figures;
    for (const ReportRow& row : workstation.read().report(form).rows(key)) {
        // Amounts 5, 0, 3, 0, 0 come back as 5, 0, 3; a line of zeros stays, with an empty list.
        std::vector<Amount> amounts(row.amounts.begin(), row.amounts.end());
        while (!amounts.empty() && amounts.back() == 0) amounts.pop_back();
        figures.emplace_back(row.kstr, amounts);
    }
    return figures;
}

QString TestInstallation::newFolder(const QString& name) const {
    QDir(root()).mkpath(name);
    return withClosingSeparator(joinPath(root(), name));
}

}  // namespace korvint
