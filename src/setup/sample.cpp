/*
 * Plans an installation filled with invented organizations. planSample lists the periods and
 * leaves a fill function in the plan; for each period that function reads the organizations, has
 * SampleBooks compute their forms, adds members into their holdings, spoils a few figures if the
 * period is the newest, and stores the lines that the period's forms know. A ministry also gets
 * its own form, where the edition has one, and its signatories.
 */
#include "setup/sample.h"

#include <set>

#include "setup/sample_older_forms.h"
#include "setup/share.h"

namespace korvint {
namespace {

constexpr Code<5> enterpriseHolding = "70101";
constexpr OrgKey ministryTotal{"70900"};
constexpr auto ministryHead = "В.Н. Ковальчук";
constexpr auto ministryAccountant = "Т.С. Лисовская";

struct SampleOrganization {
    Organization row;
    // Scales the books. With 0 an organization has none of its own, and a holding then gets its
    // sheet from its members alone.
    Amount size;
};

/// A slip of the pen in the newest period, for the link check to find.
struct Slip {
    OrgKey key;
    Form form;
    LineCode kstr;
    int place;
    Amount by;
};

constexpr std::array<Slip, 4> slips = {{
    {{"70101", " 3"}, Form::Balance, "250", sumk, 90},
    {{"70104"}, Form::Balance, "290", sumn, -18},
    {{"70203"}, Form::ProfitLoss, "010", 1, 100},
    {{"70302"}, Form::CashFlow, "130", 0, 27},
}};

QString person(int number) {
    const QStringList surnames = {"Адамчик",  "Боровик", "Василевич", "Гринкевич", "Дубовик",  "Жукович", "Зенько",
                                  "Климович", "Лапко",   "Мороз",     "Новик",     "Петрович", "Савчук"};
    const QString initials = "АВГДЕИЛМНОСТ";
    // The divisors 12, 11 and 13 have no common factor, so the names repeat only after 1716
    // numbers. Number 1 takes initials 1 and 5 and surname 3, counted from 0.
    return QString("%1.%2. %3").arg(initials[number % 12], initials[number * 5 % 11], surnames[number * 3 % 13]);
}

QString legalForm(Code<2> kfos) {
    if (kfos == "10") return "Унитарное предприятие";
    return kfos == "40" ? "Закрытое акционерное общество" : "Открытое акционерное общество";
}

// Needs kotr and kfos filled in, as organizationOf does, because the activity and the legal form
// come from them. The offsets 17 and 31 give the other posts different people. Number 1 gets the
// telephone 200-11-98 and house 8.
void addDetails(Organization& row, int number, const QString& town) {
    const QStringList activities = {"Управление группой организаций",
                                    "Производство машин и оборудования",
                                    "Производство приборов и электроники",
                                    "Металлургическое производство",
                                    "Научные исследования и разработки",
                                    "Оптовая торговля",
                                    "Прочие услуги"};
    row.id = number;
    row.fio1 = person(number);
    row.fiog = row.fio = person(number + 17);
    row.fioz = person(number + 31);
    row.tel = QString("200-%1-%2").arg(10 + number).arg(99 - number);
    row.kpr = QString::number(14'700'000 + number * 137);
    row.unn = QString::number(100'900'000 + number * 1'013);
    row.vdeyt = activities.value(row.kotr.text().toInt());
    row.kvdeyt = row.kotr.text() + "100";
    row.formm = legalForm(row.kfos);
    row.kformm = "11" + row.kfos.text();
    row.noypr = "Орбелл";
    row.koypr = "2500";
    row.adress = QString("г. %1, ул. Заводская, %2").arg(town).arg(number * 7 % 90 + 1);
}

Organization organizationOf(const QStringList& cells, Stamp stamp) {
    // A member number is padded to two characters, so 3 becomes " 3", the form in which the slips
    // name it. With 70101 in the first cell, shifr is then 101 and noysl 1.01.3.
    Organization row{.stamp = stamp, .key = {Code<5>(cells[0]), Code<2>(cells[1].rightJustified(2))}};
    row.prin = row.key == ministryTotal ? "s" : " ";
    row.npp = cells[1].toInt();
    row.shifr = cells[0].right(3);
    row.noysl = row.shifr.left(1) + '.' + row.shifr.mid(1) + '.' + cells[1];
    row.nprf = row.npr = cells[8];
    row.kotr = Code<2>(cells[2]);
    row.kypr = Code<2>(cells[3]);
    row.kfos = Code<2>(cells[4]);
    row.kobl = Code<2>(cells[5]);
    row.probed = cells[6].toInt();
    row.prvh = row.prvv = true;
    row.oldg = row.olda = row.oldp = row.key;
    return row;
}

std::vector<SampleOrganization> sampleOrganizations(const PeriodTables& tables) {
    std::vector<SampleOrganization> all;
    for (int number = 0; const QStringList& cells : sharedRows("sample/organizations.txt")) {
        Organization row = organizationOf(cells, tables.period().stamp());
        // The number grows for rows left out below as well, so an organization has the same
        // details in a ministry's sample and in an enterprise's.
        addDetails(row, ++number, cells[9]);
        if (tables.variant() == Variant::Ministry || row.key.nopr == enterpriseHolding) {
            all.push_back({row, cells[7].toLongLong()});
        }
    }
    return all;
}

/// Every organization's form, a holding's being the sum of its members'.
std::map<OrgKey, Sheet> sheetsOf(std::span<const SampleOrganization> organizations, Form form, Period period,
                                 int firstYear) {
    std::map<OrgKey, Sheet> sheets;
    for (const auto& [row, size] : organizations) {
        if (size == 0) continue;
        const SampleBooks books(row.key, size, firstYear);
        const bool isOlder = period.edition() != Edition::From2012;
        // A head with books of its own must stand before its members, or this assignment would
        // wipe out the sums gathered so far.
        sheets[row.key] = isOlder ? olderReport(books, form, period) : books.report(form, period);
        if (!row.key.isMember()) continue;
        // Members with 100 and 50 add 150 to the same line of their head. Inserting the head does
        // not disturb the sheet being walked, since std::map keeps its elements in place.
        for (const auto& [line, amounts] : sheets[row.key]) sheets[row.key.head()][line] += amounts;
    }
    return sheets;
}

void store(PeriodChange& change, Form form, const std::map<OrgKey, Sheet>& sheets) {
    const Stamp stamp = change.period().stamp();
    // The books use the lines of 2014, so those that the period's form does not have are dropped
    // here. A layout without sections is a statement, whose amounts sit under statementLine.
    std::set<LineCode> known;
    for (const Line& line : change.lines(form)) known.insert(line.kstr);
    if (layoutOf(form, change.edition()).sections.empty()) known.insert(statementLine);
    change.edit(form, [&](ReportTable& table) {
        for (const auto& [key, sheet] : sheets) {
            for (const auto& [line, amounts] : sheet) {
                if (known.contains(line) && !amounts.allZero()) table.append({stamp, {}, key, line, amounts});
            }
        }
    });
}

Sheet ministryForm6() {
    return {{"010", {{1840, 9420, 8975, 2285}}},
            {"011", {{0, 8630}}},
            {"012", {{0, 310}}},
            {"013", {{0, 480}}},
            {"020", {{120, 1552, 1520, 152}}},
            {"021", {{0, 1552}}},
            {"030", {{1960, 10972, 10495, 2437}}},
            {"110", {{940}}},
            {"120", {{329}}},
            {"130", {{64}}},
            {"140", {{187}}},
            {"200", {{1520}}}};
}

Sheet ministryOwnForm(Period period) {
    if (period.edition() == Edition::From2008) return ministryForm6();
    const Amount kv = period.kv;
    const Amounts received{{412 * kv, 388 * kv}};
    const Amounts used{{397 * kv, 380 * kv}};
    Sheet sheet = {{"100", {{152, 120}}}, {"200", received}, {"230", received},
                   {"300", used},         {"320", used},     {"321", used}};
    // The closing amount is the opening one plus received less used: 152 + 1648 - 1588 = 212 in
    // the first column after four quarters.
    sheet["400"] = sheet["100"];
    (sheet["400"] += received) -= used;
    return sheet;
}

void fillPeriod(PeriodChange& change, int firstYear, bool isNewest) {
    const std::vector organizations = sampleOrganizations(change);
    std::vector<Organization> rows;
    rows.reserve(organizations.size());
    for (const SampleOrganization& organization : organizations) rows.push_back(organization.row);
    change.create(rows);

    for (const Form form : formsAndStatements(change.edition())) {
        std::map sheets = sheetsOf(organizations, form, change.period(), firstYear);
        // Applied after the holdings were summed, so the member no longer agrees with its head. A
        // sample without the organization has no sheet for it and skips the slip.
        for (const Slip& slip : slips) {
            if (isNewest && slip.form == form && sheets.contains(slip.key))
                sheets[slip.key][slip.kstr][slip.place] += slip.by;
        }
        store(change, form, sheets);
    }
    if (change.variant() == Variant::Enterprise) return;

    if (change.edition() != Edition::Before2008) {
        store(change, Form::Ministry, {{ministryTotal, ministryOwnForm(change.period())}});
    }
    change.edit(FormSetRow::table, [](dbf::Table& table) {
        dbf::updateRows<FormSetRow>(table, [](FormSetRow& row) {
            if (row.npp == FormSetRow::head) row.naim = ministryHead;
            if (row.npp == FormSetRow::chiefAccountant) row.naim = ministryAccountant;
        });
    });
}

}  // namespace

void planSample(NewInstallation& plan, QDate today) {
    const Period running = Period::containing(today);
    const Period first{today.year() - 3, 4};
    plan.periods = {{2007, 4}, {2010, 4}};
    // For a day in May 2024 this adds the ten periods from 2021-4 to 2024-1; the running quarter
    // is left out.
    for (Period period = first; period < running; period = period.next()) plan.periods.push_back(period);
    plan.fill = [=](PeriodChange& change) {
        // The recent periods share one first year, 2019 for a day in 2024, so that their books
        // continue each other; 2007 and 2010 start two years before themselves. The newest period
        // is the one followed by the running quarter.
        fillPeriod(change, std::min(first, change.period()).god - 2, change.period().next() == running);
    };
    plan.settings.insert({
        {"support.phone", "200-00-00"},
        {"ministry.nopr", ministryTotal.nopr.text()},
        {"ministry.noypr", "Совет Министров"},
        {"ministry.koypr", "1000"},
        {"ministry.koypr.form", "2500"},
        {"ministry.unn", "100900000"},
        {"ministry.fio1", ministryHead},
        {"ministry.fio", ministryAccountant},
        {"ministry.adress", "г. Минск, ул. Центральная, 1"},
    });
}

}  // namespace korvint
