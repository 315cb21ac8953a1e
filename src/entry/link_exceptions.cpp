/*
 * Applies the special cases of individual link rules to a mismatch already found. A table ties
 * rule numbers of a document to a test that drops the mismatch and to the figures cleared if it
 * stays. Mismatches of rules outside the table pass through unchanged.
 */
#include "entry/link_exceptions.h"

namespace korvint {
namespace {

struct Case {
    std::int64_t left;  ///< in thousandths
    std::int64_t right;
    const Organization& organization;
    bool atMinistry;

    bool isConsolidated() const { return organization.npr.contains("СВОД", Qt::CaseInsensitive); }
    bool hasZeroSum() const { return left == 0 || right == 0; }
    // A zero on either side is not an opposite sign: -5 against 0 gives false.
    bool hasOppositeSigns() const { return !hasZeroSum() && (left < 0) != (right < 0); }
};

enum class Zeroed { Nothing, Deviation, RightSumAndDeviation };

struct Exception {
    Code<1> kdok;
    std::vector<int> links;
    Zeroed zeroed;
    bool (*drops)(const Case&);
};

const std::vector<Exception>& exceptions() {
    using enum Zeroed;
    static const std::vector<Exception> all = {
        {"2", {29, 30, 35, 36, 127, 128, 129, 130}, RightSumAndDeviation, [](const Case& c) { return c.left != 0; }},
        {"2",
         {131, 132},
         RightSumAndDeviation,
         [](const Case& c) { return c.left < 2 * Decimal::one || c.isConsolidated(); }},
        {"2", {138, 139}, Nothing, [](const Case& c) { return !c.hasZeroSum(); }},
        {"2", {144, 145}, Deviation, [](const Case& c) { return !c.hasOppositeSigns() || c.isConsolidated(); }},
        {"2",
         {124, 125},
         RightSumAndDeviation,
         [](const Case& c) { return c.left != 0 || (c.atMinistry && c.organization.kfos != "30"); }},
        {"3", {220}, Nothing, [](const Case& c) { return !c.atMinistry || c.hasZeroSum() || c.isConsolidated(); }},
        {"7", {50, 51, 52, 53}, Nothing, [](const Case& c) { return c.left != 0; }},
        {"0", {900}, Nothing, [](const Case& c) { return c.atMinistry && c.organization.key.isMember(); }},
    };
    return all;
}

}  // namespace

std::optional<Mismatch> afterExceptions(Mismatch mismatch, const Organization& organization, Variant variant) {
    const auto exception = std::ranges::find_if(exceptions(), [&](const Exception& candidate) {
        return candidate.kdok == mismatch.kdok && std::ranges::count(candidate.links, mismatch.kod) > 0;
    });
    if (exception == exceptions().end()) return mismatch;
    // The test needs the original sums, so it runs before any figure is cleared. For link 29 of
    // document "2", 0 against 5 is kept, but its right sum and deviation are then set to zero; the
    // left sum is never changed.
    if (exception->drops(
            {mismatch.suml.thousandths, mismatch.sumr.thousandths, organization, variant == Variant::Ministry})) {
        return std::nullopt;
    }
    if (exception->zeroed != Zeroed::Nothing) mismatch.otkl = {};
    if (exception->zeroed == Zeroed::RightSumAndDeviation) mismatch.sumr = {};
    return mismatch;
}

}  // namespace korvint
