#pragma once
// The trading documents in the main window: goods receipts, goods issues and quotations.
class Prompt;
class Tdata;
class TfrmMain;

void wireDocuments(TfrmMain& main, Tdata& data, Prompt& prompt);
