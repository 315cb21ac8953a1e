; The Windows installer of Korvint. scripts/windows installer makes it: makensis -DSTAGE=folder of the programs
; -DFILES=their list (files.nsh: the look for files in use, File and Delete lines) -DVERSION=2026.4
; -DOUTFILE=korvint-installer.exe. With /S (and /D=FOLDER) it installs only the programs. Interactively it also makes a
; new installation of data with korvint-setup, or takes an existing KORV folder, and makes the shortcuts that start the
; program there. The programs are installed once: over an installation, the installer puts them into its folder. The
; uninstaller removes the programs, and the shortcuts and the key when they are its own installation's, never the data.
; Neither changes a file while a program file is in use. The logic jumps only through LogicLib's blocks and labels.
Target amd64-unicode  ; the programs are 64-bit, and so the installer is
!include MUI2.nsh
!include nsDialogs.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WordFunc.nsh

!define PRODUCT "КОРВИНТ"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvint"

Name "${PRODUCT}"
Caption "Установка программы ${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Korvint"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
; A program file that cannot be written stops the installation ("Повтор" or "Отмена"), never is skipped.
AllowSkipFiles off
BrandingText "${PRODUCT} ${VERSION}"

Var Mode          ; new or existing
Var Root          ; the folder in which korvint-setup makes KORV
Var Korv          ; the data folder, from which the program starts
Var Variant       ; 0 the ministry, 1 an enterprise
Var Year
Var Quarter
Var Menu          ; s or o
Var Command       ; the one that makes the new installation
Var Finish        ; the text of the finish page
Var DataMissing   ; 1 when the new installation of data was not made
Var NewChoice
Var ExistingChoice
Var KorvField
Var KorvBrowse
Var RootField
Var MinistryChoice
Var EnterpriseChoice
Var YearField
Var QuarterField
Var ShortMenuChoice
Var FullMenuChoice
Var Left          ; the uninstaller's list of the program files that it could not remove, one a line
Var Installed     ; the folder of the programs installed before, when they are there
Var Recorded      ; the data folder recorded by an earlier installation
Var Busy          ; the program files in use, one a line
Var BusyProgram   ; the words that name the program that runs from the programs' folder, when it is ours
Var AbortText     ; the subtitle of the last page when the run stopped
Var Workshops     ; the set-up's workshops that stood before it ran, each between "|"

!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowDirectory
!insertmacro MUI_PAGE_DIRECTORY
Page custom DataPage DataPageLeave
Page custom NewDataPage NewDataPageLeave
; For the installer and the uninstaller alike.
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "$AbortText"
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TEXT "$Finish"
!define MUI_PAGE_CUSTOMFUNCTION_SHOW ShowFinish
!insertmacro MUI_PAGE_FINISH
!define MUI_UNCONFIRMPAGE_TEXT_TOP "Программа ${PRODUCT} и ее ярлыки будут удалены. Папка KORV с данными останется на месте: отчеты, справочники и настройки не удаляются."
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

; Replaces the path on the stack by 1 when it names a folder, or else 0. It holds for the root of a drive without
; entries too, which "${FileExists} PATH\*.*" misses, since a root has no "." entry.
Function IsFolder
    Exch $0
    System::Call 'kernel32::GetFileAttributesW(w r0) i .r0'
    ${If} $0 = -1  ; INVALID_FILE_ATTRIBUTES
        StrCpy $0 0
    ${Else}
        IntOp $0 $0 & 0x10  ; FILE_ATTRIBUTE_DIRECTORY
        IntOp $0 $0 >> 4
    ${EndIf}
    Exch $0
FunctionEnd

; In the list of files (FILES), with CHECKING: adds a program file to $Busy when another program holds it, so that it
; could be neither replaced nor removed. A running program holds its own file and the DLLs that it loaded.
!macro FindProgramFileInUse FILE
    ; GENERIC_WRITE and DELETE, any sharing, OPEN_EXISTING
    System::Call 'kernel32::CreateFileW(w "$INSTDIR\${FILE}", i 0x40010000, i 7, p 0, i 3, i 0, p 0) p .r0 ?e'
    Pop $1
    ${If} $0 != -1
        System::Call 'kernel32::CloseHandle(p r0)'
    ${ElseIf} $1 = 32  ; ERROR_SHARING_VIOLATION
        StrCpy $Busy "$Busy$\n${FILE}"
        DetailPrint "Файл занят другой программой: $INSTDIR\${FILE}"
        !if "${FILE}" == "korvint.exe"
            StrCpy $BusyProgram "Программа ${PRODUCT} запущена из папки $INSTDIR. Закройте ее"
        !else if "${FILE}" == "korvint-setup.exe"
            ${If} $BusyProgram == ""
                StrCpy $BusyProgram "Программа korvint-setup.exe, которая создает установку данных ${PRODUCT}, запущена из папки $INSTDIR. Закройте ее окно командной строки"
            ${EndIf}
        !endif
    ${EndIf}
!macroend

; Before the installer or the uninstaller changes a file: while a program file is in use, the user is asked to close the
; program that holds it, ours by its name. Silent, the run ends at once, with exit code 2.
!macro WaitUntilNoProgramFileIsInUse STOPPED
    ${Do}
        StrCpy $Busy ""
        StrCpy $BusyProgram ""
        !define CHECKING
        !include "${FILES}"
        !undef CHECKING
        ${If} $Busy == ""
            ${Break}
        ${EndIf}
        ${If} $BusyProgram == ""
            StrCpy $BusyProgram "Файлы программы ${PRODUCT} в папке $INSTDIR заняты другой программой:$Busy$\n$\nЗакройте ее"
        ${EndIf}
        ${If} ${Cmd} `MessageBox MB_ICONEXCLAMATION|MB_RETRYCANCEL "$BusyProgram и нажмите «Повтор».$\n$\n«Отмена» ${STOPPED}" /SD IDCANCEL IDCANCEL`
            StrCpy $AbortText "Ничего не изменено."
            Abort
        ${EndIf}
    ${Loop}
!macroend

; In the uninstaller's list of files (FILES): removes a file of the programs' folder, given by its path inside it, and
; adds it to $Left when it is still there.
!macro RemoveProgramFile FILE
    Delete "$INSTDIR\${FILE}"
    ${If} ${FileExists} "$INSTDIR\${FILE}"
        DetailPrint "Файл не удален: $INSTDIR\${FILE}"
        StrCpy $Left "$Left$\n${FILE}"
    ${EndIf}
!macroend

Function .onInit
    StrCpy $Finish "$(MUI_TEXT_FINISH_INFO_TEXT)"
    StrCpy $AbortText "$(MUI_TEXT_ABORT_SUBTITLE)"
    ; One installation of the programs at a time: over one, they go into its folder. Silent, another folder given by /D=
    ; ends the run at once with exit code 3.
    ReadRegStr $Installed HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $Installed != ""
    ${AndIfNot} ${FileExists} "$Installed\korvint.exe"
    ${AndIfNot} ${FileExists} "$Installed\uninstall.exe"
        StrCpy $Installed ""
    ${EndIf}
    ${If} $Installed != ""
    ${AndIf} $Installed != $INSTDIR
        ${If} ${Silent}
            SetErrorLevel 3
            Quit
        ${EndIf}
        StrCpy $INSTDIR $Installed
    ${EndIf}
    StrCpy $Root "C:\"
    ; The data folder recorded by an earlier installation first, even when it cannot be reached (the data page says so),
    ; then C:\korv, then a new one.
    ReadRegStr $Recorded HKLM "${UNINSTALL_KEY}" "DataFolder"
    ${If} $Recorded != ""
        StrCpy $Korv $Recorded
        StrCpy $Mode existing
    ${ElseIf} ${FileExists} "C:\korv\korvint.ini"
        StrCpy $Korv "C:\korv"
        StrCpy $Mode existing
    ${Else}
        StrCpy $Korv "C:\korv"
        StrCpy $Mode new
    ${EndIf}
    StrCpy $Variant 0
    ${GetTime} "" "L" $0 $1 $Year $2 $3 $4 $5
    ; The quarter just ended is the one to be reported.
    IntOp $Quarter $1 - 1
    IntOp $Quarter $Quarter / 3
    ${If} $Quarter == 0
        StrCpy $Quarter 4
        IntOp $Year $Year - 1
    ${EndIf}
    StrCpy $Menu s
FunctionEnd

Function un.onInit
    StrCpy $AbortText "$(MUI_UNTEXT_ABORT_SUBTITLE)"
FunctionEnd

; Over an installation, its folder is the one, and the page says so.
Function ShowDirectory
    ${If} $Installed != ""
        !insertmacro MUI_HEADER_TEXT "Папка установки" "Программа ${PRODUCT} будет обновлена в своей папке."
        SendMessage $mui.DirectoryPage.Text ${WM_SETTEXT} 0 "STR:Программа ${PRODUCT} уже установлена в папке $Installed, и новая версия будет установлена в нее же. Чтобы установить программу в другую папку, сначала удалите ее. $(^ClickNext)"
        EnableWindow $mui.DirectoryPage.Directory 0
        EnableWindow $mui.DirectoryPage.BrowseButton 0
    ${EndIf}
FunctionEnd

Function BrowseKorv
    ${NSD_GetText} $KorvField $0
    nsDialogs::SelectFolderDialog "Папка KORV с данными программы" $0
    Pop $0
    ${If} $0 != error
        ${NSD_SetText} $KorvField $0
    ${EndIf}
FunctionEnd

Function BrowseRoot
    ${NSD_GetText} $RootField $0
    nsDialogs::SelectFolderDialog "Папка, в которой будет создана папка KORV" $0
    Pop $0
    ${If} $0 != error
        ${NSD_SetText} $RootField $0
    ${EndIf}
FunctionEnd

; Only the field of the choice taken can be changed.
Function ShowDataChoice
    ${NSD_GetState} $ExistingChoice $0
    EnableWindow $KorvField $0
    EnableWindow $KorvBrowse $0
FunctionEnd

Function DataPage
    !insertmacro MUI_HEADER_TEXT "Данные" "Где программа будет хранить отчеты."
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateRadioButton} 0 0 100% 12u "Создать новую установку данных"
    Pop $NewChoice
    ${NSD_OnClick} $NewChoice ShowDataChoice
    ${NSD_CreateLabel} 12u 14u 288u 20u "Вариант, первый квартал и пароль будут запрошены далее."
    Pop $0
    ${NSD_CreateRadioButton} 0 40u 100% 12u "Взять существующую папку KORV:"
    Pop $ExistingChoice
    ${NSD_OnClick} $ExistingChoice ShowDataChoice
    ${NSD_CreateDirRequest} 12u 56u 220u 13u "$Korv"
    Pop $KorvField
    ${NSD_CreateBrowseButton} 236u 55u 64u 15u "Обзор..."
    Pop $KorvBrowse
    ${NSD_OnClick} $KorvBrowse BrowseKorv
    ${If} $Korv == $Recorded
    ${AndIfNot} ${FileExists} "$Korv\korvint.ini"
        ${NSD_CreateLabel} 12u 76u 288u 30u "Папка данных $Recorded, указанная при прошлой установке, недоступна: возможно, не подключен ее диск. Подключите его или укажите другую папку."
        Pop $0
    ${EndIf}
    ${If} $Mode == new
        ${NSD_Check} $NewChoice
        ${NSD_SetFocus} $NewChoice
    ${Else}
        ${NSD_Check} $ExistingChoice
        ${NSD_SetFocus} $ExistingChoice
    ${EndIf}
    Call ShowDataChoice
    nsDialogs::Show
FunctionEnd

Function DataPageLeave
    ${NSD_GetState} $NewChoice $0
    ${If} $0 == ${BST_CHECKED}
        StrCpy $Mode new
        Return
    ${EndIf}
    StrCpy $Mode existing
    ${NSD_GetText} $KorvField $Korv
    ; The recorded data folder is given up only for another one chosen here.
    ${Do}
        ${If} ${FileExists} "$Korv\korvint.ini"
            Return
        ${EndIf}
        ${If} $Korv != $Recorded
            ${Break}
        ${EndIf}
        ${If} ${Cmd} `MessageBox MB_ICONEXCLAMATION|MB_RETRYCANCEL "Папка данных $Korv, указанная при прошлой установке, недоступна. Подключите ее диск и нажмите «Повтор».$\n$\n«Отмена» оставляет эту страницу, на которой можно указать другую папку KORV или создать новую установку данных." IDCANCEL`
            Abort
        ${EndIf}
    ${Loop}
    Push $Korv
    Call IsFolder
    Pop $0
    ${If} $0 == 0
        MessageBox MB_ICONEXCLAMATION|MB_OK "Папки $Korv нет. Укажите папку KORV или создайте новую установку."
    ${Else}
        MessageBox MB_ICONEXCLAMATION|MB_OK "В папке $Korv нет установки программы (файла korvint.ini). Укажите папку KORV или создайте новую установку."
    ${EndIf}
    Abort
FunctionEnd

Function NewDataPage
    ${If} $Mode != new
        Abort
    ${EndIf}
    !insertmacro MUI_HEADER_TEXT "Новая установка данных" "Папка KORV будет создана программой korvint-setup."
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateLabel} 0 0 100% 10u "Папка, в которой будет создана папка KORV:"
    Pop $0
    ; A drive's root is kept without its backslash, but shown with it.
    StrCpy $1 $Root
    StrCpy $0 $Root 1 -1
    ${If} $0 == ":"
        StrCpy $1 "$Root\"
    ${EndIf}
    ${NSD_CreateDirRequest} 0 12u 232u 13u "$1"
    Pop $RootField
    ${NSD_CreateBrowseButton} 236u 11u 64u 15u "Обзор..."
    Pop $0
    ${NSD_OnClick} $0 BrowseRoot

    ${NSD_CreateGroupBox} 0 32u 146u 40u "Вариант"
    Pop $0
    ${NSD_CreateRadioButton} 8u 43u 134u 12u "Министерство"
    Pop $MinistryChoice
    ${NSD_AddStyle} $MinistryChoice ${WS_GROUP}  ; each pair of choices is a group of its own
    ${NSD_CreateRadioButton} 8u 56u 134u 12u "Предприятие"
    Pop $EnterpriseChoice
    ${If} $Variant == 0
        ${NSD_Check} $MinistryChoice
    ${Else}
        ${NSD_Check} $EnterpriseChoice
    ${EndIf}

    ${NSD_CreateGroupBox} 154u 32u 146u 40u "Меню"
    Pop $0
    ${NSD_CreateRadioButton} 162u 43u 134u 12u "Краткое"
    Pop $ShortMenuChoice
    ${NSD_AddStyle} $ShortMenuChoice ${WS_GROUP}
    ${NSD_CreateRadioButton} 162u 56u 134u 12u "Полное"
    Pop $FullMenuChoice
    ${If} $Menu == s
        ${NSD_Check} $ShortMenuChoice
    ${Else}
        ${NSD_Check} $FullMenuChoice
    ${EndIf}

    ${NSD_CreateLabel} 0 82u 100u 10u "Первый отчетный период:"
    Pop $0
    ${NSD_CreateLabel} 104u 82u 22u 10u "год"
    Pop $0
    ${NSD_CreateNumber} 128u 80u 32u 13u "$Year"
    Pop $YearField
    ${NSD_CreateLabel} 168u 82u 34u 10u "квартал"
    Pop $0
    ${NSD_CreateDropList} 204u 80u 96u 60u ""
    Pop $QuarterField
    ${NSD_CB_AddString} $QuarterField "1"
    ${NSD_CB_AddString} $QuarterField "2"
    ${NSD_CB_AddString} $QuarterField "3"
    ${NSD_CB_AddString} $QuarterField "4 (годовой отчет)"
    IntOp $0 $Quarter - 1
    SendMessage $QuarterField ${CB_SETCURSEL} $0 0

    ${NSD_SetFocus} $RootField
    ${NSD_CreateLabel} 0 104u 100% 30u "Пароль входа в программу (латинские буквы) будет запрошен в окне командной строки, которое откроется при установке."
    Pop $0
    nsDialogs::Show
FunctionEnd

Function NewDataPageLeave
    ${NSD_GetText} $RootField $Root
    ${NSD_GetText} $YearField $Year
    SendMessage $QuarterField ${CB_GETCURSEL} 0 0 $Quarter
    IntOp $Quarter $Quarter + 1
    ${NSD_GetState} $MinistryChoice $0
    ${If} $0 == ${BST_CHECKED}
        StrCpy $Variant 0
    ${Else}
        StrCpy $Variant 1
    ${EndIf}
    ${NSD_GetState} $ShortMenuChoice $0
    ${If} $0 == ${BST_CHECKED}
        StrCpy $Menu s
    ${Else}
        StrCpy $Menu o
    ${EndIf}
    ${If} $Year < 1900
    ${OrIf} $Year > 2099
        MessageBox MB_ICONEXCLAMATION|MB_OK "Укажите год от 1900 до 2099."
        Abort
    ${EndIf}
    ; Without its trailing backslash, which would escape the closing quote of the argument. "C:" alone would be the
    ; current folder of the drive, so that one is "C:\." in the command and "C:\" where a folder is looked for.
    StrCpy $0 $Root 1 -1
    ${If} $0 == "\"
        StrCpy $Root $Root -1
    ${EndIf}
    StrCpy $1 $Root
    StrCpy $2 $Root
    StrCpy $0 $Root 1 -1
    ${If} $0 == ":"
        StrCpy $1 "$Root\."
        StrCpy $2 "$Root\"
    ${EndIf}
    Push "$Root\"
    Call IsFolder
    Pop $0
    ${If} $0 == 0
        MessageBox MB_ICONEXCLAMATION|MB_OK "Папки $2 нет. Укажите существующую папку."
        Abort
    ${EndIf}
    ${If} ${FileExists} "$Root\korv"
        MessageBox MB_ICONEXCLAMATION|MB_OK "Папка $Root\korv уже существует. Укажите другую папку или возьмите существующую установку на предыдущей странице."
        Abort
    ${EndIf}
    StrCpy $Korv "$Root\korv"
    StrCpy $Command '"$INSTDIR\korvint-setup.exe" new "$1" --variant $Variant --period $Year-$Quarter --menu $Menu'
FunctionEnd

; The set-up makes KORV in a workshop, a folder korvint-setup-XXXXXX of the root, and moves it into place; one that
; stopped halfway leaves its workshop behind. ListWorkshops notes those of the root before a set-up runs, and
; RemoveNewWorkshops removes the others after it.
Function ListWorkshops
    StrCpy $Workshops "|"
    FindFirst $0 $1 "$Root\korvint-setup-*"
    ${DoWhile} $1 != ""
        StrCpy $Workshops "$Workshops$1|"
        FindNext $0 $1
    ${Loop}
    FindClose $0
FunctionEnd

Function RemoveNewWorkshops
    FindFirst $0 $1 "$Root\korvint-setup-*"
    ${DoWhile} $1 != ""
        ClearErrors
        ${WordFind} "$Workshops" "|$1|" "E+1{" $2
        ${If} ${Errors}
            RMDir /r "$Root\$1"
            DetailPrint "Удалена папка прерванной установки данных: $Root\$1"
        ${EndIf}
        FindNext $0 $1
    ${Loop}
    FindClose $0
FunctionEnd

; Without the data installation, its command stands below the text whole, in a field of one line from which it can be
; copied.
Function ShowFinish
    ${If} $DataMissing == 1
        ${NSD_CreateText} 120u 85u 195u 13u "$Command"
        Pop $0
        SendMessage $0 ${EM_SETREADONLY} 1 0
        ; Above the page's text, which reaches down to the buttons.
        System::Call "user32::SetWindowPos(p r0, p 0, i 0, i 0, i 0, i 0, i 0x13)"
    ${EndIf}
FunctionEnd

Section
    SetShellVarContext all
    !insertmacro WaitUntilNoProgramFileIsInUse "прерывает установку, ничего не изменив."
    SetOutPath "$INSTDIR"
    !include "${FILES}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\korvint.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ${If} ${Silent}
        Return
    ${EndIf}

    ; The data installation is made when its settings file is there, whatever korvint-setup's exit code: a console
    ; closed under it may end it with 0. Without one no KORV folder is left, and no shortcut leads to one.
    ${If} $Mode == new
        ${Do}
            DetailPrint "Создание установки данных в $Korv"
            Call ListWorkshops
            ExecWait $Command
            Call RemoveNewWorkshops
            ${If} ${FileExists} "$Korv\korvint.ini"
                ${Break}
            ${EndIf}
            ${If} ${Cmd} `MessageBox MB_ICONEXCLAMATION|MB_RETRYCANCEL "Установка данных в $Korv не создана. Повторить?$\n$\nПозже ее можно создать командой:$\n$\n$Command" IDCANCEL`
                StrCpy $DataMissing 1
                StrCpy $Finish "Программа ${PRODUCT} установлена, но установка данных в $Korv не создана. Ее можно создать позже командой:"
                Return
            ${EndIf}
        ${Loop}
    ${EndIf}

    ; The program is started from its KORV folder.
    SetOutPath "$Korv"
    CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\korvint.exe" "" "$INSTDIR\korvint.exe" 0
    CreateShortCut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\korvint.exe" "" "$INSTDIR\korvint.exe" 0
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DataFolder" "$Korv"
SectionEnd

; While a program file is left, the uninstaller stays with its entry in the list of installed programs, so that it can
; be run again. The shortcuts and the key are those of the installation that the key names: a copy of the programs
; elsewhere leaves them.
Section Uninstall
    SetShellVarContext all
    !insertmacro WaitUntilNoProgramFileIsInUse "прерывает удаление, ничего не изменив."
    ReadRegStr $R0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    GetFullPathName $R0 $R0
    GetFullPathName $R1 $INSTDIR
    ${If} $R0 == $R1
        Delete "$SMPROGRAMS\${PRODUCT}.lnk"
        Delete "$DESKTOP\${PRODUCT}.lnk"
    ${EndIf}
    !define UNINSTALLING
    !include "${FILES}"
    ${If} $Left != ""
        MessageBox MB_ICONSTOP|MB_OK "В папке $INSTDIR остались файлы, занятые другой программой:$\n$Left$\n$\nЗакройте ее и удалите программу ${PRODUCT} еще раз." /SD IDOK
        Abort
    ${EndIf}
    ; The lock file that a start in this folder may have made.
    Delete "$INSTDIR\korvint.lock"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    ${If} $R0 == $R1
        DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ${EndIf}
SectionEnd
