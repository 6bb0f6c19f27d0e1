#pragma once
// The books window behind the toolbar button "Sổ sách - Báo cáo".
class Prompt;
class Tdata;
class Workbench;

void wireBooks(Workbench& bench, Tdata& data, Prompt& prompt);
