#pragma once
// A screen reader's requests on the accessibility bus pass through the program before Qt's
// AT-SPI bridge answers them. The guard lets through only what the bridge is known to answer
// rightly (atspi_requests.h lists it: each request of the AT-SPI interfaces with the arguments
// it takes), answers the rest itself (atspi_own_answers.h), and makes sure that every request
// gets a reply at once:
// - a request for an object that is gone: "no such object" (UnknownObject);
// - a method the interface does not have: UnknownMethod; arguments of other types or number
//   than the request takes, a property that is not there, an index or cell the object does not
//   have: InvalidArgs; an interface the object does not offer, a request the bridge does not
//   answer: NotSupported;
// - a change asked of a control out of the user's reach (hidden, its group hidden, or disabled)
//   is refused, as a click on it would be: the answer false where the request answers yes or
//   no, NotSupported otherwise.

namespace ui::accessibility {

// Puts the guard before the bridge once the bridge has its objects on the bus; until then, and
// once it is in place, does nothing. Cheap to call often.
void GuardAtSpiRequests();

} // namespace ui::accessibility
