#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace korvint {

/// Runs a procedure up to its first dialog, paints that, and leaves it.
inline void openAndLeave(const std::function<void()>& procedure) {
    QTimer::singleShot(0, [] {
        auto* dialog = static_cast<QDialog*>(QApplication::activeModalWidget());
        dialog->grab();
        dialog->done(QDialog::Rejected);
    });
    procedure();
}

}  // namespace korvint
