/*
 * Sets up an enterprise and a ministry that hold the same three organizations under different
 * keys, for tests that carry a report from one to the other. The constructor fills both sites; a
 * test then writes or packs a set into folder and imports it at the ministry. The small functions
 * at the end return the user they were given, so that dialog steps can be chained.
 */
#pragma once

#include "exchange/exchange_set.h"
#include "support/test_installation.h"
#include "support/user.h"

namespace korvint {

// These texts are matched against the dialogs, so their doubled blanks and missing blanks have to
// stay.
constexpr auto exportByMail = "Выгрузить для отправки по электронной почте(Word)";
constexpr auto importFromMail = "Ввод с  электронной почты(zip не распакован)";
constexpr auto importByNumbers = "Ввод с  эл/почты(zip не распакован) по соответствию";
constexpr auto chooseNumbers = "Выбрать(все с непробельной 1 графой)";

/// An enterprise with the report of the group "15", and the ministry, which numbers the same organizations otherwise.
struct TwoSites {
    // The enterprise has three independent heads, 1, 2 and 3, which match the ministry's head 70
    // and its members 70/1 and 70/2. The stranger has no counterpart.
    static constexpr OrgKey sentHead{"1"}, sentPlant{"2"}, sentShop{"3"};
    static constexpr OrgKey head{"70"}, plant{"70", " 1"}, shop{"70", " 2"}, stranger{"70", " 3"};

    explicit TwoSites(Period period = {2024, 2})
        : enterprise(Variant::Enterprise, {period}), ministry(Variant::Ministry, {period}) {
        enterprise.add({inGroup(sentShop, "Цех"), inGroup(sentHead, "Холдинг"), inGroup(sentPlant, "Завод"),
                        organization({"4"}, "Чужой")});
        enterprise.add(Form::Balance, sentShop, {{"110", {1, 2}}});
        enterprise.add(Form::Balance, sentHead, {{"110", {11, 22}}, {"120", {0, 0}}});
        enterprise.add(Form::Balance, sentPlant, {{"110", {10, 20}}});
        enterprise.add(Form::Balance, {"4"}, {{"110", {4, 4}}});
        enterprise.add(Form::BalanceChange, sentHead, {{"001", {11}}});
        enterprise.add(Form::BalanceChange, sentPlant, {{"100", {10}}});
        enterprise.add(Form::BalanceChange, sentShop, {{"100", {0}}});

        std::vector local = {inGroup(head, "Холдинг"), inGroup(plant, "Завод"), inGroup(shop, "Цех"),
                             organization(stranger, "Сосед")};
        local[0].prin = "s";
        ministry.add(local);
        // The first amount equals the enterprise's 11 and the second differs, 30 against 22, so an
        // import meets both an equal and a changed figure.
        ministry.add(Form::Balance, head, {{"110", {11, 30}}});
        ministry.add(Form::Balance, stranger, {{"120", {0, 0}}});
    }

    static Organization inGroup(OrgKey key, const QString& npr) {
        Organization row = organization(key, npr);
        row.shifr = "15";
        return row;
    }

    void writeLooseSet() {
        ExchangeSet set = exchangeSet(enterprise.workstation.read(), "15");
        writeSet(std::move(set), folder, enterprise.files);
    }

    /// Packs all that the folder holds with Info-ZIP, and leaves the archive alone there.
    void packFolder(const QString& name = "f24215.zip") const { runTool("zip", {"-qrjm", folder + name, folder}); }

    TestInstallation enterprise, ministry;
    // Declared after enterprise, which has to exist before it can make the folder.
    const QString folder = enterprise.newFolder("post");
};

inline User& namesPath(User& user, const QString& path) {
    return user.fills("Путь", path).types("\n");
}

inline User& picks(User& user, const QString& name) {
    return user.selects(name).presses("Выбрать");
}

}  // namespace korvint
