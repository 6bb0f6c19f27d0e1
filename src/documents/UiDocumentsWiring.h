#pragma once
// The trading documents in the main window: goods receipts, goods issues and quotations.
class Prompt;
class Tdata;
class Workbench;

void wireDocuments(Workbench& bench, Tdata& data, Prompt& prompt);
