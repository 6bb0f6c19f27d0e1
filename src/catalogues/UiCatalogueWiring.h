#pragma once
// Puts the catalogue windows behind the main window and the initial-data hub.
class Prompt;
class Tdata;
class TfrmMain;

void wireCatalogues(TfrmMain& main, Tdata& data, Prompt& prompt);
