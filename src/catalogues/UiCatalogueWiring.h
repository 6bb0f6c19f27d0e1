#pragma once
// Puts the catalogue windows behind the main window and the initial-data hub.
class Prompt;
class Tdata;
class Workbench;

void wireCatalogues(Workbench& bench, Tdata& data, Prompt& prompt);
