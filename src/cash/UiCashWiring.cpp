/*
 * Registers TfrmThuChi as the btThuChi work window, built lazily on first use.
 */
#include "UiCashWiring.h"

#include "TfrmThuChi.h"
#include "Workbench.h"

void wireCash(Workbench& bench, Tdata& data, Prompt& prompt)
{
    bench.setWorkWindow(ToolButton::btThuChi, bench.lazy([&data, &prompt] { return new TfrmThuChi(data, prompt); }));
}
