#ifndef ADMIN_PEOPLE_SESSIONCLASSCHOICES_H
#define ADMIN_PEOPLE_SESSIONCLASSCHOICES_H

#include "core/base/inttextlist.h"

class TAppSession;

// Every class of the session's list, hidden ones too, as (CLASS_NUM,
// CLASS_NAME) in list order; empty without a session or a list.
TIntTextList sessionClassChoices(const TAppSession *session);

#endif // ADMIN_PEOPLE_SESSIONCLASSCHOICES_H
