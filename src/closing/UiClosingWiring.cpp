#include "UiClosingWiring.h"

#include "TfrmKhoaSo.h"
#include "Workbench.h"

void wireClosing(Workbench& bench, Tdata& data, Prompt& prompt)
{
    bench.setClosingWindow([&bench, &data, &prompt] {
        TfrmKhoaSo closing(data, prompt, bench.dialogParent());
        closing.exec();
    });
}
