#pragma once
// Enter moves on, as a shop owner types a paper form from top to bottom: in the boxes of a
// window to the next box, in a grid's cell to the next cell that takes typing. Buttons,
// grids outside a cell, multi-line boxes and boxes whose Enter is their own (a search) are
// left alone; so is a dialog whose Enter is its default button (the login), which does not
// call this.
#include <functional>

class QAbstractItemView;
class QWidget;

void enterMovesOn(QWidget* window);
// A box whose Enter does its own work (a search box): Enter stays with it.
void keepEnter(QWidget* box);
// Enter in `box` runs `action` instead of moving on (the item picker's "add").
void onEnter(QWidget* box, std::function<void()> action);
// After Enter ends a cell's edit, the next editable cell of the row (or of the next rows)
// opens for typing.
void enterMovesToNextCell(QAbstractItemView* grid);
