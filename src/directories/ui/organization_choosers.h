#pragma once

#include <QLabel>

#include "model/workstation.h"
#include "platform/forms/choosers.h"

namespace korvint {

/// The search prompt, which also offers a text for change. The answer has no blanks around it. `fits` can
/// narrow what the field takes, and `label` says what the text is.
QString f_filter(const QString& offered = {}, const forms::Mask& fits = {}, const QString& label = {});

/// A list of organizations that can be searched. The caller adds the buttons.
class OrganizationList : public forms::ListDialog {
public:
    OrganizationList(const QString& title, std::vector<Organization> fs5, OrgKey startAt);

    /// Null when the list shows no row.
    const Organization* current() const;
    /// Asks for a fragment and shows it above what it finds; returns the fragment.
    QString search();

private:
    std::vector<Organization> fs5_;
    std::vector<Organization> shown_;
    QLabel* searched_;
};

/// Asks for one organization, and makes it the workstation's chosen one with the kind mark "l".
std::optional<Organization> sprpr_vib(Workstation& workstation);

/// Asks for a set of organizations (`fx5`), which comes back ordered by key; empty when the user chose none or left.
std::vector<Organization> p_per(Workstation& workstation, const QString& caption);

/// "Выбрано    5 организаций"
void tellChosenCount(std::size_t count);

/// Shows the request, opens `p_per` under it, and says how many were chosen or that none was.
std::vector<Organization> askForOrganizations(Workstation& workstation, const QString& request);

}  // namespace korvint
