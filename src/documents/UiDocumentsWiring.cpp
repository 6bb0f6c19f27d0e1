#include "UiDocumentsWiring.h"

#include "TfrmInvoice.h"
#include "TfrmMain.h"
#include "TfrmPurchase.h"
#include "TfrmQuote.h"

void wireDocuments(TfrmMain& main, Tdata& data, Prompt& prompt)
{
    auto* purchase = new TfrmPurchase(data, prompt);
    purchase->setToolbarLock([&main](bool lock) {
        if (lock)
            main.ThemMoi();
        else
            main.daluu_forAdmin();
    });
    main.setWorkWindow(ToolButton::btPurchase, purchase);
    main.setWorkWindow(ToolButton::btInvoice, new TfrmInvoice(data, prompt));
    main.setWorkWindow(ToolButton::btBaogia, new TfrmQuote(data, prompt));
}
