#pragma once

#include <QString>

namespace korvint::forms {

/// An exclamation icon and "OK".
void inform(const QString& text, const QString& title = "Сообщение");
/// No icon and "OK".
void tell(const QString& text, const QString& title = "Сообщение");
/// A stop icon and "OK".
void showError(const QString& text, const QString& title = "Ошибка");

/// A question icon, "Да" and "Нет" with "Нет" as the default.
bool ask(const QString& question, const QString& title = " ");

enum class Answer { Yes, No, Cancel };
Answer askOrCancel(const QString& question, const QString& title, Answer preselected);
/// The same with an exclamation icon.
Answer warnOrCancel(const QString& question, const QString& title, Answer preselected);

}  // namespace korvint::forms
