#include "UiDocumentsWiring.h"

#include "TfrmInvoice.h"
#include "TfrmPurchase.h"
#include "TfrmQuote.h"
#include "Workbench.h"

void wireDocuments(Workbench& bench, Tdata& data, Prompt& prompt)
{
    bench.setWorkWindow(ToolButton::btPurchase, bench.lazy([&bench, &data, &prompt] {
        auto* purchase = new TfrmPurchase(data, prompt);
        purchase->setToolbarLock([&bench](bool lock) { bench.lockToolbar(lock); });
        return purchase;
    }));
    bench.setWorkWindow(ToolButton::btInvoice, bench.lazy([&data, &prompt] { return new TfrmInvoice(data, prompt); }));
    bench.setWorkWindow(ToolButton::btBaogia, bench.lazy([&data, &prompt] { return new TfrmQuote(data, prompt); }));
}
