#include "UiBooksWiring.h"

#include "TfrmMain.h"
#include "TfrmReport.h"
#include "TfrmTonTien.h"

void wireBooks(TfrmMain& main, Tdata& data, Prompt& prompt)
{
    auto* books = new TfrmReport(data, prompt);
    books->setAccountChooser([&data, &prompt, books] {
        TfrmChonSTK chooser(data, prompt, books);
        chooser.exec();
        return std::make_pair(chooser.SoTK(), chooser.TenNH());
    });
    main.setWorkWindow(ToolButton::btReport, books);
}
