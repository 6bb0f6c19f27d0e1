/*
 * Hooks the settings dialog and the backup window to the workbench's tool buttons. The settings
 * dialog comes from a factory handed to bench.lazy, and the settings button shows it modally with
 * exec().
 */
#include "UiSettingsWiring.h"

#include "TfrmBackup.h"
#include "TfrmSettings.h"
#include "Workbench.h"

void wireSettings(Workbench& bench, Tdata& data, Prompt& prompt)
{
    const Lazy settings = bench.lazy([&bench, &data, &prompt] {
        auto* s = new TfrmSettings(data, prompt, bench.dialogParent());
        // The logged-in user may not delete himself.
        s->setLoggedInUser([&bench] { return bench.loggedInUser(); });
        return s;
    });
    bench.setToolAction(ToolButton::btSetting, [settings] { static_cast<TfrmSettings*>(settings->get())->exec(); });
    bench.setWorkWindow(ToolButton::btBackup, bench.lazy([&data, &prompt] { return new TfrmBackup(data, prompt); }));
}
