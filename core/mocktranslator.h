#ifndef CORE_MOCKTRANSLATOR_H
#define CORE_MOCKTRANSLATOR_H

#include <QTranslator>

// The translator of the pseudo-language "en_IV": every text comes back with
// the case of its ASCII letters swapped ("Cancel" becomes "cANCEL"), which
// shows at a glance which texts of a form are not translatable.
class TMockTranslator : public QTranslator
{
    Q_OBJECT

public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override;
    // Never empty, so the toolkit asks it for every text.
    bool isEmpty() const override { return false; }
};

#endif // CORE_MOCKTRANSLATOR_H
