/*
 * Derives the shown name from the stored one, so it can be repeated.
 */
#include "theory/catalogues/polrhypattern.h"

#include "core/base/contenttranslation.h"

void TPolRhyPattern::retranslate()
{
    shownName = translateContentText(ccPolRhyPatternName, storedName);
}
