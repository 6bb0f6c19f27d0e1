#include "UiPayrollWiring.h"

#include "TfrmDanhmuc.h"
#include "TfrmThuChi.h"
#include "TfrmMain.h"
#include "TfrmThongSoTinhLuong.h"
#include "TfrmTienLuong.h"

void wirePayroll(TfrmMain& main, Tdata& data, Prompt& prompt)
{
    // Cash and bank vouchers share the toolbar's money buttons with the payroll.
    main.setWorkWindow(ToolButton::btThuChi, new TfrmThuChi(data, prompt));
    auto* payroll = new TfrmTienLuong(data, prompt);
    main.setWorkWindow(ToolButton::btTienluong, payroll);
    main.addBeforeKhoaSo([payroll] { payroll->switchOff(); });
    main.frmDanhmuc()->setOpener(QStringLiteral("btLoaiThuChi"), [&main, &data, &prompt] {
        TfrmThongSoTinhLuong parameters(data, prompt, &main);
        parameters.exec();
    });
}
