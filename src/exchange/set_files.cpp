/*
 * Derives the names of the archives and loose files of an exchange, and erases the loose ones by
 * those names.
 */
#include "exchange/set_files.h"

#include "exchange/zip/entry_names.h"
#include "platform/files/paths.h"

namespace korvint {

QString formDocument(Form form) {
    return formFileName(formNumber(form));
}

QString archivePrefix(Period period) {
    return 'f' + QString::number(period.god).right(2) + QString::number(period.kv);
}

QString archiveName(Period period, const QString& shifr) {
    // Quarter 3 of 2016 and the code " 120 " give "f163120.zip"; the blanks are trimmed, as they
    // would otherwise end up inside the name.
    QString name = archivePrefix(period) + shifr.trimmed() + ".zip";
    if (!zip::isPlainFileName(name)) {
        throw Failure("Шифр «" + shifr.trimmed() +
                      "» содержит знаки, недопустимые в имени файла. Исправьте шифр в справочнике организаций.");
    }
    return name;
}

QStringList setFiles() {
    // Takes the edition with all forms whatever the period, so that files left from another
    // edition are found too.
    constexpr Edition withAllForms = Edition::From2008;
    QStringList names = {fileName(Organization::table), balanceChangeDocument, innovationFundDocument,
                         groupSummaryDocument, fundSummaryDocument};
    for (const Form form : formsAndStatements(withAllForms)) names << fileName(tableOf(form));
    for (const Form form : mainForms(withAllForms)) names << formDocument(form);
    return names;
}

void eraseFiles(const QString& folder, const QStringList& names, FileSystem& files) {
    Transaction transaction(folder, files, FolderLock::Folder::OneExchange);
    for (const QString& name : names) transaction.remove(joinPath(folder, name));
    transaction.commit();
}

}  // namespace korvint
