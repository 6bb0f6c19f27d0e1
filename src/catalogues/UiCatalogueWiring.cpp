#include "UiCatalogueWiring.h"

#include <QDialog>
#include <functional>

#include "TfrmCustomer.h"
#include "TfrmDanhmuc.h"
#include "TfrmMain.h"
#include "TfrmProduct.h"
#include "TfrmSupplier.h"
#include "TfrmNoBD.h"
#include "TfrmTonHangBD.h"
#include "TfrmTonTien.h"
#include "UiCatalogueEditor.h"

void wireCatalogues(TfrmMain& main, Tdata& data, Prompt& prompt)
{
    auto* product = new TfrmProduct(data, prompt);
    main.addWorkWindow(product);
    main.setCustomerWindow(new TfrmCustomer(data, prompt));
    main.setSupplierWindow(new TfrmSupplier(data, prompt));

    TfrmDanhmuc* hub = main.frmDanhmuc();
    hub->setOpener(QStringLiteral("btSanPham"), [&main, product] { main.showWorkWindow(product); });
    hub->setOpener(QStringLiteral("btDMKhachHang"), [&main] { main.btCustomerClick(); });
    hub->setOpener(QStringLiteral("btNhaCC"), [&main] { main.btSupplierClick(); });
    const struct {
        const char* button;
        UiCatalogueEditor* (*make)(Tdata&, Prompt&, QWidget*);
    } modal[] = {
        {"btNhomCap1", editors::frmAddCategory},   {"btNhomcap2", editors::frmAddSubCategory},
        {"btNhomKH", editors::frmAddCustomerGroup}, {"btDVT", editors::frmAddUnit},
        {"btKho", editors::frmDMKho},               {"btNhanVien", editors::frmAddEmployee},
        {"btThuChi", editors::frmDMThuChi},         {"btTaikhoanNH", editors::frmDMTKNganHang},
    };
    // The opening balances: modal, a fresh window each time.
    const struct {
        const char* button;
        std::function<QDialog*()> make;
    } balances[] = {
        {"btHanghoa", [&] { return new TfrmTonHangBD(data, prompt, &main); }},
        {"btKhachhang", [&] { return makeFrmNOKHBD(data, prompt, &main); }},
        {"btNhacungcap", [&] { return makeFrmNONCCBD(data, prompt, &main); }},
        {"btSoduTienMat", [&] { return new TfrmTonTienMatBD(data, prompt, &main); }},
        {"btSoDuTKNganHang", [&] { return new TfrmTonTienNHBD(data, prompt, &main); }},
    };
    for (const auto& b : balances)
        hub->setOpener(QLatin1String(b.button), [make = b.make] {
            QDialog* d = make();
            d->exec();
            d->deleteLater();
        });
    for (const auto& m : modal)
        hub->setOpener(QLatin1String(m.button), [&main, &data, &prompt, make = m.make] {
            editors::exec(make(data, prompt, &main));
        });
}
