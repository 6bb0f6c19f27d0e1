/*
 * Registers two toolbar windows on the workbench, each built lazily: the overview and the books
 * window. The books window gets two choosers, each opening a modal dialog parented to it. One
 * returns the bank account number and bank name. The other returns the chosen partner's id, or
 * nothing when its dialog is not accepted.
 */
#include "UiBooksWiring.h"
#include "TfrmTongQuan.h"

#include "TfrmReport.h"
#include "TfrmTonTien.h"
#include "TfrmbcCongNo.h"
#include "Workbench.h"

void wireBooks(Workbench& bench, Tdata& data, Prompt& prompt)
{
    // The business at a glance: the first thing the owner sees after the login.
    bench.setWorkWindow(ToolButton::btTongQuan, bench.lazy([&data, &prompt] { return new TfrmTongQuan(data, prompt); }));
    bench.setWorkWindow(ToolButton::btReport, bench.lazy([&data, &prompt] {
        auto* books = new TfrmReport(data, prompt);
        // The choosers hold data and prompt by reference, so both must outlive the books window.
        books->setAccountChooser([&data, &prompt, books] {
            TfrmChonSTK chooser(data, prompt, books);
            chooser.exec();
            return std::make_pair(chooser.SoTK(), chooser.TenNH());
        });
        books->setPartnerChooser([&data, &prompt, books](const QString& kind) -> std::optional<int> {
            TfrmbcCongNo chooser(data, prompt, kind, books);
            // std::nullopt means the user backed out; a returned 0 means every partner.
            if (chooser.exec() != QDialog::Accepted)
                return std::nullopt;
            return chooser.chosenId();
        });
        return books;
    }));
}
