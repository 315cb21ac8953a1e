#pragma once

#include "model/workstation.h"
#include "platform/forms/main_window.h"

namespace korvint {

/// Builds the menu, once, for the period chosen at start-up. The pad "Выход" calls `quit`.
void menu_(forms::MainWindow& window, Workstation& workstation, const std::function<void()>& quit);

}  // namespace korvint
