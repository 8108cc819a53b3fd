#ifndef TOPICS_FORM_VFORLEVEL_H
#define TOPICS_FORM_VFORLEVEL_H

#include "data/topics/topiclevel.h"

#include <QList>

#include <array>

class TSongForm;

// The settings of one form level (level table V_FOR): which of the five
// plain forms may be played and whether the sections sound with different
// instruments, one instrument or either. A new level allows every form
// with a different sound for each section.
class TVForLevel : public TTopicLevel
{
    Q_OBJECT

public:
    // The plain forms by their number in the song-form catalogue.
    enum Form { Binary, Ternary, Rondo, Aaba, ThemeAndVariations, FormCount };

    TVForLevel() = default;

    QString check() override;
    const QVector<TTopicLevelColumn> &columns() const override;
    // The sound columns come from the column table; the form columns,
    // one per catalogue form, are bound and read after them.
    void bindColumns(TSqlQuery &query) override;
    void readColumns(TSqlQuery &query) override;

    // Fills out with at most count of the allowed forms that have extracts,
    // in form order, and returns the index of the one to play; -1 when
    // there is none.
    int chooseForms(QList<TSongForm *> &out, int count) const;
    // Whether the next question plays every section with one sound.
    bool useSameSound() const;

    std::array<bool, FormCount> forms{{true, true, true, true, true}};
    bool instrumentDiff = true;
    bool instrumentSame = false;
};

#endif // TOPICS_FORM_VFORLEVEL_H
