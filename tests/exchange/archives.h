#pragma once

#include "support/testing.h"

// ZIP archives as other programs write and read them.
namespace korvint {

/// Runs Python statements with `z`, a new archive that stores its entries uncompressed.
inline void writeArchive(const QString& path, const QString& statements) {
    runPython(
        "import sys, warnings, zipfile\nwarnings.simplefilter('ignore')\n"
        "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n  " +
            statements,
        {path});
}

/// The names in archive order, read as code page 866, once `unzip` has found every entry sound.
inline QStringList entriesOf(const QString& path) {
    runTool("unzip", {"-tqq", path});
    constexpr auto script = R"(
import sys, zipfile
names = []
for entry in zipfile.ZipFile(sys.argv[1]).infolist():
    assert entry.compress_type == 8 and not entry.flag_bits & 0x800
    names.append(entry.filename.encode('cp437').decode('cp866'))
sys.stdout.buffer.write('|'.join(names).encode())
)";
    return runPython(script, {path}).split('|');
}

}  // namespace korvint
