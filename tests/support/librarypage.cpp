/*
 * Builds the Library page through the page factory, gives it a fixed size and waits until its
 * window is exposed.
 */
#include "support/librarypage.h"

#include "admin/adminpage.h"
#include "admin/adminpagefactory.h"
#include "admin/library/libraryadminkeys.h"
#include "data/session/appsession.h"

#include <QTest>

namespace {

constexpr int libraryPageWidth = 1200;
constexpr int libraryPageHeight = 700;

} // namespace

std::unique_ptr<TAdminPage> showLibraryPage(TAppSession *session)
{
    TAdminPageFactory *factory = TAdminPageFactory::find(LibraryAdminKey::libraryPage);
    if (!factory)
        return nullptr;
    // The page has no parent, so this pointer owns it and destroys it if the window is not exposed
    // in time.
    std::unique_ptr<TAdminPage> page(factory->create(session, nullptr));
    page->resize(libraryPageWidth, libraryPageHeight);
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get()))
        return nullptr;
    return page;
}
