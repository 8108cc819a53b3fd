#ifndef TESTS_SUPPORT_LIBRARYPAGE_H
#define TESTS_SUPPORT_LIBRARYPAGE_H

#include <memory>

class TAdminPage;
class TAppSession;

// The Library page of the session as the page registry makes it (admin
// key 30), 1200 by 700 pixels, shown and exposed; null when a step fails.
std::unique_ptr<TAdminPage> showLibraryPage(TAppSession *session);

#endif // TESTS_SUPPORT_LIBRARYPAGE_H
