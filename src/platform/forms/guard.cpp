/*
 * Runs an action and turns its exception into an error box; an empty action counts as success.
 */
#include "platform/forms/guard.h"

#include "platform/base/failure.h"
#include "platform/forms/messages.h"

namespace korvint::forms {

bool guarded(const std::function<void()>& action) {
    QString text;
    try {
        if (action) action();
        return true;
    } catch (const Failure& failure) {
        text = failure.text();
    } catch (const std::exception& error) {
        text = QString("Действие не выполнено из-за внутренней ошибки (%1). Сообщите разработчику.").arg(error.what());
    }
    // Shown after the handlers have ended, as the box runs an event loop of its own.
    showError(text);
    return false;
}

}  // namespace korvint::forms
