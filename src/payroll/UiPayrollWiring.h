#pragma once
// Puts the payroll windows behind the toolbar and the initial-data hub.
class Prompt;
class Tdata;
class Workbench;

void wirePayroll(Workbench& bench, Tdata& data, Prompt& prompt);
