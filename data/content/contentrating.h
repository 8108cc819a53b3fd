#ifndef DATA_CONTENT_CONTENTRATING_H
#define DATA_CONTENT_CONTENTRATING_H

#include <QString>

// A difficulty rating of library questions (a row of C_CONTENT_RATING):
// a general name and the names in the British and the American school
// systems, each as stored and as shown.
class TContentRating
{
public:
    // The name kinds of ratingName.
    enum NameKind { GeneralName = 1, UkName = 2, UsName = 3 };

    // Every shown name becomes the translation of its stored one.
    void translateTexts();
    // The shown name of the kind; empty for an unknown kind.
    QString ratingName(int nameKind) const;

    int RATING_NUM = 0;
    QString name;
    QString nameUk;
    QString nameUs;
    QString storedName;
    QString storedNameUk;
    QString storedNameUs;
};

#endif // DATA_CONTENT_CONTENTRATING_H
