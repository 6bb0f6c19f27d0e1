#pragma once
// Puts the cash and bank vouchers behind the toolbar's money button.
class Prompt;
class Tdata;
class Workbench;

void wireCash(Workbench& bench, Tdata& data, Prompt& prompt);
