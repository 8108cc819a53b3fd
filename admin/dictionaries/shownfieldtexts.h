#ifndef ADMIN_DICTIONARIES_SHOWNFIELDTEXTS_H
#define ADMIN_DICTIONARIES_SHOWNFIELDTEXTS_H

#include <QHash>
#include <QString>

class QLineEdit;

// The texts an editor put into its fields. A field counts as edited only
// when its text differs from the one put there, so that a name shown in the
// program's language is never stored as a change, not even after a switch
// of language has changed what would be shown now.
class TShownFieldTexts
{
public:
    void show(QLineEdit *field, const QString &text);
    bool isEdited(const QLineEdit *field) const;

private:
    QHash<const QLineEdit *, QString> m_shown;
};

#endif // ADMIN_DICTIONARIES_SHOWNFIELDTEXTS_H
