#pragma once
// The closing dialog behind the toolbar button "Khóa sổ".
class Prompt;
class Tdata;
class Workbench;

void wireClosing(Workbench& bench, Tdata& data, Prompt& prompt);
