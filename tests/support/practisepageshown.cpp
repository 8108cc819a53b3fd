/*
 * Requires a visible current page with the practice key that already holds at least one
 * TTopicGroupLabels among its descendants.
 */
#include "practisepageshown.h"

#include "student/pages/mainpagepractise.h"
#include "student/pages/mainpages.h"
#include "student/pages/topicgrouplabels.h"

bool practisePageShown(const TMainPages *pages)
{
    const TAdminPage *page = pages ? pages->currentPage() : nullptr;
    if (!page || page->adminKey() != TMainPages::practisePageKey || !page->isVisible())
        return false;
    return !page->findChildren<TTopicGroupLabels *>().isEmpty();
}
