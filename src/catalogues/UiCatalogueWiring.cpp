#include "UiCatalogueWiring.h"

#include "TfrmCustomer.h"
#include "TfrmProduct.h"
#include "TfrmSupplier.h"
#include "UiCatalogueEditor.h"
#include "Workbench.h"

void wireCatalogues(Workbench& bench, Tdata& data, Prompt& prompt)
{
    const Lazy product = bench.lazy([&data, &prompt] { return new TfrmProduct(data, prompt); });
    bench.setCustomerWindow(bench.lazy([&data, &prompt] { return new TfrmCustomer(data, prompt); }));
    bench.setSupplierWindow(bench.lazy([&data, &prompt] { return new TfrmSupplier(data, prompt); }));

    bench.setHubOpener(QStringLiteral("btSanPham"), [&bench, product] { bench.showWorkWindow(product->get()); });
    bench.setHubOpener(QStringLiteral("btDMKhachHang"), [&bench] { bench.showCustomers(); });
    bench.setHubOpener(QStringLiteral("btNhaCC"), [&bench] { bench.showSuppliers(); });
    const struct {
        const char* button;
        UiCatalogueEditor* (*make)(Tdata&, Prompt&, QWidget*);
    } modal[] = {
        {"btNhomCap1", editors::frmAddCategory},   {"btNhomcap2", editors::frmAddSubCategory},
        {"btNhomKH", editors::frmAddCustomerGroup}, {"btDVT", editors::frmAddUnit},
        {"btKho", editors::frmDMKho},               {"btNhanVien", editors::frmAddEmployee},
        {"btThuChi", editors::frmDMThuChi},         {"btTaikhoanNH", editors::frmDMTKNganHang},
        {"btDiaDiemKD", editors::frmDiaDiemKD},     {"btMayMoc", editors::frmMayMocTB},
    };
    for (const auto& m : modal)
        bench.setHubOpener(QLatin1String(m.button), [&bench, &data, &prompt, make = m.make] {
            editors::exec(make(data, prompt, bench.dialogParent()));
        });
}
