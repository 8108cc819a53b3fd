#ifndef TESTS_SUPPORT_EXCHANGEFIXTURE_H
#define TESTS_SUPPORT_EXCHANGEFIXTURE_H

#include "support/seeddatabase.h"

#include <QByteArray>
#include <QDomElement>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class TTopicManager;

// A copy of the seed holding what an exchange file carries, the school's
// own rows numbered from 1000001:
// - the custom syllabus 1000001 on drill options 1000001 (both solfege
//   rows) with four levels of three topics, in G_LEVEL out of topic order:
//   1000001 chord recognition (211), 1000002 interval recognition (202),
//   1000003 and 1000004 scale recognition (204), each with its level row
//   and detail rows;
// - the custom chord 1000001 with two contexts, its names under both
//   terminologies, two voicings and the symbols 1000001 and 1000002, and
//   the custom scale 1000001 with two home keys, related to the built-in
//   scale and chord 1, used by the chord and scale levels (the scale by two
//   of them);
// - on the syllabus's drill options the chord symbols 1000002 (on) and 1
//   (off) and a beat grouping, and the countries FR and DE;
// - the custom concept and term 1000001, named by level 1000002 through the
//   level tables of the sibling product's topics, which the copy is given
//   (L_CONCEPT, L_TERM, D_SCAHOMKEY_L, D_CHOSCAREL_RELATION) together with
//   a chord-scale level row for the custom chord;
// - the course 1000001 (drill options 1000002: the chord symbol 1000001, a
//   beat grouping and a movable solfege row) with drill entries on levels
//   1000003 and 1000001, an entry running the test 1000002 (drill options
//   1000003), whose one drill entry is on the first level of the built-in
//   syllabus 15, a library drill asking the built-in question 2, a weekly
//   timeslot and one of dates and times, and the country GB.
// The topic manager is loaded from the copy.
class ExchangeFixture
{
    Q_DISABLE_COPY(ExchangeFixture)

public:
    static constexpr int syllabusNum = 1000001;
    static constexpr int courseNum = 1000001;
    static constexpr int testNum = 1000002;
    static constexpr int builtInLevel = 20101;

    ExchangeFixture();

    bool isValid() const { return m_errorText.isEmpty(); }
    const QString &errorText() const { return m_errorText; }

    SeedDatabase seed;
    QSharedPointer<TTopicManager> topics;

private:
    QString m_errorText;
};

// The XML text of an exchange file in the scrambled form; empty when the
// file cannot be read.
QByteArray unscrambledFile(const QString &path);

// Each child element of the parent as its name, a blank and the value of
// its first attribute that the names list, in document order; the name
// alone when it has none of them.
QStringList childRows(const QDomElement &parent, const QStringList &keyAttributes);

// The element and its descendants one a line, indented by depth: the name
// and the attributes sorted by name (their order in a file means nothing),
// each as name="value".
QString canonicalXml(const QDomElement &element);

#endif // TESTS_SUPPORT_EXCHANGEFIXTURE_H
