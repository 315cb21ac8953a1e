/*
 * Switches the keyboard layout through the Windows API; on other systems the call does nothing.
 */
#include "platform/forms/keyboard_layout.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace korvint::forms {

void loadkeyboardlayout([[maybe_unused]] const char* identifier) {
#ifdef _WIN32
    LoadKeyboardLayoutA(identifier, KLF_ACTIVATE);
#endif
}

}  // namespace korvint::forms
