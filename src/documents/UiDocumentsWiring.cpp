#include "UiDocumentsWiring.h"

#include "TfrmInvoice.h"
#include "TfrmPurchase.h"
#include "TfrmQuote.h"
#include "Workbench.h"

void wireDocuments(Workbench& bench, Tdata& data, Prompt& prompt)
{
    auto* purchase = new TfrmPurchase(data, prompt);
    purchase->setToolbarLock([&bench](bool lock) { bench.lockToolbar(lock); });
    bench.setWorkWindow(ToolButton::btPurchase, purchase);
    bench.setWorkWindow(ToolButton::btInvoice, new TfrmInvoice(data, prompt));
    bench.setWorkWindow(ToolButton::btBaogia, new TfrmQuote(data, prompt));
}
