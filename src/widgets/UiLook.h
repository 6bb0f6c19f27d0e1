#pragma once
// How the program looks and speaks, set once on the application: Qt's texts in Vietnamese,
// Vietnamese numbers and dates, fields that cannot be typed in look so.
class QApplication;

void setUpLook(QApplication& app);
