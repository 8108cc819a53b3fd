#ifndef STUDENT_EDITUSERACCOUNTROWS_H
#define STUDENT_EDITUSERACCOUNTROWS_H

#include "data/session/user.h"

#include <QObject>

class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QSqlDatabase;
class TComboBox;
class TLineEditUpper;
class TUserClassEditor;

// The account rows of the user editor: e-mail, external identifier, access
// level, instrument, classes, programs and options. The widgets sit in the
// editor's grid in the rows given and belong to its frame; the editor
// decides which of them show and stores the classes.
class TEditUserAccountRows : public QObject
{
    Q_OBJECT

public:
    struct Rows
    {
        int email;
        int externalId;
        int access;
        int instrument;
        int useInstrument;
        int classes;
        int programs;
        int options;
        int mustChange;
    };

    TEditUserAccountRows(QFrame *host, QGridLayout *grid, const Rows &rows);

    void retranslate();
    // The lengths of the user table's columns.
    void setLengthLimits(const QSqlDatabase &database);
    // Everything but the classes, which the editor loads.
    void showUser(const TUser &user);
    // Everything but the classes into the record: with single the fields
    // that belong to one user, and the shown fields that several users
    // share (a box still partly checked counts as checked). Over several
    // users the fields that belong to one of them show the last user's
    // values: each record keeps its own.
    void storeUser(TUser *user, bool single) const;
    // The class table shows at most four rows, and half a row and a
    // header's worth more.
    void adjustClassesHeight();

    QLabel *lblEmail() const { return m_lblEmail; }
    TLineEditUpper *leEmail() const { return m_leEmail; }
    QLabel *lblExternalID() const { return m_lblExternalID; }
    TLineEditUpper *leExternalID() const { return m_leExternalID; }
    QLabel *lblComboAccess() const { return m_lblComboAccess; }
    TComboBox *comboAccess() const { return m_comboAccess; }
    QLabel *lblComboInstrument() const { return m_lblComboInstrument; }
    TComboBox *comboInstrument() const { return m_comboInstrument; }
    QCheckBox *useInstrumentForDrills() const { return m_useInstrumentForDrills; }
    QLabel *labelClasses() const { return m_labelClasses; }
    TUserClassEditor *classes() const { return m_classes; }
    QLabel *lblApp() const { return m_lblApp; }
    QFrame *groupApp() const { return m_groupApp; }
    QCheckBox *cbAppVelmora() const { return m_cbAppVelmora; }
    QCheckBox *cbAppDravenix() const { return m_cbAppDravenix; }
    QLabel *labelOptions() const { return m_labelOptions; }
    QCheckBox *cbShowCorrectFeedback() const { return m_cbShowCorrectFeedback; }
    QCheckBox *mustChangePassword() const { return m_mustChangePassword; }

private:
    // The programs checked, when they differ from the record's.
    void storePrograms(TUser *user) const;

    QLabel *m_lblEmail = nullptr;
    TLineEditUpper *m_leEmail = nullptr;
    QLabel *m_lblExternalID = nullptr;
    TLineEditUpper *m_leExternalID = nullptr;
    QLabel *m_lblComboAccess = nullptr;
    TComboBox *m_comboAccess = nullptr;
    QLabel *m_lblComboInstrument = nullptr;
    TComboBox *m_comboInstrument = nullptr;
    QCheckBox *m_useInstrumentForDrills = nullptr;
    QLabel *m_labelClasses = nullptr;
    TUserClassEditor *m_classes = nullptr;
    QLabel *m_lblApp = nullptr;
    QFrame *m_groupApp = nullptr;
    QCheckBox *m_cbAppVelmora = nullptr;
    QCheckBox *m_cbAppDravenix = nullptr;
    QLabel *m_labelOptions = nullptr;
    QCheckBox *m_cbShowCorrectFeedback = nullptr;
    QCheckBox *m_mustChangePassword = nullptr;
};

#endif // STUDENT_EDITUSERACCOUNTROWS_H
