/*
 * Copies translations of a rating's stored names into its shown names and picks a shown name by
 * kind; until translateTexts runs, ratingName returns the shown fields as they stand.
 */
#include "data/content/contentrating.h"

#include "core/base/contenttranslation.h"

void TContentRating::translateTexts()
{
    name = translateContentText(ccContentRatingName, storedName);
    nameUk = translateContentText(ccContentRatingNameEduUk, storedNameUk);
    nameUs = translateContentText(ccContentRatingNameEduUs, storedNameUs);
}

QString TContentRating::ratingName(int nameKind) const
{
    switch (nameKind) {
    case GeneralName:
        return name;
    case UkName:
        return nameUk;
    case UsName:
        return nameUs;
    default:
        return QString();
    }
}
