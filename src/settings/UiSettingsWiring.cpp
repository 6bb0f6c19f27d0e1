#include "UiSettingsWiring.h"

#include "TfrmBackup.h"
#include "TfrmSettings.h"
#include "Workbench.h"

void wireSettings(Workbench& bench, Tdata& data, Prompt& prompt)
{
    auto* settings = new TfrmSettings(data, prompt, bench.dialogParent());
    // The logged-in user may not delete himself.
    settings->setLoggedInUser([&bench] { return bench.loggedInUser(); });
    bench.setToolAction(ToolButton::btSetting, [settings] { settings->exec(); });
    bench.setWorkWindow(ToolButton::btBackup, new TfrmBackup(data, prompt));
}
