#ifndef TESTS_SUPPORT_EXTRACTPANELPICK_H
#define TESTS_SUPPORT_EXTRACTPANELPICK_H

class QWidget;

// Stands in for the author at the next library item picker: clears its
// search, makes the extract's row current and closes it; with selections,
// then closes the selections dialog that follows a notation pick as it
// opened. Call it before the click that opens the picker.
void pickInNextExtractPicker(int extractNum, bool selections);
// Clicks Select on the extract panel of that name inside the window, with
// the picker answered as above; false when the panel did not announce a
// change.
bool selectInExtractPanel(const QWidget &window, const char *panelName, int extractNum,
                          bool selections = true);

#endif // TESTS_SUPPORT_EXTRACTPANELPICK_H
