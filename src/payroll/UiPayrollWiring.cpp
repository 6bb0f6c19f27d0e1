/*
 * Builds the TfrmTienLuong window lazily, only when the btTienluong toolbar button first needs it,
 * switches its computing off before closing if it was ever built, and opens TfrmThongSoTinhLuong
 * modally from the hub's btLoaiThuChi entry.
 */
#include "UiPayrollWiring.h"

#include "TfrmThongSoTinhLuong.h"
#include "TfrmTienLuong.h"
#include "Workbench.h"

void wirePayroll(Workbench& bench, Tdata& data, Prompt& prompt)
{
    const Lazy payroll = bench.lazy([&data, &prompt] { return new TfrmTienLuong(data, prompt); });
    bench.setWorkWindow(ToolButton::btTienluong, payroll);
    bench.addBeforeClosing([payroll] {
        if (auto* w = static_cast<TfrmTienLuong*>(payroll->built()))  // a window never opened computes nothing
            w->switchOff();
    });
    bench.setHubOpener(QStringLiteral("btLoaiThuChi"), [&bench, &data, &prompt] {
        TfrmThongSoTinhLuong parameters(data, prompt, bench.dialogParent());
        parameters.exec();
    });
}
