#pragma once
// Puts "Nhập từ Excel" behind the hub of catalogues and opening balances.
class Prompt;
class Tdata;
class Workbench;

void wireSheets(Workbench& bench, Tdata& data, Prompt& prompt);
