#pragma once
// Qt's own texts in Vietnamese: the standard buttons ("Hủy", "Có", "Không"), the file and
// print dialogs, the edit boxes' menus. Debian's Qt has no Vietnamese, so the program
// carries its own (translations/qtbase_vi.ts, compiled into the program).
class QCoreApplication;

// Installs the translation on the application; false when it could not be loaded.
bool installVietnamese(QCoreApplication& app);
