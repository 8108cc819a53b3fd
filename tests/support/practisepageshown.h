#ifndef TESTS_SUPPORT_PRACTISEPAGESHOWN_H
#define TESTS_SUPPORT_PRACTISEPAGESHOWN_H

class TMainPages;

// The main window's Practice page on show with its columns built; false
// without pages.
bool practisePageShown(const TMainPages *pages);

#endif // TESTS_SUPPORT_PRACTISEPAGESHOWN_H
