#pragma once

#include "platform/excel/xls/bytes.h"

// The records of a workbook stream, under their names in [MS-XLS].
namespace korvint::excel::biff {

enum Type : std::uint16_t {
    Eof = 0x000A,
    Footer = 0x0015,
    ExternSheet = 0x0017,
    Lbl = 0x0018,
    HorizontalPageBreaks = 0x001B,
    LeftMargin = 0x0026,
    RightMargin = 0x0027,
    TopMargin = 0x0028,
    BottomMargin = 0x0029,
    Font = 0x0031,
    Continue = 0x003C,
    Window1 = 0x003D,
    Pane = 0x0041,
    CodePage = 0x0042,
    DefColWidth = 0x0055,
    ColInfo = 0x007D,
    WsBool = 0x0081,
    BoundSheet = 0x0085,
    Setup = 0x00A1,
    Xf = 0x00E0,
    MergeCells = 0x00E5,
    Sst = 0x00FC,
    LabelSst = 0x00FD,
    SupBook = 0x01AE,
    Dimensions = 0x0200,
    Blank = 0x0201,
    Number = 0x0203,
    Row = 0x0208,
    Window2 = 0x023E,
    Style = 0x0293,
    Format = 0x041E,
    Bof = 0x0809,
};

enum class Substream { Globals = 0x0005, Worksheet = 0x0010 };

/// The record that opens a substream in the version of Excel 97.
inline Bytes beginning(Substream kind) {
    return Bytes().record(Bof, Bytes().u16(0x0600).u16(static_cast<int>(kind)).u16(0x0DBB).u16(1996).u32(0).u32(6));
}

}  // namespace korvint::excel::biff
