#pragma once
// The settings dialog behind "Thông tin chung" and the backup window behind "Sao lưu".
class Prompt;
class Tdata;
class Workbench;

void wireSettings(Workbench& bench, Tdata& data, Prompt& prompt);
