#ifndef DATA_CONTENT_NAMEDREFERENCEITEM_H
#define DATA_CONTENT_NAMEDREFERENCEITEM_H

#include <QString>

// A numbered name that content is described by: an ensemble (C_ENSEMBLE)
// or a music genre (C_MUSIC_GENRE). The name is shown translated.
class TNamedReferenceItem
{
public:
    int number = 0;
    QString name;
    QString storedName;
};

#endif // DATA_CONTENT_NAMEDREFERENCEITEM_H
