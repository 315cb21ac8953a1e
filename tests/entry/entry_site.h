#pragma once

#include "entry/ui/entry_chooser.h"
#include "support/test_installation.h"
#include "support/user.h"

namespace korvint {

/// A holding with two members, and a plant on its own.
struct EntrySite : TestInstallation {
    static constexpr OrgKey holding{"1"}, first{"1", " 1"}, second{"1", " 2"}, plant{"2"};

    explicit EntrySite(Period period = {2024, 2}, Variant variant = Variant::Ministry)
        : TestInstallation(variant, {period}) {
        std::vector rows = {organization(holding, "Холдинг (свод.)"), organization(first, "Первый"),
                            organization(second, "Второй"), organization(plant, "Завод")};
        rows[0].prin = "s";
        for (Organization& row : rows) row.unn = "УНП " + row.noysl;
        add(rows);
    }

    /// Opens the named organization's report through the chooser for a script that leaves the entry form.
    void work(EntryMode mode, const QString& name, const std::function<void(User&)>& script) {
        play([&] { vvpr(workstation, mode); },
             [&](User& user) {
                 script(user.selects(name).types("\n"));
                 user.sees("Выберите организацию").presses("Выход");
             });
    }
};

}  // namespace korvint
