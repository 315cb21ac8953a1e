#pragma once

#include "shell/repair.h"

// The bars of "Сервис" that keep the current period's tables sound.
namespace korvint {

/// "Индексирование".
void p_indexa(const Workstation& workstation);

/// "Удаление пустых строк".
void ydalpus(const Workstation& workstation);

/// Whether the check also says that it found nothing.
enum class DuplicateCheck { Silent = 1, Spoken = 2 };

/// Lists the lines that are stored twice.
void ydvoen(const Workstation& workstation, DuplicateCheck mode);

/// "Исправление сбойных файлов".
void ydalsboj(const Workstation& workstation, RepairScope scope);

}  // namespace korvint
