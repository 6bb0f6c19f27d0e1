/*
 * Registers under "btNhapExcel" an opener that builds a fresh import dialog and runs it modally.
 */
#include "UiSheetsWiring.h"

#include "TfrmNhapExcel.h"
#include "Workbench.h"

void wireSheets(Workbench& bench, Tdata& data, Prompt& prompt)
{
    bench.setHubOpener(QStringLiteral("btNhapExcel"), [&] {
        TfrmNhapExcel window(data, prompt, bench.dialogParent());
        window.exec();
    });
}
