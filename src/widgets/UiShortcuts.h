#pragma once
// The keys of the buttons every window has, found by their captions: F2 or Ctrl+N
// "Thêm mới", Ctrl+S "Lưu", F4 "Sửa", Ctrl+P "In", Del the line delete of a document. Each
// key works while the focus is near its button and only when the button could be clicked;
// the button's tooltip names it. With a prompt, Esc is "Bỏ qua" too, asking first when the
// window (an UnsavedTyping) holds typing; an open cell editor takes its Esc itself. Without
// one (dialogs, whose Esc closes them after "Lưu thay đổi?") Esc is left alone.
class Prompt;
class QWidget;

void addButtonShortcuts(QWidget* window, Prompt* prompt = nullptr);
