#pragma once

namespace korvint::forms {

constexpr auto russianLayout = "00000419";

/// Activates a keyboard layout by its identifier on Windows; elsewhere the desktop keeps that to itself.
void loadkeyboardlayout(const char* identifier);

}  // namespace korvint::forms
