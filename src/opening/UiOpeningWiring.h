#pragma once
// Puts the opening-balance windows behind the hub of catalogues and opening balances.
class Prompt;
class Tdata;
class Workbench;

void wireOpening(Workbench& bench, Tdata& data, Prompt& prompt);
