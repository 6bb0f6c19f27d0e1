#include "UiPayrollWiring.h"

#include "TfrmThongSoTinhLuong.h"
#include "TfrmTienLuong.h"
#include "Workbench.h"

void wirePayroll(Workbench& bench, Tdata& data, Prompt& prompt)
{
    auto* payroll = new TfrmTienLuong(data, prompt);
    bench.setWorkWindow(ToolButton::btTienluong, payroll);
    bench.addBeforeClosing([payroll] { payroll->switchOff(); });
    bench.setHubOpener(QStringLiteral("btLoaiThuChi"), [&bench, &data, &prompt] {
        TfrmThongSoTinhLuong parameters(data, prompt, bench.dialogParent());
        parameters.exec();
    });
}
