#pragma once

#include "core/base/inttextlist.h"

#include <QStringList>

// The texts of a list of choices, in their order.
inline QStringList choiceTexts(const TIntTextList &choices)
{
    QStringList result;
    for (const TIntText &choice : choices)
        result << choice.text;
    return result;
}
