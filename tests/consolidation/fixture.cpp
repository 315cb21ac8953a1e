/*
 * Supplies the small world that the consolidation tests share, and the short scripts with which
 * their users answer choosers. The data goes through commits into the installation's current
 * period, so a test chooses the period first and adds directories to it afterwards. Other helpers
 * read it back as rows or turn deviations into comparable text.
 */
#include "fixture.h"

namespace korvint {

void addDirectories(TestInstallation& site) {
    std::vector rows = {organization(holding, "Холдинг"), organization(plant, "Завод"), organization(shop, "Магазин"),
                        organization(institute, "Институт")};
    // The institute gets code 01 and the holding with its members 02, which lets lists grouped by
    // these codes put the institute first although its key comes last.
    for (Organization& row : rows) row.kotr = row.kypr = row.key == institute ? Code<2>("01") : Code<2>("02");
    rows[0].prin = "s";
    rows[0].fio1 = "Иванов";
    site.add(rows);

    const Stamp stamp = site.workstation.current.period.stamp();
    const std::vector<Line> lines = {
        {stamp, "1 ", "001", "   ", "АКТИВЫ"},    {stamp, "1 ", "003", "110", "Здания"},
        {stamp, "3 ", "002", "300", "Баланс"},    {stamp, "1 ", "004", "111", "      продолжение"},
        {stamp, "40", "001", "010", "Выручка"},   {stamp, "41", "002", "110", "Налоги"},
        {stamp, "44", "001", "200", "Остаток"},   {stamp, "45", "001", "020", "Поступило"},
        {stamp, "52", "001", "510", "Резервы"},   {stamp, "81", "001", "02 ", "Старый рост"},
        {stamp, "81", "002", "02 ", "  Прирост"}, {stamp, "81", "003", "13 ", "Лишняя"},
    };
    site.workstation.commit([&](PeriodChange& change) { change.create(lines); });
}

std::vector<Organization> chosen(const TestInstallation& site, const std::vector<OrgKey>& keys) {
    std::vector rows = site.workstation.read().organizations();
    // The result keeps the directory's order whatever the order of the keys, and a key without a
    // row is silently left out.
    std::erase_if(rows, [&](const Organization& row) { return std::ranges::count(keys, row.key) == 0; });
    return rows;
}

void changeOrganization(TestInstallation& site, OrgKey key, const std::function<void(Organization&)>& change) {
    site.workstation.commit([&](PeriodChange& period) {
        period.edit(Organization::table, [&](dbf::Table& table) {
            // Every row passes through this callback, and those with another key go back
            // unchanged. An unknown key therefore changes nothing and raises no failure here.
            dbf::updateRows<Organization>(table, [&](Organization& row) {
                if (row.key == key) change(row);
            });
        });
    });
}

QString shown(const SelectionRow& row) {
    QStringList sums;
    // Zeros within the list keep their places and those at the end go: {0, 8, 0} gives "0 8", and
    // all zeros give nothing after the colon.
    for (const Amount sum : row.sums) sums << QString::number(sum);
    while (sums.endsWith("0")) sums.removeLast();
    return QString("%1 %2 %3: %4").arg(row.organization.noysl, row.line.label(), row.line.nstr, sums.join(' '));
}

// An empty list presses the button with nothing marked, which the tests use to provoke refusals.
// Marking a row that is already marked takes the mark off.
User& pick(User& user, const QStringList& rows) {
    for (const QString& row : rows) user.marks(row);
    return user.presses("Выбрать");
}

User& pickOrganizations(User& user, const QStringList& names) {
    pick(user.reads("Выберите организации для печати данных"), names);
    // The expected count is the number of names, so each name has to match one row and none may be
    // given twice.
    return user.reads(QString("Выбрано    %1 организаций").arg(names.size()));
}

}  // namespace korvint
