#!/usr/bin/env python3
"""Drives the Windows installer and its uninstaller under Wine through their pages, as a user would, on an X server of
its own, and checks what the user would find: the windows' texts, the folders, the shortcuts and the registry.

usage: installer_test.py INSTALLER DESKTOP

DESKTOP is desktop.exe, which reads and clicks the windows (see desktop.c). WINEPREFIX names a fresh prefix, which
the test fills; it maps drive R: to an empty folder in it, and takes the drive away for a while, as a network drive that
is not connected. Every wait ends after PATIENCE seconds with what it waited for and what the windows showed."""

import os
import pathlib
import shutil
import signal
import subprocess
import sys
import time

PATIENCE = 60
KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvint"
PROGRAMS_FOLDER = r"C:\Program Files\Korvint"

installer, desktop = sys.argv[1:3] if __name__ == "__main__" else (None, None)
prefix = pathlib.Path(os.environ["WINEPREFIX"])
drive_c = prefix / "drive_c"
programs = drive_c / "Program Files" / "Korvint"
shortcuts = [drive_c / "ProgramData/Microsoft/Windows/Start Menu/Programs/КОРВИНТ.lnk",
             drive_c / "users/Public/Desktop/КОРВИНТ.lnk"]
drive_r = prefix / "drive_r"  # an empty folder, mapped as R:
MARK = 1_000_000_000  # the time of a program file that has not been replaced since the test marked it
started = []  # the programs started by the test, whose standard input stays open while they run


class Failed(Exception):
    pass


def run(*command, check=True):
    result = subprocess.run(command, capture_output=True, timeout=PATIENCE, encoding="utf-8", errors="replace")
    if check and result.returncode != 0:
        raise Failed(f"{' '.join(command)} ended with {result.returncode}: {result.stderr}")
    return result


def shown():
    return run("wine", desktop).stdout


def wait_for(what, condition):
    deadline = time.monotonic() + PATIENCE
    while not condition():
        if time.monotonic() > deadline:
            raise Failed(f"Waited {PATIENCE} s in vain for {what}. The windows showed:\n{shown()}")
        time.sleep(0.3)


def sees(text):
    wait_for(f'the text "{text}"', lambda: text in shown())


def clicks(caption):
    wait_for(f'the button "{caption}"', lambda: run("wine", desktop, "click", caption, check=False).returncode == 0)


def fills(old, new):
    wait_for(f'the field that holds "{old}"',
             lambda: run("wine", desktop, "set", old, new, check=False).returncode == 0)


def registry_value(name):
    result = run("wine", "reg", "query", KEY, "/v", name, check=False)
    for line in result.stdout.splitlines():
        if line.split()[:1] == [name]:
            return line.split(None, 2)[2]
    return None


def key_exists():
    return run("wine", "reg", "query", KEY, check=False).returncode == 0


def processes(program):
    """The ids of the Wine processes of our prefix that run the program."""
    found = []
    for entry in pathlib.Path("/proc").iterdir():
        try:
            first = (entry / "cmdline").read_bytes().split(b"\0")[0].decode(errors="replace")
            if (pathlib.PureWindowsPath(first).name.lower() == program.lower() and
                    f"WINEPREFIX={prefix}".encode() in (entry / "environ").read_bytes().split(b"\0")):
                found.append(int(entry.name))
        except (OSError, ValueError):
            pass
    return found


def ends(program):
    for pid in processes(program):
        os.kill(pid, 9)
    wait_for(f"the end of {program}", lambda: not processes(program))


def starts(name, folder, *arguments):
    """Starts a program of the programs' folder in a folder given by its Linux path. Its standard input stays open."""
    started.append(subprocess.Popen(["wine", PROGRAMS_FOLDER + "\\" + name, *arguments], cwd=folder,
                                    stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    wait_for(f"{name} to run", lambda: processes(name))


def expect(what, condition):
    if not condition:
        raise Failed(f"Expected {what}. The windows showed:\n{shown()}")


def silently(program, *arguments):
    """Runs a program silently, as a script would, and returns its exit code. Each argument stands on the command line
    as it is, unquoted, as the installer and the uninstaller take /D= and _?=."""
    return run("wine", program, "/S", *" ".join(arguments).split(), check=False).returncode


def program_files():
    return [path for path in programs.rglob("*") if path.is_file() and path.name != "korvint.lock"]


def marks_the_program_files():
    for path in program_files():
        os.utime(path, (MARK, MARK))


def marked():
    """The program files that are as the test marked them, which the installer has not replaced."""
    return [path for path in program_files() if path.stat().st_mtime == MARK]


def map_drive_r():
    drive_r.mkdir(exist_ok=True)
    (prefix / "dosdevices" / "r:").unlink(missing_ok=True)
    (prefix / "dosdevices" / "r:").symlink_to(drive_r)


def unmap_drive_r():
    (prefix / "dosdevices" / "r:").unlink()


# The user's steps through the installer.

def opens_the_installer():
    subprocess.Popen(["wine", installer], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    sees("Вас приветствует мастер установки КОРВИНТ")
    clicks("Далее >")
    sees("Папка установки")
    clicks("Далее >")


def asks_for_a_new_installation_in(root):
    sees("[x] Создать новую установку данных")
    clicks("Далее >")
    fills("C:\\", root)
    clicks("Установить")


def interrupts_the_set_up():
    wait_for("the set-up's console", lambda: processes("korvint-setup.exe"))
    ends("korvint-setup.exe")
    sees("не создана. Повторить?")


def types_the_password():
    """Types the password twice into the set-up's console, and returns the console."""
    def console_window():
        return run("xdotool", "search", "--onlyvisible", "--name", "korvint-setup.exe", check=False).stdout.split()

    wait_for("the set-up's console", console_window)
    console = console_window()[0]
    run("xdotool", "windowfocus", "--sync", console)
    for attempt in range(2):
        if attempt:
            time.sleep(1)
        run("xdotool", "type", "--delay", "50", "secret")
        run("xdotool", "key", "Return")
    return console


def gives_the_password(korv):
    console = types_the_password()
    wait_for(f"{korv}/korvint.ini", (korv / "korvint.ini").exists)
    run("xdotool", "windowfocus", "--sync", console)
    run("xdotool", "key", "Return")  # the console waits for it


def kills_the_set_up_after_the_password(root):
    """Gives the password, and ends the set-up as soon as its workshop is there, before it has made root/korv."""
    set_up = processes("korvint-setup.exe")
    types_the_password()
    deadline = time.monotonic() + PATIENCE
    while not any(root.glob("korvint-setup-*")):
        expect(f"the set-up's workshop in {root}", time.monotonic() < deadline)
        time.sleep(0.005)
    for pid in set_up:
        os.kill(pid, signal.SIGKILL)
    expect(f"the set-up ended before it made {root / 'korv'}", not (root / "korv").exists())
    sees("не создана. Повторить?")


def finishes(text):
    sees(text)
    clicks("Готово")
    wait_for("the installer to end", lambda: not processes("korvint-installer.exe"))


def expect_data_folder(korv, windows_path):
    expect(f"the settings in {korv}", (korv / "korvint.ini").is_file())
    expect(f"DataFolder {windows_path}", registry_value("DataFolder") == windows_path)
    for shortcut in shortcuts:
        expect(f"the shortcut {shortcut} to start in {windows_path}",
               any(windows_path.encode(code) in shortcut.read_bytes() for code in ("utf-16-le", "ascii")))


# The cases.

def interrupted_set_up_repeated_then_cancelled():
    opens_the_installer()
    asks_for_a_new_installation_in("C:\\")
    interrupts_the_set_up()
    clicks("Повтор")
    interrupts_the_set_up()
    clicks("Отмена")
    finishes("установка данных в C:\\korv не создана")
    expect("no C:\\korv", not (drive_c / "korv").exists())
    expect("no shortcut", not any(shortcut.exists() for shortcut in shortcuts))
    expect("no DataFolder", registry_value("DataFolder") is None)
    expect("the uninstall key", registry_value("UninstallString") is not None)


def set_up_killed_after_the_password_repeated_on_an_empty_drive():
    opens_the_installer()
    asks_for_a_new_installation_in("R:\\")
    wait_for("the set-up's console", lambda: processes("korvint-setup.exe"))
    kills_the_set_up_after_the_password(drive_r)
    clicks("Повтор")
    gives_the_password(drive_r / "korv")
    finishes("Установка КОРВИНТ выполнена.")
    expect_data_folder(drive_r / "korv", "R:\\korv")
    expect("nothing of the killed set-up", sorted(path.name for path in drive_r.iterdir()) == ["korv"])


def another_programs_folder_over_the_installation():
    expect("/S /D= into another folder to end with 3", silently(installer, r"/D=C:\Korvint") == 3)
    expect("no second copy", not (drive_c / "Korvint").exists())
    expect("the key of the one copy", registry_value("InstallLocation") == PROGRAMS_FOLDER)

    # A copy of the programs made by hand: its uninstaller leaves the key and the shortcuts of the installation.
    shutil.copytree(programs, drive_c / "Korvint")
    expect("the copy's uninstaller to end with 0", silently(r"C:\Korvint\uninstall.exe", r"_?=C:\Korvint") == 0)
    expect("the copy removed", [path.name for path in (drive_c / "Korvint").iterdir()] == ["uninstall.exe"])
    expect("the key and the shortcuts kept", registry_value("InstallLocation") == PROGRAMS_FOLDER and
           all(shortcut.exists() for shortcut in shortcuts))
    shutil.rmtree(drive_c / "Korvint")


def upgrade_while_the_data_folders_drive_is_not_there():
    unmap_drive_r()
    subprocess.Popen(["wine", installer], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    sees("Вас приветствует мастер установки КОРВИНТ")
    clicks("Далее >")
    sees("уже установлена в папке " + PROGRAMS_FOLDER)
    sees("(-) " + PROGRAMS_FOLDER)
    clicks("Далее >")
    sees("[x] Взять существующую папку KORV:")
    sees("Папка данных R:\\korv, указанная при прошлой установке, недоступна")
    fills("R:\\korv", "C:\\нет такой")
    clicks("Далее >")
    sees("Папки C:\\нет такой нет.")
    clicks("ОК")
    fills("C:\\нет такой", "R:\\korv")
    clicks("Далее >")
    sees("Папка данных R:\\korv, указанная при прошлой установке, недоступна. Подключите ее диск")
    clicks("Отмена")
    sees("[x] Взять существующую папку KORV:")
    clicks("Далее >")
    sees("Подключите ее диск и нажмите «Повтор»")
    clicks("Повтор")
    sees("Подключите ее диск и нажмите «Повтор»")
    map_drive_r()
    clicks("Повтор")
    finishes("Установка КОРВИНТ выполнена.")
    expect("no C:\\korv", not (drive_c / "korv").exists())
    expect_data_folder(drive_r / "korv", "R:\\korv")


def upgrade_while_the_set_up_is_open():
    # The set-up waits at its prompt, with its DLLs in use.
    marks_the_program_files()
    starts("korvint-setup.exe", drive_c, "password", "R:\\")
    in_use = ("Программа korvint-setup.exe, которая создает установку данных КОРВИНТ, запущена из папки " +
              PROGRAMS_FOLDER)
    opens_the_installer()
    clicks("Далее >")
    sees(in_use)
    clicks("Отмена")
    sees("Ничего не изменено.")
    clicks("Отмена")
    wait_for("the installer to end", lambda: not processes("korvint-installer.exe"))
    expect("every program file as it was, through the pages", len(marked()) == len(program_files()))

    expect("/S to end with 2", silently(installer) == 2)
    expect("every program file as it was, with /S", len(marked()) == len(program_files()))

    opens_the_installer()
    clicks("Далее >")
    sees(in_use)
    ends("korvint-setup.exe")
    clicks("Повтор")
    finishes("Установка КОРВИНТ выполнена.")
    expect("every program file replaced", marked() == [])
    expect("/S without /D= to end with 0", silently(installer) == 0)
    expect("the one copy", registry_value("InstallLocation") == PROGRAMS_FOLDER)


def upgrade_over_a_data_folder_outside_c_korv_while_the_program_runs():
    data_files = sorted(path for path in (drive_r / "korv").rglob("*") if path.name != "korvint.lock")
    starts("korvint.exe", drive_r / "korv")
    opens_the_installer()
    sees("[x] Взять существующую папку KORV:")
    sees("R:\\korv")
    clicks("Далее >")
    sees("Программа КОРВИНТ запущена из папки " + PROGRAMS_FOLDER)
    ends("korvint.exe")
    clicks("Повтор")
    finishes("Установка КОРВИНТ выполнена.")
    expect("no C:\\korv", not (drive_c / "korv").exists())
    expect_data_folder(drive_r / "korv", "R:\\korv")
    expect("the data files as they were",
           sorted(path for path in (drive_r / "korv").rglob("*") if path.name != "korvint.lock") == data_files)


def uninstall(*answers):
    """Opens the uninstaller and confirms; each answer is a text to see and the button to click then."""
    subprocess.Popen(["wine", PROGRAMS_FOLDER + "\\uninstall.exe"], stdout=subprocess.DEVNULL,
                     stderr=subprocess.DEVNULL)
    sees("Программа КОРВИНТ и ее ярлыки будут удалены")
    clicks("Удалить")
    for text, button in answers:
        sees(text)
        clicks(button)


def start_in_the_programs_folder_leaves_it_as_it_was():
    before = sorted(path.name for path in programs.iterdir())
    starts("korvint.exe", programs)
    sees("Ошибка")  # that it finds no settings file
    expect("the programs' folder as it was", sorted(path.name for path in programs.iterdir()) == before)
    ends("korvint.exe")


def uninstall_while_programs_run():
    def expect_all_kept(how):
        expect(f"every program file, the shortcuts and the key kept {how}",
               len(program_files()) == files and (programs / "uninstall.exe").is_file() and key_exists() and
               all(shortcut.exists() for shortcut in shortcuts))

    files = len(program_files())
    starts("korvint.exe", drive_r / "korv")
    # Run where it stands, the uninstaller's exit code is its own (see the README).
    expect("uninstall.exe /S to end with 2",
           silently(PROGRAMS_FOLDER + "\\uninstall.exe", "_?=" + PROGRAMS_FOLDER) == 2)
    expect_all_kept("with /S")
    uninstall(("Программа КОРВИНТ запущена из папки " + PROGRAMS_FOLDER, "Отмена"), ("Ничего не изменено.", "Отмена"))
    expect_all_kept("after Отмена")
    ends("korvint.exe")

    # The set-up waits at its prompt, with its DLLs in use; a lock file stands as an earlier start left it.
    (programs / "korvint.lock").write_bytes(b"")
    run("wine", "attrib", "+h", PROGRAMS_FOLDER + "\\korvint.lock")
    starts("korvint-setup.exe", drive_c, "password", "R:\\")
    uninstall(("Программа korvint-setup.exe, которая создает установку данных КОРВИНТ, запущена", "Отмена"),
              ("Ничего не изменено.", "Отмена"))
    expect_all_kept("while the set-up is open")
    ends("korvint-setup.exe")

    uninstall(("Удаление программы успешно завершено", "Закрыть"))
    wait_for("the programs' folder to go", lambda: not programs.exists())
    expect("no uninstall key", not key_exists())
    expect("no shortcut", not any(shortcut.exists() for shortcut in shortcuts))
    expect("the data kept", (drive_r / "korv" / "korvint.ini").is_file())


# In this order: each later one starts from what the earlier ones left.
CASES = [interrupted_set_up_repeated_then_cancelled,
         set_up_killed_after_the_password_repeated_on_an_empty_drive,
         another_programs_folder_over_the_installation,
         upgrade_while_the_data_folders_drive_is_not_there,
         upgrade_while_the_set_up_is_open,
         upgrade_over_a_data_folder_outside_c_korv_while_the_program_runs,
         start_in_the_programs_folder_leaves_it_as_it_was,
         uninstall_while_programs_run]


def main():
    map_drive_r()
    for case in CASES:
        print(f"The installer: {case.__name__.replace('_', ' ')}", flush=True)
        case()
    print("The installer: all cases passed")


if __name__ == "__main__":
    try:
        main()
    except (Failed, subprocess.TimeoutExpired) as failure:
        screen = pathlib.Path(installer).with_name("installer-test-failure.png")
        subprocess.run(["import", "-window", "root", screen], timeout=PATIENCE, check=False)
        sys.exit(f"The installer's test failed: {failure}\nThe screen is in {screen}.")
