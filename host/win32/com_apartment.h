// COM on the window thread, entered at its first use rather than at start:
// loading COM's DLLs delays the first frame, and only the shell and screen
// readers need it.
#pragma once

namespace northwise {

// A single-threaded apartment, as the shell's handlers may be COM objects
// that want one; once entered, later calls do nothing.
void enterComApartment();
// Leaves it if it was entered.
void leaveComApartment();

}  // namespace northwise
