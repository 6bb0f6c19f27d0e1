#pragma once
// A name box that completes as the catalogue searches find: any part of a name, letter case
// and Vietnamese diacritics optional ("do uong" offers "Đồ uống").
class QComboBox;

// Call after each fill of the box: the items' folded names are noted, and the first call
// puts the completer in place of the box's own (which completes only a prefix as written).
// Choosing an offer selects that item as choosing it in the list would (`activated`).
void completeWithoutAccents(QComboBox* box);
