#ifndef THEORY_TIMESIG_H
#define THEORY_TIMESIG_H

#include <QObject>

// Time signatures; the beats and beat type of each come from the catalogue.
class TTimeSigClass
{
    Q_GADGET

public:
    enum Type : int {
        ts22, ts32, ts42, ts52, ts62,
        ts14, ts24, ts34, ts44, ts54, ts64, ts74, ts84, ts94, ts104, ts124,
        ts28, ts38, ts48, ts58, ts68, ts78, ts98, ts128,
        ts316, ts416, ts516, ts616, ts716, ts816, ts916, ts1016, ts1216,
        tsC,
        tsCC,
        tsNone,
        tsMixed,
        NUM_TIME_SIGS_ALL,
        NUM_TIME_SIGS_EXCL_NONE_MIXED = tsNone
    };
    Q_ENUM(Type)
};

#endif // THEORY_TIMESIG_H
