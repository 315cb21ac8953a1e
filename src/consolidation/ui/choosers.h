#pragma once

#include "consolidation/line_data.h"
#include "model/workstation.h"

// What the lists ask for: organizations, forms, lines, periods and an amount.
namespace korvint {

/// Asks for the organization whose name and signatories a printout gets; they are then in the report header.
void askForGroup(Workstation& workstation);

/// Asks for the organizations of a list (`fx5`) and says how many were chosen, or that none was.
std::vector<Organization> askForListed(Workstation& workstation);

/// Asks for a form of the period and returns its number (`r_spr`); 0 when the user left. Opens on the form `r_spr`.
int p_form(const Workstation& workstation, int r_spr);

/// Asks for one of the lines or for all; nothing when the user left.
std::optional<LineRange> p_str(std::span<const NamedLine> fx4);
/// The same chooser under its second name.
inline constexpr auto& p_str1 = p_str;

/// Asks for an amount, offering `r_sum`.
Amount f_sum(Amount r_sum = 0);

/// Asks for lines of forms 1 to 5 (`fx4`), which come back by form and print order; empty when the user left.
std::vector<NamedLine> p_str_per(const Workstation& workstation, const QString& caption);

/// Asks for periods (`f55`), which come back oldest first; empty when the user left.
std::vector<PeriodRow> p_mes(const Workstation& workstation, const QString& caption);

}  // namespace korvint
