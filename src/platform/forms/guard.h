#pragma once

#include <functional>

namespace korvint::forms {

/// Runs one user action and shows its failure, if any; returns whether it succeeded. Every action that Qt's event
/// loop starts passes through here, so that no exception crosses the loop.
bool guarded(const std::function<void()>& action);

}  // namespace korvint::forms
