/*
 * Spares callers the null checks on the session and its class list.
 */
#include "admin/people/sessionclasschoices.h"

#include "data/session/appsession.h"
#include "data/session/classlist.h"

TIntTextList sessionClassChoices(const TAppSession *session)
{
    if (!session || !session->classes())
        return TIntTextList();
    return session->classes()->classChoices(true);
}
