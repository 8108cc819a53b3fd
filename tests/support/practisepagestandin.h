#ifndef TESTS_SUPPORT_PRACTISEPAGESTANDIN_H
#define TESTS_SUPPORT_PRACTISEPAGESTANDIN_H

#include "admin/adminpage.h"
#include "admin/adminpagefactory.h"
#include "student/mainpages.h"

// A page under the practice page's key, for tests of the main window, which
// opens that page after start-up and after each login. A test declares one
// static PractisePageStandInFactory, as the program's own pages register.
class PractisePageStandIn : public TAdminPage
{
public:
    PractisePageStandIn(QObject *owner, QWidget *parent)
        : TAdminPage(TMainPages::practisePageKey, owner, parent)
    {
    }
    void retranslate() override {}
    bool saveBeforeLeaving() override { return true; }
};

class PractisePageStandInFactory : public TAdminPageFactory
{
public:
    PractisePageStandInFactory()
        : TAdminPageFactory(TMainPages::practisePageKey, QStringLiteral("practise"), "Practice")
    {
    }
    TAdminPage *create(QObject *owner, QWidget *parent) override
    {
        return new PractisePageStandIn(owner, parent);
    }
};

#endif // TESTS_SUPPORT_PRACTISEPAGESTANDIN_H
