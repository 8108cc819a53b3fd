#ifndef ADMIN_SYLLABUS_ADMINCOPYLEVELSYLLABUSFORM_H
#define ADMIN_SYLLABUS_ADMINCOPYLEVELSYLLABUSFORM_H

#include "core/korvelform.h"
#include "data/topics/syllabus.h"

#include <QString>

#include <memory>

class TAppSession;

namespace Ui {
class TAdminCopyLevelSyllabusForm;
}

// The dialog in which a teacher chooses the school syllabus into which a
// level is copied and the name the copy takes. It copies nothing: once
// accepted, the levels page reads the two choices and makes the copy.
class TAdminCopyLevelSyllabusForm : public TKorvelForm
{
    Q_OBJECT

public:
    TAdminCopyLevelSyllabusForm(TAppSession *session, const TSyllabus &sourceSyllabus,
                                const TSyllabusTopic &sourceLevels, const QString &topicName,
                                const QString &levelName, QWidget *parent);
    ~TAdminCopyLevelSyllabusForm() override;

    // 0 when no destination is offered.
    int destinationSyllabus() const;
    QString newLevelName() const;

protected:
    void retranslate() override;

private slots:
    void on_btnCopy_clicked();
    void on_syllabus_currentIndexChanged(int index);

private:
    // The first rule the choice breaks, after a warning; true when none.
    bool validate();
    // The destination's levels of the source level's topic; null when the
    // destination has none.
    const TSyllabusTopic *destinationLevels() const;

    TAppSession *session;
    const int topicNum;
    std::unique_ptr<Ui::TAdminCopyLevelSyllabusForm> ui;
};

#endif // ADMIN_SYLLABUS_ADMINCOPYLEVELSYLLABUSFORM_H
