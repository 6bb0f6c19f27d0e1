#pragma once
// The books window behind the toolbar button "Sổ sách - Báo cáo".
class Prompt;
class Tdata;
class TfrmMain;

void wireBooks(TfrmMain& main, Tdata& data, Prompt& prompt);
