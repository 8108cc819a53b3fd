#ifndef DATA_CONTENT_MUSICPERIODITEM_H
#define DATA_CONTENT_MUSICPERIODITEM_H

#include <QString>

// A period of music history (a row of C_MUSIC_PERIOD) with the wider
// period it belongs to; both names are shown translated.
class TMusicPeriodItem
{
public:
    int MUSIC_PERIOD_NUM = 0;
    QString name;
    QString storedName;
    QString broaderName;
    QString storedBroaderName;
    int START_YEAR = 0;
    int END_YEAR = 0;
    QString WIKIPEDIA_TAG;
};

#endif // DATA_CONTENT_MUSICPERIODITEM_H
