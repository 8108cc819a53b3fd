#ifndef DATA_CONTENT_LESSON_H
#define DATA_CONTENT_LESSON_H

#include <QString>

// A teaching page a course can show (a row of G_LESSON). Name and
// description are shown translated and may hold duration markup.
class TLesson
{
public:
    // The shown name with its duration markup worded, in US terms when
    // usNames is set.
    QString displayName(bool usNames) const;

    int LESSON_NUM = 0;
    QString name;
    QString storedName;
    QString description;
    QString storedDescription;
    QString LESSON_FILENAME;
    bool HIDDEN = false;
};

#endif // DATA_CONTENT_LESSON_H
