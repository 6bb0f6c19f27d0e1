#include "UiCatalogueWiring.h"

#include "TfrmCustomer.h"
#include "TfrmDanhmuc.h"
#include "TfrmMain.h"
#include "TfrmProduct.h"
#include "TfrmSupplier.h"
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
    for (const auto& m : modal)
        hub->setOpener(QLatin1String(m.button), [&main, &data, &prompt, make = m.make] {
            editors::exec(make(data, prompt, &main));
        });
}
