#pragma once
// A screen reader's requests on the accessibility bus pass through the program before Qt's
// AT-SPI bridge answers them, for the few that the bridge would answer with a hang or a crash
// whatever the accessible objects say:
// - GetRangeExtents walks its range a character at a time, up to an end the client chose (to
//   INT_MAX, where its loop never ends): the range is cut to the text and answered here;
// - Table methods on an object that is no table (a day's cell, a list's item), or on a cell
//   that is not there, use what the object returns without a check: they are answered here
//   with an error or the answer for no cell;
// - InsertText makes a text of the length the client gives, however long: it is cut to the
//   text sent;
// - GetCharacterAtOffset answers a byte of the character's local encoding: it is answered
//   with the character;
// - an action or a text change on an object that is not shown (its group hidden) is refused,
//   as a click on it would be.
// Everything else goes to the bridge as it came.

namespace ui::accessibility {

// Puts the guard before the bridge once the bridge has its objects on the bus; until then, and
// once it is in place, does nothing. Cheap to call often.
void GuardAtSpiRequests();

} // namespace ui::accessibility
