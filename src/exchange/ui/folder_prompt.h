#pragma once

#include "exchange/exchange_folders.h"

namespace korvint {

constexpr auto usualFolderCaption = "Введите путь и нажмите \"Enter\"(для отказа нажмите \"Esc\")";

/// Asks for the folder, offering the stored one, and stores the answer. The answer for the disk or the e-mail also
/// becomes `u0d`. Nothing when the user cancelled; one of the installation's own folders is a failure, and so
/// is an additions folder without a shared exchange folder.
std::optional<QString> askExchangeFolder(Workstation& workstation, ExchangeFolder which,
                                         const QString& caption = usualFolderCaption);

}  // namespace korvint
