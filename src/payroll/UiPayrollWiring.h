#pragma once
// Puts the payroll windows behind the toolbar and the initial-data hub.
class Prompt;
class Tdata;
class TfrmMain;

void wirePayroll(TfrmMain& main, Tdata& data, Prompt& prompt);
