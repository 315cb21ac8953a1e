/*
 * Builds the installation that the benchmarks work on. For a period it creates the organizations,
 * then the report rows, then the link rules; rows and rules take their line codes from the
 * period's own line tables. All random choices come from one generator with a fixed seed, so equal
 * arguments give equal data.
 */
#include "generated_site.h"

#include <random>

#include "setup/installation.h"

namespace korvint {
namespace {

constexpr int ruleCount = 500;
constexpr int termsPerRule = 5;

/// In each ten: a head, its four members, and five organizations on their own.
constexpr int membersPerHead = 4;

// Numbers decide everything, without randomness. Number 23 is a member, so it gets kotr "06" (23 %
// 6 + 1), kypr "03" (23 / 10 % 4 + 1) and kobl "3" (23 % 7 + 1). A whole ten shares one kypr, so a
// head and its members agree in it.
std::vector<Organization> generatedOrganizations(Stamp stamp, int count) {
    std::vector<Organization> rows;
    for (int number = 0; number < count; ++number) {
        const bool isHead = number % 10 == 0;
        Organization row{.stamp = stamp, .key = generatedKey(number), .probed = isHead ? 0 : 1};
        row.noysl = row.key.nopr.text() + '.' + row.key.noprv.text().trimmed();
        row.nprf = row.npr = QString(isHead ? "Холдинг №%1 (свод.)" : "ОАО \"Завод №%1\"").arg(number);
        row.shifr = row.key.nopr.text();
        row.kotr = Code<2>(QString("0%1").arg(isHead ? 0 : number % 6 + 1));
        row.kypr = Code<2>(QString("0%1").arg(number / 10 % 4 + 1));
        row.kfos = isHead ? "00" : number % 2 ? "10" : "30";
        row.kobl = Code<2>(QString::number(number % 7 + 1));
        row.prvh = row.prvv = true;
        row.oldg = row.olda = row.oldp = row.key;
        rows.push_back(row);
    }
    return rows;
}

// Skips lines without a code. A form with no coded line yields statementLine alone, so the result
// is never empty and callers may index it.
std::vector<LineCode> codesOf(const PeriodTables& tables, Form form) {
    std::vector<LineCode> codes;
    for (const Line& line : tables.lines(form)) {
        if (!line.kstr.isBlank()) codes.push_back(line.kstr);
    }
    return codes.empty() ? std::vector{statementLine} : codes;
}

void addReports(PeriodChange& change, Form form, int organizations, std::mt19937& random) {
    const std::vector codes = codesOf(change, form);
    ReportRow row{change.period().stamp()};
    change.edit(form, [&](ReportTable& table) {
        for (int number = 0; number < organizations; ++number) {
            row.key = generatedKey(number);
            for (const LineCode code : codes) {
                // Drops about three lines in ten. A form with a single code keeps it, so every
                // organization has a row there.
                if (codes.size() > 1 && random() % 10 >= 7) continue;
                row.kstr = code;
                for (Amount& amount : row.amounts) amount = 1 + random() % 1'000'000;
                table.append(row);
            }
        }
    });
}

/// As in real reports, nearly every rule holds: a rule has the sign "=", which random sums hardly ever meet.
void addRules(PeriodChange& change, std::mt19937& random) {
    const Stamp stamp = change.period().stamp();
    std::vector<RuleHeader> headers;
    std::vector<RuleTerm> terms;
    for (int kod = 1; kod <= ruleCount; ++kod) {
        const int kform = kod % 4 + 1;
        const std::vector codes = codesOf(change, static_cast<Form>(kform));
        // Every fifth rule has a source: rule 5 has form 5 % 4 + 1 = 2 and gets "k", rule 20 has
        // form 1 and gets "g". Rules with a source have kdok 0, the others their form's number.
        const Code<1> source = kod % 5 != 0 ? " " : kform == 1 ? "g" : "k";
        const Code<1> kdok(QString::number(source.isBlank() ? kform : 0));
        // Five of the 500 rules get "#": 1, 101, 201, 301 and 401.
        headers.push_back({stamp, kdok, kod, QString("Увязка %1").arg(kod), kod % 100 == 1 ? "#" : "=", {}, source});
        for (int term = 0; term < termsPerRule; ++term) {
            terms.push_back({stamp, kdok, kod, kform, codes[random() % codes.size()], term % 2 + 1, Decimal::whole(1),
                             term == 0 ? 1 : 2, term == 0 ? Code<1>() : source});
        }
    }
    change.create(headers);
    change.create(terms);
}

}  // namespace

// Number 23 is member 3 of head 20, so its key is 10020 with member " 3"; 27 stands alone as 10027
// with a blank member. Keys keep five digits up to number 89'999.
OrgKey generatedKey(int number) {
    const int member = number % 10 <= membersPerHead ? number % 10 : 0;
    return {Code<5>(QString::number(10'000 + number - member)), member ? Code<2>(rightAligned(member, 2)) : Code<2>()};
}

void generateSite(const QString& root, int organizations, FileSystem& files) {
    std::mt19937 random(1);
    const auto fill = [&](PeriodChange& change) {
        change.create(generatedOrganizations(change.period().stamp(), organizations));
        for (const Form form : formsAndStatements(change.edition())) addReports(change, form, organizations, random);
        addRules(change, random);
    };
    makeInstallation({root, Variant::Ministry, {}, {}, {{2022, 4}, {2023, 2}, {2023, 4}, {2024, 2}}, fill}, files);
}

}  // namespace korvint
