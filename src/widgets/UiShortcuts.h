#pragma once
// The keys of the buttons every window has, found by their captions: F2 or Ctrl+N
// "Thêm mới", Ctrl+S "Lưu", F4 "Sửa", Ctrl+P "In", Del the line delete of a document. Each
// key works while the focus is near its button and only when the button could be clicked;
// the button's tooltip names it. Esc is not "Bỏ qua": dropping an entry on a key that also
// ends a cell's edit would lose typing without a question.
class QWidget;

void addButtonShortcuts(QWidget* window);
