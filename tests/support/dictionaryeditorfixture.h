#ifndef TESTS_SUPPORT_DICTIONARYEDITORFIXTURE_H
#define TESTS_SUPPORT_DICTIONARYEDITORFIXTURE_H

#include "support/seededsession.h"

#include <QString>

#include <memory>

class QListWidget;
class TAdminForm;

// A session on fresh seed copies whose process-wide dictionaries
// (composers with the countries and music periods, scales, chords,
// concepts and terms) are read from the main copy, and the dictionary
// editors opened on it as the administration shell opens them.
class DictionaryEditorFixture
{
public:
    DictionaryEditorFixture();

    // Empty when the session and every catalogue are ready, else why not.
    QString errorText() const { return m_error; }
    SeededSession &seed() { return m_seed; }

    // The editor registered under the key, shown and exposed; null when
    // there is none.
    std::unique_ptr<TAdminForm> open(int adminKey);
    // Every write to the table fails from now on.
    QString refuseWrites(const QString &table) const;
    int count(const QString &sql) const { return m_seed.value(sql).toInt(); }
    // The row of the list whose item carries the number; -1 when none.
    static int rowOf(const QListWidget *list, int number);
    // The catalogues read again from the main copy.
    QString reload();

private:
    SeededSession m_seed;
    QString m_error;
};

#endif // TESTS_SUPPORT_DICTIONARYEDITORFIXTURE_H
